// End to end in the whole application window (STROVA.qml) on an in-process strova-feed:
// the schedule tab asks for a day, a past day shows its finished matches with their
// scores as the service has them, the next-day control shows the day after, and a tap on
// a match opens its details over the schedule with that match.

#include "globe/StrovaConstant.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaServer.h"
#include "model/ScheduleViewModel.h"
#include "model/StrovaDateChoiseModel.h"
#include "vo/Livesource.h"
#include "StrovaTestApp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {

// The schedule rows of a day as the service serves them: the 15 fields of each.
QList<QStringList> serviceDay(const QString &baseUrl, const QDate &day)
{
    QNetworkAccessManager net;
    QNetworkReply *reply = net.get(QNetworkRequest(
        QUrl(baseUrl + QStringLiteral("js/db/mbschedule/") + day.toString(Qt::ISODate) + QStringLiteral(".js"))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    const QString text = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    QList<QStringList> rows;
    for (const QString &record : text.split(QLatin1Char('_'))) {
        const QStringList fields = record.split(QLatin1Char(','));
        if (fields.size() != 15)
            break;
        rows.append(fields);
    }
    return rows;
}

// The list's row item for the match at index (built once the list has laid it out).
QQuickItem *rowAt(QQuickItem *list, int index)
{
    const auto items = list->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *item : items)
        if (item->isVisible() && item->property("index").toInt() == index && item->property("liveScore").value<QObject *>())
            return item;
    return nullptr;
}

} // namespace

class TstScheduleShell : public QObject
{
    Q_OBJECT

    StrovaTestApp m_app;

    // The shown rows' schedule ids, states and scores, and the service's for a day.
    static QList<QList<int>> shown(ScheduleViewModel *model)
    {
        QList<QList<int>> out;
        for (const LivesourcePtr &r : model->shownRecords())
            out.append({r->scheduleid(), r->state(), r->hometeamsource(), r->guestteamsource()});
        return out;
    }
    // The matches that kick off on a device's day in zone, in kick-off order: from the
    // service days around it, each row's kick-off (actual, else planned) read in UTC+8.
    QList<QList<int>> served(const QDate &day, const QTimeZone &zone) const
    {
        struct Row
        {
            QDateTime at;
            QList<int> fields;
        };
        QList<Row> rows;
        for (int d = -1; d <= 1; ++d) {
            const QDate serviceDate = day.addDays(d);
            for (const QStringList &f : serviceDay(m_app.core->server()->baseUrl(), serviceDate)) {
                QTime time = QTime::fromString(f.at(3), QStringLiteral("H:mm"));
                if (!time.isValid())
                    time = QTime::fromString(f.at(9), QStringLiteral("H:mm"));
                const QDateTime at(serviceDate, time, QTimeZone(8 * 3600));
                if (at.toTimeZone(zone).date() == day)
                    rows.append({at, {f.at(14).toInt(), f.at(11).toInt(), f.at(7).toInt(), f.at(4).toInt()}});
            }
        }
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.at < b.at; });
        QList<QList<int>> out;
        for (const Row &r : rows)
            out.append(r.fields);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_app.startService(17));
    }
    void init()
    {
        StrovaTestShared::model()->setSelectedDate({});
        QVERIFY(m_app.openWindow(QStringLiteral("scheduleNavigator")));
    }
    void cleanup()
    {
        m_app.closeWindow();
    }
    void cleanupTestCase()
    {
        m_app.stop();
    }

    // A device in UTC+8 and one in New York, on the service's evening of 5 March (the
    // morning of 5 March in New York): the week before and after their own today.
    void pastDayNextDayAndDetails_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("today");
        QTest::newRow("UTC+8") << QByteArray("Asia/Shanghai") << QDate(2026, 3, 5);
        QTest::newRow("New York") << QByteArray("America/New_York") << QDate(2026, 3, 5);
    }
    void pastDayNextDayAndDetails()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, today);

        // The schedule tab, as a tap on its tab button.
        QQuickItem *tabBar = m_app.window->findChild<QQuickItem *>(QStringLiteral("tabBar"));
        QVERIFY(tabBar);
        QQuickItem *scheduleTab = StrovaTestApp::visualChild(tabBar, QStringLiteral("scheduleTab"));
        StrovaTestApp::tap(scheduleTab);
        QTRY_COMPARE(m_app.currentTab(), 1);
        QQuickItem *view = m_app.activeScreen();
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("ScheduleView"));
        auto *model = view->property("sceduleModel").value<ScheduleViewModel *>();
        QVERIFY(model);
        // The chooser comes up. The device's clock then reads the service's moment in the
        // device's zone, and the open chooser offers the days around that today.
        QTRY_VERIFY(model->strovaDateChoiser() && model->strovaDateChoiser()->opened());
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_app.feed->serviceTimeMsecs(), QTimeZone::utc());
        model->setTimeZone(QTimeZone(zone));
        model->setClock([now] { return now; });
        QCOMPARE(model->today(), today);
        model->open_date_choice_Alert();
        QCOMPARE(model->strovaDateChoiser()->centreDay(), today);

        // Three days back on the wheel, then Show.
        auto *popup = view->property("dateChoise").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *wheel = popup->property("dateList").value<QQuickItem *>();
        QVERIFY(wheel);
        const QDate past = today.addDays(-3);
        wheel->setProperty("currentIndex", model->strovaDateChoiser()->indexOf(past));
        QCOMPARE(model->strovaDateChoiser()->currentDay(), past);
        auto *okBtn = popup->property("okBtn").value<QQuickItem *>();
        QTRY_VERIFY(okBtn->isVisible() && okBtn->width() > 0);
        QVERIFY(QQuickTest::qWaitForPolish(okBtn));
        StrovaTestApp::tap(okBtn);
        QTRY_VERIFY(!popup->property("visible").toBool());

        // The past day: no match in play or still to start, most of them finished (a few
        // called off or put back), with the service's scores on the rows.
        QTRY_VERIFY_WITH_TIMEOUT(!model->loading() && model->showScheduleScores()->count() > 0, 10000);
        QCOMPARE(model->requestDateString(), QLocale(QLocale::English).toString(past, QStringLiteral("ddd d MMM yyyy")));
        const QList<QList<int>> pastRows = served(past, QTimeZone(zone));
        QCOMPARE(shown(model), pastRows);
        int finished = 0;
        for (const QList<int> &row : pastRows) {
            QVERIFY(!StrovaConstant::IS_GOING_SATATE.contains(row.at(1)));
            QVERIFY(!StrovaConstant::NOT_BEGIN_SATATE.contains(row.at(1)));
            finished += row.at(1) == StrovaConstant::IN_OVER_HALF ? 1 : 0;
        }
        QVERIFY2(finished * 10 >= pastRows.size() * 9, qPrintable(QString::number(finished)));
        auto *list = view->property("scoreList").value<QQuickItem *>();
        QVERIFY(list);
        QQuickItem *dateBtn = StrovaTestApp::visualChild(view, QStringLiteral("dateBtn"));
        QVERIFY(dateBtn);
        QCOMPARE(dateBtn->property("text").toString(), model->requestDateString());
        QQuickItem *firstRow = nullptr;
        QTRY_VERIFY((firstRow = rowAt(list, 0)) != nullptr);
        const LivesourcePtr first = model->shownRecords().first();
        QCOMPARE(firstRow->property("liveScore").value<QObject *>(), first.data());
        QCOMPARE(StrovaTestApp::visualChild(firstRow, QStringLiteral("homeScore"))->property("text").toString(),
                 QString::number(first->hometeamsource()));
        QCOMPARE(StrovaTestApp::visualChild(firstRow, QStringLiteral("guestScore"))->property("text").toString(),
                 QString::number(first->guestteamsource()));

        // The next day, by its control.
        StrovaTestApp::tap(StrovaTestApp::visualChild(view, QStringLiteral("nextBtn")));
        const QDate next = past.addDays(1);
        QTRY_COMPARE(dateBtn->property("text").toString(),
                     QLocale(QLocale::English).toString(next, QStringLiteral("ddd d MMM yyyy")));
        QTRY_VERIFY_WITH_TIMEOUT(!model->loading() && model->showScheduleScores()->count() > 0, 10000);
        QCOMPARE(shown(model), served(next, QTimeZone(zone)));

        // A match's details over the schedule, with that match; back to the same day.
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = rowAt(list, 0)) != nullptr);
        QObject *record = row->property("liveScore").value<QObject *>();
        QCOMPARE(record, model->shownRecords().first().data());
        StrovaTestApp::tap(row, QPointF(12, row->height() - 8));
        QTRY_COMPARE(m_app.depth(), 2);
        QCOMPARE(m_app.activeScreen()->objectName(), QStringLiteral("ScheduleDetailsView"));
        QCOMPARE(m_app.activeScreen()->property("viewData").value<QObject *>(), record);
        QTRY_VERIFY(!m_app.tabBarShown());
        QTest::keyClick(m_app.window, Qt::Key_Escape);
        QTRY_COMPARE(m_app.depth(), 1);
        QCOMPARE(m_app.activeScreen(), view);
        QTRY_VERIFY(m_app.tabBarShown());
        QCOMPARE(shown(model), served(next, QTimeZone(zone)));
        QVERIFY(!model->strovaDateChoiser()->opened());
    }
};

QTEST_MAIN(TstScheduleShell)
#include "tst_scheduleshell.moc"
