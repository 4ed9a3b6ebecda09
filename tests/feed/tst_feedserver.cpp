// strova-feed's HTTP server: the held poll of the version file, and the connection limits
// as the running service applies them.

#include "FeedHttp.h"
#include "StrovaFeed.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimeZone>
#include <QtTest>
#include <memory>
#include <vector>

class tst_FeedServer : public QObject
{
    Q_OBJECT

private:
    static StrovaFeed::Options options()
    {
        StrovaFeed::Options o;
        o.seed = 11;
        o.manualClock = true;
        o.start = QDateTime(QDate(2026, 3, 5), QTime(21, 30), QTimeZone(8 * 3600));
        return o;
    }
    static int matchInPlay(const StrovaFeed &feed)
    {
        for (const StrovaFeed::MatchInfo &m : feed.todayMatches())
            if (m.state == 1 || m.state == 3)
                return m.livesourceid;
        return 0;
    }


    QNetworkAccessManager m_nam;

private Q_SLOTS:
    // Every version reply offers the held poll; other replies say nothing of it.
    void versionReplyOffersTheHold_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("hold");
        QTest::newRow("version file") << QByteArray("js/newlive/mnb.js") << QByteArray("25");
        QTest::newRow("version file, other query") << QByteArray("js/newlive/mnb.js?t=1") << QByteArray("25");
        QTest::newRow("increment") << QByteArray("js/newlive/%1.js") << QByteArray();
        QTest::newRow("today") << QByteArray("mb/mblstoday.html") << QByteArray();
        QTest::newRow("server time") << QByteArray("mb/mbsysdate.html") << QByteArray();
    }
    void versionReplyOffersTheHold()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, hold);
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        FeedRawClient c;
        QVERIFY(c.open(feed.serverPort()));
        c.get(path.replace("%1", QByteArray::number(feed.currentVersion())));
        QTRY_COMPARE(c.responses().size(), 1);
        const FeedRawResponse r = c.responses().first();
        QCOMPARE(r.status, 200);
        QCOMPARE(r.headers.value("strova-hold"), hold);
        QVERIFY(!r.body.isEmpty());
    }

    // A poll that asks to be held gets the reply of the plain version file at once when it
    // is behind, or when its query does not ask in a form the service knows.
    void answeredAtOnce_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("behind by one") << QByteArray("after=%1");
        QTest::newRow("far behind") << QByteArray("after=0");
        QTest::newRow("empty") << QByteArray("after=");
        QTest::newRow("text") << QByteArray("after=abc");
        QTest::newRow("negative") << QByteArray("after=-5");
        QTest::newRow("exponent") << QByteArray("after=1e12");
        QTest::newRow("sign") << QByteArray("after=%2B%2");
        QTest::newRow("name in capitals") << QByteArray("AFTER=%2");
        QTest::newRow("too long") << QByteArray("after=1234567890123456789012");
    }
    void answeredAtOnce()
    {
        QFETCH(QByteArray, query);
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        const int v = feed.currentVersion();
        query.replace("%1", QByteArray::number(v - 1)).replace("%2", QByteArray::number(v));
        const FeedHttpReply plain = feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js");
        const FeedHttpReply asked = feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js?" + query);
        QVERIFY(asked.finished);
        QCOMPARE(asked.status, 200);
        QCOMPARE(asked.type, plain.type);
        QCOMPARE(asked.body, plain.body);
        QCOMPARE(feedFileId(asked.body), v);
        QCOMPARE(feed.heldPolls(), 0);
    }

    // The feed publishes its first state when first asked; a held poll as the very first
    // request of a client that followed an earlier run sees that state, not an empty feed.
    void firstRequestIsAHeldPoll()
    {
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        const int first = 100 + int(options().seed % 900);
        FeedRawClient c;
        QVERIFY(c.open(feed.serverPort()));
        c.get("js/newlive/mnb.js?after=" + QByteArray::number(first - 1));
        QTRY_COMPARE(c.responses().size(), 1);
        QCOMPARE(feedFileId(c.responses().first().body), first);
        QCOMPARE(feed.heldPolls(), 0);
    }

    // A held poll is answered by the next version, however it comes about, with exactly the
    // reply of the plain version file; until then the server goes on serving the rest.
    void heldUntilANewVersion_data()
    {
        QTest::addColumn<bool>("goal");
        QTest::newRow("a goal") << true;
        QTest::newRow("the clock moves on") << false;
    }
    void heldUntilANewVersion()
    {
        QFETCH(bool, goal);
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        const int v = feed.currentVersion();
        FeedRawClient held;
        QVERIFY(held.open(feed.serverPort()));
        held.get("js/newlive/mnb.js?after=" + QByteArray::number(v));
        QTRY_COMPARE(feed.heldPolls(), 1);

        // the thread is free: other requests are answered meanwhile
        QCOMPARE(feedGet(m_nam, feed.baseUrl(), "mb/mbsysdate.html").status, 200);
        QCOMPARE(feedFileId(feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js").body), v);
        QVERIFY(held.responses().isEmpty());

        if (goal) {
            const int match = matchInPlay(feed);
            QVERIFY(match);
            QVERIFY(feed.injectGoal(match, true));
        } else {
            feed.advance(600);
        }
        QCOMPARE(feed.currentVersion(), v + 1);
        QTRY_COMPARE(held.responses().size(), 1);
        const FeedRawResponse r = held.responses().first();
        QCOMPARE(feed.heldPolls(), 0);
        const FeedHttpReply plain = feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, plain.body);
        QCOMPARE(feedFileId(r.body), v + 1);
        QCOMPARE(r.headers.value("content-type"), plain.type);
        QCOMPARE(r.headers.value("strova-hold"), QByteArray("25"));
        QCOMPARE(held.socket->state(), QAbstractSocket::ConnectedState);
    }

    // Without a new version the held poll is answered when the hold runs out (short here),
    // with the version it already has; the offer states the hold in whole seconds.
    void heldUntilTheHoldRunsOut()
    {
        StrovaFeed::Options o = options();
        o.holdMsecs = 300;
        StrovaFeed feed(o);
        QVERIFY(feed.listen());
        const int v = feed.currentVersion();
        FeedRawClient held;
        QVERIFY(held.open(feed.serverPort()));
        QElapsedTimer since;
        since.start();
        held.get("js/newlive/mnb.js?after=" + QByteArray::number(v));
        QTRY_COMPARE(feed.heldPolls(), 1);
        QTRY_COMPARE(held.responses().size(), 1);
        QVERIFY(since.elapsed() >= 250);
        QCOMPARE(feed.heldPolls(), 0);
        const FeedRawResponse r = held.responses().first();
        QCOMPARE(feedFileId(r.body), v);
        QCOMPARE(r.headers.value("strova-hold"), QByteArray("1"));
        // a client ahead of the service (after a restart of it) is held the same way
        held.get("js/newlive/mnb.js?after=" + QByteArray::number(v + 50));
        QTRY_COMPARE(feed.heldPolls(), 1);
        QTRY_COMPARE(held.responses().size(), 2);
        QCOMPARE(feedFileId(held.responses().last().body), v);
    }

    // Many held polls at once: each on its own connection, all answered by one version;
    // those waiting for a later version stay held.
    void manyHeldAtOnce()
    {
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        const int v = feed.currentVersion();
        std::vector<FeedRawClient> clients(200);
        for (size_t i = 0; i < clients.size(); ++i) {
            QVERIFY(clients[i].open(feed.serverPort()));
            // every tenth is a version ahead
            clients[i].get("js/newlive/mnb.js?after=" + QByteArray::number(i % 10 == 0 ? v + 1 : v));
        }
        QTRY_COMPARE(feed.heldPolls(), 200);
        QCOMPARE(feedGet(m_nam, feed.baseUrl(), "mb/mbteam.html?id=1001").status, 200);

        const int match = matchInPlay(feed);
        QVERIFY(feed.injectGoal(match, false));
        QTRY_COMPARE(feed.heldPolls(), 20);
        for (size_t i = 0; i < clients.size(); ++i) {
            if (i % 10 == 0)
                continue;
            QTRY_COMPARE(clients[i].responses().size(), 1);
            QCOMPARE(feedFileId(clients[i].responses().first().body), v + 1);
        }
        QVERIFY(feed.injectGoal(match, true));
        QTRY_COMPARE(feed.heldPolls(), 0);
        for (size_t i = 0; i < clients.size(); i += 10) {
            QTRY_COMPARE(clients[i].responses().size(), 1);
            QCOMPARE(feedFileId(clients[i].responses().first().body), v + 2);
        }
    }

    // The order of replies on one connection is the order of its requests: a request behind
    // a held poll answers the poll first. A client that asks to close gets the reply, then
    // the end of the connection; one that goes away takes its poll with it.
    void heldPollsOnTheirConnection()
    {
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        const int v = feed.currentVersion();

        FeedRawClient pipelined;
        QVERIFY(pipelined.open(feed.serverPort()));
        pipelined.get("js/newlive/mnb.js?after=" + QByteArray::number(v));
        QTRY_COMPARE(feed.heldPolls(), 1);
        pipelined.get("mb/mbteam.html?id=1001");
        QTRY_COMPARE(pipelined.responses().size(), 2);
        QCOMPARE(feedFileId(pipelined.responses().at(0).body), v);
        QVERIFY(pipelined.responses().at(1).body.endsWith("Arsenal,3"));
        QCOMPARE(feed.heldPolls(), 0);

        FeedRawClient closing;
        QVERIFY(closing.open(feed.serverPort()));
        closing.get("js/newlive/mnb.js?after=" + QByteArray::number(v), "Connection: close\r\n");
        FeedRawClient leaving;
        QVERIFY(leaving.open(feed.serverPort()));
        leaving.get("js/newlive/mnb.js?after=" + QByteArray::number(v));
        QTRY_COMPARE(feed.heldPolls(), 2);
        leaving.socket->abort();
        QTRY_COMPARE(feed.heldPolls(), 1);

        QVERIFY(feed.injectGoal(matchInPlay(feed), true));
        QTRY_COMPARE(closing.socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(closing.responses().size(), 1);
        QCOMPARE(feedFileId(closing.responses().first().body), v + 1);
        QCOMPARE(feed.heldPolls(), 0);
    }

    // With the offer off the feed is a service that does not hold: no header, and a poll
    // that asks to be held is answered at once with the plain version reply. Switched off
    // while a poll waits, that poll is answered at once too.
    void withoutTheOffer_data()
    {
        QTest::addColumn<bool>("offAtStart");
        QTest::newRow("off from the start") << true;
        QTest::newRow("switched off while held") << false;
    }
    void withoutTheOffer()
    {
        QFETCH(bool, offAtStart);
        StrovaFeed::Options o = options();
        o.offerHold = !offAtStart;
        StrovaFeed feed(o);
        QVERIFY(feed.listen());
        const int v = feed.currentVersion();
        FeedRawClient c;
        QVERIFY(c.open(feed.serverPort()));
        c.get("js/newlive/mnb.js?after=" + QByteArray::number(v));
        if (!offAtStart) {
            QTRY_COMPARE(feed.heldPolls(), 1);
            QVERIFY(c.responses().isEmpty());
            feed.setHoldOffered(false);
        }
        QTRY_COMPARE(c.responses().size(), 1);
        QCOMPARE(feed.heldPolls(), 0);
        const FeedRawResponse r = c.responses().first();
        const FeedHttpReply plain = feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, plain.body);
        QCOMPARE(feedFileId(r.body), v);
        QVERIFY(!r.headers.contains("strova-hold"));
        QVERIFY(!plain.headers.contains("strova-hold"));
        // the next one is not held either, and a goal still makes a new version
        c.get("js/newlive/mnb.js?after=" + QByteArray::number(v));
        QTRY_COMPARE(c.responses().size(), 2);
        QCOMPARE(feedFileId(c.responses().last().body), v);
        QCOMPARE(feed.heldPolls(), 0);
        QVERIFY(feed.injectGoal(matchInPlay(feed), true));
        QCOMPARE(feedFileId(feedGet(m_nam, feed.baseUrl(), "js/newlive/mnb.js").body), v + 1);
    }

    // Idle clients cannot lock the others out: with the cap reached, a new connection takes
    // the place of the one idle longest, and the idle ones go after the idle timeout (short
    // here). A held poll is not idle: with the cap full of held polls a new connection is
    // closed at once, and the polls stay.
    void idleClientsDoNotLockOthersOut()
    {
        StrovaFeed::Options o = options();
        o.maxConnections = 30;
        o.idleTimeoutMsecs = 300;
        StrovaFeed feed(o);
        QVERIFY(feed.listen());
        std::vector<FeedRawClient> idle(30);
        for (FeedRawClient &c : idle)
            QVERIFY(c.open(feed.serverPort()));
        QTRY_COMPARE(feed.openConnections(), 30);
        std::vector<FeedRawClient> extra(10);
        for (size_t i = 0; i < extra.size(); ++i) {
            QVERIFY(extra[i].open(feed.serverPort()));
            QTRY_COMPARE(idle[i].socket->state(), QAbstractSocket::UnconnectedState);
        }
        QCOMPARE(feed.openConnections(), 30);

        for (FeedRawClient &c : idle)
            QTRY_COMPARE(c.socket->state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(feed.openConnections(), 0);
        QCOMPARE(feedGet(m_nam, feed.baseUrl(), "mb/mbteam.html?id=1001").status, 200);
        QTRY_COMPARE(feed.openConnections(), 0);

        std::vector<FeedRawClient> held(30);
        for (FeedRawClient &c : held) {
            QVERIFY(c.open(feed.serverPort()));
            c.get("js/newlive/mnb.js?after=" + QByteArray::number(feed.currentVersion()));
        }
        QTRY_COMPARE(feed.heldPolls(), 30);
        FeedRawClient later;
        QVERIFY(later.open(feed.serverPort()));
        QTRY_COMPARE(later.socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(feed.heldPolls(), 30);
        QVERIFY(feed.injectGoal(matchInPlay(feed), true));
        for (FeedRawClient &c : held)
            QTRY_COMPARE(c.responses().size(), 1);
        // after its reply a connection is idle again
        for (FeedRawClient &c : held)
            QTRY_COMPARE(c.socket->state(), QAbstractSocket::UnconnectedState);
    }

    // strova-feed reads a request's framing before its HTTP server buffers anything: beyond
    // a limit the client is answered with the limit's status and the connection is closed,
    // and the request never reaches the service (the feedback it carried is not kept).
    void requestsBeyondTheLimits_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const QByteArray form = "Content-Type: application/x-www-form-urlencoded\r\n";
        auto post = [&](const QByteArray &body, const QByteArray &framing) {
            return "POST /mbbf.html HTTP/1.1\r\nHost: x\r\n" + form + framing + "\r\n" + body;
        };
        const QByteArray field = "m.content=" + QByteArray(64 * 1024 - 10, 'a');
        QTest::newRow("request line of 1 MB")
            << "GET /mbbf.html?m.content=" + QByteArray(1024 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n" << 414;
        QByteArray line8k = "GET /mbbf.html?m.content=";
        line8k += QByteArray(8 * 1024 - line8k.size() - 9, 'a') + " HTTP/1.1";
        QTest::newRow("request line of 8 KB") << line8k + "\r\nHost: x\r\n\r\n" << 200;
        QTest::newRow("request line of 8 KB and a byte") << line8k + "1\r\nHost: x\r\n\r\n" << 414;
        QByteArray headers;
        for (int i = 0; i < 5; ++i)
            headers += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(8000, 'b') + "\r\n";
        QTest::newRow("headers of 40 KB") << "GET /mbbf.html HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n" << 431;
        QTest::newRow("body of 100 MB announced")
            << post(QByteArray(256 * 1024, 'a'), "Content-Length: 104857600\r\n") << 413;
        QTest::newRow("body of 64 KB") << post(field, "Content-Length: 65536\r\n") << 200;
        QByteArray chunks;
        for (int i = 0; i < 5; ++i)
            chunks += "3a98\r\n" + QByteArray(0x3a98, 'a') + "\r\n";
        QTest::newRow("chunked body of 73 KB") << post(chunks + "0\r\n\r\n", "Transfer-Encoding: chunked\r\n") << 413;
        QTest::newRow("chunked body of 8 KB")
            << post("2000\r\nm.content=" + QByteArray(0x2000 - 10, 'a') + "\r\n0\r\n\r\n", "Transfer-Encoding: chunked\r\n")
            << 200;
        QTest::newRow("two lengths") << post("m.content=a", "Content-Length: 11\r\nContent-Length: 5\r\n") << 400;
        QTest::newRow("length and chunked")
            << post("b\r\nm.content=a\r\n0\r\n\r\n", "Content-Length: 11\r\nTransfer-Encoding: chunked\r\n") << 400;
    }
    void requestsBeyondTheLimits()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        FeedRawClient c;
        QVERIFY(c.open(feed.serverPort()));
        c.socket->write(request);
        QTRY_COMPARE_WITH_TIMEOUT(c.responses().size(), 1, 10000);
        QCOMPARE(c.responses().first().status, status);
        const QByteArray feedback = feedGet(m_nam, feed.baseUrl(), "operator/feedback").body;
        if (status == 200) {
            QCOMPARE(c.socket->state(), QAbstractSocket::ConnectedState);
            QVERIFY(feedback.contains("aaaa"));
            return;
        }
        QTRY_COMPARE(c.socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(feedback, QByteArray("[]"));
    }

    // An HTTP/1.0 request gets its reply, then the end of the connection, unless it asked to
    // keep the connection; HTTP/1.1 keeps it unless asked to close.
    void connectionAfterTheReply_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("kept");
        QTest::newRow("1.0") << QByteArray("HTTP/1.0") << QByteArray() << false;
        QTest::newRow("1.0 keep-alive") << QByteArray("HTTP/1.0") << QByteArray("Connection: Keep-Alive\r\n") << true;
        QTest::newRow("1.1") << QByteArray("HTTP/1.1") << QByteArray() << true;
        QTest::newRow("1.1 close") << QByteArray("HTTP/1.1") << QByteArray("Connection: close\r\n") << false;
        QTest::newRow("1.1 two options") << QByteArray("HTTP/1.1") << QByteArray("Connection: TE, close\r\n") << false;
    }
    void connectionAfterTheReply()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, header);
        QFETCH(bool, kept);
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        for (const QByteArray &target : { QByteArray("mb/mbteam.html?id=1001"),
                                          "js/newlive/mnb.js?after=" + QByteArray::number(feed.currentVersion()) }) {
            FeedRawClient c;
            QVERIFY(c.open(feed.serverPort()));
            c.socket->write("GET /" + target + " " + version + "\r\nHost: 127.0.0.1\r\n" + header + "\r\n");
            if (target.contains("after=")) {
                QTRY_COMPARE(feed.heldPolls(), 1);
                QVERIFY(feed.injectGoal(matchInPlay(feed), true));
            }
            QTRY_COMPARE(c.responses().size(), 1);
            QCOMPARE(c.responses().first().status, 200);
            if (kept) {
                // a second request on the same connection is answered too
                c.get("mb/mbteam.html?id=1001");
                QTRY_COMPARE(c.responses().size(), 2);
                QCOMPARE(c.socket->state(), QAbstractSocket::ConnectedState);
            } else {
                QTRY_COMPARE(c.socket->state(), QAbstractSocket::UnconnectedState);
            }
        }
    }

    // Clients that send their requests slowly, more of them than the feed keeps connections
    // for, do not lock a normal client out: the one that has waited longest for its request
    // makes room, and the normal client is served while the slow ones are still there.
    void slowClientsDoNotLockOthersOut()
    {
        StrovaFeed::Options o = options();
        o.maxConnections = 100;
        StrovaFeed feed(o);
        QVERIFY(feed.listen());
        std::vector<FeedRawClient> slow(300);
        for (FeedRawClient &c : slow) {
            QVERIFY(c.open(feed.serverPort()));
            c.socket->write("GET /mb/mbteam.html?id=1001 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
        QTRY_COMPARE(feed.openConnections(), 100);
        // a header byte now and then keeps each slow one busy, as far as its idle clock goes
        QTimer drip;
        drip.setInterval(100);
        connect(&drip, &QTimer::timeout, this, [&slow] {
            for (FeedRawClient &c : slow)
                if (c.socket->state() == QAbstractSocket::ConnectedState)
                    c.socket->write("X");
        });
        drip.start();
        QElapsedTimer took;
        took.start();
        const FeedHttpReply normal = feedGet(m_nam, feed.baseUrl(), "mb/mbteam.html?id=1001");
        const qint64 ms = took.elapsed();
        QVERIFY(normal.finished);
        QCOMPARE(normal.status, 200);
        QVERIFY(normal.body.endsWith("Arsenal,3"));
        qInfo() << "normal client served in" << ms << "ms beside 300 slow ones";
        // it did not wait for the slow ones to time out: most of those still in are waiting
        int stillIn = 0;
        for (FeedRawClient &c : slow)
            stillIn += c.socket->state() == QAbstractSocket::ConnectedState;
        QVERIFY2(stillIn >= 90, qPrintable(QString::number(stillIn)));
        QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    }

    // A request naming a forwarding header came through a proxy, even with an empty value;
    // a goal is scored by a POST only.
    void operatorPagesBehindAProxyAndGoalsByPost()
    {
        StrovaFeed feed(options());
        QVERIFY(feed.listen());
        for (const QByteArray &header : { QByteArray("X-Forwarded-For:"), QByteArray("X-Forwarded-For: "),
                                          QByteArray("Forwarded:") }) {
            FeedRawClient c;
            QVERIFY(c.open(feed.serverPort()));
            c.get("operator/devices", header + "\r\n");
            QTRY_COMPARE(c.responses().size(), 1);
            QCOMPARE(c.responses().first().status, 404);
        }
        const int version = feed.currentVersion();
        const FeedHttpReply got = feedGet(m_nam, feed.baseUrl(), "operator/goal?side=home");
        QCOMPARE(got.status, 405);
        QCOMPARE(got.headers.value("allow"), QByteArray("POST"));
        QCOMPARE(feed.currentVersion(), version);
        QCOMPARE(feedPost(m_nam, feed.baseUrl(), "operator/goal", "side=home").status, 200);
        QCOMPARE(feed.currentVersion(), version + 1);
    }
};

QTEST_GUILESS_MAIN(tst_FeedServer)
#include "tst_feedserver.moc"
