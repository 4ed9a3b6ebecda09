/*
 * Keeps a player id, an optional shared player record and a stored name, and announces a name
 * change from whichever source is showing.
 */
#include "vo/DetailsBase.h"

#include <QQmlEngine>

DetailsBase::DetailsBase(QObject *parent) : QObject(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Attaching or removing a player can change the shown name, so playerName is announced along
    // with it.
    connect(this, &DetailsBase::updatePlayerEvent, this, &DetailsBase::playerNameChanged);
}

void DetailsBase::setPlayerid(int v)
{
    if (m_playerid == v)
        return;
    m_playerid = v;
    emit playeridChanged();
}

void DetailsBase::setPlayer(const PlayerPtr &player)
{
    if (m_player == player)
        return;
    // The old player may live on through other shared pointers; left connected, its renames would
    // still be announced here.
    disconnect(m_playerNameConnection);
    m_player = player;
    if (m_player)
        m_playerNameConnection = connect(m_player.data(), &Player::nameChanged, this, &DetailsBase::playerNameChanged);
    emit updatePlayerEvent();
}

QString DetailsBase::playerName() const
{
    return m_player ? m_player->name() : m_playerName;
}

void DetailsBase::setPlayerName(const QString &v)
{
    if (m_playerName == v)
        return;
    m_playerName = v;
    // Hidden behind an attached player's name, the stored one changes nothing shown.
    if (!m_player)
        emit playerNameChanged();
}
