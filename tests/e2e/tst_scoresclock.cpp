// End to end in the whole window on an in-process feed whose clock the test moves: the
// running minute moves every minute, on the screens' one second clock, from the server
// time the service last told. A second half reads 45 when it starts and 46 a minute
// later, in UTC+8 and in New York; over an hour of one-second polls, with ticks that
// come late and a loop that stalls now and then, the server time at each tick stays with
// the service's clock (the figures are printed).

#include "StrovaFeed.h"
#include "StrovaTestApp.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "model/ScoresViewModel.h"
#include "vo/Livesource.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>
#include <ctime>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {

// Runs the event loop until done() or two seconds have passed, without sleeping between.
bool settle(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

class ZoneGuard
{
public:
    explicit ZoneGuard(const QByteArray &zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

class TstScoresClock : public QObject
{
    Q_OBJECT

    // Polls until the client has everything the feed published, and the server time
    // when this tick asked for it (a reply handled after the clock moved on would be late).
    static bool pollCaughtUp(StrovaTestApp &app)
    {
        StrovaServer *server = app.core->server();
        StrovaModel *model = app.core->model();
        QSignalSpy told(model, &StrovaModel::serverTimeTold);
        app.poll();
        const bool askedTime = model->serverTimeCount() == 0;
        return settle([&] {
            return server->noResultCount() == 0 && !server->updateLock()
                    && server->newestVersion_local() == app.feed->currentVersion()
                    && (!askedTime || told.count() > 0);
        });
    }

private Q_SLOTS:
    void secondHalfMinute_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC+8") << QByteArray("Asia/Shanghai");
        QTest::newRow("New York") << QByteArray("America/New_York");
    }

    // A featured match at half-time; the feed plays on in steps of ten seconds until the
    // second half starts (the increment tells when). Its row reads "2nd half 45"; a minute
    // of the second clock later, "2nd half 46".
    void secondHalfMinute()
    {
        QFETCH(QByteArray, zone);
        const ZoneGuard pinned(zone);
        StrovaTestApp app;
        QVERIFY(app.start({}));
        QTRY_VERIFY_WITH_TIMEOUT(app.model->hasDownLoadData(), 10000);
        StrovaModel *model = app.core->model();
        QTRY_COMPARE(qint64(model->serverTime()), app.feed->serviceTimeMsecs());
        QVERIFY(pollCaughtUp(app));

        LivesourcePtr match;
        for (int step = 0; step < 200 && !match; ++step) {
            for (const LivesourcePtr &r : app.model->shownRecords())
                if (r->state() == 2) {
                    match = r;
                    break;
                }
            if (!match) {
                app.advance(30);
                QVERIFY(pollCaughtUp(app));
            }
        }
        QVERIFY2(match, "no featured match reached half-time");
        while (match->state() == 2) {
            app.advance(10);
            QVERIFY(pollCaughtUp(app));
            app.tickSecond();
        }
        QCOMPARE(match->state(), 3);
        QVERIFY(match->halfstarttime().isValid());

        const int index = app.model->showLiveScores()->indexOf(match.data());
        QMetaObject::invokeMethod(app.list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        QQuickItem *row = nullptr;
        QTRY_VERIFY(!app.rowsInView().isEmpty()
                    && (row = app.rowsInView().first())->property("liveScore").value<QObject *>() == match.data());
        auto *label = row->findChild<QQuickItem *>(QStringLiteral("timeLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("2nd half 45"));

        // No server-time reply comes in between: the minute moves on the second clock.
        for (int second = 0; second < 60; ++second) {
            app.advance(1);
            app.tickSecond();
        }
        QCOMPARE(qint64(model->serverTime()), app.feed->serviceTimeMsecs());
        QCOMPARE(label->property("text").toString(), QStringLiteral("2nd half 46"));
    }

    // An hour of one-second polls with the second clock ticking half a second after each
    // poll, each tick up to 40 ms late and a 1.8 s stall of the loop every ten minutes.
    void serverTimeOverAnHour()
    {
        StrovaTestApp app;
        QVERIFY(app.start({}));
        QTRY_VERIFY_WITH_TIMEOUT(app.model->hasDownLoadData(), 10000);
        StrovaModel *model = app.core->model();
        QTRY_COMPARE(qint64(model->serverTime()), app.feed->serviceTimeMsecs());
        QVERIFY(pollCaughtUp(app));

        QRandomGenerator random(20260305);
        const qint64 startService = app.feed->serviceTimeMsecs();
        qint64 steady = 0;     // ms since the start, as the app's steady clock reads it
        qint64 worstAtTick = 0;
        qint64 worstBetweenTicks = 0;
        qint64 worstBetweenTicksAtStalls = 0;
        qint64 worstWithoutAdvancing = 0;
        double lastFetched = model->serverTime();
        int fetches = 0;
        for (int second = 1; second <= 3600; ++second) {
            // The service's clock moves on, and a poll goes out at that moment.
            app.feed->advance(1);
            const qint64 delay = second * 1000 - steady;
            app.advanceSteady(delay);
            steady += delay;
            QSignalSpy told(model, &StrovaModel::serverTimeTold);
            app.poll();
            if (model->serverTimeCount() == 0) {
                QVERIFY(settle([&] { return told.count() > 0; }));
                lastFetched = model->serverTime();
                ++fetches;
            }
            QVERIFY(settle([&] { return app.core->server()->noResultCount() == 0; }));

            // The second clock half a second later, a little late, or very late at a stall.
            const bool stall = second % 600 == 0;
            const qint64 late = stall ? 1800 : qint64(random.bounded(41));
            if (stall)
                continue; // this tick never comes: the loop was busy
            const qint64 tickAt = second * 1000 + 500 + late;
            app.advanceSteady(tickAt - steady);
            steady = tickAt;
            const double service = double(startService + steady);
            // What rows showed until this tick.
            const qint64 behind = qint64(std::llround(service - model->serverTime()));
            if (second % 600 == 1)
                worstBetweenTicksAtStalls = qMax(worstBetweenTicksAtStalls, behind);
            else
                worstBetweenTicks = qMax(worstBetweenTicks, behind);
            app.tickSecond();
            worstAtTick = qMax(worstAtTick, qint64(std::llround(std::abs(model->serverTime() - service))));
            worstWithoutAdvancing = qMax(worstWithoutAdvancing, qint64(std::llround(service - lastFetched)));
        }
        qInfo("server time over 3600 one-second polls (%d server-time replies): at each tick within %lld ms of "
              "the service clock; shown until the next tick at most %lld ms behind (%lld ms after a stall); "
              "held only from reply to reply it would fall %lld ms behind",
              fetches, worstAtTick, worstBetweenTicks, worstBetweenTicksAtStalls, worstWithoutAdvancing);
        QVERIFY(fetches >= 59);
        QVERIFY(worstAtTick < 1000);
        QVERIFY(worstBetweenTicks < 1100);
    }
};

QTEST_MAIN(TstScoresClock)
#include "tst_scoresclock.moc"
