// Strova against the feed deployment for many fans, run locally (scripts/deployment):
// strova-feed exports and publishes each version to nginx's Nchan module, and Strova holds
// its poll at the subscriber location the version file offers. Versions reach it in order,
// a withdrawn or changed offer falls back to the one-second poll, neither a Redis nor an
// nginx restart in the middle of a match day loses a version it then sees, and on the second
// node of a fleet (two nodes, one Redis) it gets what was published to the first.

#include "globe/StrovaServer.h"
#include "StrovaTestDeployment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestFeedDeployment : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<StrovaTestDeployment> m_deployment;
    std::unique_ptr<StrovaServer> m_server;
    QNetworkAccessManager m_nam;
    QTimer m_ticks;
    int m_match = 0;
    QList<int> m_scores; // the home score of m_match in each increment, as handed on

    QByteArray post(const QString &url, const QByteArray &form, int *status = nullptr)
    {
        QNetworkRequest request { QUrl(url) };
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply *reply = m_nam.post(request, form);
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(20000);
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return reply->readAll();
    }
    // Subscribers Nchan counts on the version channel (the publisher location tells).
    int subscribers(int node)
    {
        QNetworkRequest request { QUrl(m_deployment->publisherUrl(node)) };
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = m_nam.get(request);
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("subscribers")).toInt();
    }
    // A home goal for the followed match; the version that carries it.
    int goal()
    {
        int status = 0;
        const QJsonObject reply = QJsonDocument::fromJson(post(m_deployment->feedUrl() + QStringLiteral("operator/goal"),
                                                               "id=" + QByteArray::number(m_match) + "&side=home", &status))
                                      .object();
        return status == 200 ? reply.value(QStringLiteral("version")).toInt() : 0;
    }
    // Strova's client on node 1, polling once a second as the app does.
    void startClient(int node = 1)
    {
        m_server = std::make_unique<StrovaServer>(m_deployment->baseUrl(node));
        m_ticks.setInterval(1000);
        connect(&m_ticks, &QTimer::timeout, m_server.get(), [this] {
            m_server->getServerLivecoreVersion(StrovaServer::IncrementReceiver(this, [this](const QJsonValue &v) {
                for (const QJsonValue &o : v.toArray())
                    if (o.toObject().value(QStringLiteral("livesourceid")).toInt() == m_match)
                        m_scores.append(o.toObject().value(QStringLiteral("hometeamsource")).toInt());
            }));
        });
        m_ticks.start();
        QMetaObject::invokeMethod(&m_ticks, "timeout");
    }
    // The client holds its poll at Nchan's subscriber location.
    void holdingThroughNchan(int node = 1)
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_server->heldPollOut() && m_server->holdPath() == QLatin1String("js/newlive/hold"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(subscribers(node) >= 1, 10000);
    }
    // Goals one after another: each reaches the client, in order.
    void goalsArriveInOrder(int goals, int timeoutMs = 15000)
    {
        for (int i = 0; i < goals; ++i) {
            const int version = goal();
            QVERIFY(version > 0);
            QTRY_VERIFY_WITH_TIMEOUT(m_server->newestVersion_local() >= version, timeoutMs);
        }
        for (qsizetype i = 1; i < m_scores.size(); ++i)
            QCOMPARE(m_scores.at(i), m_scores.at(i - 1) + 1);
    }

    // The deployment with nodes nginx nodes, and a match in play to score in (the feed builds
    // its day at the first request: on a busy machine that may take a while).
    void startDeployment(int nodes)
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_deployment = std::make_unique<StrovaTestDeployment>();
        QVERIFY(m_deployment->start(m_tmp->path(), nodes, { QStringLiteral("--fixed-clock"), QStringLiteral("--seed"), QStringLiteral("7"),
                                                            QStringLiteral("--start"), QStringLiteral("2026-03-05T21:30") }));
        int status = 0;
        QJsonObject first;
        for (int attempt = 0; attempt < 3 && status != 200; ++attempt)
            first = QJsonDocument::fromJson(post(m_deployment->feedUrl() + QStringLiteral("operator/goal"), "side=home", &status)).object();
        QCOMPARE(status, 200);
        m_match = first.value(QStringLiteral("livesourceid")).toInt();
        QVERIFY(m_match > 0);
        m_scores.clear();
    }

private Q_SLOTS:
    void init()
    {
        if (!StrovaTestDeployment::installed())
            QSKIP(StrovaTestDeployment::kMissing);
        startDeployment(1);
    }
    void cleanup()
    {
        m_ticks.stop();
        m_ticks.disconnect();
        m_server.reset();
        m_deployment.reset();
        m_tmp.reset();
    }

    // The version file offers the hold at Nchan's location; Strova holds there with the
    // message id of each reply, and every goal reaches it, in order, without a tick between.
    void holdsThroughNchanInOrder()
    {
        startClient();
        holdingThroughNchan();
        goalsArriveInOrder(5);
        QCOMPARE(m_scores.size(), 5);
        QVERIFY(!m_server->holdMessageTag().isEmpty());
        QVERIFY(!m_server->holdMessageTime().isEmpty());
        QCOMPARE(m_server->noResultCount(), 0);
    }

    // The node is given a configuration whose version file offers no hold, or another
    // location: Strova falls back to the one-second poll (and, for a new location, holds
    // there with no message id of the old one), and goals still arrive.
    void offerWithdrawnOrChanged_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("path");
        QTest::newRow("withdrawn") << QByteArray("add_header Strova-Hold \"25; url=js/newlive/hold\" always;") << QByteArray() << QString();
        QTest::newRow("changed") << QByteArray("js/newlive/hold") << QByteArray("js/newlive/hold2") << QStringLiteral("js/newlive/hold2");
    }
    void offerWithdrawnOrChanged()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, path);
        startClient();
        holdingThroughNchan();
        goalsArriveInOrder(1);
        QFile site(QStringLiteral(STROVA_SOURCE_DIR "/feed/nginx/strova-feed-scale.conf"));
        QVERIFY(site.open(QIODevice::ReadOnly));
        QFile changed(m_deployment->dir() + QStringLiteral("/changed.conf"));
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(site.readAll().replace(from, to));
        changed.close();
        QVERIFY(m_deployment->command("restart nginx 1 " + changed.fileName().toUtf8()));
        if (path.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(m_server->holdSeconds() == 0 && !m_server->heldPollOut(), 15000);
            goalsArriveInOrder(2);
            QCOMPARE(m_server->holdSeconds(), 0);
            QVERIFY(!m_server->heldPollOut());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_server->heldPollOut() && m_server->holdPath() == path, 15000);
            goalsArriveInOrder(2);
            QCOMPARE(m_server->holdPath(), path);
        }
        QCOMPARE(m_scores.size(), 3);
    }

    // Nchan ends a hold that ran out with 408 (here after 2 s): Strova holds there again
    // and goals still reach it in order. (Nchan with Redis can miss a publication for a while
    // after a subscriber timed out; the tick after each run-out reads the version file.)
    void holdRunOutIsHeldAgain()
    {
        startClient();
        holdingThroughNchan();
        goalsArriveInOrder(1);
        QFile site(QStringLiteral(STROVA_SOURCE_DIR "/feed/nginx/strova-feed-scale.conf"));
        QVERIFY(site.open(QIODevice::ReadOnly));
        QFile changed(m_deployment->dir() + QStringLiteral("/short.conf"));
        QVERIFY(changed.open(QIODevice::WriteOnly));
        const QByteArray text = site.readAll();
        QVERIFY(text.contains("nchan_subscriber_timeout 25s;"));
        changed.write(QByteArray(text).replace("nchan_subscriber_timeout 25s;", "nchan_subscriber_timeout 2s;"));
        changed.close();
        QVERIFY(m_deployment->command("restart nginx 1 " + changed.fileName().toUtf8()));
        goalsArriveInOrder(1, 40000);
        holdingThroughNchan();
        // two holds run out meanwhile (Nchan's own timer; nothing of Strova's to fire)
        QTest::qWait(4500);
        QVERIFY(m_server->heldPollOut());
        QCOMPARE(m_server->holdPath(), QStringLiteral("js/newlive/hold"));
        QCOMPARE(m_server->holdSeconds(), 25);
        goalsArriveInOrder(2, 6000);
        QCOMPARE(m_scores.size(), 4);
        QCOMPARE(m_server->noResultCount(), 0);
    }

    // Redis starts again empty in the middle of the day: the versions published meanwhile and
    // after reach Strova all the same, in order (it catches up through the increments).
    void redisRestartLosesNoVersion()
    {
        startClient();
        holdingThroughNchan();
        goalsArriveInOrder(2);
        QVERIFY(m_deployment->command("restart redis"));
        goalsArriveInOrder(3, 40000);
        QCOMPARE(m_scores.size(), 5);
    }

    // A fleet: two nginx nodes share one Redis, and strova-feed publishes to the first only.
    // Strova on the second node holds there and gets every version, in order.
    void secondNodeOfAFleet()
    {
        m_deployment.reset();
        startDeployment(2);
        if (QTest::currentTestFailed())
            return;
        startClient(2);
        holdingThroughNchan(2);
        goalsArriveInOrder(3);
        QCOMPARE(m_scores.size(), 3);
        QCOMPARE(m_server->noResultCount(), 0);
    }

    // nginx goes away under a held poll and comes back: Strova polls the version file, holds
    // again, and the goals reach it in order.
    void nginxRestartUnderAHeldPoll()
    {
        startClient();
        holdingThroughNchan();
        goalsArriveInOrder(1);
        QVERIFY(m_deployment->command("restart nginx 1"));
        goalsArriveInOrder(1, 40000);
        holdingThroughNchan();
        goalsArriveInOrder(2);
        QCOMPARE(m_scores.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestFeedDeployment)
#include "tst_feeddeployment.moc"
