/*
 * Stores a player's fields and signals only real changes, so setting the same value again does not
 * re-run bindings.
 */
#include "vo/Player.h"

#include <QQmlEngine>

Player::Player(QObject *parent) : QObject(parent)
{
    // Otherwise the engine could take over and delete a parentless record returned by an
    // invokable.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Player::setPlayerid(int v)
{
    if (m_playerid == v)
        return;
    m_playerid = v;
    emit playeridChanged();
}

void Player::setPlayerNumber(int v)
{
    if (m_playerNumber == v)
        return;
    m_playerNumber = v;
    emit playerNumberChanged();
}

void Player::setName(const QString &v)
{
    if (m_name == v)
        return;
    m_name = v;
    emit nameChanged();
}
