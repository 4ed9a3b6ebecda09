/*
 * Builds match records and ticker lines for the QML tests of the scores screen, controls the time
 * they see and stands in as the shell. The constructor hooks the shared model's second clock to
 * m_steadyMs, sets the server time and registers the fixture as current shell; the destructor
 * takes both hooks off. Pushes, pops and chooser callbacks are counted, with signals, so that
 * tests can read or bind to them.
 */
#include "ScreenFixture.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaModel.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaSecondClock.h"
#include "platform/StrovaShell.h"
#include "StrovaTestShared.h"

#include <QQmlEngine>
#include <QTimer>

ScreenFixture::ScreenFixture()
{
    // Time moves only when a test fires the second clock.
    StrovaTestShared::model()->secondClock()->setSteady([this] { return m_steadyMs; });
    StrovaTestShared::model()->setServerTime(serverNowMs());
    StrovaLocale::setLocale(StrovaConstant::EN_US);
    StrovaShell::setCurrent(this);
}

ScreenFixture::~ScreenFixture()
{
    // The shared model outlives the fixture (one per test file's engine): its clock
    // must not read this one's time any longer.
    StrovaTestShared::model()->secondClock()->setSteady({});
    // Another engine's fixture may have registered itself in the meantime; its registration must
    // survive this one's end.
    if (StrovaShell::current() == this)
        StrovaShell::setCurrent(nullptr);
}

double ScreenFixture::serverNowMs()
{
    return double(StrovaConstant::serviceInstant(serverNowService()).toMSecsSinceEpoch());
}

Livesource *ScreenFixture::match(const QVariantMap &m)
{
    LivesourcePtr r = Livesource::create();
    // The counter goes up even when the map brings its own id, because the default is evaluated on
    // each call. The first default id is 1001.
    r->set_livesourceid(m.value("id", ++m_nextId).toInt());
    r->set_state(m.value("state", 0).toInt());
    // Without the key the start time is not set at all. A value of 30 gives 19:30 and a negative
    // one a kick-off still to come: -10 gives 20:10.
    if (m.contains("startMinutesAgo"))
        r->set_factstarttime(minutesAgo(m.value("startMinutesAgo").toDouble()));
    if (m.contains("halfMinutesAgo"))
        r->set_halfstarttime(minutesAgo(m.value("halfMinutesAgo").toDouble()));
    r->set_hometeamsource(m.value("homeScore", 0).toInt());
    r->set_guestteamsource(m.value("guestScore", 0).toInt());
    r->set_homeyellowcardnum(m.value("homeYellow", 0).toInt());
    r->set_homeredcardnum(m.value("homeRed", 0).toInt());
    r->set_awayyellowcardnum(m.value("awayYellow", 0).toInt());
    r->set_awayredcardnum(m.value("awayRed", 0).toInt());
    r->set_homehalfmatchsource(m.value("homeHalf", 0).toInt());
    r->set_awayhalfmatchsource(m.value("awayHalf", 0).toInt());
    r->setIsgrounder(m.value("grounder", true).toBool());
    TeamcnPtr home(new Teamcn);
    home->setTeamname(m.value("home", QStringLiteral("Home FC")).toString());
    TeamcnPtr guest(new Teamcn);
    guest->setTeamname(m.value("guest", QStringLiteral("Guest FC")).toString());
    r->setHomeTeam(home);
    r->setGuestTeam(guest);
    r->set_leagueid(m.value("leagueId", 7).toInt());
    r->setLeague(league(r->leagueid(), m.value("league", QStringLiteral("EPL")).toString()));
    keep().append(r);
    // Kept by the fixture's shared pointer: the script that asked must never collect it.
    QQmlEngine::setObjectOwnership(r.data(), QQmlEngine::CppOwnership);
    return r.data();
}

GoalTickerLine *ScreenFixture::tickerLine(const QVariantMap &m, bool homeGoal, bool disallowed)
{
    Livesource *record = match(m);
    LivesourcePtr shared;
    // The line needs the shared pointer, but match() returns a raw one. Wrapping that in a new
    // shared pointer would give the record a second owner and delete it twice, so the one match()
    // has just stored is looked up.
    for (const LivesourcePtr &r : std::as_const(keep()))
        if (r.data() == record)
            shared = r;
    // Done after match(), which fills in default team names when the map has none.
    if (m.value("unnamed").toBool()) {
        shared->setHomeTeam({});
        shared->setGuestTeam({});
    }
    // The scores are those of the record, and a missing minute is passed as -1.
    auto *line = new GoalTickerLine(shared, homeGoal, disallowed, shared->hometeamsource(), shared->guestteamsource(),
                                    m.value("minute", -1).toInt(), this);
    return line;
}

QVariantMap ScreenFixture::chooserData(const QVariantList &leagues, bool isSourceView)
{
    // Declared as std::function<void()> because a QVariant gives its value back by exact type; the
    // bare lambda would have a type that no reader could name. It captures this, so it must not be
    // called once the fixture is gone.
    std::function<void()> callback = [this] { ++m_callbacks; emit callbacksChanged(); };
    return {{StrovaConstant::ALLLEAGUES_DATA, leagues},
            {StrovaConstant::LEAGUECHOISE_CLLBACK, QVariant::fromValue(callback)},
            {StrovaConstant::ISSOURCEVIEW, isSourceView}};
}

void ScreenFixture::setServerMinutesLater(double minutes)
{
    // Counts from the fixed 20:00 and not from the last value set, so calls do not add up: 5 and
    // then 10 gives 20:10.
    StrovaTestShared::model()->setServerTime(serverNowMs() + minutes * 60000.0);
}

bool ScreenFixture::fireClock(LiveScoreRowClock *clock)
{
    QTimer *timer = StrovaTestShared::model()->secondClock()->timer();
    // The clock is only checked for null, as the timer fired is the shared one. Its interval must
    // be 1000 ms to agree with the step added below.
    if (!clock || !timer->isActive() || timer->interval() != 1000)
        return false;
    // Raised before the tick, because the directly connected slots run inside the next call and
    // must find the new time.
    m_steadyMs += 1000;
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    return true;
}

bool ScreenFixture::clockPhase() const
{
    return StrovaTestShared::model()->secondClock()->phase();
}

void ScreenFixture::setLocale(const QString &locale)
{
    StrovaLocale::setLocale(locale);
}

void ScreenFixture::setDpi(int dpi)
{
    StrovaConstant::setDpi(dpi);
}

int ScreenFixture::dpi() const
{
    return StrovaConstant::getDpi();
}

void ScreenFixture::pushView(const QString &kind, const QVariant &data)
{
    // All three members are set before the signal, so a handler sees the count, kind and data of
    // the same push.
    ++m_pushes;
    m_lastKind = kind;
    m_lastData = data;
    emit shellChanged();
}

LeaguecnPtr ScreenFixture::league(int id, const QString &name)
{
    // The first name given for an id wins: after league(7, "EPL"), asking for 7 with another name
    // still returns the EPL record. Matches with the same league id therefore share one league
    // object.
    for (const auto &l : m_leagues)
        if (l->getLeagueid() == id)
            return l;
    LeaguecnPtr l(new Leaguecn);
    l->setLeagueid(id);
    l->setShortname(name);
    m_leagues.append(l);
    return l;
}

QList<LivesourcePtr> &ScreenFixture::keep()
{
    // The list belongs to the process and not to one fixture, and it grows with each match().
    static auto *records = new QList<LivesourcePtr>;
    return *records;
}
