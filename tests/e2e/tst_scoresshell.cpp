// End to end in the whole application window (STROVA.qml) on an in-process strova-feed:
// the scores tab opens a match's details over itself (tab bar hidden, back again with
// the tab bar and the same kept scores screen), and the filter pop-up leads to the league
// chooser, whose select all + invert + OK empties the list with its notice.

#include "model/ScoresViewModel.h"
#include "vo/Livesource.h"
#include "StrovaTestApp.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {

// The chooser's buttons have their places (a tap before that would land elsewhere).
void waitLaidOut(QQuickItem *chooser)
{
    QTRY_VERIFY(StrovaTestApp::visualChild(chooser, QStringLiteral("okBtn")));
    QQuickItem *first = StrovaTestApp::visualChild(chooser, QStringLiteral("selectAllBtn"));
    QQuickItem *last = StrovaTestApp::visualChild(chooser, QStringLiteral("okBtn"));
    QTRY_VERIFY(last->x() > first->x() + first->width());
    QVERIFY(QQuickTest::qWaitForPolish(chooser));
}

} // namespace

class TstScoresShell : public QObject
{
    Q_OBJECT

    StrovaTestApp m_app;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_app.startScoresTab(11));
        QVERIFY(m_app.model->showLiveScores()->count() > 0);
    }

    void cleanupTestCase()
    {
        m_app.stop();
    }

    // Details over the scores screen: no tab bar while they show, back by the back
    // button or the Back key, and the same scores screen as before.
    void detailsHideTabBarUntilLeft_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }

    void detailsHideTabBarUntilLeft()
    {
        QFETCH(bool, byBackKey);
        QVERIFY(m_app.tabBarShown());
        QCOMPARE(m_app.depth(), 1);
        auto *list = m_app.scores->property("scoreList").value<QQuickItem *>();
        QVERIFY(list);
        // The row in the middle of the view (the list opens at the first match in play;
        // rows made ahead lie outside it, and a goal of the live feed may open the goal
        // panel over the top of the list meanwhile).
        QQuickItem *row = nullptr;
        auto *content = list->property("contentItem").value<QQuickItem *>();
        const double middle = list->property("contentY").toDouble() + list->height() / 2;
        for (QQuickItem *item : content->childItems())
            if (item->isVisible() && item->property("liveScore").value<QObject *>() && item->y() <= middle
                && item->y() + item->height() > middle) {
                row = item;
                break;
            }
        QVERIFY(row);
        auto *record = row->property("liveScore").value<QObject *>();

        StrovaTestApp::tap(row, QPointF(12, row->height() - 8));
        QTRY_COMPARE(m_app.depth(), 2);
        QCOMPARE(m_app.activeScreen()->objectName(), QStringLiteral("ScheduleDetailsView"));
        QCOMPARE(m_app.activeScreen()->property("viewData").value<QObject *>(), record);
        QTRY_VERIFY(!m_app.tabBarShown());
        QVERIFY(!m_app.scores->isVisible());

        if (byBackKey) {
            QTest::keyClick(m_app.window, Qt::Key_Escape);
        } else {
            QQuickItem *back = StrovaTestApp::visualChild(m_app.navigator, QStringLiteral("backBtn"));
            QVERIFY(back);
            StrovaTestApp::tap(back);
        }
        QTRY_COMPARE(m_app.depth(), 1);
        QTRY_VERIFY(m_app.tabBarShown());
        QCOMPARE(m_app.navigator->property("buttonLook").toString(), QStringLiteral("normal"));
        QCOMPARE(m_app.activeScreen(), m_app.scores);
        QVERIFY(m_app.scores->isVisible());
        QVERIFY(m_app.model->showLiveScores()->count() > 0);
    }

    // Filter button -> pop-up -> league chooser on the same tab; select all, invert and
    // OK leave no league, so the list empties and says so; choosing all again brings the
    // matches back.
    void leagueChooserThroughFilterPopUp()
    {
        // Leagues the store had to ask the service for join the day's leagues at the next
        // download; after it every shown match's league can be chosen.
        m_app.model->refushData();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.model->hasDownLoadData(), 10000);
        for (const LivesourcePtr &r : m_app.model->shownRecords())
            QVERIFY(m_app.model->oneday_leagues()->contains(r->heldLeague().data()));

        const int shownBefore = m_app.model->showLiveScores()->count();
        QVERIFY(shownBefore > 0);

        QQuickItem *filterButton = StrovaTestApp::visualChild(m_app.navigator, QStringLiteral("gameChoiseBtn"));
        QVERIFY(filterButton);
        StrovaTestApp::tap(filterButton);
        QObject *popUp = nullptr;
        QTRY_VERIFY((popUp = m_app.scores->property("filterPopUp").value<QObject *>()) != nullptr);
        QTRY_VERIFY(popUp->property("opened").toBool());
        auto *popUpContent = popUp->property("contentItem").value<QQuickItem *>();
        StrovaTestApp::tap(StrovaTestApp::visualChild(popUpContent, QStringLiteral("LeagueChoocebtn")));

        QTRY_COMPARE(m_app.depth(), 2);
        QQuickItem *chooser = m_app.activeScreen();
        QCOMPARE(chooser->property("isSourceView").toBool(), true);
        QTRY_VERIFY(!popUp->property("visible").toBool());
        QCOMPARE(m_app.model->showLiveScores()->count(), shownBefore);

        auto *leagues = chooser->property("allLeagues").value<QObject *>();
        QVERIFY(leagues);
        QCOMPARE(leagues->property("count").toInt(), m_app.model->oneday_leagues()->count());

        waitLaidOut(chooser);
        StrovaTestApp::tap(StrovaTestApp::visualChild(chooser, QStringLiteral("selectAllBtn")));
        StrovaTestApp::tap(StrovaTestApp::visualChild(chooser, QStringLiteral("invertBtn")));
        // No league left: OK does nothing, and the chooser says why beside it.
        QQuickItem *ok = StrovaTestApp::visualChild(chooser, QStringLiteral("okBtn"));
        QVERIFY(ok);
        QTRY_VERIFY(!ok->isEnabled());
        QQuickItem *hint = StrovaTestApp::visualChild(chooser, QStringLiteral("needOneLeague"));
        QVERIFY(hint);
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Choose at least one league"));
        StrovaTestApp::tap(ok);
        QCOMPARE(m_app.depth(), 2);
        QCOMPARE(m_app.model->showLiveScores()->count(), shownBefore);

        StrovaTestApp::tap(StrovaTestApp::visualChild(chooser, QStringLiteral("selectAllBtn")));
        QTRY_VERIFY(ok->isEnabled());
        QVERIFY(!StrovaTestApp::visualChild(chooser, QStringLiteral("needOneLeague")));
        StrovaTestApp::tap(ok);
        QTRY_COMPARE(m_app.depth(), 1);
        QCOMPARE(m_app.model->showLiveScores()->count(), shownBefore);
        QVERIFY(!m_app.model->noFilterResult());
    }

    // Another tab and back: the scores screen is the same object with its list; leaving
    // it renews the ticker's budget, while its lines and panel carry on.
    void scoresScreenIsKeptAcrossTabs()
    {
        const LivesourcePtr match = m_app.model->shownRecords().first();
        m_app.model->newGoal(GoalTickerLinePtr::create(match, true, false, 1, 0, 10));
        QVERIFY(m_app.model->rollupTimer()->isActive());
        QMetaObject::invokeMethod(m_app.model->rollupTimer(), "timeout", Qt::DirectConnection);
        QCOMPARE(m_app.model->repeatCount(), 1);

        QMetaObject::invokeMethod(m_app.shell, "selectTab", Q_ARG(QVariant, 1));
        QTRY_VERIFY(!m_app.scores->isVisible());
        QCOMPARE(m_app.model->repeatCount(), 0);
        QCOMPARE(m_app.model->goalLines()->count(), 1);
        QVERIFY(m_app.model->goalPanelOpen());
        QMetaObject::invokeMethod(m_app.shell, "selectTab", Q_ARG(QVariant, 0));
        QTRY_COMPARE(m_app.activeScreen(), m_app.scores);
        QVERIFY(m_app.scores->isVisible());
        QVERIFY(m_app.model->showLiveScores()->count() > 0);
        m_app.model->hideGoalPannel();
        QCOMPARE(m_app.model->goalLines()->count(), 0);
    }
};

QTEST_MAIN(TstScoresShell)
#include "tst_scoresshell.moc"
