/*
 * Stores one match event and builds its row text, icon name and spoken sentence on demand from the
 * kind, the minute and two names. Setters ignore equal values and emit their own signal; the
 * constructor chains these signals so that the derived texts are announced too. A new exchange
 * player, for instance, runs through eventPlayerNameChanged to accessibleNameChanged.
 */
#include "vo/GameEvent.h"

#include <QQmlEngine>

namespace {
// The service writes a missing player as the text "null".
QString withoutNull(const QString &name)
{
    return name == QLatin1String("null") ? QString() : name;
}
}

GameEvent::GameEvent(QObject *parent) : QObject(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Passed on for every kind, although only a substitution shows the second name; otherwise the
    // row merely reads the same text again.
    connect(this, &GameEvent::exchangeplayerNameChanged, this, &GameEvent::eventPlayerNameChanged);
    connect(this, &GameEvent::matchedtimeChanged, this, &GameEvent::accessibleNameChanged);
    connect(this, &GameEvent::eventstypeChanged, this, &GameEvent::accessibleNameChanged);
    connect(this, &GameEvent::eventPlayerNameChanged, this, &GameEvent::accessibleNameChanged);
}

void GameEvent::setMatchedtime(int v)
{
    if (m_matchedtime == v)
        return;
    m_matchedtime = v;
    emit matchedtimeChanged();
}

void GameEvent::setEventstype(int v)
{
    if (m_eventstype == v)
        return;
    // Must be worked out before m_eventstype is overwritten. The row text differs only between a
    // substitution and the other kinds: going from 0 to 3 leaves it alone, going from 3 to 6 adds
    // the second name and the arrows.
    const bool textChanges = m_eventstype == SUBSTITUTION || v == SUBSTITUTION;
    m_eventstype = v;
    emit eventstypeChanged();
    if (textChanges)
        emit eventPlayerNameChanged();
}

void GameEvent::setHomeawaymark(int v)
{
    if (m_homeawaymark == v)
        return;
    m_homeawaymark = v;
    emit homeawaymarkChanged();
}

QString GameEvent::eventPlayerName() const
{
    if (m_eventstype != SUBSTITUTION)
        return m_playerName;
    // The player coming on with the up arrow, the one going off below with the down arrow.
    return m_playerName + QStringLiteral("\u2191 \n") + m_exchangeplayerName + QStringLiteral(" \u2193");
}

void GameEvent::setEventPlayerName(const QString &v)
{
    // Converted before the comparison, so "null" arriving over an already empty name emits
    // nothing.
    const QString name = withoutNull(v);
    if (m_playerName == name)
        return;
    m_playerName = name;
    emit eventPlayerNameChanged();
}

void GameEvent::setExchangeplayerName(const QString &v)
{
    const QString name = withoutNull(v);
    if (m_exchangeplayerName == name)
        return;
    m_exchangeplayerName = name;
    emit exchangeplayerNameChanged();
}

QString GameEvent::iconNameFor(int eventstype)
{
    switch (eventstype) {
    case GOAL: return QStringLiteral("football");
    case OWN_GOAL: return QStringLiteral("pen");
    case PENALTY: return QStringLiteral("dq");
    case YELLOW_CARD: return QStringLiteral("yel");
    case RED_CARD: return QStringLiteral("redC");
    case SECOND_YELLOW: return QStringLiteral("y2r");
    case SUBSTITUTION: return QStringLiteral("updown");
    default: return {};
    }
}

QString GameEvent::getMatchedTime() const
{
    return QString::number(m_matchedtime) + QLatin1Char('\'');
}

QString GameEvent::kindName() const
{
    switch (m_eventstype) {
    case GOAL:
        //% "Goal"
        return qtTrId("Details.Event.Goal");
    case OWN_GOAL:
        //% "Own goal"
        return qtTrId("Details.Event.OwnGoal");
    case PENALTY:
        //% "Penalty goal"
        return qtTrId("Details.Event.Penalty");
    case YELLOW_CARD:
        //% "Yellow card"
        return qtTrId("Details.Event.YellowCard");
    case RED_CARD:
        //% "Red card"
        return qtTrId("Details.Event.RedCard");
    case SECOND_YELLOW:
        //% "Second yellow card"
        return qtTrId("Details.Event.SecondYellow");
    case SUBSTITUTION:
        //% "Substitution"
        return qtTrId("Details.Event.Substitution");
    // The kind is held as a plain int, so a value outside Kind can get here and still needs a name
    // to be spoken.
    default:
        //% "Event"
        return qtTrId("Details.Event.Other");
    }
}

QString GameEvent::accessibleName() const
{
    //% "Minute %1"
    const QString minute = qtTrId("Details.EventMinute").arg(m_matchedtime);
    // Starts from the stored name, not eventPlayerName(), whose arrows and line break are meant
    // for the eye.
    QString players = m_playerName;
    // One known name is enough for the two-name form; with neither, players stays empty and the
    // shorter sentence below is chosen.
    if (m_eventstype == SUBSTITUTION && !(m_playerName.isEmpty() && m_exchangeplayerName.isEmpty())) {
        //% "%1 on, %2 off"
        players = qtTrId("Details.SubstitutionSpoken").arg(m_playerName, m_exchangeplayerName);
    }
    // With the English texts, minute 67, kind 3 and no name give "Minute 67, Yellow card". Passing
    // all values to one arg() call fills the places in a single pass, so a "%1" inside a name is
    // not replaced.
    if (players.isEmpty()) {
        //% "%1, %2"
        return qtTrId("Details.EventSpokenNoPlayer").arg(minute, kindName());
    }
    //% "%1, %2, %3"
    return qtTrId("Details.EventSpoken").arg(minute, kindName(), players);
}
