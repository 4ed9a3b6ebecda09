#include "vo/Livesource.h"

#include "globe/StrovaConstant.h"
#include "vo/IStrovaNames.h"


namespace {

// The store to ask for a missing name, or none.
IStrovaNames *lookupStore(const std::shared_ptr<const Livesource::NameSource> &source)
{
    return source && *source ? (*source)() : nullptr;
}

} // namespace

// Shared pointers own the record, also when QML holds it. The invokables that hand a
// record to a script (StrovaObjectList::get, MyLikeViewModel::recordAt) say so as they do:
// marking it here would give each of a day's thousands of records the QML engine's data
// at birth, also the many no screen ever shows.
Livesource::Livesource(QObject *parent) : QObject(parent) {}

// Made at a side's first goal: a day of thousands of matches builds no timer for the
// many that never score while shown.
QTimer *Livesource::highlightTimer(QTimer *&timer, void (Livesource::*clear)(bool))
{
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        // Precise, so the highlight ends 12 s after the goal and not up to 5% later.
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(GOAL_HIGHLIGHT_MS);
        connect(timer, &QTimer::timeout, this, [this, clear] { (this->*clear)(false); });
    }
    return timer;
}

Livesource::~Livesource() = default;

LivesourcePtr Livesource::create()
{
    return LivesourcePtr(new Livesource, &QObject::deleteLater);
}

void Livesource::setIsUserLike(bool v)
{
    if (m_isUserLike == v)
        return;
    m_isUserLike = v;
    emit isUserLikeChanged();
}

void Livesource::setIsgrounder(bool v)
{
    if (m_isgrounder == v)
        return;
    m_isgrounder = v;
    emit isgrounderChanged();
}

// A highlight switches itself off 12 s after it came on; setting it again while it is
// on does not prolong it.
void Livesource::setIsHomeTeamGoal(bool v)
{
    if (m_isHomeTeamGoal == v)
        return;
    m_isHomeTeamGoal = v;
    if (v)
        highlightTimer(m_homeGoalTimer, &Livesource::setIsHomeTeamGoal)->start();
    else if (m_homeGoalTimer)
        m_homeGoalTimer->stop();
    emit isHomeTeamGoalChanged();
}

void Livesource::setIsGuestTeamGoal(bool v)
{
    if (m_isGuestTeamGoal == v)
        return;
    m_isGuestTeamGoal = v;
    if (v)
        highlightTimer(m_guestGoalTimer, &Livesource::setIsGuestTeamGoal)->start();
    else if (m_guestGoalTimer)
        m_guestGoalTimer->stop();
    emit isGuestTeamGoalChanged();
}

void Livesource::setDateString(const QString &v)
{
    if (m_dateString == v)
        return;
    m_dateString = v;
    emit dateStringChanged();
}

// The read itself takes what the store answers at once without a change notice (it
// runs inside bindings); an answer that comes later goes through the setter.
TeamcnPtr Livesource::homeTeamPtr()
{
    if (!m_homeTeam) {
        if (IStrovaNames *dao = lookupStore(m_names))
            m_homeTeam = dao->getTeamById(m_teamByHometeamid,
                                          StrovaCallback<TeamcnPtr>(this, [this](TeamcnPtr team) {
                                              setHomeTeam(team);
                                          }));
    }
    return m_homeTeam;
}

TeamcnPtr Livesource::guestTeamPtr()
{
    if (!m_guestTeam) {
        if (IStrovaNames *dao = lookupStore(m_names))
            m_guestTeam = dao->getTeamById(m_teamByGuestteamid,
                                           StrovaCallback<TeamcnPtr>(this, [this](TeamcnPtr team) {
                                               setGuestTeam(team);
                                           }));
    }
    return m_guestTeam;
}

LeaguecnPtr Livesource::leaguePtr()
{
    if (!m_league) {
        if (IStrovaNames *dao = lookupStore(m_names))
            m_league = dao->getLeagueById(m_leagueid,
                                          StrovaCallback<LeaguecnPtr>(this, [this](LeaguecnPtr league) {
                                              setLeague(league);
                                          }));
    }
    return m_league;
}

Teamcn *Livesource::homeTeam() { return homeTeamPtr().data(); }
Teamcn *Livesource::guestTeam() { return guestTeamPtr().data(); }
Leaguecn *Livesource::league() { return leaguePtr().data(); }

void Livesource::setHomeTeam(const TeamcnPtr &team)
{
    if (m_homeTeam == team)
        return;
    m_homeTeam = team;
    emit homeTeamChanged();
}

void Livesource::setGuestTeam(const TeamcnPtr &team)
{
    if (m_guestTeam == team)
        return;
    m_guestTeam = team;
    emit guestTeamChanged();
}

void Livesource::setLeague(const LeaguecnPtr &league)
{
    if (m_league == league)
        return;
    m_league = league;
    emit leagueChanged();
}

QString Livesource::getHalfScore() const
{
    switch (m_state) {
    case StrovaConstant::IN_MIDDLE_HALF:
    case StrovaConstant::IN_SECOND_HALF:
    case StrovaConstant::IN_OVER_HALF:
        //: The half-time score under a match's score
        //% "HT %1:%2"
        return qtTrId("General.HalfTimeScore").arg(m_homehalfmatchsource).arg(m_awayhalfmatchsource);
    default:
        return {};
    }
}

namespace {
// Kick-off as the device shows it: the actual one when known, else the planned one.
QDateTime localStart(const QDateTime &fact, const QDateTime &predict)
{
    const QDateTime start = fact.isValid() ? fact : predict;
    if (!start.isValid())
        return {};
    return StrovaConstant::getDateForLocal(start);
}
} // namespace

QString Livesource::getStartOrGoingTime(const QString &pattern) const
{
    const QDateTime local = localStart(m_factstarttime, m_predictstarttime);
    if (!local.isValid())
        return {};
    return StrovaConstant::formatDate(local, pattern);
}

QString Livesource::getGameEventStartTime() const
{
    const QDateTime local = localStart(m_factstarttime, m_predictstarttime);
    if (!local.isValid())
        return {};
    // On the 24-hour clock of the device's day: 00:30 is the next day's, never 24:30.
    return StrovaConstant::formatDayAndTime(local);
}

QDateTime Livesource::kickOff() const
{
    return StrovaConstant::serviceInstant(m_factstarttime.isValid() ? m_factstarttime : m_predictstarttime);
}

QString Livesource::localDay() const
{
    const QDateTime local = localStart(m_factstarttime, m_predictstarttime);
    return local.isValid() ? local.date().toString(Qt::ISODate) : QString();
}

bool Livesource::kickOffBefore(const Livesource &a, const Livesource &b)
{
    const QDateTime x = a.kickOff();
    const QDateTime y = b.kickOff();
    if (x.isValid() != y.isValid())
        return x.isValid();
    return x.isValid() && x < y;
}

QString Livesource::getState() const
{
    switch (m_state) {
    case 0:
        //% "Not started"
        return qtTrId("General.State_0");
    case 1:
        //% "1st half"
        return qtTrId("General.State_1");
    case 2:
        //% "Half-time"
        return qtTrId("General.State_2");
    case 3:
        //% "2nd half"
        return qtTrId("General.State_3");
    case 4:
        //% "Full time"
        return qtTrId("General.State_4");
    case 5:
        //% "Cancelled"
        return qtTrId("General.State_5");
    case 6:
        //% "Postponed"
        return qtTrId("General.State_6");
    default: return {};
    }
}
