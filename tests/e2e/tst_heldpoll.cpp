// Held polls against strova-feed, which offers them: Strova keeps one held poll out at a
// time, the ticks send nothing more while it waits, and goals published one after another
// reach the receiver in order without waiting for a tick.

#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "StrovaFeed.h"
#include "StrovaTestFeed.h"
#include "StrovaTestNetwork.h"

#include <QJsonArray>
#include <QJsonObject>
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
        const int match = m_feed->injectGoalInPlay(true);
        QVERIFY(match != 0);
        int score = -1;
        for (const StrovaFeed::MatchInfo &m : m_feed->todayMatches())
            if (m.livesourceid == match)
                score = m.homeScore;
        QVERIFY(score >= 1);
        // The home score of the match in each increment handed on, in the order handed on.
        QList<int> scores;
        m_core->model()->setRefreshLiveScore(StrovaServer::IncrementReceiver(this, [&](const QJsonValue &v) {
            for (const QJsonValue &o : v.toArray())
                if (o.toObject().value("livesourceid").toInt() == match)
                    scores.append(o.toObject().value("hometeamsource").toInt());
        }));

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
};

QTEST_MAIN(TestHeldPoll)
#include "tst_heldpoll.moc"
