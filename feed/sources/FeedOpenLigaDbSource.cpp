#include "FeedOpenLigaDbSource.h"

#include "FeedJson.h"
#include "FeedReference.h"
#include "FeedSourceNames.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>

FeedOpenLigaDbSource::FeedOpenLigaDbSource(const QStringList &leagues, const QUrl &base, FeedReference &reference,
                                           std::function<qint64()> clockMsecs, bool manualPolling, QObject *parent)
    : FeedPolledSource(QStringLiteral("OpenLigaDB"), QStringLiteral("openligadb"), base, reference, std::move(clockMsecs),
                       manualPolling, parent)
{
    for (const QString &l : leagues) {
        League league;
        league.shortcut = l.trimmed().toLower();
        if (!league.shortcut.isEmpty())
            m_leagues << league;
    }
}

FeedOpenLigaDbSource::~FeedOpenLigaDbSource() = default;

QString FeedOpenLigaDbSource::address() const { return QStringLiteral("https://www.openligadb.de/"); }

int FeedOpenLigaDbSource::seasonAt(qint64 secs)
{
    const QDate d = QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()).date();
    return d.month() >= 7 ? d.year() : d.year() - 1;
}

int FeedOpenLigaDbSource::leagueId(League &league)
{
    if (!league.leagueid) {
        const bool german = league.shortcut.startsWith(QLatin1String("bl")) || league.shortcut.startsWith(QLatin1String("dfb"));
        const int country = names().country(german ? QStringLiteral("Germany") : QStringLiteral("International"));
        league.leagueid = names().league(league.shortcut, league.name.isEmpty() ? league.shortcut : league.name, country);
    }
    return league.leagueid;
}

static QString encoded(const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

void FeedOpenLigaDbSource::step()
{
    if (m_leagues.isEmpty())
        return;
    if (!m_available) {
        get(QStringLiteral("getavailableleagues"), {}, [this](const Reply &r) {
            m_available = true; // asked once; without it the season follows the date
            const QJsonDocument doc = QJsonDocument::fromJson(r.body);
            if (r.status != 200 || !doc.isArray()) {
                qCInfo(lcFeedSource, "OpenLigaDB: no list of leagues (%s); the seasons follow the date",
                       qPrintable(r.error.isEmpty() ? QStringLiteral("HTTP %1").arg(r.status) : r.error));
                return;
            }
            for (const QJsonValue &v : doc.array()) {
                const QJsonObject o = v.toObject();
                const QString shortcut = FeedJson::string(o, "leagueShortcut").toLower();
                const int season = int(FeedJson::number(o, "leagueSeason"));
                for (League &l : m_leagues)
                    if (l.shortcut == shortcut && season > l.season && season < 3000) {
                        l.season = season;
                        l.name = FeedJson::string(o, "leagueName").simplified();
                    }
            }
        });
        return;
    }
    ++m_steps;
    for (League &l : m_leagues)
        stepLeague(l);
}

qint64 FeedOpenLigaDbSource::nextPause() const
{
    if (!m_available)
        return kStartPauseMsecs;
    // while starting, the season, the matchday and its matches come 2 s apart (once)
    if (m_steps < 5 && std::any_of(m_leagues.cbegin(), m_leagues.cend(),
                                   [](const League &l) { return l.seasonAt < 0 || l.groupAt < 0 || l.changePending; }))
        return kStartPauseMsecs;
    for (const League &l : m_leagues)
        if (anyInPlay(nowSecs(), l.leagueid))
            return kInPlayPauseMsecs;
    return kQuietPauseMsecs;
}

void FeedOpenLigaDbSource::fetch(League &league, const QString &path, std::function<bool(League &, const QByteArray &, QString *)> read)
{
    const QString shortcut = league.shortcut;
    get(path, {}, [this, shortcut, path, read = std::move(read)](const Reply &r) {
        League *l = nullptr;
        for (League &x : m_leagues)
            if (x.shortcut == shortcut)
                l = &x;
        if (!l)
            return;
        if (!r.error.isEmpty() || r.status == 0) {
            fail(QStringLiteral("no answer"), r.error);
            return;
        }
        if (r.status == 429) {
            // asked to slow down: no sooner than it says (Retry-After), else the doubled pause
            const qint64 wait = r.seconds("Retry-After");
            if (wait > 0)
                holdOff(wait * 1000);
            fail(QStringLiteral("too many requests (429)"), path);
            return;
        }
        if (r.status != 200) {
            fail(QStringLiteral("HTTP %1").arg(r.status), path);
            return;
        }
        QString problem;
        if (!read(*l, r.body, &problem)) {
            fail(problem, path);
            return;
        }
        succeed();
    });
}

void FeedOpenLigaDbSource::stepLeague(League &league)
{
    if (league.season == 0)
        league.season = seasonAt(nowSecs());
    leagueId(league);
    const QString base = encoded(league.shortcut);
    const QString season = QString::number(league.season);
    if (league.seasonAt < 0 || m_steps - league.seasonAt > kSeasonSteps) {
        fetch(league, QStringLiteral("getmatchdata/%1/%2").arg(base, season), [this](League &l, const QByteArray &body, QString *problem) {
            if (!readMatches(body, l.shortcut, problem))
                return false;
            l.seasonAt = m_steps;
            return true;
        });
        return;
    }
    if (league.groupAt < 0 || m_steps - league.groupAt > kGroupSteps) {
        fetch(league, QStringLiteral("getcurrentgroup/%1").arg(base), [this](League &l, const QByteArray &body, QString *problem) {
            const QJsonDocument doc = QJsonDocument::fromJson(body);
            const int group = doc.isObject() ? int(FeedJson::number(doc.object(), "groupOrderID")) : 0;
            if (!doc.isObject()) {
                *problem = QStringLiteral("malformed JSON");
                return false;
            }
            if (group <= 0 || group > 1000) {
                *problem = QStringLiteral("changed field (groupOrderID)");
                return false;
            }
            if (group != l.group) {
                l.group = group;
                l.lastChange.clear();
            }
            l.groupAt = m_steps;
            return true;
        });
        return;
    }
    const QString group = QString::number(league.group);
    if (league.changePending) {
        fetch(league, QStringLiteral("getmatchdata/%1/%2/%3").arg(base, season, group), [this](League &l, const QByteArray &body, QString *problem) {
            if (!readMatches(body, l.shortcut, problem))
                return false;
            l.changePending = false;
            return true;
        });
        return;
    }
    fetch(league, QStringLiteral("getlastchangedate/%1/%2/%3").arg(base, season, group), [](League &l, const QByteArray &body, QString *problem) {
        // a JSON text holding the time of the last change; only whether it moved matters
        const QByteArray text = body.trimmed();
        const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]");
        if (text.isEmpty() || !doc.isArray() || doc.array().size() != 1) {
            *problem = QStringLiteral("malformed JSON");
            return false;
        }
        if (text != l.lastChange) {
            l.lastChange = text;
            l.changePending = true;
        }
        return true;
    });
}

static qint64 kickoffOf(const QJsonObject &o)
{
    const QString utc = FeedJson::string(o, "matchDateTimeUTC");
    QDateTime t = QDateTime::fromString(utc, Qt::ISODate);
    if (t.isValid()) {
        if (t.timeSpec() == Qt::LocalTime)
            t = QDateTime(t.date(), t.time(), QTimeZone::utc());
        return t.toSecsSinceEpoch();
    }
    // the local time and the zone, by its Windows name ("W. Europe Standard Time")
    const QDateTime local = QDateTime::fromString(FeedJson::string(o, "matchDateTime"), Qt::ISODate);
    const QByteArray zone = QTimeZone::windowsIdToDefaultIanaId(FeedJson::string(o, "timeZoneID").toUtf8());
    if (!local.isValid())
        return 0;
    const QTimeZone tz(zone.isEmpty() ? QByteArray("Europe/Berlin") : zone);
    return QDateTime(local.date(), local.time(), tz.isValid() ? tz : QTimeZone::utc()).toSecsSinceEpoch();
}

bool FeedOpenLigaDbSource::readMatches(const QByteArray &body, const QString &shortcut, QString *problem)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (!doc.isArray()) {
        *problem = QStringLiteral("malformed JSON");
        return false;
    }
    League *league = nullptr;
    for (League &l : m_leagues)
        if (l.shortcut == shortcut)
            league = &l;
    if (!league)
        return false;
    // read all first: one broken match changes nothing of the day
    QList<QPair<FeedMatch, Told>> read;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        const qint64 id = FeedJson::number(o, "matchID", -1);
        const QJsonObject team1 = FeedJson::object(o, "team1"), team2 = FeedJson::object(o, "team2");
        const qint64 kickoff = kickoffOf(o);
        if (id <= 0 || id >= 100000000 || kickoff <= 0 || team1.isEmpty() || team2.isEmpty()) {
            *problem = QStringLiteral("changed field (matchID, matchDateTimeUTC or team1/team2)");
            return false;
        }
        if (league->name.isEmpty() && !FeedJson::string(o, "leagueName").isEmpty()) {
            league->name = FeedJson::string(o, "leagueName").simplified();
            league->leagueid = 0;
        }
        FeedMatch m;
        m.scheduleid = kScheduleBase + int(id);
        m.livesourceid = kLiveBase + int(id);
        m.leagueid = leagueId(*league);
        const auto teamId = [](const QJsonObject &t) {
            const qint64 n = FeedJson::number(t, "teamId", -1);
            return n > 0 ? QString::number(n) : QString();
        };
        m.homeid = names().team(teamId(team1), FeedJson::string(team1, "teamName"), m.leagueid);
        m.guestid = names().team(teamId(team2), FeedJson::string(team2, "teamName"), m.leagueid);
        m.planned = kickoff;
        m.kickoff = kickoff;

        Told told;
        told.deriveState = true;
        told.finished = FeedJson::boolean(o, "matchIsFinished");
        // results by their type, never by their place in the list
        bool haveHalf = false, haveFinal = false;
        int half[2] = {}, final[2] = {};
        for (const QJsonValue &rv : FeedJson::array(o, "matchResults")) {
            const QJsonObject r = rv.toObject();
            const qint64 type = FeedJson::number(r, "resultTypeID", -1);
            const int p1 = FeedJson::count(r, "pointsTeam1", 999);
            const int p2 = FeedJson::count(r, "pointsTeam2", 999);
            if (type == 1) {
                haveHalf = true;
                half[0] = p1;
                half[1] = p2;
            } else if (type == 2) {
                haveFinal = true;
                final[0] = p1;
                final[1] = p2;
            }
        }
        // the goals in the order they fell: by the running score, then the minute
        QList<QJsonObject> goals;
        for (const QJsonValue &gv : FeedJson::array(o, "goals"))
            if (gv.isObject())
                goals << gv.toObject();
        std::stable_sort(goals.begin(), goals.end(), [](const QJsonObject &a, const QJsonObject &b) {
            const qint64 sa = FeedJson::number(a, "scoreTeam1") + FeedJson::number(a, "scoreTeam2");
            const qint64 sb = FeedJson::number(b, "scoreTeam1") + FeedJson::number(b, "scoreTeam2");
            return sa != sb ? sa < sb : FeedJson::number(a, "matchMinute") < FeedJson::number(b, "matchMinute");
        });
        int score[2] = {};
        for (const QJsonObject &g : std::as_const(goals)) {
            const int s1 = FeedJson::count(g, "scoreTeam1", 999);
            const int s2 = FeedJson::count(g, "scoreTeam2", 999);
            FeedEvent e;
            e.side = s2 > score[1] && s1 <= score[0] ? 1 : 0;
            score[0] = s1;
            score[1] = s2;
            e.minute = FeedJson::count(g, "matchMinute", 150);
            e.type = FeedJson::boolean(g, "isOwnGoal") ? FeedEvent::OwnGoal
                   : FeedJson::boolean(g, "isPenalty") ? FeedEvent::Penalty
                                                       : FeedEvent::Goal;
            e.player = FeedJson::string(g, "goalGetterName").simplified();
            e.half = FeedJson::boolean(g, "isOvertime") || e.minute > 90 ? 3 : e.minute > 45 ? 2 : 1;
            e.at = kickoff;
            m.events << e;
        }
        if (!goals.isEmpty()) {
            told.status.homeScore = score[0];
            told.status.guestScore = score[1];
        } else if (haveFinal) {
            told.status.homeScore = final[0];
            told.status.guestScore = final[1];
        }
        if (haveHalf) {
            told.status.homeHalf = half[0];
            told.status.guestHalf = half[1];
        } else {
            // before the service names the half-time result: the goals of the first half
            // (shown from half time on, see derive())
            for (const FeedEvent &e : std::as_const(m.events))
                if (e.half == 1)
                    (e.side == 0 ? told.status.homeHalf : told.status.guestHalf)++;
        }
        read << qMakePair(m, told);
    }
    for (const auto &[m, told] : std::as_const(read))
        put(m, told);
    return true;
}

bool FeedOpenLigaDbSource::isSettled() const
{
    return m_available && std::all_of(m_leagues.cbegin(), m_leagues.cend(), [](const League &l) { return l.seasonAt >= 0; });
}
