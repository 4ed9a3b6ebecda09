// End to end in the whole application window (STROVA.qml) on an in-process strova-feed:
// a tap on a match in play in the scores list opens its page, which shows the match's
// events (as many goals as its score), both starting elevens and twelve statistics a side
// with the pie; a goal the feed publishes while the page is open shows in its header at
// the next refresh; back leads to the scores list with its tab bar.

#include "StrovaFeed.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "model/ScheduleDetailsModel.h"
#include "model/ScoresViewModel.h"
#include "platform/StrovaObjectList.h"
#include "vo/GameEvent.h"
#include "vo/Livesource.h"
#include "StrovaTestApp.h"

#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {

// The visible item with this object name below root, or null.
// Every visible item with this object name below root.
void visualChildren(QQuickItem *root, const QString &objectName, QList<QQuickItem *> &out)
{
    if (!root || !root->isVisible())
        return;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            out.append(child);
        visualChildren(child, objectName, out);
    }
}

int goalsIn(const StrovaObjectList *events)
{
    int goals = 0;
    for (const GameEventPtr &e : events->itemsAs<GameEvent>())
        if (e->eventstype() <= GameEvent::PENALTY)
            ++goals;
    return goals;
}

bool inPlay(int state)
{
    return state == 1 || state == 3;
}

} // namespace

class TstDetailsScreen : public QObject
{
    Q_OBJECT

    StrovaTestApp m_app;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_app.startScoresTab(11));
        StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::EN_US);
    }

    void cleanupTestCase()
    {
        m_app.stop();
    }

    void tapOnAMatchInPlayOpensItsPage()
    {
        // A match in play with goals on both sides if there is one, else with any goal.
        LivesourcePtr match;
        for (const LivesourcePtr &r : m_app.model->shownRecords())
            if (inPlay(r->state()) && r->hometeamsource() + r->guestteamsource() > 0
                && (!match || (r->hometeamsource() > 0 && r->guestteamsource() > 0)))
                match = r;
        QVERIFY2(match, "no match in play with a goal at the feed's start time");
        const int index = m_app.model->showLiveScores()->indexOf(match.data());
        auto *list = m_app.scores->property("scoreList").value<QQuickItem *>();
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            auto *content = list->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *item : content->childItems())
                if (item->isVisible() && item->property("liveScore").value<QObject *>() == match.data())
                    row = item;
            return row != nullptr;
        }()), 3000);
        QVERIFY(QQuickTest::qWaitForPolish(list));
        StrovaTestApp::tap(row, QPointF(12, row->height() - 8));

        QTRY_COMPARE(m_app.depth(), 2);
        QQuickItem *view = m_app.activeScreen();
        QCOMPARE(view->objectName(), QStringLiteral("ScheduleDetailsView"));
        QVERIFY(!m_app.tabBarShown());
        auto *details = view->property("sdMdel").value<ScheduleDetailsModel *>();
        QVERIFY(details);
        QTRY_COMPARE(details->selectedScheduled(), match.data());

        // The header: teams and score of the match (its teams' names may still be on their
        // way from the names service on a slow machine).
        QTRY_VERIFY(match->homeTeam() && match->guestTeam());
        QTRY_COMPARE(StrovaTestApp::visualChild(view, QStringLiteral("homeName"))->property("text").toString(),
                     match->homeTeam()->getTeamname());
        QCOMPARE(StrovaTestApp::visualChild(view, QStringLiteral("guestName"))->property("text").toString(),
                 match->guestTeam()->getTeamname());
        const QString score = QStringLiteral("%1 : %2").arg(match->hometeamsource()).arg(match->guestteamsource());
        QCOMPARE(StrovaTestApp::visualChild(view, QStringLiteral("score"))->property("text").toString(), score);

        // Events: each side's goals agree with the score, one row each.
        auto *homeList = view->property("homeEventList").value<QQuickItem *>();
        auto *guestList = view->property("guestEventList").value<QQuickItem *>();
        QVERIFY(homeList && guestList);
        QTRY_VERIFY_WITH_TIMEOUT(details->homeTeamGameEvents()->count() + details->guestTeamGameEvents()->count() > 0,
                                 5000);
        QCOMPARE(goalsIn(details->homeTeamGameEvents()), match->hometeamsource());
        QCOMPARE(goalsIn(details->guestTeamGameEvents()), match->guestteamsource());
        QTRY_COMPARE(homeList->property("count").toInt(), details->homeTeamGameEvents()->count());
        QCOMPARE(guestList->property("count").toInt(), details->guestTeamGameEvents()->count());
        QList<QQuickItem *> icons;
        visualChildren(view, QStringLiteral("eventIcon"), icons);
        QVERIFY(icons.size() >= match->hometeamsource() + match->guestteamsource());
        QVERIFY(!StrovaTestApp::visualChild(view, QStringLiteral("eventsNotice")));

        // Statistics, the first panel: twelve rows a side and the pie of the shares.
        QObject *area = view->property("gameEventNavigator").value<QObject *>();
        QVERIFY(area);
        QTRY_VERIFY_WITH_TIMEOUT(details->pieDrawable(), 5000);
        auto *chart = area->property("dataChart").value<QQuickItem *>();
        QVERIFY(chart && chart->isVisible());
        QList<QQuickItem *> homeBars, guestBars;
        visualChildren(chart, QStringLiteral("homeBarRow"), homeBars);
        visualChildren(chart, QStringLiteral("guestBarRow"), guestBars);
        QCOMPARE(homeBars.size(), 12);
        QCOMPARE(guestBars.size(), 12);
        QCOMPARE(homeBars.at(2)->property("value").toInt(), match->hometeamsource());
        QCOMPARE(guestBars.at(2)->property("value").toInt(), match->guestteamsource());
        QVERIFY(StrovaTestApp::visualChild(chart, QStringLiteral("pie")));
        const QString homeShare = StrovaTestApp::visualChild(chart, QStringLiteral("homeShareLabel"))->property("text").toString();
        const QString guestShare = StrovaTestApp::visualChild(chart, QStringLiteral("guestShareLabel"))->property("text").toString();
        QVERIFY2(homeShare.endsWith(QLatin1Char('%')) && guestShare.endsWith(QLatin1Char('%')),
                 qPrintable(homeShare + QLatin1Char(' ') + guestShare));
        QVERIFY(qAbs(homeShare.chopped(1).toInt() + guestShare.chopped(1).toInt() - 100) <= 1);

        // Line-ups: a tap on the second entry of the panel switch, then both elevens.
        StrovaTestApp::tap(StrovaTestApp::visualChild(view, QStringLiteral("btnBarEntry1")));
        auto *lineups = area->property("lineupList").value<QQuickItem *>();
        QTRY_VERIFY(lineups && lineups->isVisible());
        QVERIFY(!chart->isVisible());
        const auto rowsOf = [lineups](const char *column) {
            QList<QQuickItem *> rows;
            visualChildren(StrovaTestApp::visualChild(lineups, QLatin1String(column)), QStringLiteral("lineupRow"), rows);
            return rows;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowsOf("homeLineupColumn").size() >= 11, 5000);
        QVERIFY(rowsOf("guestLineupColumn").size() >= 11);
        QCOMPARE(details->homeStarters()->count(), 11);
        QCOMPARE(details->guestStarters()->count(), 11);
        QVERIFY(StrovaTestApp::visualChild(lineups, QStringLiteral("substitutesHeading")));

        // A goal published by the feed while the page is open: the next refresh brings it
        // into the shared record, and the header shows it.
        StrovaModel *shared = StrovaTestShared::model();
        QTimer *refresh = shared->timer();
        QVERIFY(refresh && refresh->isActive());
        QMetaObject::invokeMethod(refresh, "timeout", Qt::DirectConnection);
        QTRY_COMPARE(shared->strovaServer()->newestVersion_local(), m_app.feed->currentVersion());
        const int before = match->hometeamsource();
        QVERIFY(m_app.feed->injectGoal(match->livesourceid(), true));
        QMetaObject::invokeMethod(refresh, "timeout", Qt::DirectConnection);
        QTRY_COMPARE_WITH_TIMEOUT(match->hometeamsource(), before + 1, 5000);
        QCOMPARE(StrovaTestApp::visualChild(view, QStringLiteral("score"))->property("text").toString(),
                 QStringLiteral("%1 : %2").arg(before + 1).arg(match->guestteamsource()));

        // Back: the scores list with its tab bar.
        StrovaTestApp::tap(StrovaTestApp::visualChild(m_app.navigator, QStringLiteral("backBtn")));
        QTRY_COMPARE(m_app.depth(), 1);
        QTRY_VERIFY(m_app.tabBarShown());
        QCOMPARE(m_app.activeScreen(), m_app.scores);
    }
};

QTEST_MAIN(TstDetailsScreen)
#include "tst_detailsscreen.moc"
