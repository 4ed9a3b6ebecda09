// strova-feed behind a real nginx with feed/nginx/strova-feed-proxy.conf: answers as the
// service does, the held poll passes through, and the request limits hold.

#include "FeedHttp.h"
#include "FeedNginx.h"
#include "StrovaFeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <memory>
#include <vector>

class tst_FeedProxy : public QObject
{
    Q_OBJECT

private:
    int matchInPlay() const
    {
        for (const StrovaFeed::MatchInfo &m : m_feed->todayMatches())
            if (m.state == 1 || m.state == 3)
                return m.livesourceid;
        return 0;
    }
    quint16 proxyPort() const { return quint16(QUrl(m_base).port()); }
    // One request written as is; the status nginx answers it with (0: none came).
    int rawStatus(const QByteArray &request)
    {
        FeedRawClient c;
        if (!c.open(proxyPort()))
            return 0;
        c.socket->write(request);
        (void)QTest::qWaitFor([&] { return !c.responses().isEmpty() || c.socket->state() == QAbstractSocket::UnconnectedState; }, 10000);
        const QList<FeedRawResponse> r = c.responses();
        return r.isEmpty() ? 0 : r.first().status;
    }

    QNetworkAccessManager m_nam;
    QTemporaryDir m_tmp;
    std::unique_ptr<StrovaFeed> m_feed;
    std::unique_ptr<FeedNginx> m_nginx;
    QString m_base;

private Q_SLOTS:
    void initTestCase()
    {
        if (!FeedNginx::installed())
            QSKIP("nginx is not installed");
        QVERIFY(m_tmp.isValid());
        StrovaFeed::Options o;
        o.seed = 23;
        o.manualClock = true;
        o.start = QDateTime(QDate(2026, 3, 5), QTime(21, 30), QTimeZone(8 * 3600));
        m_feed = std::make_unique<StrovaFeed>(o);
        QVERIFY(m_feed->listen());
        m_nginx = std::make_unique<FeedNginx>();
        m_base = m_nginx->start(m_nam, m_tmp.path(), QStringLiteral("strova-feed-proxy.conf"),
                                { { "@LISTEN@", "127.0.0.1:@PORT@" },
                                  { "@FEED@", "127.0.0.1:" + QByteArray::number(m_feed->serverPort()) } });
        QVERIFY2(!m_base.isEmpty(), "nginx did not start");
    }
    void cleanupTestCase()
    {
        m_nginx.reset();
        m_feed.reset();
    }

    void answersLikeTheService_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("today") << QByteArray("mb/mblstoday.html?id=1");
        QTest::newRow("server time") << QByteArray("mb/mbsysdate.html");
        QTest::newRow("version file") << QByteArray("js/newlive/mnb.js");
        QTest::newRow("team") << QByteArray("mb/mbteam.html?id=1001");
        QTest::newRow("news") << QByteArray("mbnews/types.html");
        QTest::newRow("unknown") << QByteArray("nothing.html");
        QTest::newRow("dot segments") << QByteArray("mb/x/../mbleague.html?id=1");
        QTest::newRow("double slash") << QByteArray("mb//mbteam.html?id=1001");
    }
    void answersLikeTheService()
    {
        QFETCH(QByteArray, path);
        const FeedHttpReply direct = feedGet(m_nam, m_feed->baseUrl(), path);
        const FeedHttpReply proxied = feedGet(m_nam, m_base, path);
        QVERIFY(proxied.finished);
        QCOMPARE(proxied.status, direct.status);
        QCOMPARE(proxied.type, direct.type);
        QCOMPARE(proxied.body, direct.body);
        QCOMPARE(proxied.headers.value("strova-hold"), direct.headers.value("strova-hold"));
        QCOMPARE(proxied.headers.value("keep-alive"), QByteArray("timeout=30"));
    }

    void heldPollPassesThrough()
    {
        const int v = m_feed->currentVersion();
        FeedRawClient held;
        QVERIFY(held.open(proxyPort()));
        held.socket->write("GET /js/newlive/mnb.js?after=" + QByteArray::number(v) + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QTRY_COMPARE(m_feed->heldPolls(), 1);
        QVERIFY(held.responses().isEmpty());
        QVERIFY(m_feed->injectGoal(matchInPlay(), true));
        QTRY_COMPARE(held.responses().size(), 1);
        QCOMPARE(feedFileId(held.responses().first().body), v + 1);
        QCOMPARE(held.responses().first().headers.value("strova-hold"), QByteArray("25"));
    }

    // Through the proxy every client reaches strova-feed from loopback; the operator pages
    // stay out of reach however the path is written.
    void operatorPagesAreNotServed_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("devices") << QByteArray("operator/devices");
        QTest::newRow("feedback") << QByteArray("operator/feedback");
        QTest::newRow("dot segments") << QByteArray("mb/../operator/devices");
        QTest::newRow("escaped") << QByteArray("%6Fperator/feedback");
        QTest::newRow("double slash") << QByteArray("operator//devices");
        QTest::newRow("dot and double slash") << QByteArray(".//operator/devices");
    }
    void operatorPagesAreNotServed()
    {
        QFETCH(QByteArray, path);
        QCOMPARE(feedGet(m_nam, m_feed->baseUrl(), "operator/devices").status, 200);
        const FeedHttpReply proxied = feedGet(m_nam, m_base, path);
        QVERIFY(proxied.finished);
        QCOMPARE(proxied.status, 404);
        QCOMPARE(proxied.body, QByteArray("not found\n"));
    }

    // strova-feed itself takes a request that a proxy passed on for an outside one.
    void forwardedRequestsAreNotTheOperators_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("X-Forwarded-For") << QByteArray("X-Forwarded-For");
        QTest::newRow("Forwarded") << QByteArray("Forwarded");
    }
    void forwardedRequestsAreNotTheOperators()
    {
        QFETCH(QByteArray, header);
        QNetworkRequest request(QUrl(m_feed->baseUrl() + QStringLiteral("operator/devices")));
        request.setRawHeader(header, "203.0.113.9");
        const FeedHttpReply r = feedWait(m_nam.get(request), 5000);
        QCOMPARE(r.status, 404);
        QCOMPARE(feedGet(m_nam, m_feed->baseUrl(), "operator/devices").status, 200);
    }

    void requestSizeLimits_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const auto get = [](const QByteArray &target, const QByteArray &headers) {
            return "GET /" + target + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n";
        };
        const auto post = [](qsizetype size) {
            QByteArray body = "m.viewfd=1&m.userfd=";
            body += QByteArray(size - body.size(), 'b');
            return "POST /mbbf.html HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        };
        const auto header = [](int n, int size) {
            QByteArray h;
            for (int i = 0; i < n; ++i)
                h += "X-Long" + QByteArray::number(i) + ": " + QByteArray(size, 'h') + "\r\n";
            return h;
        };
        QTest::newRow("request line within 8 KB") << get("mb/mbteam.html?id=1001&x=" + QByteArray(7900, 'q'), {}) << 200;
        QTest::newRow("request line over 8 KB") << get("mb/mbteam.html?id=1001&x=" + QByteArray(8300, 'q'), {}) << 414;
        QTest::newRow("header line over 8 KB") << get("mb/mbsysdate.html", header(1, 8300)) << 400;
        QTest::newRow("headers within 32 KB") << get("mb/mbsysdate.html", header(3, 7900)) << 200;
        QTest::newRow("headers over 32 KB") << get("mb/mbsysdate.html", header(5, 7900)) << 400;
        QTest::newRow("body within 64 KB") << post(64 * 1024) << 200;
        QTest::newRow("body over 64 KB") << post(64 * 1024 + 1) << 413;
    }
    void requestSizeLimits()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QCOMPARE(rawStatus(request), status);
    }

    // A client address has at most 64 requests in progress at once (held polls count);
    // the one beyond is answered 503 at once, and the held ones go on.
    void requestsInProgressPerClient()
    {
        const int v = m_feed->currentVersion();
        std::vector<FeedRawClient> held(64);
        for (FeedRawClient &c : held) {
            QVERIFY(c.open(proxyPort()));
            c.socket->write("GET /js/newlive/mnb.js?after=" + QByteArray::number(v) + " HTTP/1.1\r\nHost: x\r\n\r\n");
        }
        QTRY_COMPARE(m_feed->heldPolls(), 64);
        QCOMPARE(rawStatus("GET /mb/mbsysdate.html HTTP/1.1\r\nHost: x\r\n\r\n"), 503);
        QCOMPARE(m_feed->heldPolls(), 64);

        QVERIFY(m_feed->injectGoal(matchInPlay(), false));
        for (FeedRawClient &c : held) {
            QTRY_COMPARE(c.responses().size(), 1);
            QCOMPARE(feedFileId(c.responses().first().body), v + 1);
        }
        QCOMPARE(rawStatus("GET /mb/mbsysdate.html HTTP/1.1\r\nHost: x\r\n\r\n"), 200);
    }
};

QTEST_GUILESS_MAIN(tst_FeedProxy)
#include "tst_feedproxy.moc"
