#pragma once
// Base of the per-player detail records of a match: the player's id, the player record
// when one is attached, and the name (the attached player's, else the one stored).

#include "vo/Player.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DetailsBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int playerid READ playerid WRITE setPlayerid NOTIFY playeridChanged)
    Q_PROPERTY(Player *player READ player NOTIFY updatePlayerEvent)
    Q_PROPERTY(QString playerName READ playerName WRITE setPlayerName NOTIFY playerNameChanged)

public:
    explicit DetailsBase(QObject *parent = nullptr);

    int playerid() const { return m_playerid; }
    void setPlayerid(int v);

    Player *player() const { return m_player.data(); }
    PlayerPtr playerPtr() const { return m_player; }
    // Attaches a player (or none); announced as updatePlayerEvent, and the name follows.
    void setPlayer(const PlayerPtr &player);

    // The attached player's name, else the stored one.
    QString playerName() const;
    void setPlayerName(const QString &v);

Q_SIGNALS:
    void playeridChanged();
    void updatePlayerEvent();
    void playerNameChanged();

private:
    int m_playerid = 0;
    PlayerPtr m_player;
    QString m_playerName;
    QMetaObject::Connection m_playerNameConnection;
};
