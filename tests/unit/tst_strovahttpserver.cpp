// One request to the service: form-encoded fields, result or fault once, self-deletion.

#include "globe/StrovaHTTPServer.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestServer.h"

#include <QPointer>
#include <QtTest>
#include <memory>

// Sends single requests through StrovaHTTPServer to a local StrovaTestServer and checks what
// arrives there and which callback runs. init() starts a new server before a test function or data
// row and cleanup() stops it, so scripted answers and recorded requests do not carry over. A test
// scripts its answer first, sends, then lets a QTRY macro run the event loop until the outcome
// shows. The request objects are created with new and not deleted here, because they delete
// themselves after their outcome; a QPointer shows when.
class TestStrovaHTTPServer : public QObject
{
    Q_OBJECT

private:
    // Null between tests, and inside unreachableServiceIsAFault() once the server is stopped;
    // url() dereferences it and must not be called then.
    StrovaTestServer *m_server = nullptr;

    QString url(const QString &path) const { return m_server->baseUrl() + path; }

private Q_SLOTS:
    void init()
    {
        m_server = new StrovaTestServer(this);
        QVERIFY(m_server->port() != 0);
    }
    void cleanup()
    {
        // Deleting null does nothing, so a test that has already stopped the server passes through
        // here as well.
        delete m_server;
        m_server = nullptr;
    }

    void fieldsArriveIntact()
    {
        m_server->reply("mbbf.html", "ok");
        // Values that break a query unless they are escaped: "&" and "=" would split fields, "+"
        // can be read as a space, "#" would end the query and "%" starts an escape. A key with
        // blanks, non-ASCII text and a number, compared as "42", go along.
        const QVariantMap fields{
            {"m.userfd", QStringLiteral("goals & cards = fun + more?  yes/no #1 100%")},
            {"m.useremail", QStringLiteral("fan@example.org")},
            {"m.petname", QStringLiteral("球迷 Zoë")},
            {"name with space", 42},
        };
        int ok = 0;
        auto *http = new StrovaHTTPServer(url("mbbf.html"), [&ok](const QString &) { ++ok; });
        http->send(fields);
        QTRY_COMPARE(ok, 1);
        QCOMPARE(m_server->requests().size(), 1);
        const StrovaTestServer::Request r = m_server->requests().first();
        QCOMPARE(r.path, QStringLiteral("mbbf.html"));
        QCOMPARE(r.query.queryItems().size(), fields.size());
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            QCOMPARE(r.query.queryItemValue(it.key(), QUrl::FullyDecoded), it.value().toString());
        // Nothing raw on the wire: one "=" per field, three "&" between four fields.
        QCOMPARE(r.rawQuery.count(QLatin1Char('&')), 3);
        QCOMPARE(r.rawQuery.count(QLatin1Char('=')), 4);
        QVERIFY(!r.rawQuery.contains(QLatin1Char(' ')));
    }

    void fieldsAfterAnExistingQuery()
    {
        m_server->reply("mb/mbteam.html", "x");
        int ok = 0;
        (new StrovaHTTPServer(url("mb/mbteam.html?id=7"), [&ok](const QString &) { ++ok; }))
                ->send({{"m.cpu", "x86_64"}});
        QTRY_COMPARE(ok, 1);
        const StrovaTestServer::Request r = m_server->requests().first();
        // Joined with a second "?" instead of "&", id would read "7?m.cpu=x86_64" and there would
        // be no m.cpu item.
        QCOMPARE(r.query.queryItemValue("id"), QStringLiteral("7"));
        QCOMPARE(r.query.queryItemValue("m.cpu"), QStringLiteral("x86_64"));
    }

    void outcomeReachesExactlyOneCallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("200 with text") << 200 << QByteArray("1_2,3_中文") << true;
        // An empty body with status 200 is still a result: the text callback runs once, with an
        // empty string.
        QTest::newRow("200 empty") << 200 << QByteArray() << true;
        QTest::newRow("404") << 404 << QByteArray("gone") << false;
        QTest::newRow("500") << 500 << QByteArray("boom") << false;
    }
    void outcomeReachesExactlyOneCallback()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, succeeds);
        m_server->reply("a.html", body, status);
        QStringList texts;
        int faults = 0;
        QPointer<StrovaHTTPServer> http = new StrovaHTTPServer(
                url("a.html"), [&texts](const QString &t) { texts.append(t); }, [&faults] { ++faults; });
        http->send();
        // The request object goes away by itself, after its one callback: none can follow.
        QTRY_VERIFY(http.isNull());
        QCOMPARE(texts.size(), succeeds ? 1 : 0);
        QCOMPARE(faults, succeeds ? 0 : 1);
        if (succeeds)
            QCOMPARE(texts.first(), QString::fromUtf8(body));
    }

    void unreachableServiceIsAFault()
    {
        // Taken before the server goes, since url() needs it; afterwards nothing listens at this
        // address.
        const QString dead = m_server->baseUrl();
        delete m_server;
        m_server = nullptr;
        int ok = 0, faults = 0;
        (new StrovaHTTPServer(dead + "x.html", [&ok](const QString &) { ++ok; }, [&faults] { ++faults; }))->send();
        QTRY_COMPARE(faults, 1);
        QCOMPARE(ok, 0);
    }

    void noAnswerCallsNothing()
    {
        m_server->hold("slow.html");
        int ok = 0, faults = 0;
        QPointer<StrovaHTTPServer> http =
                new StrovaHTTPServer(url("slow.html"), [&ok](const QString &) { ++ok; }, [&faults] { ++faults; });
        http->send();
        // Without this wait the zero counts below would also hold for a request that had not yet
        // gone out.
        QTRY_COMPARE(m_server->heldCount("slow.html"), 1);
        // Held by the service, the request stays open and calls nothing.
        QCOMPARE(StrovaTestNetwork::openRequests(m_server->baseUrl()), 1);
        QCOMPARE(ok + faults, 0);
        QVERIFY(!http.isNull());
        m_server->reply("slow.html", "late");
        m_server->release("slow.html");
        QTRY_COMPARE(ok, 1);
        QCOMPARE(faults, 0);
    }

    void replyForAGoneReceiverIsDropped()
    {
        m_server->reply("a.html", "text");
        int ok = 0;
        auto receiver = std::make_unique<QObject>();
        QPointer<StrovaHTTPServer> http = new StrovaHTTPServer(
                url("a.html"), StrovaCallback<const QString &>(receiver.get(), [&ok](const QString &) { ++ok; }));
        http->send();
        // The event loop has not run since send(), so the receiver is gone before an answer can be
        // delivered. The lambda touches only ok, so a wrong call would be counted rather than
        // crash.
        receiver.reset();
        QTRY_VERIFY(http.isNull());
        QCOMPARE(ok, 0);
    }
};

QTEST_GUILESS_MAIN(TestStrovaHTTPServer)
#include "tst_strovahttpserver.moc"
