// Strova's service client against a scripted HTTP service on 127.0.0.1: today's download
// in three parts, the live-feed poll with its lock and counters, and every endpoint.

#include "globe/StrovaConstant.h"
#include "globe/StrovaServer.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
// Builds the version file that polls read: version(103) gives {"fileid":103,"filesize":512}. The
// client's newestVersion_local() is checked against fileid; filesize is filler here, the same for
// each version.
QByteArray version(int v)
{
    return QByteArray("{\"fileid\":") + QByteArray::number(v) + ",\"filesize\":512}";
}
// Builds one increment as a one-element array: increment(101) gives [{"livesourceid":101}]. The
// number inside equals the number in the path, so the values recorded by receiver() show which
// files were handed on, and in which order.
QByteArray increment(int v)
{
    return QByteArray("[{\"livesourceid\":") + QByteArray::number(v) + "}]";
}
// Scripts and counts under this bare path cover requests with a query too. A held poll such as
// js/newlive/mnb.js?after=100 therefore adds to count(kPoll), and the totals in the held-poll
// tests depend on that. A target with its own query string can still be scripted and counted
// apart.
const QString kPoll = QStringLiteral("js/newlive/mnb.js");
// The target of a held poll names the version the client already has: heldPoll(100) is
// js/newlive/mnb.js?after=100. After increments up to 103 have come in, the next one asks for
// ?after=103.
QString heldPoll(int after)
{
    return QStringLiteral("js/newlive/mnb.js?after=%1").arg(after);
}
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
    // The faults the client reported, in order.
    QList<StrovaServer::Fault> m_faults;
    QList<StrovaServer::Fault> m_recovered;

    StrovaServer::IncrementReceiver receiver()
    {
        return StrovaServer::IncrementReceiver(this, [this](const QJsonValue &v) {
            m_received.append(v.isArray() ? v.toArray().at(0).toObject().value("livesourceid").toInt() : -1);
        });
    }
    int faults() const { return int(m_faults.size()); }
    void newClient(StrovaServer *client)
    {
        m_client.reset(client);
        m_faults.clear();
        m_recovered.clear();
        connect(client, &StrovaServer::faulted, this, [this](StrovaServer::Fault f) { m_faults.append(f); });
        connect(client, &StrovaServer::recovered, this, [this](StrovaServer::Fault f) { m_recovered.append(f); });
    }

    // One poll whose reply has been handled (the reply sets the counter back to 0).
    void pollAnswered(int expectedRequests)
    {
        // The call itself raises the unanswered counter, and only a reply brings it down, so a
        // counter back at 0 means this poll's reply was handled. expectedRequests is the total
        // number of polls since the service started or was reset, not the number added here.
        // Increments the reply asks for may still be under way when this returns.
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), expectedRequests);
        QTRY_COMPARE(m_client->noResultCount(), 0);
    }
    // Brings the client to the base line v (first poll reply).
    void baseLine(int v)
    {
        // The script stays in place after the poll, so a later poll gets version v again until the
        // test scripts another. Taking the current count plus one lets this run after other polls
        // as well as first. On a client that already has a version, a higher v would start a fetch
        // instead of setting a base line.
        m_http->reply(kPoll, version(v));
        pollAnswered(m_http->count(kPoll) + 1);
        QCOMPARE(m_client->newestVersion_local(), v);
    }

    // Brings the client to held polls at version 100 (form "version file": "?after=N";
    // "location": the offered location, whose first reply, version 101, named its message
    // id). target: where the next held poll waits.
    void holdingAt100(const QString &form, const QString &location, QString *heldAt)
    {
        const bool atLocation = form == QLatin1String("location");
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", atLocation ? QByteArray("25; url=") + location.toLatin1() : "25");
        const QString target = atLocation ? location : heldPoll(100);
        *heldAt = target;
        m_http->hold(target);
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->heldCount(target), 1);
        if (!atLocation) {
            m_http->setHeader(target, "Strova-Hold", "25");
            return;
        }
        m_http->reply(target, version(101));
        m_http->setHeader(target, "Strova-Hold", "25; url=" + location.toLatin1());
        m_http->setHeader(target, "Last-Modified", "Fri, 01 Jan 2027 20:00:01 GMT");
        m_http->setHeader(target, "Etag", "0");
        m_http->reply(incrementPath(101), increment(101));
        m_http->reply(kPoll, version(101));
        m_http->release(target);
        m_http->hold(target);
        QTRY_COMPARE(m_received, QList<int>{101});
        QTRY_COMPARE(m_http->heldCount(target), 1);
        m_received.clear();
    }
    static void expiredHolds()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("ending");
        QTest::newRow("version file, nothing new") << "version file" << "nothing new";
        QTest::newRow("version file, 408") << "version file" << "408";
        QTest::newRow("location, nothing new") << "location" << "nothing new";
        QTest::newRow("location, 408") << "location" << "408";
    }
    struct ExpiredHold
    {
        QString ending; // the row's end of the hold: "408" or "nothing new"
        QString target; // where the held poll waits
        int newest = 0; // the version the client holds after
    };
    // The start of an expiredHolds() case: the client on the test's clock, holding at
    // version 100 in the row's form (see QTest::currentTestFailed() after it).
    ExpiredHold expiredHoldAt100(qint64 &clock)
    {
        QFETCH(QString, form);
        QFETCH(QString, ending);
        m_client->setClock([&clock] { return clock; });
        ExpiredHold hold{ending, {}, 0};
        holdingAt100(form, QStringLiteral("js/newlive/hold"), &hold.target);
        hold.newest = m_client->newestVersion_local();
        return hold;
    }
    // Ends the held poll at target as the hold's end: 408, or the version it asked after.
    void endHold(const QString &target, const QString &ending, int newest)
    {
        if (ending == QLatin1String("408"))
            m_http->fail(target, 408);
        else
            m_http->reply(target, version(newest));
        m_http->release(target);
    }

private Q_SLOTS:
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        newClient(new StrovaServer(m_http->baseUrl(), [] { return StrovaConstant::EN_US; }));
        m_received.clear();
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
        QCOMPARE(faults(), 0);
    }

    void failedPartIsReportedAndStops()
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
        QTRY_COMPARE(m_faults, QList<StrovaServer::Fault>{StrovaServer::Fault::DayPart});
        // Everything sent is answered, and no pause waits for a third part.
        STROVA_TRY_IDLE(m_http->baseUrl());
        QVERIFY(m_client->partPauses().isEmpty());
        QCOMPARE(flags, QList<bool>{false});
        QCOMPARE(m_http->count("mb/mblstoday.html?id=2"), 0);
        QCOMPARE(faults(), 1);
        QVERIFY(m_recovered.isEmpty());
        // The next download's first part answers the fault.
        m_client->downLoadLiveScoreData({this, [&](const QStringList &, bool last) { flags.append(last); }});
        QTRY_COMPARE(m_recovered, QList<StrovaServer::Fault>{StrovaServer::Fault::DayPart});
        QTRY_COMPARE(flags.size(), 2);
    }

    // A part of today's download shows that the service is reachable, so it clears the counter of
    // unanswered polls even though no poll was answered. Three held polls bring the counter to 3
    // and the first part brings it to 0.
    void todayPartRepliesResetTheNoReplyCounter()
    {
        m_http->hold(kPoll);
        for (int i = 0; i < 3; ++i)
            m_client->getServerLivecoreVersion(receiver());
        QCOMPARE(m_client->noResultCount(), 3);
        m_http->reply("mb/mblstoday.html", "a");
        // The second part is held, so the reply that clears the counter can only be that of the
        // first part.
        m_http->hold("mb/mblstoday.html?id=1");
        m_client->downLoadLiveScoreData({this, [](const QStringList &, bool) {}});
        QTRY_COMPARE(m_client->noResultCount(), 0);
    }

    // A client that has no version takes the first number it sees as its starting point. With 120
    // it asks for no increment, neither 120 nor an earlier one, and the lock stays off.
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
            // The reply is scripted and the path is then held: the request arrives and waits, and
            // release() sends what was scripted. Holding all three lets the loop below stop the
            // chain at each step.
            m_http->reply(incrementPath(v), increment(v));
            m_http->hold(incrementPath(v));
        }
        m_http->reply(kPoll, version(103));
        // The base line took the first poll, so this is the second. The lock goes on when its
        // reply starts the fetch.
        pollAnswered(2);
        QVERIFY(m_client->updateLock());
        for (int v = 101; v <= 103; ++v) {
            QTRY_COMPARE(m_http->heldCount(incrementPath(v)), 1);
            // Nothing beyond v is asked before v has answered: v is the one request open.
            QCOMPARE(StrovaTestNetwork::openRequests(m_http->baseUrl()), 1);
            // Goes up to 104, one past the reported version, so it also shows that the fetch does
            // not run on beyond its target.
            for (int later = v + 1; later <= 104; ++later)
                QCOMPARE(m_http->count(incrementPath(later)), 0);
            m_http->release(incrementPath(v));
            // The number received follows from v: once 102 is in, two increments have been handed
            // on.
            QTRY_COMPARE(m_received.size(), v - 100);
        }
        QCOMPARE(m_received, (QList<int>{101, 102, 103}));
        // The lock opens after the last increment, and only then does the version stand at 103.
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 103);
        for (int v = 101; v <= 103; ++v)
            QCOMPARE(m_http->count(incrementPath(v)), 1);
    }

    // While increments are being fetched, polls still go out and their replies still clear the
    // unanswered counter, but a newer number in them starts nothing. It only raises effectCount(),
    // and the running fetch keeps the target it began with.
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
        // The poll that started the fetch is not counted; only the one answered while the lock was
        // on is, which makes 1.
        QCOMPARE(m_client->effectCount(), 1);
        QVERIFY(m_client->updateLock());
        m_http->release(incrementPath(101));
        QTRY_VERIFY(!m_client->updateLock());
        // The 104 seen during the fetch was not remembered. The client stands at 101 with the lock
        // open, and has to hear of 104 again before it asks for 102.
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

    // A fetch that hangs would keep the lock on for good, so the replies that meet the lock are
    // counted and the sixteenth opens it. The client then takes that reply's version as its own
    // without fetching what lies between, here 102 to 110.
    void stuckFetchReleasedAtTheSixteenthLockedReply()
    {
        baseLine(100);
        m_http->reply(incrementPath(101), increment(101));
        m_http->reply(incrementPath(102), increment(102));
        m_http->reply(incrementPath(103), increment(103));
        // Only 102 is held. 101 gets through, so the fetch is stuck half-way with one increment
        // already handed on.
        m_http->hold(incrementPath(102));
        m_http->reply(kPoll, version(103));
        pollAnswered(2);
        QTRY_COMPARE(m_http->heldCount(incrementPath(102)), 1);
        QCOMPARE(m_received, QList<int>{101});
        m_http->reply(kPoll, version(110));
        // Two polls have gone before, so round i is poll 2 + i. Rounds 1 to 15 are polls 3 to 17,
        // and each leaves the lock on and raises effectCount() by one.
        for (int i = 1; i <= 15; ++i) {
            pollAnswered(2 + i);
            QVERIFY2(m_client->updateLock(), qPrintable(QString::number(i)));
            QCOMPARE(m_client->effectCount(), i);
        }
        // Poll 18 is the sixteenth to be answered under the lock (18 - 2 = 16).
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
        QCOMPARE(faults(), 0);
    }

    // The line is drawn at JSON that cannot be parsed, not at its shape. An object in place of the
    // array is handed to the receiver, which records -1, and the fetch goes on to 102 and then
    // opens the lock.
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

    void eighthUnansweredPollIsReportedThenSilence()
    {
        // Failed polls, like unanswered ones, never reset the counter.
        m_http->fail(kPoll, 502);
        for (int i = 1; i <= 7; ++i)
            m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 7);
        QCOMPARE(faults(), 0);
        m_client->getServerLivecoreVersion(receiver());
        QCOMPARE(m_faults, QList<StrovaServer::Fault>{StrovaServer::Fault::PollsUnanswered});
        for (int i = 0; i < 5; ++i)
            m_client->getServerLivecoreVersion(receiver());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kPoll), 7);
        QCOMPARE(faults(), 1);
        QCOMPARE(m_client->noResultCount(), 13);

        // A schedule reply on this client ends the silence.
        m_http->reply("js/db/mbschedule/2026-03-05.js", "s");
        int schedules = 0;
        m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++schedules; }});
        QTRY_COMPARE(schedules, 1);
        QCOMPARE(m_client->noResultCount(), 0);
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 8);
        QCOMPARE(faults(), 1);
        // A schedule reply is no poll reply: the polls' fault is still out.
        QVERIFY(!m_recovered.contains(StrovaServer::Fault::PollsUnanswered));
    }

    // After the alert the polls go on, slower and slower down to one each 30 s, and the
    // first reply brings back one poll a tick.
    void pollsAfterTheAlertBackOffAndRecover()
    {
        qint64 clock = 1000000;
        m_client->setClock([&clock] { return clock; });
        m_http->fail(kPoll, 503);
        for (int i = 1; i <= 7; ++i)
            m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 7);
        m_client->getServerLivecoreVersion(receiver());
        QCOMPARE(faults(), 1);

        // Ticks once a second; the polls go out these many seconds after the alert (pauses
        // of 2, 4, 8, 16, then 30 s), and no other tick sends one.
        const QList<int> expected{2, 6, 14, 30, 60, 90, 120, 150};
        int sent = 7;
        const qint64 alertAt = clock;
        for (int second = 1; second <= 150; ++second) {
            clock = alertAt + second * 1000;
            if (second == 150)
                m_http->reply(kPoll, version(40)); // the service is back
            m_client->getServerLivecoreVersion(receiver());
            if (expected.contains(second)) {
                ++sent;
                QTRY_COMPARE(m_http->count(kPoll), sent);
            } else
                QCOMPARE(m_http->count(kPoll), sent);
        }
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kPoll), 7 + int(expected.size()));
        QCOMPARE(faults(), 1);
        QTRY_COMPARE(m_client->noResultCount(), 0);
        QCOMPARE(m_recovered, QList<StrovaServer::Fault>{StrovaServer::Fault::PollsUnanswered});
        QCOMPARE(m_client->newestVersion_local(), 40);
        // One poll a tick again, whatever the clock says.
        for (int i = 1; i <= 3; ++i) {
            m_client->getServerLivecoreVersion(receiver());
            QTRY_COMPARE(m_http->count(kPoll), sent + i);
        }
    }

    // A version behind the last one, or further ahead than the service can have gone on
    // since the last reply, is a service that started anew: the new version is the base
    // line at once (no increment is asked for) and the day is to be downloaded again.
    void serviceStartedAnew_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("quietSeconds");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("lower") << 120 << 0 << true;
        QTest::newRow("the same") << 500 << 0 << false;
        QTest::newRow("60 on") << 560 << 0 << false;
        QTest::newRow("61 on") << 561 << 0 << true;
        QTest::newRow("61 on after 30 s") << 561 << 30 << false;
        QTest::newRow("200 on after 30 s") << 700 << 30 << true;
    }
    void serviceStartedAnew()
    {
        QFETCH(int, next);
        QFETCH(int, quietSeconds);
        QFETCH(bool, restarted);
        qint64 clock = 1000000;
        m_client->setClock([&clock] { return clock; });
        QSignalSpy anew(m_client.get(), &StrovaServer::feedRestarted);
        baseLine(500);
        clock += quietSeconds * 1000;
        m_http->reply(kPoll, version(next));
        pollAnswered(2);
        QCOMPARE(anew.count(), restarted ? 1 : 0);
        if (restarted) {
            QCOMPARE(m_client->newestVersion_local(), next);
            QVERIFY(!m_client->updateLock());
            STROVA_TRY_IDLE(m_http->baseUrl());
            QCOMPARE(m_http->count(incrementPath(501)) + m_http->count(incrementPath(next)), 0);
        } else {
            QCOMPARE(m_client->newestVersion_local(), 500);
            QCOMPARE(m_client->updateLock(), next > 500);
        }
    }

    // A service that starts anew while increments of the old one are fetched: the fetch is
    // given up, and its late reply never reaches the receiver.
    void serviceStartedAnewDuringAFetch()
    {
        QSignalSpy anew(m_client.get(), &StrovaServer::feedRestarted);
        baseLine(100);
        m_http->reply(incrementPath(101), increment(101));
        m_http->hold(incrementPath(101));
        m_http->reply(kPoll, version(103));
        pollAnswered(2);
        QTRY_COMPARE(m_http->heldCount(incrementPath(101)), 1);
        QVERIFY(m_client->updateLock());
        m_http->reply(kPoll, version(40));
        pollAnswered(3);
        QCOMPARE(anew.count(), 1);
        QVERIFY(!m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 40);
        m_http->release(incrementPath(101));
        STROVA_TRY_IDLE(m_http->baseUrl());
        QVERIFY(m_received.isEmpty());
        QCOMPARE(m_http->count(incrementPath(102)), 0);
    }

    // A reply that redirects elsewhere (here another port of 127.0.0.1) is a failed one
    // for every kind of request, and the other address hears nothing, the device
    // description included.
    void redirectsAreNotFollowed()
    {
        StrovaTestServer elsewhere;
        const QByteArray moved = "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.baseUrl().toUtf8()
                + "moved\r\nContent-Length: 0\r\n\r\n";
        for (const char *path : {"mb/mblstoday.html", "js/db/mbschedule/2026-03-05.js", "js/newlive/mnb.js",
                                 "mb/mbinfo.html", "mb/mbteam.html", "mb/mbsysdate.html", "mbbf.html"})
            m_http->replyRaw(QLatin1String(path), moved);
        elsewhere.reply("moved", "1772712000123");
        int answered = 0, teamFailures = 0;
        QList<bool> feedback;
        m_client->downLoadLiveScoreData({this, [&](const QStringList &, bool) { ++answered; }});
        m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++answered; }});
        m_client->getServerLivecoreVersion(receiver());
        m_client->sendUserInfo({{"m.cpu", "x86_64"}});
        m_client->teamByIdRequest(3, {this, [&](const QStringList &) { ++answered; }}, {this, [&] { ++teamFailures; }});
        m_client->getServerTime({this, [&](double) { ++answered; }});
        m_client->sendUserFeedBack({{"m.userfd", "hi"}}, {this, [&](bool ok) { feedback.append(ok); }});
        QTRY_COMPARE(m_http->requests().size(), 7);
        QTRY_COMPARE(faults(), 2);
        QTRY_COMPARE(teamFailures, 1);
        QTRY_COMPARE(feedback, QList<bool>{false});
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(answered, 0);
        QCOMPARE(m_client->noResultCount(), 1);
        QCOMPARE(m_client->newestVersion_local(), -1);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // The polls are slow and not lost. Nine calls put the counter at 9, past the alert, and a
    // reply to one of the polls sent before it still counts: it clears the counter and sets the
    // version.
    void latePollReplyEndsTheSilence()
    {
        m_http->reply(kPoll, version(5));
        m_http->hold(kPoll);
        for (int i = 0; i < 9; ++i)
            m_client->getServerLivecoreVersion(receiver());
        // Seven polls were sent; the network queues those beyond six open connections.
        QTRY_COMPARE(m_http->heldCount(kPoll), 6);
        QCOMPARE(m_client->noResultCount(), 9);
        // Once the six open requests are answered, the seventh gets a free connection, which is
        // why the count is waited for below. It must have arrived before the next poll, or the
        // eighth request could not be told from it.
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
        QTest::newRow("fileid just beyond int") << 200 << QByteArray("{\"fileid\":2147483648}");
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
        QCOMPARE(faults(), 0);
    }

    // The number may also come as a string of digits, and "42" is read as 42. The "abc" row above
    // shows that other text is refused.
    void fileIdAsDigitText()
    {
        m_http->reply(kPoll, "{\"fileid\":\"42\"}");
        pollAnswered(1);
        QCOMPARE(m_client->newestVersion_local(), 42);
    }

    // A day's reply holds what a real day can: a part of 3 MB (six times a whole day of
    // 5,000 matches) is a failed one, and of a reply of short rows within the byte limit
    // only as many rows as four such days are handed on.
    void dayRepliesHoldARealDay_data()
    {
        QTest::addColumn<bool>("today");
        QTest::newRow("today's part") << true;
        QTest::newRow("schedule day") << false;
    }
    void dayRepliesHoldARealDay()
    {
        QFETCH(bool, today);
        const QString path = today ? QStringLiteral("mb/mblstoday.html") : QStringLiteral("js/db/mbschedule/2026-03-05.js");
        QList<qsizetype> handed;
        auto ask = [&] {
            if (today) {
                m_http->hold("mb/mblstoday.html?id=1");
                m_client->downLoadLiveScoreData({this, [&](const QStringList &r, bool) { handed.append(r.size()); }});
            } else {
                m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &r) { handed.append(r.size()); }});
            }
        };
        QByteArray row = "30574376,9042,9041,26574376,1,2,0,0,2027-01-01 21:00:00,2027-01-01 21:00:00,0,1,5,3,4,"
                         "2027-01-01 22:01:00,95,1_";
        m_http->reply(path, row.repeated(3 * 1024 * 1024 / row.size() + 1));
        ask();
        QTRY_COMPARE(faults(), 1);
        QVERIFY(handed.isEmpty());

        m_http->reply(path, QByteArray("1,2_").repeated(25000));
        ask();
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(handed.at(0), qsizetype(20000));
    }

    // Each kind of reply has its size limit; one beyond it takes the failure path of its
    // operation, one at the limit is read as usual.
    void sizeLimitsByKind_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("today's part") << "today" << StrovaServer::DAY_MAX_BYTES;
        QTest::newRow("schedule day") << "schedule" << StrovaServer::DAY_MAX_BYTES;
        QTest::newRow("version file") << "poll" << StrovaServer::SMALL_MAX_BYTES;
        QTest::newRow("increment") << "increment" << StrovaServer::INCREMENT_MAX_BYTES;
        QTest::newRow("team look-up") << "team" << StrovaServer::SMALL_MAX_BYTES;
        QTest::newRow("league look-up") << "league" << StrovaServer::SMALL_MAX_BYTES;
        QTest::newRow("server time") << "time" << StrovaServer::SMALL_MAX_BYTES;
        QTest::newRow("newest version") << "newest" << StrovaServer::SMALL_MAX_BYTES;
    }
    void sizeLimitsByKind()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, limit);
        // A reply of exactly n bytes that each operation can read.
        auto body = [&](qint64 n) -> QByteArray {
            if (operation == "poll")
                return "{\"fileid\":7}" + QByteArray(n - 12, ' ');
            if (operation == "increment")
                return increment(101) + QByteArray(n - increment(101).size(), ' ');
            if (operation == "time")
                return "1772712000123" + QByteArray(n - 13, ' ');
            return QByteArray(n, 'a');
        };
        for (const bool beyond : {false, true}) {
            m_http->reset();
            m_received.clear();
            m_faults.clear();
            const QByteArray reply = body(beyond ? limit + 1 : limit);
            int answered = 0;
            int failed = 0;
            if (operation == "today") {
                m_http->reply("mb/mblstoday.html", reply);
                m_http->hold("mb/mblstoday.html?id=1");
                m_client->downLoadLiveScoreData({this, [&](const QStringList &, bool) { ++answered; }});
            } else if (operation == "schedule") {
                m_http->reply("js/db/mbschedule/2026-03-05.js", reply);
                m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++answered; }});
            } else if (operation == "poll") {
                m_http->reply(kPoll, reply);
                newClient(new StrovaServer(m_http->baseUrl()));
                m_client->getServerLivecoreVersion(receiver());
                QTRY_COMPARE(m_http->count(kPoll), 1);
            } else if (operation == "increment") {
                newClient(new StrovaServer(m_http->baseUrl()));
                baseLine(100);
                m_http->reply(incrementPath(101), reply);
                m_http->reply(kPoll, version(101));
                pollAnswered(2);
            } else if (operation == "team" || operation == "league") {
                m_http->reply(operation == "team" ? "mb/mbteam.html" : "mb/mbleague.html", reply);
                const StrovaServer::Records cb(this, [&](const QStringList &) { ++answered; });
                const StrovaCallback<> fault(this, [&] { ++failed; });
                if (operation == "team")
                    m_client->teamByIdRequest(3, cb, fault);
                else
                    m_client->leagueByIdRequest(3, cb, fault);
            } else if (operation == "time") {
                m_http->reply("mb/mbsysdate.html", reply);
                m_client->getServerTime({this, [&](double) { ++answered; }});
            } else if (operation == "newest") {
                m_http->reply("download/apk/i.html", reply);
                m_client->getNewestSoftVersion("apk", {this, [&](const QString &) { ++answered; }});
            }
            const QString why = QStringLiteral("%1 bytes").arg(reply.size());
            if (operation == "poll") {
                if (beyond) {
                    STROVA_TRY_IDLE(m_http->baseUrl());
                    QCOMPARE(m_client->noResultCount(), 1);
                    QCOMPARE(m_client->newestVersion_local(), -1);
                } else {
                    QTRY_COMPARE(m_client->newestVersion_local(), 7);
                }
            } else if (operation == "increment") {
                if (beyond) {
                    QTRY_COMPARE(m_http->count(incrementPath(101)), 1);
                    STROVA_TRY_IDLE(m_http->baseUrl());
                    QVERIFY(m_received.isEmpty());
                    QVERIFY2(m_client->updateLock(), qPrintable(why));
                } else {
                    QTRY_COMPARE(m_received, QList<int>{101});
                }
            } else if (beyond) {
                if (operation == "today" || operation == "schedule")
                    QTRY_COMPARE(faults(), 1);
                else if (operation == "team" || operation == "league")
                    QTRY_COMPARE(failed, 1);
                else
                    STROVA_TRY_IDLE(m_http->baseUrl());
                QVERIFY2(answered == 0, qPrintable(why));
            } else {
                QTRY_COMPARE(answered, 1);
                QCOMPARE(failed + faults(), 0);
            }
        }
    }

    // A request that does not end within the transfer timeout takes its failure path: a
    // poll stays unanswered, a schedule day shows the network alert, a look-up fails.
    void transferTimeoutTakesTheFailurePath()
    {
        m_client->setTransferTimeout(300);
        QCOMPARE(m_client->sibling(this)->transferTimeout(), 300);
        m_http->hold(kPoll);
        m_http->hold("js/db/mbschedule/2026-03-05.js");
        m_http->hold("mb/mbteam.html");
        int schedules = 0, teams = 0, teamFailures = 0;
        m_client->getServerLivecoreVersion(receiver());
        m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++schedules; }});
        m_client->teamByIdRequest(4, {this, [&](const QStringList &) { ++teams; }}, {this, [&] { ++teamFailures; }});
        QTRY_COMPARE(faults(), 1);
        QTRY_COMPARE(teamFailures, 1);
        // The service lets go of the timed-out requests; nothing of them arrives.
        m_http->reply(kPoll, version(3));
        m_http->reply("js/db/mbschedule/2026-03-05.js", "s");
        m_http->reply("mb/mbteam.html", "4,Team,1");
        QTRY_COMPARE(m_http->heldCount(kPoll), 0);
        m_http->release(kPoll);
        m_http->release("js/db/mbschedule/2026-03-05.js");
        m_http->release("mb/mbteam.html");
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(schedules + teams, 0);
        QCOMPARE(m_client->noResultCount(), 1);
        QCOMPARE(m_client->newestVersion_local(), -1);
    }

    // ---- held polls ----

    // Offered: after the reply that offers it, one held poll is out at a time; the ticks
    // send nothing while it waits; its reply fetches the increments in order and the
    // next held poll goes out as soon as they are in.
    void heldPollsWhereOffered()
    {
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", "25");
        m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->heldCount(heldPoll(100)), 1);
        QCOMPARE(m_client->newestVersion_local(), 100);
        QCOMPARE(m_client->holdSeconds(), 25);
        QVERIFY(m_client->heldPollOut());
        for (int i = 0; i < 5; ++i)
            m_client->getServerLivecoreVersion(receiver());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->targets(), (QStringList{kPoll, heldPoll(100)}));
        // A held poll that waits is no unanswered poll.
        QCOMPARE(m_client->noResultCount(), 0);

        for (int v = 101; v <= 103; ++v)
            m_http->reply(incrementPath(v), increment(v));
        m_http->reply(heldPoll(100), version(103));
        m_http->setHeader(heldPoll(100), "Strova-Hold", "25");
        m_http->hold(heldPoll(103));
        m_http->release(heldPoll(100));
        QTRY_COMPARE(m_received, (QList<int>{101, 102, 103}));
        QTRY_COMPARE(m_http->heldCount(heldPoll(103)), 1);
        QCOMPARE(m_http->targets(), (QStringList{kPoll, heldPoll(100), incrementPath(101), incrementPath(102),
                                                 incrementPath(103), heldPoll(103)}));
        QCOMPARE(m_client->newestVersion_local(), 103);
        QCOMPARE(m_client->noResultCount(), 0);
        QCOMPARE(faults(), 0);
    }

    // A held reply with nothing new (the hold ran out, or a service that answers at once
    // all the same) is followed by the next held poll at the next tick, not at once.
    void heldReplyWithNothingNewWaitsForTheTick()
    {
        m_http->reply(kPoll, version(100));
        // The script under the bare path also answers ?after=100, so the held poll gets version
        // 100 back immediately, with the offer but without news.
        m_http->setHeader(kPoll, "Strova-Hold", "25");
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 2);
        QTRY_VERIFY(!m_client->heldPollOut());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->targets(), (QStringList{kPoll, heldPoll(100)}));
        // One request more for each tick. If the client asked again right after a reply without
        // news, a service that does not hold would be polled without pause.
        for (int tick = 1; tick <= 3; ++tick) {
            m_client->getServerLivecoreVersion(receiver());
            QTRY_COMPARE(m_http->count(kPoll), 2 + tick);
            QTRY_VERIFY(!m_client->heldPollOut());
        }
        QCOMPARE(m_http->targets().last(), heldPoll(100));
        QCOMPARE(m_client->noResultCount(), 0);
    }

    // A hold that ran out (Nchan answers 408, strova-feed the version asked after) is
    // followed by the next hold at once, with the message id of the last message, so a
    // version published just after it reaches the receiver without waiting for a tick.
    void expiredHoldIsHeldAgainAtOnce_data() { expiredHolds(); }
    void expiredHoldIsHeldAgainAtOnce()
    {
        qint64 clock = 1000000;
        const auto [ending, target, newest] = expiredHoldAt100(clock);
        if (QTest::currentTestFailed())
            return;
        const int holdsBefore = m_http->count(target);
        const QByteArray tag = m_http->requests().last().header("If-None-Match");

        clock += 25000;
        endHold(target, ending, newest);
        m_http->hold(target);
        QTRY_COMPARE(m_http->heldCount(target), 1);
        QCOMPARE(m_http->count(target), holdsBefore + 1);
        QCOMPARE(m_http->requests().last().header("If-None-Match"), tag);
        QCOMPARE(m_client->holdSeconds(), 25);
        QCOMPARE(m_client->noResultCount(), 0);
        // The next tick reads the version file once beside the hold; the one after does not.
        const qsizetype requests = m_http->requests().size();
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->requests().size(), requests + 1);
        QCOMPARE(m_http->requests().last().target(), kPoll);
        m_client->getServerLivecoreVersion(receiver());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->requests().size(), requests + 1);
        QCOMPARE(m_http->heldCount(target), 1);
        QCOMPARE(m_received, QList<int>{});

        // published a moment later
        m_http->reply(target, version(newest + 1));
        m_http->setHeader(target, "Etag", "1");
        m_http->reply(incrementPath(newest + 1), increment(newest + 1));
        m_http->hold(heldPoll(newest + 1));
        m_http->release(target);
        m_http->hold(target);
        QTRY_COMPARE(m_received, QList<int>{newest + 1});
        QTRY_VERIFY(m_client->heldPollOut());
        QCOMPARE(m_client->newestVersion_local(), newest + 1);
        QCOMPARE(faults(), 0);
    }

    // A hold answered at once with nothing new is no hold that ran out: no request goes out
    // before the tick (no loop against a service that answers every hold at once). The
    // tick holds again after a version reply; after a 408 it polls the version file, whose
    // reply offers the holds again for the tick after.
    void holdAnsweredAtOnceWaitsForTheTick_data() { expiredHolds(); }
    void holdAnsweredAtOnceWaitsForTheTick()
    {
        qint64 clock = 1000000;
        const auto [ending, target, newest] = expiredHoldAt100(clock);
        if (QTest::currentTestFailed())
            return;
        const int requestsBefore = int(m_http->requests().size());

        clock += StrovaServer::HOLD_FLOOR_MS - 1;
        endHold(target, ending, newest);
        QTRY_VERIFY(!m_client->heldPollOut());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->requests().size(), requestsBefore);

        m_http->hold(target);
        m_client->getServerLivecoreVersion(receiver());
        if (ending == QLatin1String("408")) {
            QTRY_COMPARE(m_http->requests().size(), requestsBefore + 1);
            QCOMPARE(m_http->requests().last().target(), kPoll);
            QTRY_COMPARE(m_client->holdSeconds(), 25);
            m_client->getServerLivecoreVersion(receiver());
        }
        QTRY_COMPARE(m_http->heldCount(target), 1);
        QCOMPARE(m_client->holdSeconds(), 25);
        QCOMPARE(m_received, QList<int>{});
    }

    // A service with a newer version at every reply gets ten held polls between two ticks
    // at most; the rest wait for the tick.
    void newsAtEveryReplyCannotOutpaceTheTicks()
    {
        QList<QByteArray> versions;
        // The script runs to 160, well past the 121 reached, so it is the client's limit and not
        // the end of the script that stops the polls. 100 is the base line and needs no increment.
        for (int v = 100; v <= 160; ++v) {
            versions.append(version(v));
            if (v > 100)
                m_http->reply(incrementPath(v), increment(v));
        }
        // Gives each request to this path, plain or held, the next version in the list.
        m_http->replySequence(kPoll, versions);
        m_http->setHeader(kPoll, "Strova-Hold", "25");
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_received.size(), 10);
        QTRY_VERIFY(!m_client->updateLock());
        STROVA_TRY_IDLE(m_http->baseUrl());
        // The tick's plain poll brings 100 and ten held polls bring 101 to 110. That makes 11
        // requests and ten increments.
        QCOMPARE(m_http->count(kPoll), 1 + StrovaServer::MAX_HELD_POLLS_PER_TICK);
        QCOMPARE(m_client->newestVersion_local(), 110);
        m_client->getServerLivecoreVersion(receiver());
        // The second tick sends a poll of its own and allows ten more after it. These bring 111 to
        // 121, eleven increments, so the total is 21 and the requests come to 22.
        QTRY_COMPARE(m_received.size(), 21);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kPoll), 2 + 2 * StrovaServer::MAX_HELD_POLLS_PER_TICK);
        QCOMPARE(m_received.last(), 121);
    }

    // The offer is read from each version reply: one without it puts the client back on a
    // plain poll at each tick.
    void offerWithdrawn()
    {
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", "25");
        m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->heldCount(heldPoll(100)), 1);

        m_http->reply(heldPoll(100), version(101));
        m_http->reply(incrementPath(101), increment(101));
        // An empty value takes the offer away. The held reply then brings version 101 without one,
        // and the client has to fetch the increment and stop held polling from the same reply.
        m_http->setHeader(kPoll, "Strova-Hold", QByteArray());
        m_http->release(heldPoll(100));
        QTRY_COMPARE(m_received, QList<int>{101});
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_client->holdSeconds(), 0);
        STROVA_TRY_IDLE(m_http->baseUrl());
        // The plain poll and the held one. News normally brings the next held poll at once, but
        // without an offer there is none until a tick.
        QCOMPARE(m_http->count(kPoll), 2);
        for (int tick = 1; tick <= 3; ++tick) {
            m_client->getServerLivecoreVersion(receiver());
            QTRY_COMPARE(m_http->count(kPoll), 2 + tick);
            // An empty query marks a plain poll, while a held one would carry after=101.
            QCOMPARE(m_http->requests().last().rawQuery, QString());
        }
    }

    // Offers that are no number of seconds above 0 are no offer; a long one is cut to the
    // longest hold, which sets how long the held poll may take.
    void holdOffers_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("seconds");
        QTest::newRow("25") << QByteArray("25") << 25;
        // Blanks around the number are accepted, but a fraction is not cut to whole seconds: 2.5
        // counts as no offer.
        QTest::newRow("blanks") << QByteArray(" 7 ") << 7;
        QTest::newRow("an hour") << QByteArray("3600") << StrovaServer::MAX_HOLD_SECONDS;
        QTest::newRow("0") << QByteArray("0") << 0;
        QTest::newRow("negative") << QByteArray("-5") << 0;
        QTest::newRow("words") << QByteArray("yes") << 0;
        QTest::newRow("a fraction") << QByteArray("2.5") << 0;
    }
    void holdOffers()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, seconds);
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", header);
        m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_client->newestVersion_local(), 100);
        // The offer is read from the same reply as the version, so it can be compared at once when
        // the version has arrived.
        QCOMPARE(m_client->holdSeconds(), seconds);
        if (seconds > 0)
            QTRY_COMPARE(m_http->heldCount(heldPoll(100)), 1);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kPoll), seconds > 0 ? 2 : 1);
    }

    // A held poll that ends without a reply it can read counts as unanswered, and the next
    // tick sends a plain poll; the reply to that, offering held polls again, brings them back.
    void heldPollUnanswered_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("error status") << "status";
        QTest::newRow("not a version") << "garbage";
        QTest::newRow("never answered") << "hold";
    }
    void heldPollUnanswered()
    {
        QFETCH(QString, how);
        m_client->setTransferTimeout(50);
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", "1");
        if (how == "status")
            m_http->fail(heldPoll(100), 503);
        else if (how == "garbage")
            m_http->reply(heldPoll(100), "<html>busy</html>");
        else
            m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(heldPoll(100)), 1);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->heldPollOut(), 3000);
        // Given up no sooner than the hold of 1 s the service asked for.
        if (how == "hold")
            QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_client->noResultCount(), 1);
        QCOMPARE(m_client->holdSeconds(), 0);

        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->count(kPoll), 3);
        QCOMPARE(m_http->requests().last().rawQuery, QString());
        QTRY_COMPARE(m_client->noResultCount(), 0);
        QCOMPARE(m_client->holdSeconds(), 1);
        m_http->reset();
        m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->heldCount(heldPoll(100)), 1);
        QCOMPARE(faults(), 0);
    }

    // A service that holds every poll and answers none: the held poll ends unanswered after
    // its hold, the ticks then poll as always, and the eighth unanswered one alerts.
    void heldPollThatNeverAnswers()
    {
        m_client->setTransferTimeout(50);
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", "1");
        m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->heldCount(heldPoll(100)), 1);
        m_http->hold(kPoll);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->heldPollOut(), 3000);
        QCOMPARE(m_client->noResultCount(), 1);
        for (int tick = 2; tick <= 7; ++tick) {
            m_client->getServerLivecoreVersion(receiver());
            QTRY_COMPARE(m_http->count(kPoll), 1 + tick);
            QCOMPARE(m_client->noResultCount(), tick);
            QCOMPARE(faults(), 0);
        }
        m_client->getServerLivecoreVersion(receiver());
        QCOMPARE(faults(), 1);
        QCOMPARE(m_client->noResultCount(), 8);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kPoll), 8);
    }

    // The lock rule with held replies: while a fetch is stuck the ticks poll (held polls
    // the service answers at once, being ahead), each reply counts, and the sixteenth
    // gives the fetch up; held polling then goes on from the version adopted.
    void lockRuleWithHeldReplies()
    {
        m_http->reply(kPoll, version(100));
        m_http->setHeader(kPoll, "Strova-Hold", "25");
        m_http->hold(heldPoll(100));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_COMPARE(m_http->heldCount(heldPoll(100)), 1);

        m_http->reply(incrementPath(101), increment(101));
        m_http->reply(incrementPath(102), increment(102));
        m_http->hold(incrementPath(102));
        m_http->reply(heldPoll(100), version(103));
        m_http->setHeader(heldPoll(100), "Strova-Hold", "25");
        m_http->release(heldPoll(100));
        QTRY_COMPARE(m_http->heldCount(incrementPath(102)), 1);
        QCOMPARE(m_received, QList<int>{101});
        QVERIFY(m_client->updateLock());
        // No held poll follows on its own while increments are being fetched; the ticks have to
        // send them.
        QVERIFY(!m_client->heldPollOut());

        m_http->reply(heldPoll(100), version(110));
        for (int i = 1; i <= 15; ++i) {
            m_client->getServerLivecoreVersion(receiver());
            QTRY_COMPARE(m_client->effectCount(), i);
            QTRY_VERIFY(!m_client->heldPollOut());
            QVERIFY(m_client->updateLock());
        }
        // The one that started the fetch and fifteen from the ticks. All of them ask with
        // after=100, although 101 has been handed on, because the version moves only when a fetch
        // is complete or given up.
        QCOMPARE(m_http->count(heldPoll(100)), 16);
        // Held before the sixteenth reply arrives, since the client asks from 110 as soon as it
        // has adopted it.
        m_http->hold(heldPoll(110));
        m_client->getServerLivecoreVersion(receiver());
        QTRY_VERIFY(!m_client->updateLock());
        QCOMPARE(m_client->newestVersion_local(), 110);
        QTRY_COMPARE(m_http->heldCount(heldPoll(110)), 1);
        m_http->release(incrementPath(102));
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_received, QList<int>{101});
        QCOMPARE(m_http->count(incrementPath(103)), 0);
    }

    void scheduleFailureIsReportedWithoutCallback()
    {
        m_http->fail("js/db/mbschedule/2026-03-05.js", 500);
        int calls = 0;
        m_client->scheduleRequest("2026-03-05", {this, [&](const QStringList &) { ++calls; }});
        QTRY_COMPARE(faults(), 1);
        QCOMPARE(calls, 0);
    }

    // The asker hears of the failure after it is reported; a failure of a request its
    // asker has given up (its receiver is gone) is neither reported nor told.
    void scheduleFailureTellsTheAsker()
    {
        m_http->fail("js/db/mbschedule/2026-03-05.js", 404);
        m_http->hold("js/db/mbschedule/2026-03-06.js");
        int failures = 0;
        int alertsAtNotice = -1;
        m_client->scheduleRequest("2026-03-05", {this, [](const QStringList &) {}},
                                  {this, [&] { ++failures; alertsAtNotice = faults(); }});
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
        QCOMPARE(faults(), 2);
    }

    // The day is put into the address as a single segment. The slash in "../x" becomes %2F, so the
    // path stays below js/db/mbschedule/ and does not climb out of it.
    void scheduleDayStaysOneSegment()
    {
        m_http->reply("js/db/mbschedule/..%2Fx.js", "s");
        m_client->scheduleRequest("../x", {this, [](const QStringList &) {}});
        QTRY_COMPARE(m_http->requests().size(), 1);
        QVERIFY(m_http->requests().first().path.startsWith("js/db/mbschedule/"));
    }

    // The kind of time selects the address. 0 reads an archived file with the language as a
    // folder, as in en_US/123.js, while 1 and 2 ask for a page with the language in its name, as
    // in 123_en_US.html.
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
        // Only the underscore splits here. The commas within a record are left for the receiver to
        // take apart.
        QCOMPARE(got.first(), (QStringList{"1,2", "3,4"}));
    }

    void emptyRepliesByEndpoint()
    {
        m_http->reply("mb/mbgameevent/5_en_US.html", "");
        m_http->reply("mb/mbmatchinfo/5_en_US.html", "");
        m_http->reply("mb/mbrts.html", "");
        m_http->reply("mb/mbteam.html", "");
        m_http->reply("mb/mbleague.html", "");
        int events = 0, lineups = 0;
        QList<QStringList> teams, leagues, stats;
        m_client->gameEventRequest(5, {this, [&](const QStringList &) { ++events; }}, 1);
        m_client->scheduleLineupRequest(5, {this, [&](const QStringList &) { ++lineups; }}, 1);
        // an empty statistics answer says the service keeps none: no records
        m_client->getStatisticsData(5, {this, [&](const QStringList &r) { stats.append(r); }});
        m_client->teamByIdRequest(9, {this, [&](const QStringList &r) { teams.append(r); }});
        m_client->leagueByIdRequest(8, {this, [&](const QStringList &r) { leagues.append(r); }});
        QTRY_COMPARE(teams.size(), 1);
        QTRY_COMPARE(leagues.size(), 1);
        QTRY_COMPARE(m_http->requests().size(), 5);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(events + lineups, 0);
        QCOMPARE(stats, QList<QStringList>{QStringList()});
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
        QTest::newRow("truncated") << 200 << QByteArray("179") << -1.0;
        QTest::newRow("before 2020") << 200 << QByteArray("1500000000000") << -1.0;
        QTest::newRow("first of 2020") << 200 << QByteArray("1577836800000") << 1577836800000.0;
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
        QCOMPARE(faults(), 0);
    }

    // A time days away from the last one told (advanced by the time passed since) is
    // ignored; one that goes on from it is taken, and so is one after days that really
    // passed, or the second of two running that agree with each other.
    void serverTimeFollowsTheLastOne()
    {
        qint64 clock = 1000000;
        m_client->setClock([&clock] { return clock; });
        const double day = 24 * 3600 * 1000.0;
        const double first = 1772712000123.0;
        QList<double> got;
        auto told = [&](double millis) {
            m_http->reply("mb/mbsysdate.html", QByteArray::number(qint64(millis)));
            const int before = int(m_http->requests().size());
            m_client->getServerTime({this, [&](double t) { got.append(t); }});
            QTRY_COMPARE(int(m_http->requests().size()), before + 1);
            STROVA_TRY_IDLE(m_http->baseUrl());
        };
        told(first);
        clock += 60000;
        told(first + 5 * day);
        told(first - 3 * day);
        told(first + 61000);
        clock += qint64(4 * day);
        told(first + 61000 + 4 * day);
        QCOMPARE(got, (QList<double>{first, first + 61000, first + 61000 + 4 * day}));
        // A first time that was the wrong one does not hold the clock for ever: two replies
        // running that agree with each other are taken.
        const double later = first + 61000 + 30 * day;
        told(later);
        clock += 5000;
        told(later + 5000);
        clock += 5000;
        told(later + 10000);
        QCOMPARE(got.mid(3), (QList<double>{later + 5000, later + 10000}));
    }

    void feedbackAndNewestVersion()
    {
        // The line break is part of the reply and is handed on as it is, so trimming is left to
        // the receiver.
        m_http->reply("download/apk/i.html", "1.2.0\n");
        QStringList versions;
        m_client->getNewestSoftVersion("apk", {this, [&](const QString &v) { versions.append(v); }});
        // The ampersand separates fields in a query. Sent unencoded, "a & b" would be cut off
        // after "a ", so the comparison below would fail.
        m_client->sendUserFeedBack({{"m.viewfd", "2"}, {"m.userfd", "a & b"}});
        QTRY_COMPARE(versions.size(), 1);
        QCOMPARE(versions.first(), QStringLiteral("1.2.0\n"));
        QTRY_COMPARE(m_http->count("mbbf.html"), 1);
        // The two requests are sent together and may arrive in either order, so the feedback is
        // looked up by its path and not by position.
        const auto it = std::find_if(m_http->requests().cbegin(), m_http->requests().cend(),
                                     [](const StrovaTestServer::Request &r) { return r.path == "mbbf.html"; });
        QCOMPARE(it->query.queryItemValue("m.userfd", QUrl::FullyDecoded), QStringLiteral("a & b"));
    }

    void updateDownloadAddress()
    {
        QCOMPARE(m_client->downloadAddress("1.2.0"), m_http->baseUrl() + "download/apk/en_US/strova_1.2.0.apk");
        QCOMPARE(m_client->downloadAddress("1/../x"),
                 m_http->baseUrl() + "download/apk/en_US/strova_1%2F..%2Fx.apk");
    }

    void repliesToAGoneClientAreDropped()
    {
        m_http->reply("mb/mbteam.html", "t");
        m_http->hold("mb/mbteam.html");
        int calls = 0;
        m_client->teamByIdRequest(1, {this, [&](const QStringList &) { ++calls; }});
        // The request has to be in flight before the client is destroyed; otherwise the test would
        // only show that it was not sent.
        QTRY_COMPARE(m_http->heldCount("mb/mbteam.html"), 1);
        m_client.reset();
        m_http->release("mb/mbteam.html");
        STROVA_TRY_IDLE(m_http->baseUrl());
        // The receiver, this test object, still exists, so it is the end of the client that keeps
        // the callback from running.
        QCOMPARE(calls, 0);
    }
};

// Creates the application object, whose event loop the sockets and timers need, and runs the
// private slots as tests. The loop turns only while a QTRY macro or an idle wait runs, so a plain
// QCOMPARE sees the state without new replies coming in between.
QTEST_MAIN(TestStrovaServer)
#include "tst_strovaserver.moc"
