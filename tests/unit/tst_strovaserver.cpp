// Strova's service client against a scripted HTTP service on 127.0.0.1: today's download
// in three parts, the live-feed poll with its lock and counters, and every endpoint.

#include "globe/StrovaConstant.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaDesktop.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
QByteArray version(int v)
{
    return QByteArray("{\"fileid\":") + QByteArray::number(v) + ",\"filesize\":512}";
}
QByteArray increment(int v)
{
    return QByteArray("[{\"livesourceid\":") + QByteArray::number(v) + "}]";
}
const QString kPoll = QStringLiteral("js/newlive/mnb.js");
QString incrementPath(int v)
{
    return QStringLiteral("js/newlive/%1.js").arg(v);
}
}

class TestStrovaServer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<StrovaServer> m_client;
    // What the increment receiver was handed: the first livesourceid of each array, or -1.
    QList<int> m_received;
    int m_alertsBefore = 0;

    StrovaServer::IncrementReceiver receiver()
    {
        return StrovaServer::IncrementReceiver(this, [this](const QJsonValue &v) {
            m_received.append(v.isArray() ? v.toArray().at(0).toObject().value("livesourceid").toInt() : -1);
        });
    }
    int alerts() const { return StrovaAlert::instance()->shownCount() - m_alertsBefore; }

    // One poll whose reply has been handled (the reply sets the counter back to 0).
    void pollAnswered(int expectedRequests)
    {
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), expectedRequests);
        QTRY_COMPARE(m_client->noResultCount(), 0);
    }
    // Brings the client to the base line v (first poll reply).
    void baseLine(int v)
    {
        m_http->reply(kPoll, version(v));
        pollAnswered(m_http->count(kPoll) + 1);
        QCOMPARE(m_client->newestVersion_local(), v);
    }

private Q_SLOTS:
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        m_client = std::make_unique<StrovaServer>(m_http->baseUrl(), [] { return StrovaConstant::EN_US; });
        m_received.clear();
        m_alertsBefore = StrovaAlert::instance()->shownCount();
    }
    void cleanup()
    {
        m_client.reset();
        m_http.reset();
    }

    void todayInThreeParts()
    {
        m_http->reply("mb/mblstoday.html", "a_b");
        m_http->reply("mb/mblstoday.html?id=1", "c");
        m_http->reply("mb/mblstoday.html?id=2", "d_e_f");
        QList<QStringList> records;
        QList<bool> flags;
        m_client->downLoadLiveScoreData({this, [&](const QStringList &r, bool last) {
                                             records.append(r);
                                             flags.append(last);
                                         }});
        QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 3, 5000);
        QCOMPARE(flags, (QList<bool>{false, false, true}));
        QCOMPARE(records, (QList<QStringList>{{"a", "b"}, {"c"}, {"d", "e", "f"}}));
        QCOMPARE(m_http->targets(),
                 (QStringList{"mb/mblstoday.html", "mb/mblstoday.html?id=1", "mb/mblstoday.html?id=2"}));
        const auto &req = m_http->requests();
        QVERIFY2(req.at(1).atMs - req.at(0).atMs >= StrovaServer::PART_PAUSE_MS, "parts 1 and 2 too close");
        QVERIFY2(req.at(2).atMs - req.at(1).atMs >= StrovaServer::PART_PAUSE_MS, "parts 2 and 3 too close");
        QCOMPARE(alerts(), 0);
    }

    void failedPartAlertsAndStops()
    {
        m_http->reply("mb/mblstoday.html", "a");
        m_http->fail("mb/mblstoday.html?id=1", 503);
        m_http->reply("mb/mblstoday.html?id=2", "c");
        QList<bool> flags;
        m_client->downLoadLiveScoreData({this, [&](const QStringList &, bool last) { flags.append(last); }});
        // The pause before the second part, fired rather than waited for.
        QTRY_COMPARE(m_client->partPauses().size(), 1);
        QCOMPARE(m_client->partPauses().first()->interval(), StrovaServer::PART_PAUSE_MS);
        QVERIFY(QMetaObject::invokeMethod(m_client->partPauses().first(), "timeout"));
        QTRY_COMPARE(alerts(), 1);
        QCOMPARE(StrovaAlert::instance()->lastTitle(), QString());
        QCOMPARE(StrovaAlert::instance()->lastText(), qtTrId("General.NoNetwork"));
        // Everything sent is answered, and no pause waits for a third part.
        STROVA_TRY_IDLE(m_http->baseUrl());
        QVERIFY(m_client->partPauses().isEmpty());
        QCOMPARE(flags, QList<bool>{false});
        QCOMPARE(m_http->count("mb/mblstoday.html?id=2"), 0);
        QCOMPARE(alerts(), 1);
    }

    void todayPartRepliesResetTheNoReplyCounter()
    {
        m_http->hold(kPoll);
        for (int i = 0; i < 3; ++i)
            m_client->getServerLivecoreVersion(receiver());
        QCOMPARE(m_client->noResultCount(), 3);
        m_http->reply("mb/mblstoday.html", "a");
        m_http->hold("mb/mblstoday.html?id=1");
        m_client->downLoadLiveScoreData({this, [](const QStringList &, bool) {}});
        QTRY_COMPARE(m_client->noResultCount(), 0);
    }

    void firstPollSetsTheBaseLine()
    {
        baseLine(120);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->targets(), QStringList{kPoll});
        QVERIFY(!m_client->updateLock());
        QVERIFY(m_received.isEmpty());
    }

    void missingIncrementsInOrderEachAfterThePrevious()
    {
        baseLine(100);
        for (int v = 101; v <= 103; ++v) {
            m_http->reply(incrementPath(v), increment(v));
            m_http->hold(incrementPath(v));
        }
        m_http->reply(kPoll, version(103));
        pollAnswered(2);
        QVERIFY(m_client->updateLock());
        for (int v = 101; v <= 103; ++v) {
            QTRY_COMPARE(m_http->heldCount(incrementPath(v)), 1);
            // Nothing beyond v is asked before v has answered: v is the one request open.
            QCOMPARE(StrovaTestNetwork::openRequests(m_http->baseUrl()), 1);
            for (int later = v + 1; later <= 104; ++later)
                QCOMPARE(m_http->count(incrementPath(later)), 0);
            m_http->release(incrementPath(v));
            QTRY_COMPARE(m_received.size(), v - 100);
        }
        QCOMPARE(m_received, (QList<int>{101, 102, 103}));
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 103);
        for (int v = 101; v <= 103; ++v)
            QCOMPARE(m_http->count(incrementPath(v)), 1);
    }

    void pollDuringAFetchOnlyCounts()
    {
        baseLine(100);
        m_http->reply(incrementPath(101), increment(101));
        m_http->hold(incrementPath(101));
        m_http->reply(kPoll, version(101));
        pollAnswered(2);
        QTRY_COMPARE(m_http->heldCount(incrementPath(101)), 1);
        m_http->reply(kPoll, version(104));
        pollAnswered(3);
        QCOMPARE(m_client->effectCount(), 1);
        QVERIFY(m_client->updateLock());
        m_http->release(incrementPath(101));
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 101);
        QCOMPARE(m_http->count(incrementPath(102)), 0);
        // The next poll, still at 104, fetches 102..104.
        for (int v = 102; v <= 104; ++v)
            m_http->reply(incrementPath(v), increment(v));
        pollAnswered(4);
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_received, (QList<int>{101, 102, 103, 104}));
        QCOMPARE(m_client->newestVersion_local(), 104);
    }

    void stuckFetchReleasedAtTheSixteenthLockedReply()
    {
        baseLine(100);
        m_http->reply(incrementPath(101), increment(101));
        m_http->reply(incrementPath(102), increment(102));
        m_http->reply(incrementPath(103), increment(103));
        m_http->hold(incrementPath(102));
        m_http->reply(kPoll, version(103));
        pollAnswered(2);
        QTRY_COMPARE(m_http->heldCount(incrementPath(102)), 1);
        QCOMPARE(m_received, QList<int>{101});
        m_http->reply(kPoll, version(110));
        for (int i = 1; i <= 15; ++i) {
            pollAnswered(2 + i);
            QVERIFY2(m_client->updateLock(), qPrintable(QString::number(i)));
            QCOMPARE(m_client->effectCount(), i);
        }
        pollAnswered(18);
        QVERIFY(!m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 110);
        // The given-up fetch answering late hands nothing on and changes nothing.
        m_http->release(incrementPath(102));
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_received, QList<int>{101});
        QCOMPARE(m_http->count(incrementPath(103)), 0);
        QCOMPARE(m_client->newestVersion_local(), 110);
        QVERIFY(!m_client->updateLock());
    }

    void undecodableIncrementStopsTheFetch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>oops</html>");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("HTTP error") << 500 << QByteArray("[]");
    }
    void undecodableIncrementStopsTheFetch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        baseLine(100);
        m_http->reply(incrementPath(101), body, status);
        m_http->reply(incrementPath(102), increment(102));
        m_http->reply(kPoll, version(102));
        pollAnswered(2);
        QTRY_COMPARE(m_http->count(incrementPath(101)), 1);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(incrementPath(102)), 0);
        QVERIFY(m_received.isEmpty());
        QVERIFY(m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 100);
        QCOMPARE(alerts(), 0);
    }

    void incrementThatIsNotAnArrayHandsOnNone()
    {
        baseLine(100);
        m_http->reply(incrementPath(101), "{\"x\":1}");
        m_http->reply(incrementPath(102), increment(102));
        m_http->reply(kPoll, version(102));
        pollAnswered(2);
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_received, (QList<int>{-1, 102}));
        QCOMPARE(m_client->newestVersion_local(), 102);
    }

    void eighthUnansweredPollAlertsThenSilence()
    {
        // Failed polls, like unanswered ones, never reset the counter.
        m_http->fail(kPoll, 502);
        for (int i = 1; i <= 7; ++i)
            m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 7);
        QCOMPARE(alerts(), 0);
        m_client->getServerLivecoreVersion(receiver());
        QCOMPARE(alerts(), 1);
        QCOMPARE(StrovaAlert::instance()->lastText(), qtTrId("General.NoNetwork"));
        for (int i = 0; i < 5; ++i)
            m_client->getServerLivecoreVersion(receiver());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kPoll), 7);
        QCOMPARE(alerts(), 1);
        QCOMPARE(m_client->noResultCount(), 13);

        // A schedule reply on this client ends the silence.
        m_http->reply("js/db/mbschedule/2026-03-05.js", "s");
        int schedules = 0;
        m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++schedules; }});
        QTRY_COMPARE(schedules, 1);
        QCOMPARE(m_client->noResultCount(), 0);
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 8);
        QCOMPARE(alerts(), 1);
    }

    void latePollReplyEndsTheSilence()
    {
        m_http->reply(kPoll, version(5));
        m_http->hold(kPoll);
        for (int i = 0; i < 9; ++i)
            m_client->getServerLivecoreVersion(receiver());
        // Seven polls were sent; the network queues those beyond six open connections.
        QTRY_COMPARE(m_http->heldCount(kPoll), 6);
        QCOMPARE(m_client->noResultCount(), 9);
        m_http->release(kPoll);
        QTRY_COMPARE(m_client->noResultCount(), 0);
        QCOMPARE(m_client->newestVersion_local(), 5);
        QTRY_COMPARE(m_http->count(kPoll), 7);
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 8);
    }

    void badPollRepliesAreSilentAndKeepCounting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << 200 << QByteArray("fileid=3");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("no fileid") << 200 << QByteArray("{\"filesize\":5}");
        QTest::newRow("fileid not an integer") << 200 << QByteArray("{\"fileid\":\"abc\"}");
        QTest::newRow("fileid a fraction") << 200 << QByteArray("{\"fileid\":1.5}");
        QTest::newRow("fileid beyond int") << 200 << QByteArray("{\"fileid\":3e9}");
        QTest::newRow("fileid 1e300") << 200 << QByteArray("{\"fileid\":1e300}");
        QTest::newRow("fileid -1e300") << 200 << QByteArray("{\"fileid\":-1e300}");
        QTest::newRow("array") << 200 << QByteArray("[1]");
        QTest::newRow("HTTP error") << 404 << QByteArray("{\"fileid\":3}");
    }
    void badPollRepliesAreSilentAndKeepCounting()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_http->reply(kPoll, body, status);
        m_client->getServerLivecoreVersion(receiver());
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 2);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_client->noResultCount(), 2);
        QCOMPARE(m_client->newestVersion_local(), -1);
        QVERIFY(!m_client->updateLock());
        QCOMPARE(alerts(), 0);
    }

    void fileIdAsDigitText()
    {
        m_http->reply(kPoll, "{\"fileid\":\"42\"}");
        pollAnswered(1);
        QCOMPARE(m_client->newestVersion_local(), 42);
    }

    void scheduleFailureAlertsWithoutCallback()
    {
        m_http->fail("js/db/mbschedule/2026-03-05.js", 500);
        int calls = 0;
        m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++calls; }});
        QTRY_COMPARE(alerts(), 1);
        QCOMPARE(calls, 0);
    }

    // The asker hears of the failure after the alert; an asker that has given up the
    // request (its receiver is gone) gets neither the alert nor the notice.
    void scheduleFailureTellsTheAsker()
    {
        m_http->fail("js/db/mbschedule/2026-03-05.js", 404);
        m_http->hold("js/db/mbschedule/2026-03-06.js");
        int failures = 0;
        int alertsAtNotice = -1;
        m_client->scheduleRequest("2026-03-05", {this, [](const QStringList &) {}},
                                  {this, [&] { ++failures; alertsAtNotice = alerts(); }});
        QTRY_COMPARE(failures, 1);
        QCOMPARE(alertsAtNotice, 1);

        // Two requests of one day held open; the first asker gives up before both fail.
        auto gaveUp = std::make_unique<QObject>();
        int lateNotices = 0;
        m_client->scheduleRequest("2026-03-06", {gaveUp.get(), [](const QStringList &) {}},
                                  {gaveUp.get(), [&] { ++lateNotices; }});
        QTRY_COMPARE(m_http->heldCount("js/db/mbschedule/2026-03-06.js"), 1);
        m_client->scheduleRequest("2026-03-06", {this, [](const QStringList &) {}}, {this, [&] { ++failures; }});
        QTRY_COMPARE(m_http->heldCount("js/db/mbschedule/2026-03-06.js"), 2);
        gaveUp.reset();
        m_http->fail("js/db/mbschedule/2026-03-06.js", 500);
        m_http->release("js/db/mbschedule/2026-03-06.js");
        QTRY_COMPARE(failures, 2);
        QCOMPARE(lateNotices, 0);
        QCOMPARE(alerts(), 2);
    }

    void scheduleDayStaysOneSegment()
    {
        m_http->reply("js/db/mbschedule/..%2Fx.js", "s");
        m_client->scheduleRequest("../x", {this, [](const QStringList &) {}});
        QTRY_COMPARE(m_http->requests().size(), 1);
        QVERIFY(m_http->requests().first().path.startsWith("js/db/mbschedule/"));
    }

    void detailsAddresses_data()
    {
        QTest::addColumn<bool>("lineup");
        QTest::addColumn<int>("timeType");
        QTest::addColumn<QString>("path");
        QTest::newRow("events archived") << false << 0 << "js/db/mbgameevent/en_US/123.js";
        QTest::newRow("events today") << false << 1 << "mb/mbgameevent/123_en_US.html";
        QTest::newRow("events later") << false << 2 << "mb/mbgameevent/123_en_US.html";
        QTest::newRow("line-ups archived") << true << 0 << "js/db/mbmatchinfo/en_US/123.js";
        QTest::newRow("line-ups today") << true << 1 << "mb/mbmatchinfo/123_en_US.html";
    }
    void detailsAddresses()
    {
        QFETCH(bool, lineup);
        QFETCH(int, timeType);
        QFETCH(QString, path);
        m_http->reply(path, "1,2_3,4");
        QList<QStringList> got;
        const StrovaServer::Records cb(this, [&](const QStringList &r) { got.append(r); });
        if (lineup)
            m_client->scheduleLineupRequest(123, cb, timeType);
        else
            m_client->gameEventRequest(123, cb, timeType);
        QTRY_COMPARE(got.size(), 1);
        QCOMPARE(m_http->targets(), QStringList{path});
        QCOMPARE(got.first(), (QStringList{"1,2", "3,4"}));
    }

    void emptyRepliesByEndpoint()
    {
        m_http->reply("mb/mbgameevent/5_en_US.html", "");
        m_http->reply("mb/mbmatchinfo/5_en_US.html", "");
        m_http->reply("mb/mbrts.html", "");
        m_http->reply("mb/mbteam.html", "");
        m_http->reply("mb/mbleague.html", "");
        int events = 0, lineups = 0, stats = 0;
        QList<QStringList> teams, leagues;
        m_client->gameEventRequest(5, {this, [&](const QStringList &) { ++events; }}, 1);
        m_client->scheduleLineupRequest(5, {this, [&](const QStringList &) { ++lineups; }}, 1);
        m_client->getStatisticsData(5, {this, [&](const QStringList &) { ++stats; }});
        m_client->teamByIdRequest(9, {this, [&](const QStringList &r) { teams.append(r); }});
        m_client->leagueByIdRequest(8, {this, [&](const QStringList &r) { leagues.append(r); }});
        QTRY_COMPARE(teams.size(), 1);
        QTRY_COMPARE(leagues.size(), 1);
        QTRY_COMPARE(m_http->requests().size(), 5);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(events + lineups + stats, 0);
        QCOMPARE(teams.first(), QStringList{QString()});
        QCOMPARE(leagues.first(), QStringList{QString()});
        QCOMPARE(m_http->count("mb/mbteam.html?id=9"), 1);
        QCOMPARE(m_http->count("mb/mbleague.html?id=8"), 1);
        QCOMPARE(m_http->count("mb/mbrts.html?id=5"), 1);
    }

    void statisticsRecords()
    {
        m_http->reply("mb/mbrts.html", "a,1_b,2");
        QList<QStringList> got;
        m_client->getStatisticsData(77, {this, [&](const QStringList &r) { got.append(r); }});
        QTRY_COMPARE(got.size(), 1);
        QCOMPARE(got.first(), (QStringList{"a,1", "b,2"}));
    }

    void serverTime_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<double>("millis"); // -1: no callback
        QTest::newRow("milliseconds") << 200 << QByteArray("1772712000123") << 1772712000123.0;
        QTest::newRow("digits then text") << 200 << QByteArray("1772712000123\n<!-- -->") << 1772712000123.0;
        QTest::newRow("no digits") << 200 << QByteArray("soon") << -1.0;
        QTest::newRow("HTTP error") << 500 << QByteArray("1772712000123") << -1.0;
    }
    void serverTime()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(double, millis);
        m_http->reply("mb/mbsysdate.html", body, status);
        QList<double> got;
        m_client->getServerTime({this, [&](double t) { got.append(t); }});
        QTRY_COMPARE(m_http->requests().size(), 1);
        if (millis >= 0) {
            QTRY_COMPARE(got.size(), 1);
            QCOMPARE(got.first(), millis);
        } else {
            STROVA_TRY_IDLE(m_http->baseUrl());
            QVERIFY(got.isEmpty());
        }
        QCOMPARE(alerts(), 0);
    }

    void feedbackAndNewestVersion()
    {
        m_http->reply("download/apk/i.html", "1.2.0\n");
        QStringList versions;
        m_client->getNewestSoftVersion("apk", {this, [&](const QString &v) { versions.append(v); }});
        m_client->sendUserFeedBack({{"m.viewfd", "2"}, {"m.userfd", "a & b"}});
        QTRY_COMPARE(versions.size(), 1);
        QCOMPARE(versions.first(), QStringLiteral("1.2.0\n"));
        QTRY_COMPARE(m_http->count("mbbf.html"), 1);
        const auto it = std::find_if(m_http->requests().cbegin(), m_http->requests().cend(),
                                     [](const StrovaTestServer::Request &r) { return r.path == "mbbf.html"; });
        QCOMPARE(it->query.queryItemValue("m.userfd", QUrl::FullyDecoded), QStringLiteral("a & b"));
    }

    void updateDownloadOpensTheBrowser()
    {
        QUrl opened;
        StrovaDesktop::instance()->setUrlOpener([&](const QUrl &u) { opened = u; });
        m_client->downloadNestVersionSoft("1.2.0");
        StrovaDesktop::instance()->setUrlOpener({});
        QCOMPARE(opened.toString(), m_http->baseUrl() + "download/apk/en_US/strova_1.2.0.apk");
        QCOMPARE(m_client->downloadAddress("1/../x"),
                 m_http->baseUrl() + "download/apk/en_US/strova_1%2F..%2Fx.apk");
    }

    void repliesToAGoneClientAreDropped()
    {
        m_http->reply("mb/mbteam.html", "t");
        m_http->hold("mb/mbteam.html");
        int calls = 0;
        m_client->teamByIdRequest(1, {this, [&](const QStringList &) { ++calls; }});
        QTRY_COMPARE(m_http->heldCount("mb/mbteam.html"), 1);
        m_client.reset();
        m_http->release("mb/mbteam.html");
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(calls, 0);
    }
};

QTEST_MAIN(TestStrovaServer)
#include "tst_strovaserver.moc"
