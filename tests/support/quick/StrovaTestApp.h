#pragma once
// The whole Strova window (STROVA.qml) of an end-to-end test, on an in-process feed whose
// clock the test moves: a fresh home, Strova's parts, the window past its splash, the
// scores screen and its model. Time is the test's: the feed's clock and the steady clock
// the server time advances on move together (advance), and the refresh timer and the
// screens' second clock run only when the test fires them.
//
//   StrovaTestApp app;
//   StrovaTestApp::Options morning;  morning.serviceTime = QTime(8, 0);
//   QVERIFY(app.start(morning));
//   QTRY_VERIFY(app.model->hasDownLoadData());
//   app.advance(60); app.poll(); app.tickSecond();
//
// Or the window on the program's own timers, its service and its window apart, so that
// a test can build a fresh window for each case on the same service:
//
//   QVERIFY(app.startService(11));
//   QVERIFY(app.openWindow(QStringLiteral("scheduleNavigator")));
//   QCOMPARE(app.depth(), 1);
//   ...
//   QVERIFY(app.startScoresTab(11));   // the same at the scores tab, its data in

#include "StrovaFeed.h"

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class ScoresViewModel;
class StrovaCore;

class StrovaTestApp
{
public:
    struct Options
    {
        quint64 seed = 7;
        QTime serviceTime = QTime(21, 0);
        // --language; empty: none (then English is switched on after the start, as the
        // older tests read English texts, unless a settings file is given).
        QString language;
        // The user's settings file as it is before the start (empty: none).
        QByteArray settingsFile;
        QSize windowSize = QSize(400, 700);
        // A feed of these options instead (a real source on a manual clock); prepare runs
        // on it before Strova starts (the source's first polls).
        std::optional<StrovaFeed::Options> feedOptions;
        std::function<void(StrovaFeed &)> prepare;
    };

    StrovaTestApp();
    ~StrovaTestApp();

    // Each false (with a warning) when a part did not come up.
    // The whole window on the test's clocks.
    bool start(const Options &options);
    // On the program's own timers: a fresh home, the simulated feed of this seed and
    // Strova's parts on it, windowed.
    bool startService(quint64 seed);
    // The window past its splash in English, its tab shell and the navigator of this
    // object name.
    bool openWindow(const QString &navigatorName);
    // The scores screen on top of the navigator, its model and its list.
    bool findScores();
    // All of these at the scores tab, and the scores model's first data in.
    bool startScoresTab(quint64 seed);
    // The window goes; the service stays.
    void closeWindow();
    // The window, Strova's parts and the feed go, in that order.
    void stop();

    // The navigator's screen on top and how many screens it holds.
    QQuickItem *activeScreen() const;
    int depth() const;
    // The tab shell's current tab and whether its tab bar shows.
    int currentTab() const;
    bool tabBarShown() const;

    // The feed's clock and Strova's steady clock, seconds on.
    void advance(qint64 seconds);
    // The steady clock alone (a tick that comes late, a busy loop).
    void advanceSteady(qint64 msecs);
    // One refresh tick (the live-feed poll, the server-time schedule).
    void poll();
    // One tick of the screens' second clock.
    void tickSecond();
    // Stops the feed: from now on the service does not answer.
    void stopFeed();

    // The match rows in the list's view, top first.
    QList<QQuickItem *> rowsInView() const;
    // A child item of root by objectName, visible ones only; null when there is none.
    static QQuickItem *visualChild(QQuickItem *root, const QString &objectName);
    // A mouse click at a point of the item (its centre unless given); a missing item fails
    // the test.
    static void tap(QQuickItem *item, QPointF at = QPointF(-1, -1));

    std::unique_ptr<StrovaFeed> feed;
    std::unique_ptr<StrovaCore> core;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QObject *shell = nullptr;
    QQuickItem *navigator = nullptr;
    QQuickItem *scores = nullptr;
    QQuickItem *list = nullptr;
    ScoresViewModel *model = nullptr;

private:
    // The parts before the window: the home, the feed, the settings file, the core.
    bool startParts(const Options &options);

    qint64 m_steadyMs = 0;
};
