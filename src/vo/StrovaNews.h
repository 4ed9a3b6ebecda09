#pragma once
// One news article or headline of Strova's news section: its picture, title, summary,
// text, source, update time (service time) and comment count. Observable: a bound view
// follows every change of a field.

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class StrovaNews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int canDiscuss READ canDiscuss WRITE setCanDiscuss NOTIFY canDiscussChanged)
    Q_PROPERTY(QString picURL READ picURL WRITE setPicURL NOTIFY picURLChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QDateTime updateDate READ updateDate WRITE setUpdateDate NOTIFY updateDateChanged)
    Q_PROPERTY(int reviewCount READ reviewCount WRITE setReviewCount NOTIFY reviewCountChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QString summary READ summary WRITE setSummary NOTIFY summaryChanged)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit StrovaNews(QObject *parent = nullptr);

    int canDiscuss() const { return m_canDiscuss; }
    void setCanDiscuss(int v);
    QString picURL() const { return m_picURL; }
    void setPicURL(const QString &v);
    int id() const { return m_id; }
    void setId(int v);
    QString title() const { return m_title; }
    void setTitle(const QString &v);
    // Service wall-clock time (UTC+8) in the calendar fields; null when the service gave none.
    QDateTime updateDate() const { return m_updateDate; }
    void setUpdateDate(const QDateTime &v);
    int reviewCount() const { return m_reviewCount; }
    void setReviewCount(int v);
    QString source() const { return m_source; }
    void setSource(const QString &v);
    QString content() const { return m_content; }
    void setContent(const QString &v);
    QString summary() const { return m_summary; }
    void setSummary(const QString &v);

Q_SIGNALS:
    void canDiscussChanged();
    void picURLChanged();
    void idChanged();
    void titleChanged();
    void updateDateChanged();
    void reviewCountChanged();
    void sourceChanged();
    void contentChanged();
    void summaryChanged();

private:
    int m_canDiscuss = 0;
    QString m_picURL;
    int m_id = 0;
    QString m_title;
    QDateTime m_updateDate;
    int m_reviewCount = 0;
    QString m_source;
    QString m_content;
    QString m_summary;
};

using StrovaNewsPtr = QSharedPointer<StrovaNews>;
