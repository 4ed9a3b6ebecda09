// Held polls against strova-feed, which offers them: Strova keeps one held poll out at a
// time, the ticks send nothing more while it waits, and goals published one after another
// reach the receiver in order without waiting for a tick. Against the same feed with the
// offer off, or switched off on the way, Strova polls once a tick as it does any service.

#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "StrovaFeed.h"
#include "StrovaTestFeed.h"
#include "StrovaTestNetwork.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestHeldPoll : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StrovaFeed> m_feed;
    std::unique_ptr<StrovaCore> m_core;

    void tick()
    {
        StrovaModel *model = m_core->model();
        QVERIFY(model->timer() && model->timer()->isActive());
        QCOMPARE(model->timer()->interval(), 1000);
        QVERIFY(QMetaObject::invokeMethod(model->timer(), "timeout"));
    }
    // The running one-second timer is stopped, so only the test's ticks poll.
    void stopTheClock()
    {
        StrovaModel *model = m_core->model();
        QVERIFY(model->timer() && model->timer()->isActive());
        QCOMPARE(model->timer()->interval(), 1000);
        model->timer()->stop();
    }
    void tickStopped() { QVERIFY(QMetaObject::invokeMethod(m_core->model()->timer(), "timeout")); }
    // Requests of Strova's held-poll channel under way to the feed.
    int heldRequests() const
    {
        int n = 0;
        for (const QNetworkReply *reply :
             StrovaHTTPServer::network(StrovaHTTPServer::Channel::Held)->findChildren<QNetworkReply *>())
            if (reply->isRunning() && reply->url().toString().startsWith(m_feed->baseUrl()))
                ++n;
        return n;
    }
    // A match in play that has scored (a goal now), and its home score.
    void goalInPlay(int *match, int *score)
    {
        *match = m_feed->injectGoalInPlay(true);
        QVERIFY(*match != 0);
        *score = -1;
        for (const StrovaFeed::MatchInfo &m : m_feed->todayMatches())
            if (m.livesourceid == *match)
                *score = m.homeScore;
        QVERIFY(*score >= 1);
    }
    // The home score of the match in each increment handed on, in the order handed on.
    void collectScores(int match, QList<int> *scores)
    {
        m_core->model()->setRefreshLiveScore(StrovaServer::IncrementReceiver(this, [match, scores](const QJsonValue &v) {
            for (const QJsonValue &o : v.toArray())
                if (o.toObject().value("livesourceid").toInt() == match)
                    scores->append(o.toObject().value("hometeamsource").toInt());
        }));
    }

private Q_SLOTS:
    void init()
    {
        StrovaTestFeed::wipeStrovaHome();
        m_feed = StrovaTestFeed::start(11);
        QVERIFY(m_feed);
        m_core = StrovaTestFeed::core(m_feed->baseUrl());
        m_core->model()->requestData();
    }
    void cleanup()
    {
        m_core.reset();
        m_feed.reset();
    }

    void goalsArriveInOrderThroughOneHeldPoll()
    {
        StrovaServer *client = m_core->server();
        int match = 0;
        int score = 0;
        goalInPlay(&match, &score);
        QList<int> scores;
        collectScores(match, &scores);

        tick();
        QTRY_COMPARE(client->newestVersion_local(), m_feed->currentVersion());
        QCOMPARE(client->holdSeconds(), 25);
        QTRY_COMPARE(m_feed->heldPolls(), 1);
        QVERIFY(client->heldPollOut());
        // More ticks while it waits add no poll.
        for (int i = 0; i < 5; ++i)
            tick();
        STROVA_TRY_IDLE(m_feed->baseUrl());
        QCOMPARE(m_feed->heldPolls(), 1);
        QCOMPARE(client->noResultCount(), 0);

        const int before = m_feed->currentVersion();
        for (int goal = 1; goal <= 3; ++goal)
            QVERIFY(m_feed->injectGoal(match, true));
        QCOMPARE(m_feed->currentVersion(), before + 3);
        // No tick: the held poll answers, the increments follow one after another, and the
        // next held poll waits for the next goal.
        QTRY_COMPARE(scores, (QList<int>{score + 1, score + 2, score + 3}));
        QTRY_COMPARE(client->newestVersion_local(), before + 3);
        QTRY_COMPARE(m_feed->heldPolls(), 1);
        QVERIFY(!client->updateLock());
        QCOMPARE(client->noResultCount(), 0);
    }

    // Without the offer (from the start, or withdrawn while a held poll waits: the feed
    // answers it at once, without the header) nothing is held: a goal waits for the next
    // tick, whose plain poll fetches its increments in order, and each tick polls once.
    void withoutTheOfferGoalsWaitForTheTick_data()
    {
        QTest::addColumn<bool>("offeredFirst");
        QTest::newRow("not offered") << false;
        QTest::newRow("offer withdrawn") << true;
    }
    void withoutTheOfferGoalsWaitForTheTick()
    {
        QFETCH(bool, offeredFirst);
        StrovaServer *client = m_core->server();
        m_feed->setHoldOffered(offeredFirst);
        int match = 0;
        int score = 0;
        goalInPlay(&match, &score);
        QList<int> scores;
        collectScores(match, &scores);
        stopTheClock();

        tickStopped();
        QTRY_COMPARE(client->newestVersion_local(), m_feed->currentVersion());
        if (offeredFirst) {
            QCOMPARE(client->holdSeconds(), 25);
            QTRY_COMPARE(m_feed->heldPolls(), 1);
            m_feed->setHoldOffered(false);
            QTRY_VERIFY(!client->heldPollOut());
        }
        QCOMPARE(client->holdSeconds(), 0);
        STROVA_TRY_IDLE(m_feed->baseUrl());
        QCOMPARE(heldRequests(), 0);
        QCOMPARE(m_feed->heldPolls(), 0);

        const int before = m_feed->currentVersion();
        QVERIFY(m_feed->injectGoal(match, true));
        QVERIFY(m_feed->injectGoal(match, true));
        // No tick, no poll: nothing is under way that could bring them.
        QVERIFY(StrovaTestNetwork::idle(m_feed->baseUrl()));
        QCOMPARE(heldRequests(), 0);
        QVERIFY(scores.isEmpty());
        tickStopped();
        QTRY_COMPARE(scores, (QList<int>{score + 1, score + 2}));
        QTRY_COMPARE(client->newestVersion_local(), before + 2);
        QTRY_VERIFY(!client->updateLock());
        STROVA_TRY_IDLE(m_feed->baseUrl());
        for (int i = 0; i < 3; ++i) {
            tickStopped();
            QCOMPARE(StrovaTestNetwork::open(m_feed->baseUrl()).filter(QStringLiteral("mnb.js")),
                     QStringList{m_feed->baseUrl() + QStringLiteral("js/newlive/mnb.js")});
            QCOMPARE(heldRequests(), 0);
            STROVA_TRY_IDLE(m_feed->baseUrl());
        }
        QCOMPARE(m_feed->heldPolls(), 0);
        QVERIFY(!client->heldPollOut());
        QCOMPARE(client->noResultCount(), 0);
    }
};

QTEST_MAIN(TestHeldPoll)
#include "tst_heldpoll.moc"
