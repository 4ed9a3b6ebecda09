// The simulated match day of strova-feed, followed over HTTP as the app would: a whole day
// on the manual clock keeps scores, events, cards, statistics and states in agreement,
// versions only grow and each increment holds exactly the matches that changed.

#include "FeedHttp.h"
#include "StrovaFeed.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>
#include <QtTest>

namespace {
// State codes that count as a match under way. Codes in neither this set nor kNotBegun (4, 5, 6,
// 13, 14, 15) are settled one way or another, and the tests treat 4 alone as finished.
const QSet<int> kInPlay { 1, 2, 3, 7, 8, 9 };
// Several codes mean a match has no play behind it yet. For all of them checkDetails() wants an
// empty event list and statistics of nothing but zeros, so a code added here takes on that rule
// too.
const QSet<int> kNotBegun { 0, 10, 11, 12, 16, 17 };

// Order of the phases a match goes through; 5 and 6 never change.
int phase(int state)
{
    // All codes of kNotBegun share phase 0, so a match may change from 0 to 11 and back without
    // seeming to run backwards.
    if (kNotBegun.contains(state))
        return 0;
    // The codes are not in playing order, so they cannot be compared as numbers: a match with
    // extra time may go 3, 7, 8, 9, 4, which is phases 3, 4, 5, 6, 7 here.
    switch (state) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 7: return 4;
    case 8: return 5;
    case 9: return 6;
    // 5 and 6 land here as well, so a match may go from not begun straight to 5. Phases alone
    // would let 5 turn into 4, since both are 7; wholeDayKeepsItsInvariants() compares those two
    // codes by equality for that reason.
    default: return 7; // 4, 13, 14, 15
    }
}

// Puts the named fields of an increment object into the column order of a live row, so that the
// two can be compared as plain string lists. A missing key becomes "0" or an empty text and shows
// up as a difference.
QStringList objectAsLiveRow(const QJsonObject &o)
{
    // toInt() gives 0 for a JSON value that is not a number, so a count sent as a quoted string
    // would not pass for the right one unless it is zero.
    auto i = [&](const char *k) { return QString::number(o.value(QLatin1String(k)).toInt()); };
    auto s = [&](const char *k) { return o.value(QLatin1String(k)).toString(); };
    // This order is what the column numbers throughout the tests refer to. The team ids come guest
    // first (1, 2) but the scores home first (4, 5), and half-time scores and cards are guest
    // first again (6/7, 10/11, 12/13).
    return { i("livesourceid"), i("teamByGuestteamid"), i("teamByHometeamid"), i("scheduleid"), i("hometeamsource"),
             i("guestteamsource"), i("awayhalfmatchsource"), i("homehalfmatchsource"), s("factstarttime"),
             s("predictstarttime"), i("awayredcardnum"), i("homeredcardnum"), i("awayyellowcardnum"),
             i("homeyellowcardnum"), i("state"), s("halfstarttime"), i("leagueid"), i("isgrounder") };
}

// Maps a team id to its league id from both data directories. A team in both files takes the
// league of the second, and a file that cannot be opened is skipped, so callers must check for the
// 0 an unknown team gives.
QHash<int, int> teamLeagues()
{
    QHash<int, int> map;
    for (const char *file : { "/data/teams.csv", "/feed/data/teams.csv" }) {
        QFile f(QStringLiteral(STROVA_SOURCE_DIR) + QLatin1String(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QList<QByteArray> fields = f.readLine().split(',');
            // A heading or comment line has no number in its first column, toInt() makes that 0,
            // and the line is dropped.
            if (fields.size() >= 2 && fields.at(0).toInt() > 0)
                map.insert(fields.at(0).toInt(), fields.at(1).toInt());
        }
    }
    return map;
}

// First two columns of a reference csv (both the delivered data and the service's own).
QHash<int, int> csvColumn(const char *name)
{
    // Used for teams (id to league) and leagues (id to country), which together lead from a team
    // to its country. A row of the service's own data replaces a delivered one with the same id.
    QHash<int, int> map;
    for (const QString &dir : { QStringLiteral("/data/"), QStringLiteral("/feed/data/") }) {
        QFile f(QStringLiteral(STROVA_SOURCE_DIR) + dir + QLatin1String(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QList<QByteArray> fields = f.readLine().trimmed().split(',');
            if (fields.size() >= 2 && fields.at(0).toInt() > 0)
                map.insert(fields.at(0).toInt(), fields.at(1).toInt());
        }
    }
    return map;
}

// Countries by their English name (last column of countries.csv).
QHash<QString, int> countriesByName()
{
    QHash<QString, int> map;
    for (const QString &dir : { QStringLiteral("/data/"), QStringLiteral("/feed/data/") }) {
        QFile f(QStringLiteral(STROVA_SOURCE_DIR) + dir + QStringLiteral("countries.csv"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            // The trim has to come before the split: otherwise the last field would keep the line
            // end, and a lookup of "England" would not find "England\n".
            const QList<QByteArray> fields = f.readLine().trimmed().split(',');
            if (fields.size() >= 2 && fields.at(0).toInt() > 0)
                map.insert(QString::fromUtf8(fields.last()), fields.at(0).toInt());
        }
    }
    return map;
}
}

class tst_FeedSimulation : public QObject
{
    Q_OBJECT

private:
    // With the manual clock a test moves the service's time itself through advance(), so a day
    // passes as fast as the requests allow and the same seed and start give the same day.
    static StrovaFeed::Options options(quint64 seed, const QDateTime &start)
    {
        StrovaFeed::Options o;
        o.seed = seed;
        o.manualClock = true;
        o.start = start;
        return o;
    }
    static QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
    {
        // A fixed offset of 8 * 3600 seconds, so the times mean the same on a machine in any zone.
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone(8 * 3600));
    }
    QList<QStringList> today(StrovaFeed &feed)
    {
        // The day's list is spread over three replies, the plain path and ids 1 and 2. The rows
        // are joined as they come, without a check for repeats.
        QList<QStringList> rows;
        for (const QByteArray &p : { QByteArray("mb/mblstoday.html"), QByteArray("mb/mblstoday.html?id=1"), QByteArray("mb/mblstoday.html?id=2") })
            rows += feedRecords(feedGet(m_nam, feed.baseUrl(), p).body);
        return rows;
    }
    // Events, line-ups and statistics of a match agree with its live row.
    void checkDetails(StrovaFeed &feed, const QStringList &row, bool archive)
    {
        // Details are asked for by scheduleid (column 3), not by the livesourceid in column 0 that
        // the increments go by.
        const QByteArray sid = row.at(3).toUtf8();
        const int state = row.at(14).toInt();
        const QByteArray eventsPath = archive ? "js/db/mbgameevent/en_US/" + sid + ".js" : "mb/mbgameevent/" + sid + "_en_US.html";
        // Line-ups are read in zh_CN but the events in en_US. The name lookups further down work
        // only as long as player names are the same in every language.
        const QByteArray lineupsPath = archive ? "js/db/mbmatchinfo/zh_CN/" + sid + ".js" : "mb/mbmatchinfo/" + sid + "_zh_CN.html";
        // Takes the other path family and another language than eventsPath, so that one comparison
        // covers both differences.
        const QByteArray otherEvents = archive ? "mb/mbgameevent/" + sid + "_zh_TW.html" : "js/db/mbgameevent/zh_TW/" + sid + ".js";
        // both paths and every language tell the same events
        QCOMPARE(feedGet(m_nam, feed.baseUrl(), eventsPath).body, feedGet(m_nam, feed.baseUrl(), otherEvents).body);
        const QList<QStringList> events = feedRecords(feedGet(m_nam, feed.baseUrl(), eventsPath).body);
        const QList<QStringList> lineups = feedRecords(feedGet(m_nam, feed.baseUrl(), lineupsPath).body);
        const QList<QStringList> stats = feedRecords(feedGet(m_nam, feed.baseUrl(), "mb/mbrts.html?id=" + sid).body);
        QCOMPARE(stats.size(), 1);
        QCOMPARE(stats.first().size(), 26);
        const QStringList &st = stats.first();
        const int homeTeam = row.at(2).toInt(), guestTeam = row.at(1).toInt();

        // These matches have no play to tell of. The return is needed as well as the checks: their
        // shares are "0" too and would fail the last checks, which want both above zero.
        if (kNotBegun.contains(state) || state == 5 || state == 6) {
            QVERIFY(events.isEmpty());
            QCOMPARE(st.join(u','), QStringList(26, QStringLiteral("0")).join(u','));
            return;
        }
        QHash<QString, int> lineupSide;   // name -> 0 home, 1 guest
        QHash<QString, bool> substitute;
        for (const QStringList &l : lineups) {
            QCOMPARE(l.size(), 5);
            const int team = l.at(2).toInt();
            QVERIFY(team == homeTeam || team == guestTeam);
            // Names are the keys, so line-ups are expected not to repeat a name across the two
            // sides: a later row would replace the earlier one and its events would count for the
            // wrong side.
            lineupSide.insert(l.at(0), team == homeTeam ? 0 : 1);
            substitute.insert(l.at(0), l.at(4) == QLatin1String("1"));
        }
        // Both sides together. How the 36 divide between them is not checked here.
        QCOMPARE(lineups.size(), 36);

        // Counted up from the events alone, index 0 for home and 1 for guest, then compared with
        // the live row and the statistics, which the service delivers separately.
        int goals[2] = {}, half[2] = {}, own[2] = {}, yellow[2] = {}, red[2] = {}, subs[2] = {};
        int lastMinute = 0;
        QSet<QString> booked[2];
        for (const QStringList &e : events) {
            QCOMPARE(e.size(), 5);
            const int minute = e.at(0).toInt(), type = e.at(1).toInt(), side = e.at(2).toInt();
            QVERIFY(side == 0 || side == 1);
            // Two events may share a minute, so equal is allowed. The order also matters to the
            // check of a second yellow, which looks only at bookings already read.
            QVERIFY2(minute >= lastMinute, "events in the order they happened");
            QVERIFY(minute >= 1 && minute <= 120);
            lastMinute = minute;
            const QString &player = e.at(3);
            switch (type) {
            case 0: case 2:
                // The default of -1 matters: without it a name missing from the line-ups would
                // give 0 and pass as a home player.
                QCOMPARE(lineupSide.value(player, -1), side);
                ++goals[side];
                // Minute 45 still counts for the first half and 46 does not. The comparison adds 0
                // or 1.
                half[side] += minute <= 45;
                break;
            case 1:
                QCOMPARE(lineupSide.value(player, -1), 1 - side); // scored by an opponent, counts for side
                ++goals[side];
                // Kept under the side that gained the goal, because the statistics check below
                // takes these goals off that side's shots on target.
                ++own[side];
                half[side] += minute <= 45;
                break;
            case 3:
                QCOMPARE(lineupSide.value(player, -1), side);
                booked[side].insert(player);
                ++yellow[side];
                break;
            case 4:
                ++red[side];
                break;
            case 5:
                QVERIFY2(booked[side].contains(player), "a second yellow follows a first");
                // Adds to the reds only. A player booked in minute 20 and sent off with type 5 in
                // minute 70 makes one yellow and one red in the live row, not two yellows.
                ++red[side];
                break;
            case 6:
                // Column 3 is the player coming on and column 4 the one going off. The latter must
                // have started the match, so a substitute who came on is never taken off again.
                QCOMPARE(lineupSide.value(player, -1), side);
                QCOMPARE(lineupSide.value(e.at(4), -1), side);
                QVERIFY2(substitute.value(player), "the player coming on is a substitute");
                QVERIFY(!substitute.value(e.at(4)));
                ++subs[side];
                break;
            default:
                QFAIL("unknown event type");
            }
        }
        QCOMPARE(goals[0], row.at(4).toInt());
        QCOMPARE(goals[1], row.at(5).toInt());
        // Cards stand guest first in the live row, the reverse of the scores just above: home
        // yellow is 13 and guest yellow 12, home red 11 and guest red 10.
        QCOMPARE(yellow[0], row.at(13).toInt());
        QCOMPARE(yellow[1], row.at(12).toInt());
        QCOMPARE(red[0], row.at(11).toInt());
        QCOMPARE(red[1], row.at(10).toInt());
        // Column 7 is the home half-time score and 6 the guest one. In states 1 and 13 they are
        // left unchecked here; in every other state that gets this far they must equal the goals
        // up to minute 45.
        if (state != 1 && state != 13) {
            QCOMPARE(row.at(7).toInt(), half[0]);
            QCOMPARE(row.at(6).toInt(), half[1]);
        }
        for (int s = 0; s < 2; ++s) {
            // Statistics come in pairs, home first, so v(4, 0) reads column 4 and v(4, 1) column
            // 5. Passing 1 - s reads the opponent's half of a pair.
            auto v = [&](int field, int side) { return st.at(field + side).toInt(); };
            QCOMPARE(v(4, s), goals[s]);                          // goals
            // shots on target: the goals from them and what the other keeper saved
            QVERIFY(v(2, s) >= goals[s] - own[s] + v(16, 1 - s));
            // Every shot on target is also a shot. With 3 goals, one of them an own goal, and 4
            // saves by the other keeper, the line above wants at least 3 - 1 + 4 = 6 on target,
            // and so at least 6 shots here.
            QVERIFY(v(0, s) >= v(2, s));                         // shots
            QCOMPARE(v(10, s), yellow[s]);
            QCOMPARE(v(12, s), red[s]);
            QVERIFY(v(8, s) >= yellow[s] + red[s]);             // fouls: every card is for one
            QCOMPARE(v(18, s), subs[s]);
            QVERIFY(v(22, s) >= v(8, 1 - s) + v(14, 1 - s));     // free kicks: the other's fouls and offsides
        }
        // the shares as the app reads them: x * 100 cut to a whole number
        const int homeShare = int(st.at(20).toDouble() * 100), guestShare = int(st.at(21).toDouble() * 100);
        // The cut can lose a point: as a double 0.57 * 100 is a little under 57 and becomes 56, so
        // shares of 0.57 and 0.43 would add up to 99 and fail, although the texts add up to one.
        QVERIFY(homeShare > 0 && guestShare > 0);
        QCOMPARE(homeShare + guestShare, 100);
    }

    // Today's schedule day says what the live rows say.
    void checkScheduleAgrees(StrovaFeed &feed, const QHash<int, QStringList> &live)
    {
        // The path carries the service's date, so the day is worked out in UTC+8 from the
        // service's own clock. When the followed day passes midnight this moves on with it.
        const QDate day = QDateTime::fromMSecsSinceEpoch(feed.serviceTimeMsecs(), QTimeZone(8 * 3600)).date();
        const QList<QStringList> rows = feedRecords(feedGet(m_nam, feed.baseUrl(), "js/db/mbschedule/" + day.toString(QStringLiteral("yyyy-MM-dd")).toUtf8() + ".js").body);
        QHash<int, QStringList> bySchedule;
        // The callers' map goes by livesourceid, but a schedule row names its match by scheduleid
        // in column 14, hence the second map.
        for (const QStringList &l : live)
            bySchedule.insert(l.at(3).toInt(), l);
        int matched = 0;
        for (const QStringList &r : rows) {
            QCOMPARE(r.size(), 15);
            // An unknown scheduleid gives an empty list, caught by the next line before any column
            // is read. The check goes one way: a live match without a schedule row is not noticed.
            const QStringList l = bySchedule.value(r.at(14).toInt());
            QVERIFY2(!l.isEmpty(), "every match of today's schedule is in today's list");
            ++matched;
            // Pairs of schedule column and live column. They also serve as the key to a schedule
            // row: 0 and 5 are the half-time scores of guest and home, 4 and 7 the goals, 1 and 6
            // reds, 2 and 8 yellows, 10 league, 11 state, 12 and 13 the teams.
            const QList<QPair<int, int>> same { { 0, 6 }, { 1, 10 }, { 2, 12 }, { 4, 5 }, { 5, 7 }, { 6, 11 }, { 7, 4 },
                                                { 8, 13 }, { 10, 16 }, { 11, 14 }, { 12, 2 }, { 13, 1 } };
            for (const auto &[sf, lf] : same)
                QCOMPARE(r.at(sf), l.at(lf));
            // The live row has a full date and time and the schedule only the clock time:
            // "2026-03-05 21:30:00" gives "21:30". A match that has not started has an empty text,
            // and mid() leaves that empty.
            QCOMPARE(r.at(3), l.at(8).mid(11, 5));
            QCOMPARE(r.at(9), l.at(9).mid(11, 5));
        }
        // Without a lower bound an empty schedule reply would pass, as the loop would have nothing
        // to compare.
        QVERIFY(matched >= 96);
    }

    QNetworkAccessManager m_nam;

private Q_SLOTS:
    void wholeDayKeepsItsInvariants()
    {
        StrovaFeed feed(options(11, at(2026, 3, 5, 0, 0)));
        QVERIFY(feed.listen());
        int version = QJsonDocument::fromJson(feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js").body).object().value(QStringLiteral("fileid")).toInt();
        QVERIFY(version > 0);
        // The list as it stood one step earlier, by livesourceid. Every change is found by
        // comparing against it, independently of what the service says has changed.
        QHash<int, QStringList> previous;
        for (const QStringList &r : today(feed))
            previous.insert(r.at(0).toInt(), r);
        const int firstVersion = version;
        int goalsSeen = 0;
        QSet<int> statesSeen;

        const int step = 300;
        // 88200 seconds in steps of 300 make 294 rounds. The last half hour lies beyond midnight,
        // so the change to a new day's list is followed as well.
        for (int elapsed = step; elapsed <= 24 * 3600 + 30 * 60; elapsed += step) {
            feed.advance(step);
            const int now = QJsonDocument::fromJson(feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js").body).object().value(QStringLiteral("fileid")).toInt();
            // However many matches change within one step, they share one version. If nothing
            // changes the number stays, the increment map stays empty, and the set comparison
            // below then demands that no row differs either.
            QVERIFY2(now == version || now == version + 1, "one version per batch, never back");
            QHash<int, QJsonObject> increment;
            if (now > version) {
                const QJsonArray changed = QJsonDocument::fromJson(feedGet(m_nam, feed.baseUrl(), "js/newlive/" + QByteArray::number(now) + ".js").body).array();
                QVERIFY(!changed.isEmpty());
                for (const QJsonValue &v : changed)
                    increment.insert(v.toObject().value(QStringLiteral("livesourceid")).toInt(), v.toObject());
                // A match listed twice would fold into one key and make the map smaller than the
                // array.
                QCOMPARE(increment.size(), changed.size());
            }
            version = now;

            const QList<QStringList> rows = today(feed);
            int inPlay = 0, notBegun = 0, finished = 0;
            // Must end up equal to the ids of the increment, so both a change the increment leaves
            // out and a row it holds needlessly fail the test.
            QSet<int> changedIds;
            QHash<int, QStringList> current;
            for (const QStringList &r : rows) {
                QCOMPARE(r.size(), 18);
                const int id = r.at(0).toInt();
                const int state = r.at(14).toInt();
                statesSeen.insert(state);
                current.insert(id, r);
                inPlay += kInPlay.contains(state);
                notBegun += kNotBegun.contains(state);
                finished += state == 4;
                QVERIFY(r.at(7).toInt() <= r.at(4).toInt());
                QVERIFY(r.at(6).toInt() <= r.at(5).toInt());
                const auto prev = previous.constFind(id);
                // A match new to the list counts as changed, so at the change of day the increment
                // has to bring the new matches too.
                if (prev == previous.constEnd() || *prev != r)
                    changedIds.insert(id);
                if (prev != previous.constEnd()) {
                    const QStringList &p = *prev;
                    const int before = p.at(14).toInt();
                    if (before == 5 || before == 6)
                        QCOMPARE(state, before);
                    QVERIFY2(phase(state) >= phase(before), qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(state)));
                    // Goals and cards of both sides: they may stay or grow from one step to the
                    // next, but no goal or card is ever taken back.
                    for (int f : { 4, 5, 10, 11, 12, 13 })
                        QVERIFY(r.at(f).toInt() >= p.at(f).toInt());
                    goalsSeen += r.at(4).toInt() + r.at(5).toInt() - p.at(4).toInt() - p.at(5).toInt();
                }
                if (increment.contains(id))
                    QCOMPARE(objectAsLiveRow(increment.value(id)), r);
            }
            // exactly the changed matches of the list are in the increment
            QCOMPARE(QSet<int>(increment.keyBegin(), increment.keyEnd()), changedIds);
            // Asked at every step, so also in the small hours: at any time of day the list holds
            // matches in play, waiting and finished.
            QVERIFY2(inPlay >= 5, qPrintable(QString::number(inPlay)));
            QVERIFY(notBegun >= 1);
            QVERIFY(finished >= 1);
            previous = current;

            // Every 24th step, twelve times in the run, because each match costs several requests.
            // The last time is 86400 seconds, exactly the next midnight.
            if (elapsed % 7200 == 0) {
                for (const QStringList &r : rows)
                    checkDetails(feed, r, false);
                checkScheduleAgrees(feed, current);
            }
            // A failed QVERIFY or QCOMPARE inside checkDetails() or checkScheduleAgrees() only
            // leaves that helper. Without this the loop would go on and bury the first failure
            // under later ones.
            if (QTest::currentTestFailed())
                return;
        }
        // There are 294 steps with at most one new version each, so more than a third of them must
        // have brought a change.
        QVERIFY(version > firstVersion + 100);
        QVERIFY(goalsSeen > 50);
        for (int s : { 0, 1, 2, 3, 4 })
            QVERIFY(statesSeen.contains(s));
        // the rare ones: extra time, a match not played, a match not begun in an odd code
        QVERIFY(statesSeen.contains(7) && statesSeen.contains(8) && statesSeen.contains(9));
        QVERIFY(statesSeen.contains(5) || statesSeen.contains(6));
        // every old increment is still there
        for (int v = firstVersion; v <= version; v += 37)
            QVERIFY(QJsonDocument::fromJson(feedGet(m_nam, feed.baseUrl(), "js/newlive/" + QByteArray::number(v) + ".js").body).isArray());
    }

    void anyStartShowsAMixedDay_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QDateTime>("start");
        // The starts include both edges of the UTC+8 day. The clock is never advanced in this
        // test, so the mix has to be there in the first state of the service.
        QTest::newRow("midnight") << quint64(1) << at(2026, 3, 5, 0, 0);
        QTest::newRow("just after midnight") << quint64(2) << at(2026, 1, 1, 0, 4, 59);
        QTest::newRow("morning") << quint64(3) << at(2026, 6, 30, 6, 0);
        QTest::newRow("noon") << quint64(20261223) << at(2026, 12, 23, 12, 34, 56);
        QTest::newRow("evening") << quint64(5) << at(2027, 2, 28, 21, 0);
        QTest::newRow("late") << quint64(6) << at(2026, 3, 5, 23, 47);
        QTest::newRow("last second") << quint64(7) << at(2026, 3, 5, 23, 59, 59);
    }
    void anyStartShowsAMixedDay()
    {
        QFETCH(quint64, seed);
        QFETCH(QDateTime, start);
        StrovaFeed feed(options(seed, start));
        int inPlay = 0, notBegun = 0, finished = 0, featured = 0, special = 0;
        QSet<int> leagues;
        // Read from the csv files rather than from the feed, so the pairings are checked against a
        // source of their own.
        const QHash<int, int> teamLeague = teamLeagues();
        const QList<StrovaFeed::MatchInfo> list = feed.todayMatches();
        for (const StrovaFeed::MatchInfo &m : list) {
            inPlay += kInPlay.contains(m.state);
            notBegun += kNotBegun.contains(m.state);
            finished += m.state == 4;
            featured += m.isgrounder;
            special += m.state >= 5 && m.state != 4;
            leagues.insert(m.leagueId);
            QVERIFY(m.homeTeamId != m.guestTeamId);
            const int hl = teamLeague.value(m.homeTeamId), gl = teamLeague.value(m.guestTeamId);
            QVERIFY(hl > 0 && gl > 0);
            // If either club belongs to the league of the match, both must. Comparing the two
            // clubs' leagues is enough, as one of them is already known to be the right one.
            if (hl == m.leagueId || gl == m.leagueId)
                QCOMPARE(hl, gl); // a domestic match: both of the league
            else
                QVERIFY(hl != gl); // a European night: two leagues meet
        }
        QVERIFY2(inPlay >= 5, qPrintable(QString::number(inPlay)));
        QVERIFY(notBegun >= 1);
        QVERIFY(finished >= 1);
        QVERIFY(leagues.size() >= 8);
        // A whole-number percentage: 84 featured of 120 gives 70. The checks above have already
        // shown that the list is not empty, so the division has a divisor.
        QVERIFY2(featured * 100 / list.size() >= 55 && featured * 100 / list.size() <= 85, qPrintable(QString::number(featured)));
    }

    // Every fixture of the seventeen days: a league match pairs two clubs of that league (the
    // service's own teams thus only meet each other), a European cup two clubs of European
    // countries' leagues, never a club from Asia, America or the service's own countries.
    void fixturesPairFittingClubs_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("seed 1") << quint64(1) << at(2026, 3, 5, 12, 0);
        QTest::newRow("seed 42") << quint64(42) << at(2026, 9, 1, 0, 5);
        QTest::newRow("seed of a date") << quint64(20261223) << at(2026, 12, 23, 23, 55);
    }
    void fixturesPairFittingClubs()
    {
        QFETCH(quint64, seed);
        QFETCH(QDateTime, start);
        StrovaFeed feed(options(seed, start));
        QVERIFY(feed.listen());
        const QHash<int, int> teamLeague = csvColumn("teams.csv");
        const QHash<int, int> leagueCountry = csvColumn("leagues.csv");
        const QHash<QString, int> country = countriesByName();
        QSet<int> european;
        // A country name not found would put 0 into the set, which the check below rejects;
        // otherwise a club with an unknown league or country would pass as European.
        for (const char *name : { "England", "Spain", "Italy", "Germany", "France", "Netherlands", "Portugal", "Scotland" })
            european.insert(country.value(QLatin1String(name)));
        // "Europe" stands among the countries, and a league that belongs to it is taken as a cup
        // between leagues.
        const int europe = country.value(QStringLiteral("Europe"));
        QVERIFY(!european.contains(0) && europe > 0);

        int cupMatches = 0, extraMatches = 0;
        for (int d = -8; d <= 8; ++d) {
            const QByteArray day = start.date().addDays(d).toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            const QList<QStringList> rows = feedRecords(feedGet(m_nam, feed.baseUrl(), "js/db/mbschedule/" + day + ".js").body);
            QVERIFY(rows.size() >= 96);
            for (const QStringList &r : rows) {
                QCOMPARE(r.size(), 15);
                const int league = r.at(10).toInt(), home = r.at(12).toInt(), guest = r.at(13).toInt();
                const QString what = QStringLiteral("%1: %2 v %3 in league %4").arg(QString::fromUtf8(day)).arg(home).arg(guest).arg(league);
                QVERIFY2(home != guest, qPrintable(what));
                QVERIFY2(teamLeague.contains(home) && teamLeague.contains(guest), qPrintable(what));
                if (leagueCountry.value(league) == europe) {
                    ++cupMatches;
                    // Two steps lead from the club to its country: team to league, then league to
                    // country.
                    QVERIFY2(european.contains(leagueCountry.value(teamLeague.value(home))), qPrintable(what));
                    QVERIFY2(european.contains(leagueCountry.value(teamLeague.value(guest))), qPrintable(what));
                } else {
                    QVERIFY2(teamLeague.value(home) == league && teamLeague.value(guest) == league, qPrintable(what));
                    // Counts league matches with a home team id above 9000. The bound at the end
                    // makes sure the rule was really tried on such teams, as the one on cupMatches
                    // does for cups.
                    extraMatches += home > 9000;
                }
            }
        }
        QVERIFY(cupMatches > 50);
        QVERIFY(extraMatches > 10);
    }

    void pastDaysAreFinishedAndLaterDaysNotBegun()
    {
        StrovaFeed feed(options(9, at(2026, 3, 5, 15, 0)));
        QVERIFY(feed.listen());
        QSet<int> seenSpecial;
        for (int d = -8; d <= 8; ++d) {
            // The service's own day mixes all states and is covered by the other tests.
            if (d == 0)
                continue;
            const QDate day = QDate(2026, 3, 5).addDays(d);
            const QList<QStringList> rows = feedRecords(feedGet(m_nam, feed.baseUrl(), "js/db/mbschedule/" + day.toString(QStringLiteral("yyyy-MM-dd")).toUtf8() + ".js").body);
            QVERIFY(rows.size() >= 96);
            for (const QStringList &r : rows) {
                QCOMPARE(r.size(), 15);
                const int state = r.at(11).toInt();
                // These three codes may turn up on past and later days alike, so such rows are
                // held to neither rule below.
                if (state == 5 || state == 6 || state == 13) {
                    seenSpecial.insert(state);
                    continue;
                }
                // Yesterday's matches planned for 23:50 or later are left out of the check.
                // Comparing as text works because "HH:mm" always has two digits for each part.
                if (d < 0 && !(d == -1 && r.at(9) >= QLatin1String("23:50"))) {
                    QCOMPARE(state, 4);
                    QVERIFY(r.at(5).toInt() <= r.at(7).toInt());
                    QVERIFY(r.at(0).toInt() <= r.at(4).toInt());
                } else if (d > 0) {
                    QVERIFY(kNotBegun.contains(state));
                    // A match not begun has a planned time in column 9 but no actual start in
                    // column 3, and no goals on either side.
                    QCOMPARE(r.at(3), QString());
                    QCOMPARE(r.at(7).toInt() + r.at(4).toInt(), 0);
                }
            }
            // a past match in full through the archive paths
            if (d < 0) {
                for (const QStringList &r : rows) {
                    if (r.at(11).toInt() != 4)
                        continue;
                    // Turns the schedule row back into the shape of a live row, the reverse of the
                    // pairs in checkScheduleAgrees(). Columns 0, 8, 9 and 15 to 17 stay empty, as
                    // checkDetails() does not read them; if it ever does, they must be filled
                    // here.
                    QStringList live(18);
                    live[1] = r.at(13); live[2] = r.at(12); live[3] = r.at(14);
                    live[4] = r.at(7); live[5] = r.at(4); live[6] = r.at(0); live[7] = r.at(5);
                    live[10] = r.at(1); live[11] = r.at(6); live[12] = r.at(2); live[13] = r.at(8); live[14] = r.at(11);
                    checkDetails(feed, live, true);
                    break;
                }
            }
        }
        QVERIFY(seenSpecial.contains(5) || seenSpecial.contains(6));
    }

    // A device offers a week either side of its own today, in its own zone. Each of those days
    // has its file, and every match of them that has begun answers its line-ups and events on
    // the path the app asks: the archive path for a day before the device's today, the current
    // path for its today and later (a western device calls some of the service's yesterday
    // "today", an eastern one some of its today "yesterday").
    void everyDayADeviceOffersAnswers_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("UTC+8 morning") << QByteArray("Asia/Shanghai") << at(2026, 3, 5, 9, 0);
        QTest::newRow("UTC+8 before midnight") << QByteArray("Asia/Shanghai") << at(2026, 3, 5, 23, 40);
        // 4 March 19:00 on the device, a week ahead crosses the change to daylight saving
        QTest::newRow("New York, service morning") << QByteArray("America/New_York") << at(2026, 3, 5, 8, 0);
        QTest::newRow("New York, service evening") << QByteArray("America/New_York") << at(2026, 3, 5, 21, 0);
        // 01:00 on 5 March in UTC+8 is 07:00 on 4 March in Honolulu, so the device is a day behind
        // the service. In the next row 23:00 is already 05:00 on 6 March in Kiritimati, a day
        // ahead.
        QTest::newRow("Honolulu") << QByteArray("Pacific/Honolulu") << at(2026, 3, 5, 1, 0);
        QTest::newRow("Kiritimati") << QByteArray("Pacific/Kiritimati") << at(2026, 3, 5, 23, 0);
    }
    void everyDayADeviceOffersAnswers()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        const QTimeZone device(zone);
        // The zones come from the time zone data of the system or of Qt. If a name is missing
        // there, the test stops here instead of counting days in a wrong zone.
        QVERIFY(device.isValid());
        StrovaFeed feed(options(17, start));
        QVERIFY(feed.listen());
        const QDate deviceToday = QDateTime::fromMSecsSinceEpoch(feed.serviceTimeMsecs(), device).date();
        int archive = 0, current = 0;
        // Seven days around the device's date can reach eight days from the service's: Honolulu on
        // 4 March goes back to 25 February, Kiritimati on 6 March goes on to 13 March.
        for (int d = -7; d <= 7; ++d) {
            const QByteArray day = deviceToday.addDays(d).toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            const QList<QStringList> rows = feedRecords(feedGet(m_nam, feed.baseUrl(), "js/db/mbschedule/" + day + ".js").body);
            QVERIFY2(rows.size() >= 96, day.constData());
            for (const QStringList &r : rows) {
                const int state = r.at(11).toInt();
                if (kNotBegun.contains(state) || state == 5 || state == 6)
                    continue;
                // the app's rule: the day asked and the row's time, in UTC+8, on the device's calendar
                const QDateTime kickoff(deviceToday.addDays(d), QTime::fromString(r.at(9), QStringLiteral("HH:mm")), QTimeZone(8 * 3600));
                // With New York on 4 March, a match at 10:00 on 4 March in UTC+8 began at 21:00 on
                // 3 March there. It counts as past and is asked for on the archive path, although
                // the file asked for was that of the device's today.
                const bool past = kickoff.toTimeZone(device).date() < deviceToday;
                (past ? archive : current)++;
                const QByteArray sid = r.at(14).toUtf8();
                const QByteArray lineups = past ? "js/db/mbmatchinfo/zh_TW/" + sid + ".js" : "mb/mbmatchinfo/" + sid + "_zh_TW.html";
                const QByteArray events = past ? "js/db/mbgameevent/zh_TW/" + sid + ".js" : "mb/mbgameevent/" + sid + "_zh_TW.html";
                QCOMPARE(feedRecords(feedGet(m_nam, feed.baseUrl(), lineups).body).size(), 36);
                int goals = 0;
                for (const QStringList &e : feedRecords(feedGet(m_nam, feed.baseUrl(), events).body))
                    goals += e.at(1) == QLatin1String("0") || e.at(1) == QLatin1String("1") || e.at(1) == QLatin1String("2");
                // Types 0, 1 and 2 are the goals, own goals among them, so together they must make
                // the sum of home (7) and guest (4) goals in the schedule.
                QCOMPARE(goals, r.at(7).toInt() + r.at(4).toInt());
            }
        }
        QVERIFY(archive > 100);
        QVERIFY(current > 0);
    }

    // The statistics of a match grow as it plays: no count ever goes back, and they grow
    // minute by minute through the match, not at once.
    void statisticsGrowAsTheMatchPlays_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("afternoon") << quint64(4) << at(2026, 3, 5, 15, 50);
        QTest::newRow("evening") << quint64(20260305) << at(2026, 3, 5, 19, 20);
    }
    void statisticsGrowAsTheMatchPlays()
    {
        QFETCH(quint64, seed);
        QFETCH(QDateTime, start);
        StrovaFeed feed(options(seed, start));
        QVERIFY(feed.listen());
        // matches about to begin, followed from before kick-off to full time
        QList<int> followed;
        // Kick-off must lie after the start but no more than 20 minutes on. The first reading then
        // comes before play, and the 150 minutes that follow leave at least 130 for the match.
        // Four matches keep the number of requests low.
        for (const StrovaFeed::MatchInfo &m : feed.todayMatches())
            if (m.state == 0 && m.predictStart > start && m.predictStart <= start.addSecs(20 * 60) && followed.size() < 4)
                followed << m.scheduleid;
        QVERIFY(!followed.isEmpty());
        QHash<int, QStringList> previous;
        QHash<int, int> grew;
        for (int minute = 0; minute <= 150; ++minute) {
            for (int sid : std::as_const(followed)) {
                const QList<QStringList> stats = feedRecords(feedGet(m_nam, feed.baseUrl(), "mb/mbrts.html?id=" + QByteArray::number(sid)).body);
                QCOMPARE(stats.size(), 1);
                const QStringList &now = stats.first();
                QCOMPARE(now.size(), 26);
                if (previous.contains(sid)) {
                    // The sums leave out the shares, so they can only rise. Comparing them tells
                    // whether the match moved at all in this minute, whichever field it was.
                    int before = 0, after = 0;
                    for (int f = 0; f < 26; ++f) {
                        if (f == 20 || f == 21)
                            continue; // the shares move both ways
                        QVERIFY2(now.at(f).toInt() >= previous.value(sid).at(f).toInt(),
                                 qPrintable(QStringLiteral("match %1 minute %2 field %3").arg(sid).arg(minute).arg(f)));
                        before += previous.value(sid).at(f).toInt();
                        after += now.at(f).toInt();
                    }
                    // At most one per minute. Statistics that jumped to their final values at once
                    // would give 1 here and miss the 20 asked for at the end.
                    grew[sid] += after > before;
                }
                previous.insert(sid, now);
            }
            // Time moves after the readings, so round 0 sees the state at the start and each later
            // round the state one minute on.
            feed.advance(60);
        }
        int finished = 0;
        for (const StrovaFeed::MatchInfo &m : feed.todayMatches()) {
            if (!followed.contains(m.scheduleid) || m.state != 4)
                continue;
            ++finished;
            QVERIFY2(grew.value(m.scheduleid) >= 20, qPrintable(QString::number(grew.value(m.scheduleid))));
            // Fields 0 and 1 are the shots of home and guest; a finished match needs at least 12
            // between them.
            QVERIFY(previous.value(m.scheduleid).at(0).toInt() + previous.value(m.scheduleid).at(1).toInt() >= 12);
        }
        QVERIFY(finished > 0);
    }

    void sameSeedSameDay()
    {
        const QDateTime start = at(2026, 3, 5, 18, 30);
        // a and b must agree in everything, while c differs only in its seed and shows that the
        // seed really decides the day.
        StrovaFeed a(options(42, start)), b(options(42, start)), c(options(43, start));
        QVERIFY(a.listen() && b.listen() && c.listen());
        a.advance(4000);
        b.advance(4000);
        c.advance(4000);
        const QByteArray sid = QByteArray::number(a.todayMatches().at(30).scheduleid);
        // The paths take in the live list, a past day, the details of one match and the version
        // number, so chance has to run alike in all of them, not just in the scores.
        for (const QByteArray &path : { QByteArray("mb/mblstoday.html?id=1"), QByteArray("js/db/mbschedule/2026-03-01.js"),
                                       "mb/mbgameevent/" + sid + "_en_US.html", "mb/mbmatchinfo/" + sid + "_en_US.html",
                                       "mb/mbrts.html?id=" + sid, QByteArray("js/newlive/mnb.js") })
            QCOMPARE(feedGet(m_nam, a.baseUrl(), path).body, feedGet(m_nam, b.baseUrl(), path).body);
        QVERIFY(feedGet(m_nam, a.baseUrl(), "mb/mblstoday.html?id=1").body != feedGet(m_nam, c.baseUrl(), "mb/mblstoday.html?id=1").body);
    }

    void injectedGoalIsPublishedAtOnce_data()
    {
        QTest::addColumn<bool>("home");
        QTest::newRow("home") << true;
        QTest::newRow("guest") << false;
    }
    void injectedGoalIsPublishedAtOnce()
    {
        QFETCH(bool, home);
        StrovaFeed feed(options(5, at(2026, 3, 5, 16, 10)));
        QVERIFY(feed.listen());
        StrovaFeed::MatchInfo target, waiting, paused;
        for (const StrovaFeed::MatchInfo &m : feed.todayMatches()) {
            // Takes the first match in state 1 or 3. A livesourceid of 0 marks a MatchInfo not yet
            // filled, so later matches do not replace it.
            if ((m.state == 1 || m.state == 3) && !target.livesourceid)
                target = m;
            if (m.state == 0 && !waiting.livesourceid)
                waiting = m;
            if (m.state == 2 && !paused.livesourceid)
                paused = m;
        }
        QVERIFY(target.livesourceid && waiting.livesourceid);
        const int version = feed.currentVersion();
        // Made after todayMatches() and currentVersion(), so the first state is already out and
        // the spy counts nothing but what the goal publishes.
        QSignalSpy published(&feed, &StrovaFeed::published);
        // A match not begun, an unknown id and a match in state 2 are all refused, and a refusal
        // must leave the version as it was. No match may be in state 2 at this time, hence the
        // condition on paused.
        QVERIFY(!feed.injectGoal(waiting.livesourceid, home));
        QVERIFY(!feed.injectGoal(424242, home));
        if (paused.livesourceid)
            QVERIFY(!feed.injectGoal(paused.livesourceid, home));
        QCOMPARE(feed.currentVersion(), version);

        QVERIFY(feed.injectGoal(target.livesourceid, home));
        QCOMPARE(feed.currentVersion(), version + 1);
        QCOMPARE(published.size(), 1);
        QCOMPARE(published.first().first().toInt(), version + 1);
        const QJsonArray changed = QJsonDocument::fromJson(feedGet(m_nam, feed.baseUrl(), "js/newlive/" + QByteArray::number(version + 1) + ".js").body).array();
        // The manual clock stands still between the two versions, so nothing but the goal can have
        // changed.
        QCOMPARE(changed.size(), 1);
        const QJsonObject o = changed.first().toObject();
        QCOMPARE(o.value(QStringLiteral("livesourceid")).toInt(), target.livesourceid);
        QCOMPARE(o.value(QStringLiteral("hometeamsource")).toInt(), target.homeScore + (home ? 1 : 0));
        QCOMPARE(o.value(QStringLiteral("guestteamsource")).toInt(), target.guestScore + (home ? 0 : 1));
        for (const StrovaFeed::MatchInfo &m : feed.todayMatches())
            if (m.livesourceid == target.livesourceid)
                QCOMPARE(m.homeScore + m.guestScore, target.homeScore + target.guestScore + 1);
        for (const QStringList &r : today(feed))
            if (r.at(0).toInt() == target.livesourceid)
                checkDetails(feed, r, false);
        // the goal stays when the match plays on
        feed.advance(3 * 3600);
        // At least, not exactly: in three hours of play the match may see more goals, but the
        // injected one must not be lost when the service works out the later states.
        for (const StrovaFeed::MatchInfo &m : feed.todayMatches())
            if (m.livesourceid == target.livesourceid)
                QVERIFY(m.homeScore + m.guestScore >= target.homeScore + target.guestScore + 1);
    }

    void realClockRunsAtItsSpeed()
    {
        StrovaFeed::Options o;
        o.seed = 3;
        o.speed = 600;
        // Taken before the feed exists. The service's clock may start no earlier than this, and
        // later only by the time the construction took.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QElapsedTimer construction;
        construction.start();
        StrovaFeed feed(o);
        const qint64 start = feed.serviceTimeMsecs();
        QVERIFY(start >= before);
        // The feed's clock may already run while it is being built, 600 times as fast as real
        // time. A construction of 20 ms allows (20 + 100) * 600 = 72000 ms of service time, 100 ms
        // being slack.
        QVERIFY(start - before <= (construction.elapsed() + 100) * 600);
        QTRY_VERIFY(feed.serviceTimeMsecs() - start >= 60000); // a service minute in a tenth of a second
    }

    // A service started again (as after a crash or an update) publishes versions above those
    // of the one before, so a client following it does not wait for it to catch up.
    void restartedServiceGoesOnAboveItsVersions()
    {
        StrovaFeed::Options o;
        o.seed = 3;
        o.speed = 600;
        // Lives outside the block, whose end destroys the first service before the second is
        // built, as in a real restart.
        int last = 0;
        {
            StrovaFeed feed(o);
            const int first = feed.currentVersion();
            QTRY_VERIFY_WITH_TIMEOUT(feed.currentVersion() >= first + 2, 5000); // ten service minutes a second
            last = feed.currentVersion();
            QTest::qWait(1100);
            // The wait lets the old service run on for another 11 service minutes (1.1 s at speed
            // 600). Its number is read again right before it goes, so the new one has to start
            // above the highest, with hardly a pause between them.
            last = qMax(last, feed.currentVersion());
        }
        StrovaFeed again(o);
        QVERIFY2(again.currentVersion() > last, qPrintable(QStringLiteral("%1 after %2").arg(again.currentVersion()).arg(last)));
    }
};

// Runs the tests without a graphical application but with the event loop that the sockets, the
// running clock and the QTRY checks need.
QTEST_GUILESS_MAIN(tst_FeedSimulation)
#include "tst_feedsimulation.moc"
