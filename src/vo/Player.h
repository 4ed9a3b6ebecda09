#pragma once
// A player of a team: id, shirt number and name.

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Player : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int playerid READ playerid WRITE setPlayerid NOTIFY playeridChanged)
    Q_PROPERTY(int playerNumber READ playerNumber WRITE setPlayerNumber NOTIFY playerNumberChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit Player(QObject *parent = nullptr);

    int playerid() const { return m_playerid; }
    void setPlayerid(int v);
    int playerNumber() const { return m_playerNumber; }
    void setPlayerNumber(int v);
    QString name() const { return m_name; }
    void setName(const QString &v);

Q_SIGNALS:
    void playeridChanged();
    void playerNumberChanged();
    void nameChanged();

private:
    int m_playerid = 0;
    int m_playerNumber = 0;
    QString m_name;
};

using PlayerPtr = QSharedPointer<Player>;
