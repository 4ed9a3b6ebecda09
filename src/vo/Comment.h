#pragma once
// One reader's comment on a news article. A comment read from the service carries the
// nickname, the text and its time (service time); one to be posted carries the article
// id, the nickname and the text. A plain record: filled once, before it is shared.

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Comment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int newsinfoid READ newsinfoid CONSTANT)
    Q_PROPERTY(QString petname READ petname CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QDateTime reviewDate READ reviewDate CONSTANT)
    Q_PROPERTY(int rtype READ rtype CONSTANT)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit Comment(QObject *parent = nullptr);

    int newsinfoid() const { return m_newsinfoid; }
    void setNewsinfoid(int v) { m_newsinfoid = v; }
    QString petname() const { return m_petname; }
    void setPetname(const QString &v) { m_petname = v; }
    QString content() const { return m_content; }
    void setContent(const QString &v) { m_content = v; }
    QDateTime reviewDate() const { return m_reviewDate; }
    void setReviewDate(const QDateTime &v) { m_reviewDate = v; }
    int rtype() const { return m_rtype; }
    void setRtype(int v) { m_rtype = v; }

private:
    int m_newsinfoid = 0;
    QString m_petname;
    QString m_content;
    QDateTime m_reviewDate;
    int m_rtype = 0;
};

using CommentPtr = QSharedPointer<Comment>;
