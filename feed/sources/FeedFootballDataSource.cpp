#include "FeedFootballDataSource.h"

#include "FeedJson.h"
#include "FeedReference.h"
#include "FeedSourceNames.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

FeedFootballDataSource::FeedFootballDataSource(const QStringList &codes, const QString &token, const QUrl &base,
                                               FeedReference &reference, std::function<qint64()> clockMsecs,
                                               bool manualPolling, QObject *parent)
    : FeedPolledSource(QStringLiteral("football-data.org"), QStringLiteral("football-data"), base, reference, std::move(clockMsecs),
                       manualPolling, parent), m_token(token.toUtf8())
{
    for (const QString &c : codes)
        if (!c.trimmed().isEmpty())
            m_codes << c.trimmed().toUpper();
}

FeedFootballDataSource::~FeedFootballDataSource() = default;

QString FeedFootballDataSource::address() const { return QStringLiteral("https://www.football-data.org/"); }

int FeedFootballDataSource::stateOf(const QString &status, const QString &duration, bool halfTimeKnown)
{
    const bool extra = duration == QLatin1String("EXTRA_TIME");
    const bool shootout = duration == QLatin1String("PENALTY_SHOOTOUT");
    if (status == QLatin1String("IN_PLAY") || status == QLatin1String("LIVE"))
        return shootout ? 9 : extra ? 7 : halfTimeKnown ? 3 : 1;
    if (status == QLatin1String("PAUSED"))
        return extra || shootout ? 8 : 2;
    if (status == QLatin1String("FINISHED") || status == QLatin1String("AWARDED"))
        return 4;
    if (status == QLatin1String("POSTPONED"))
        return 6;
    if (status == QLatin1String("CANCELLED"))
        return 5;
    if (status == QLatin1String("SUSPENDED"))
        return 13;
    return 0; // SCHEDULED, TIMED and anything new: not begun
}

void FeedFootballDataSource::step()
{
    ++m_steps;
    const QDate today = serviceDate(nowSecs());
    // the schedule days in two ranges, then now and then; today's list at every step
    if (m_rangesAt < 0 || m_steps - m_rangesAt > kRangeSteps) {
        fetch(today.addDays(-kDaysAround - 1), today.addDays(-2), true);
        fetch(today.addDays(2), today.addDays(kDaysAround + 1), true);
    }
    // the UTC days that hold today's service day and yesterday's evening
    fetch(today.addDays(-1), today.addDays(1), false);
}

qint64 FeedFootballDataSource::nextPause() const
{
    return anyInPlay(nowSecs()) ? kInPlayPauseMsecs : kQuietPauseMsecs;
}

void FeedFootballDataSource::fetch(const QDate &from, const QDate &to, bool ranges)
{
    const QString codes = QString::fromLatin1(QUrl::toPercentEncoding(m_codes.join(u','), ","));
    const QString path = QStringLiteral("matches?competitions=%1&dateFrom=%2&dateTo=%3")
                             .arg(codes, from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    get(path, { { "X-Auth-Token", m_token } }, [this, ranges](const Reply &r) {
        qint64 reset = r.seconds("X-RequestCounter-Reset");
        if (reset < 0)
            reset = r.seconds("Retry-After");
        if (r.status == 429) {
            // the budget is spent: wait as told (a minute when the reply does not say)
            holdOff((reset >= 0 ? reset : 60) * 1000);
            fail(QStringLiteral("too many requests (429)"), QString());
            return;
        }
        const qint64 available = r.seconds("X-Requests-Available-Minute");
        if (available >= 0 && available <= 1)
            holdOff((reset >= 0 ? reset : 60) * 1000);
        if (!r.error.isEmpty() || r.status == 0) {
            fail(QStringLiteral("no answer"), r.error);
            return;
        }
        if (r.status == 401 || r.status == 403) {
            fail(QStringLiteral("the token was refused (HTTP %1)").arg(r.status), QString());
            return;
        }
        if (r.status != 200) {
            fail(QStringLiteral("HTTP %1").arg(r.status), QString());
            return;
        }
        QString problem;
        if (!readMatches(r.body, &problem)) {
            fail(problem, QString());
            return;
        }
        if (ranges)
            m_rangesAt = m_steps;
        succeed();
    });
}

bool FeedFootballDataSource::readMatches(const QByteArray &body, QString *problem)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) {
        *problem = QStringLiteral("malformed JSON");
        return false;
    }
    const QJsonValue list = FeedJson::value(doc.object(), "matches");
    if (!list.isArray()) {
        *problem = QStringLiteral("changed field (matches)");
        return false;
    }
    QList<QPair<FeedMatch, Told>> read;
    for (const QJsonValue &v : list.toArray()) {
        const QJsonObject o = v.toObject();
        const qint64 id = FeedJson::number(o, "id", -1);
        const QDateTime kickoff = QDateTime::fromString(FeedJson::string(o, "utcDate"), Qt::ISODate);
        const QJsonObject home = FeedJson::object(o, "homeTeam"), away = FeedJson::object(o, "awayTeam");
        const QJsonObject competition = FeedJson::object(o, "competition");
        const QString status = FeedJson::string(o, "status");
        if (id <= 0 || id >= 100000000 || !kickoff.isValid() || home.isEmpty() || away.isEmpty() || status.isEmpty()) {
            *problem = QStringLiteral("changed field (id, utcDate, status or homeTeam/awayTeam)");
            return false;
        }
        const QString code = FeedJson::string(competition, "code").toUpper();
        const QString area = FeedJson::string(FeedJson::object(o, "area"), "name");
        FeedMatch m;
        m.scheduleid = kScheduleBase + int(id);
        m.livesourceid = kLiveBase + int(id);
        m.leagueid = names().league(code.isEmpty() ? QStringLiteral("?") : code, FeedJson::string(competition, "name"),
                                     names().country(area.isEmpty() ? QStringLiteral("International") : area));
        const auto team = [&](const QJsonObject &t) {
            const qint64 n = FeedJson::number(t, "id", -1);
            QString name = FeedJson::string(t, "name");
            if (name.isEmpty())
                name = FeedJson::string(t, "shortName");
            return names().team(n > 0 ? QString::number(n) : QString(), name, m.leagueid);
        };
        m.homeid = team(home);
        m.guestid = team(away);
        // UTC, converted here once
        m.planned = kickoff.toSecsSinceEpoch();
        m.kickoff = m.planned;

        const QJsonObject score = FeedJson::object(o, "score");
        const QJsonObject full = FeedJson::object(score, "fullTime"), half = FeedJson::object(score, "halfTime");
        const bool halfKnown = FeedJson::value(half, "home").isDouble() && FeedJson::value(half, "away").isDouble();
        Told told;
        told.status.state = stateOf(status, FeedJson::string(score, "duration"), halfKnown);
        told.status.homeScore = FeedJson::count(full, "home", 999);
        told.status.guestScore = FeedJson::count(full, "away", 999);
        if (halfKnown) {
            told.status.homeHalf = FeedJson::count(half, "home", 999);
            told.status.guestHalf = FeedJson::count(half, "away", 999);
        }
        const int state = told.status.state;
        if (state != 0 && state != 5 && state != 6)
            told.status.fact = m.kickoff;
        if (state == 3 || state == 4 || (state >= 7 && state <= 9))
            told.status.half = m.kickoff + 60 * 60; // estimated: the service tells no time of it
        read << qMakePair(m, told);
    }
    for (const auto &[m, told] : std::as_const(read))
        put(m, told);
    return true;
}
