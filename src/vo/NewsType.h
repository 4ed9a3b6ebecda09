#pragma once
// One category of Strova's news section. A plain record: its fields are filled once,
// before the record is shared, and never change afterwards.

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NewsType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString typeName READ typeName CONSTANT)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit NewsType(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int v) { m_id = v; }
    QString typeName() const { return m_typeName; }
    void setTypeName(const QString &v) { m_typeName = v; }

private:
    int m_id = 0;
    QString m_typeName;
};

using NewsTypePtr = QSharedPointer<NewsType>;
