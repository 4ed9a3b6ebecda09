// The schedule model on real records, a real SQLite name store and a real HTTP service on
// 127.0.0.1, with the device's clock and zone pinned (UTC+8 and western devices): the day's
// label and request, the walk over a reply, the day's leagues and the league chooser, day
// steps across months, years and daylight saving, the hand-over to today, stale replies,
// failures, followed matches, the deferred arrival and the details tap.

#include "platform/IStrovaShell.h"
#include "model/LeagueChoiseModel.h"
#include "model/ScheduleViewModel.h"
#include "platform/StrovaAlert.h"
#include "globe/StrovaConstant.h"
#include "db/StrovaDAOImpl.h"
#include "model/StrovaDateChoiseModel.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaShell.h"
#include "platform/StrovaSlicedWork.h"
#include "StrovaTestModelParts.h"
#include "StrovaTestServer.h"
#include "globe/UserLikeList.h"
#include "StrovaFakeShell.h"

#include <QDir>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimeZone>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

const QByteArray kChina = "Asia/Shanghai";
const QByteArray kNewYork = "America/New_York";
const QByteArray kBerlin = "Europe/Berlin";

QDateTime utc(int y, int m, int d, int h = 4, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

QString dayPath(const QDate &day)
{
    return QStringLiteral("js/db/mbschedule/%1.js").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

struct Row
{
    int scheduleid;
    int league = 10;
    int state = 4;
    int homeScore = 2;
    int guestScore = 1;
    QString kickOff = QStringLiteral("19:30");

    QString text() const
    {
        // half, red and yellow cards of the guests, kick-off, guest score, home half, red,
        // score, yellow, planned kick-off, league, state, home team, guest team, schedule id
        return QStringList{"0", "0", "1", kickOff, QString::number(guestScore), "1", "0", QString::number(homeScore),
                           "2", kickOff, QString::number(league), QString::number(state), "101", "102",
                           QString::number(scheduleid)}
            .join(',');
    }
};

QByteArray reply(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.text();
    return out.join('_').toUtf8();
}

QList<int> scheduleIds(const StrovaObjectList *list)
{
    QList<int> out;
    for (const auto &p : list->items())
        out << qobject_cast<Livesource *>(p.data())->scheduleid();
    return out;
}

QList<int> leagueIds(const StrovaObjectList *list)
{
    QList<int> out;
    for (const auto &p : list->items())
        out << qobject_cast<Leaguecn *>(p.data())->getLeagueid();
    return out;
}

} // namespace

class TestScheduleViewModel : public QObject
{
    Q_OBJECT

private:
    StrovaTestModelParts m_parts;
    std::unique_ptr<ScheduleViewModel> m_model;
    QDateTime m_now;
    int m_alertsBefore = 0;
    // Day files scripted empty by model(), left out of dayRequests().
    QSet<QString> m_fillers;

    StrovaModel *shared() const { return StrovaTestShared::model(); }
    int alerts() const { return StrovaAlert::instance()->shownCount() - m_alertsBefore; }
    // Requests for day files (a league look-up of an earlier test may still come in).
    int dayRequests() const
    {
        int n = 0;
        for (const auto &r : m_parts.http->requests())
            n += r.path.startsWith(QLatin1String("js/db/mbschedule/")) && !m_fillers.contains(r.path) ? 1 : 0;
        return n;
    }

    // A schedule model on a device in `zone` whose clock reads m_now.
    ScheduleViewModel *model(const QByteArray &zone, const QDateTime &now)
    {
        m_now = now;
        m_model = std::make_unique<ScheduleViewModel>(shared());
        m_model->setTimeZone(QTimeZone(zone));
        m_model->setClock([this] { return m_now; });
        m_model->setShell(&m_parts.shell);
        // Outside UTC+8 a device's day takes two service days: the days a test does not
        // script have no matches.
        for (int i = -10; i <= 10; ++i) {
            const QString path = dayPath(now.date().addDays(i));
            if (!m_parts.http->scripted(path)) {
                m_parts.http->reply(path, QByteArray());
                m_fillers.insert(path);
            }
        }
        return m_model.get();
    }
    // The user confirms `day` in the chooser; its reply (scripted before) has been handled.
    void confirm(const QDate &day)
    {
        const int before = m_parts.http->count(dayPath(day));
        m_model->open_date_choice_Alert();
        StrovaDateChoiseModel *chooser = m_model->strovaDateChoiser();
        chooser->setCurrentIndex(chooser->indexOf(day));
        QCOMPARE(chooser->currentDay(), day);
        chooser->saveEditDate();
        QTRY_COMPARE(m_parts.http->count(dayPath(day)), before + 1);
        QTRY_VERIFY(!m_model->loading());
    }
    // A request of its own after the ones in flight: once its reply is in, every reply the
    // service sent before it has been handled too.
    void settle()
    {
        m_parts.http->reply("mb/mbsysdate.html", QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        bool in = false;
        shared()->strovaServer()->getServerTime({this, [&](double) { in = true; }});
        QTRY_VERIFY(in);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_parts.start(QStringLiteral("schedule-fixtures")));
    }
    void init()
    {
        m_fillers.clear();
        // A real store file with two leagues; every other league id is unknown.
        QVERIFY(m_parts.startCase([this](const QString &file) {
            return std::make_unique<StrovaDAOImpl>(file, StrovaDAOImpl::LanguageType(), shared()->strovaServer());
        }));
        m_parts.useStore();
        shared()->settings()->setLanguage(StrovaConstant::ZH_CN);
        shared()->setSelectedDate({});
        shared()->setAll_downLoadSchedules({});
        m_alertsBefore = StrovaAlert::instance()->shownCount();
    }
    void cleanup()
    {
        m_model.reset();
        m_parts.endCase();
    }
    void cleanupTestCase()
    {
        m_parts.stop();
    }

    // The label reads "Y/06/09" and the weekday of the user's language; the service is
    // asked for "Y-06-09"; every match of the day carries the label.
    void dayLabelAndRequest_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("zh_CN, UTC+8") << kChina << "zh_CN" << QStringLiteral("2027年6月9日 星期三");
        QTest::newRow("zh_TW, UTC-4") << kNewYork << "zh_TW" << QStringLiteral("2027年6月9日 星期三");
        QTest::newRow("en_US, UTC+8") << kChina << "en_US" << QStringLiteral("Wed 9 Jun 2027");
        QTest::newRow("en_US, UTC-4") << kNewYork << "en_US" << QStringLiteral("Wed 9 Jun 2027");
    }
    void dayLabelAndRequest()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, language);
        QFETCH(QString, label);
        shared()->settings()->setLanguage(language);
        m_parts.http->reply("js/db/mbschedule/2027-06-09.js", reply({{501}, {502}}));
        model(zone, utc(2027, 6, 12, 16, 30));
        QVERIFY(m_model->requestDateString().isEmpty());

        confirm(QDate(2027, 6, 9));
        QStringList asked;
        for (const StrovaTestServer::Request &r : m_parts.http->requests())
            if (r.path.startsWith("js/db/mbschedule/"))
                asked << r.path;
        // New York's 9 June runs from 12:00 on the 9th to 12:00 on the 10th in UTC+8.
        const QStringList expectedAsked = zone == kChina
            ? QStringList{"js/db/mbschedule/2027-06-09.js"}
            : QStringList{"js/db/mbschedule/2027-06-09.js", "js/db/mbschedule/2027-06-10.js"};
        QCOMPARE(asked, expectedAsked);
        QCOMPARE(m_model->requestDateString(), label);
        QCOMPARE(m_model->selectedDate(), QDateTime(QDate(2027, 6, 9), QTime(0, 0), QTimeZone(zone)));
        QCOMPARE(shared()->selectedDate(), m_model->selectedDate());
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{501, 502}));
        for (const LivesourcePtr &r : m_model->shownRecords())
            QCOMPARE(r->dateString(), label);

        // Another language re-labels the day at once.
        shared()->settings()->setLanguage(language == "en_US" ? "zh_CN" : "en_US");
        QCOMPARE(m_model->requestDateString(),
                 language == "en_US" ? QStringLiteral("2027年6月9日 星期三") : QStringLiteral("Wed 9 Jun 2027"));
        QCOMPARE(m_model->shownRecords().first()->dateString(), m_model->requestDateString());
    }

    // The day shown is the device's calendar day: the service days (UTC+8) that overlap it
    // are asked, and the matches that kick off on it are listed in kick-off order, across
    // the day's two ends.
    void devicesDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QStringList>("times");
        // 7 January in Berlin runs from 07:00 on the 7th to 07:00 on the 8th in UTC+8.
        QTest::newRow("Europe/Berlin") << kBerlin << QStringList{"2027-01-07", "2027-01-08"}
                                       << QList<int>{3, 2, 4} << QStringList{"09:00", "09:05", "23:45"};
        QTest::newRow("Asia/Shanghai") << kChina << QStringList{"2027-01-07"}
                                       << QList<int>{1, 3, 2} << QStringList{"06:30", "16:00", "16:05"};
        // In New York from 13:00 on the 7th to 13:00 on the 8th.
        QTest::newRow("America/New_York") << kNewYork << QStringList{"2027-01-07", "2027-01-08"}
                                          << QList<int>{3, 2, 4, 5} << QStringList{"03:00", "03:05", "17:45", "18:30"};
    }
    void devicesDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, asked);
        QFETCH(QList<int>, shown);
        QFETCH(QStringList, times);
        Row r1{1};
        r1.kickOff = "06:30";
        Row r2{2};
        r2.kickOff = "16:05";
        Row r3{3};
        r3.kickOff = "16:00";
        Row r4{4};
        r4.kickOff = "06:45";
        Row r5{5};
        r5.kickOff = "07:30";
        m_parts.http->reply(dayPath(QDate(2027, 1, 7)), reply({r1, r2, r3}));
        m_parts.http->reply(dayPath(QDate(2027, 1, 8)), reply({r4, r5}));
        m_parts.http->reply(dayPath(QDate(2027, 1, 6)), reply({}));
        model(zone, utc(2027, 1, 10, 12));
        QCOMPARE(m_model->serviceDaysOf(QDate(2027, 1, 7)).size(), asked.size());
        confirm(QDate(2027, 1, 7));
        settle();
        QStringList requested;
        for (const StrovaTestServer::Request &r : m_parts.http->requests())
            if (r.path.startsWith("js/db/mbschedule/"))
                requested << r.path.mid(17, 10);
        QCOMPARE(requested, asked);
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), shown);
        QStringList shownTimes;
        for (const LivesourcePtr &r : m_model->shownRecords()) {
            const QDateTime local = StrovaConstant::serviceInstant(r->predictstarttime()).toTimeZone(QTimeZone(zone));
            QCOMPARE(local.date(), QDate(2027, 1, 7));
            shownTimes << local.time().toString("HH:mm");
        }
        QCOMPARE(shownTimes, times);
        QCOMPARE(m_model->requestDateString(), QStringLiteral("2027年1月7日 星期四"));
    }

    // The walk over a reply stops at the first record without 15 fields.
    void replyWalk_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("emptyDay");

        const QByteArray a = Row{601}.text().toUtf8();
        const QByteArray b = Row{602}.text().toUtf8();
        QTest::newRow("15 / 2 / 15") << a + "_1,2_" + b << QList<int>{601} << false;
        QTest::newRow("15 / 16 / 15") << a + "_" + a + ",9_" + b << QList<int>{601} << false;
        QTest::newRow("a final _") << a + "_" + b + "_" << QList<int>{601, 602} << false;
        QTest::newRow("texts in number fields")
            << QByteArray("x,y,z,ab:cd,two,-,?,three,*,19:30,league,over,home,guest,603") << QList<int>{603} << false;
        QTest::newRow("empty reply") << QByteArray() << QList<int>{} << true;
        QTest::newRow("not a schedule") << QByteArray("<html><body>Not here</body></html>") << QList<int>{} << true;
    }
    void replyWalk()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<int>, shown);
        QFETCH(bool, emptyDay);
        m_parts.http->reply(dayPath(QDate(2026, 3, 2)), body);
        model(kChina, utc(2026, 3, 3));
        confirm(QDate(2026, 3, 2));
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), shown);
        QCOMPARE(m_model->souce_schedules().size(), shown.size());
        QCOMPARE(alerts(), 0);
        QCOMPARE(m_model->emptyText(), emptyDay ? QStringLiteral("当天没有比赛") : QString());
        if (QTest::currentDataTag() == QByteArray("texts in number fields")) {
            const LivesourcePtr r = m_model->shownRecords().first();
            QCOMPARE(r->hometeamsource(), 0);
            QCOMPARE(r->state(), 0);
            QCOMPARE(r->leagueid(), 0);
            QCOMPARE(r->predictstarttime().time(), QTime(19, 30));
            QCOMPARE(r->predictstarttime().date(), QDate(2026, 3, 2));
        }
    }

    // Each league of the day is listed once, as the store's own record; a league the
    // store does not know is asked of the service once and left out, its matches shown.
    void leaguesOfTheDay()
    {
        m_parts.http->reply(dayPath(QDate(2026, 3, 4)),
                      reply({{701, 10}, {702, 10}, {703, 30}, {704, 20}, {705, 30}, {706, 20}}));
        model(kNewYork, utc(2026, 3, 3, 20));
        confirm(QDate(2026, 3, 4));
        QCOMPARE(leagueIds(m_model->oneday_leagues()), (QList<int>{10, 20}));
        QCOMPARE(m_model->onedayLeagueRecords().first(), m_parts.dao->getLeagueById(10));
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{701, 702, 703, 704, 705, 706}));
        QCOMPARE(m_model->shownRecords().at(3)->league(), m_parts.dao->getLeagueById(20).data());
        settle();
        QCOMPARE(m_parts.http->count("mb/mbleague.html"), 1);
        QCOMPARE(m_parts.http->count("mb/mbleague.html?id=30"), 1);
    }

    // The league chooser works on the schedule's flags; its choice still holds after a
    // refresh, so an unticked league stays hidden while its tick stays off.
    void leagueChoiceHoldsAcrossRefresh()
    {
        m_parts.http->reply(dayPath(QDate(2026, 3, 4)), reply({{801, 10}, {802, 20}, {803, 30}, {804, 10}}));
        model(kChina, utc(2026, 3, 3));
        confirm(QDate(2026, 3, 4));

        QVERIFY(!m_model->filterActive());
        m_model->gameFiltersChise();
        QCOMPARE(m_parts.shell.pushed.size(), 1);
        QCOMPARE(m_parts.shell.pushed.first().first, QStringLiteral("LeagueChoiseView"));
        LeagueChoiseModel chooser;
        chooser.init(m_parts.shell.pushed.first().second);
        QVERIFY(!chooser.isSourceView());
        QCOMPARE(chooser.allLeagues()->count(), 2);
        Leaguecn *second = m_model->onedayLeagueRecords().at(1).data();
        QCOMPARE(second->getLeagueid(), 20);
        chooser.toggle(second);
        chooser.okSelect();
        QCOMPARE(m_parts.shell.pops, 1);
        // The confirmed leagues only: a league the store does not know is not among them.
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{801, 804}));
        QVERIFY(!second->selectedForUser_schedule());
        QVERIFY(second->selectedForUser()); // the live scores' choice is another
        QVERIFY(m_model->filterActive()); // the filter button's mark

        m_model->refushData();
        QVERIFY(m_model->loading());
        QCOMPARE(m_model->showScheduleScores()->count(), 0);
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(m_parts.http->count(dayPath(QDate(2026, 3, 4))), 2);
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{801, 803, 804}));
        QVERIFY(!chooser.isChecked(second));
        QVERIFY(m_model->filterActive());

        // Ticking everything again brings the league back.
        chooser.init(m_model->leagueChoiseData());
        chooser.selectedAll();
        chooser.okSelect();
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{801, 802, 804}));
    }

    // Day steps go by calendar days in the device's zone, across month and year ends and
    // the days its clock changes.
    void steps_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<QDate>>("days");

        QTest::newRow("back across a month, UTC+8")
            << kChina << utc(2026, 3, 3) << QDate(2026, 3, 1) << false << QList<QDate>{{2026, 2, 28}, {2026, 2, 27}};
        QTest::newRow("back across a month, UTC-5")
            << kNewYork << utc(2026, 3, 3) << QDate(2026, 3, 1) << false << QList<QDate>{{2026, 2, 28}, {2026, 2, 27}};
        QTest::newRow("forward across a year, UTC+8")
            << kChina << utc(2026, 12, 28) << QDate(2026, 12, 31) << true << QList<QDate>{{2027, 1, 1}, {2027, 1, 2}};
        QTest::newRow("forward across a year, UTC-5")
            << kNewYork << utc(2026, 12, 28, 20) << QDate(2026, 12, 31) << true << QList<QDate>{{2027, 1, 1}, {2027, 1, 2}};
        QTest::newRow("back across New York's spring change")
            << kNewYork << utc(2026, 3, 11, 16) << QDate(2026, 3, 9) << false << QList<QDate>{{2026, 3, 8}, {2026, 3, 7}};
        QTest::newRow("forward across New York's spring change")
            << kNewYork << utc(2026, 3, 11, 16) << QDate(2026, 3, 7) << true << QList<QDate>{{2026, 3, 8}, {2026, 3, 9}};
        QTest::newRow("back across Berlin's spring change")
            << kBerlin << utc(2026, 4, 2, 10) << QDate(2026, 3, 30) << false << QList<QDate>{{2026, 3, 29}, {2026, 3, 28}};
        QTest::newRow("back across New York's autumn change")
            << kNewYork << utc(2026, 11, 4, 16) << QDate(2026, 11, 2) << false << QList<QDate>{{2026, 11, 1}, {2026, 10, 31}};
    }
    void steps()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDate, start);
        QFETCH(bool, forward);
        QFETCH(QList<QDate>, days);
        m_parts.http->reply(dayPath(start), reply({{901}}));
        for (int i = 0; i < days.size(); ++i)
            m_parts.http->reply(dayPath(days.at(i)), reply({{902 + i}}));
        model(zone, now);
        confirm(start);
        for (int i = 0; i < days.size(); ++i) {
            m_model->selectDateChange(forward);
            // Outside UTC+8 the day before's load asked for this service day already.
            QTRY_VERIFY(m_parts.http->count(dayPath(days.at(i))) >= 1);
            QTRY_VERIFY(!m_model->loading());
            QCOMPARE(m_model->selectedDate(), QDateTime(days.at(i), QTime(0, 0), QTimeZone(zone)));
            QCOMPARE(m_model->requestDateString(), StrovaConstant::formatDay(days.at(i)));
            QCOMPARE(scheduleIds(m_model->showScheduleScores()), QList<int>{902 + i});
        }
        settle();
        // One request per day in UTC+8; elsewhere each day also asks for its neighbour.
        if (zone == kChina)
            QCOMPARE(dayRequests(), days.size() + 1);
    }

    // Stepping stops at the first and the last day the chooser offers.
    void stepsStopAtTheOfferedEnds_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("forward");
        QTest::newRow("first day, UTC+8") << kChina << QDate(2026, 2, 24) << false;
        QTest::newRow("last day, UTC+8") << kChina << QDate(2026, 3, 10) << true;
        QTest::newRow("first day, UTC-5") << kNewYork << QDate(2026, 2, 24) << false;
        QTest::newRow("last day, UTC-5") << kNewYork << QDate(2026, 3, 10) << true;
    }
    void stepsStopAtTheOfferedEnds()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, end);
        QFETCH(bool, forward);
        m_parts.http->reply(dayPath(end), reply({{1001}}));
        model(zone, utc(2026, 3, 3, 12));
        confirm(end);
        QCOMPARE(forward ? m_model->canGoNext() : m_model->canGoPrevious(), false);
        QCOMPARE(forward ? m_model->canGoPrevious() : m_model->canGoNext(), true);
        m_model->selectDateChange(forward);
        QVERIFY(!m_model->loading());
        QCOMPARE(m_model->selectedDate().date(), end);
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), QList<int>{1001});
        settle();
        QCOMPARE(dayRequests(), 1);
    }

    // Steps go from yesterday to tomorrow over today; asking for today hands over to the
    // live scores: no request, the day's lists emptied, no day chosen (the list asks for
    // one), so the next arrival opens the chooser.
    void stepsGoOverTodayAndTodayHandsOver_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("UTC+8") << kChina << utc(2026, 3, 4, 16, 30);   // 00:30 on 5 March
        QTest::newRow("UTC-5") << kNewYork << utc(2026, 3, 6, 2, 0);   // 21:00 on 5 March
    }
    void stepsGoOverTodayAndTodayHandsOver()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        m_parts.http->reply(dayPath(QDate(2026, 3, 4)), reply({{1101, 10}, {1102, 20}}));
        model(zone, now);
        QCOMPARE(m_model->today(), QDate(2026, 3, 5));
        confirm(QDate(2026, 3, 4));
        QCOMPARE(m_model->showScheduleScores()->count(), 2);

        // The next day is tomorrow: the step goes over today, which belongs to the live scores.
        m_parts.http->reply(dayPath(QDate(2026, 3, 6)), reply({{1103, 10}}));
        m_model->selectDateChange(true);
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(m_model->selectedDate().date(), QDate(2026, 3, 6));
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), QList<int>{1103});
        QVERIFY(m_parts.shell.tabs.isEmpty());
        m_model->selectDateChange(false);
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(m_model->selectedDate().date(), QDate(2026, 3, 4));

        // Asked for today (as the date chooser's Today button does), the schedule hands over.
        m_model->setSelectedDate(QDateTime(QDate(2026, 3, 5), QTime(0, 0), QTimeZone(zone)));
        QCOMPARE(m_parts.shell.tabs, QList<int>{0});
        QVERIFY(!shared()->selectedDate().isValid());
        QVERIFY(m_model->requestDateString().isEmpty());
        QCOMPARE(m_model->showScheduleScores()->count(), 0);
        QCOMPARE(m_model->showSchedulescore_backup()->count(), 0);
        QCOMPARE(m_model->oneday_leagues()->count(), 0);
        QVERIFY(m_model->souce_schedules().isEmpty());
        QCOMPARE(m_model->emptyText(), QStringLiteral("请选择日期查看当天的比赛"));
        QVERIFY(!m_model->loading());
        // A refresh now asks for nothing either.
        settle();
        const int asked = dayRequests();
        m_model->refushData();
        QVERIFY(!m_model->loading());
        settle();
        QCOMPARE(dayRequests(), asked);
        QCOMPARE(m_model->showScheduleScores()->count(), 0);

        m_model->strovaDateChoiser()->close();
        m_model->activated();
        QTRY_VERIFY(m_model->strovaDateChoiser()->opened());
    }

    // A reply for a day that is no longer selected changes nothing.
    void staleReplyDropped_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::newRow("moved on to the next day") << QDate(2026, 3, 12);
        QTest::newRow("handed over to today") << QDate(2026, 3, 9);
    }
    void staleReplyDropped()
    {
        QFETCH(QDate, today);
        const QDate first(2026, 3, 8);
        const QDate next(2026, 3, 9);
        m_parts.http->reply(dayPath(first), reply({{1201}, {1202}}));
        m_parts.http->hold(dayPath(first));
        m_parts.http->reply(dayPath(next), reply({{1301, 20}}));
        model(kChina, QDateTime(today, QTime(12, 0), QTimeZone(kChina)));
        m_model->open_date_choice_Alert();
        StrovaDateChoiseModel *chooser = m_model->strovaDateChoiser();
        chooser->setCurrentIndex(chooser->indexOf(first));
        chooser->saveEditDate();
        QTRY_COMPARE(m_parts.http->heldCount(dayPath(first)), 1);

        m_model->selectDateChange(true);
        if (next != today)
            QTRY_VERIFY(!m_model->loading());
        const QString label = m_model->requestDateString();
        const QList<int> shown = scheduleIds(m_model->showScheduleScores());
        QCOMPARE(shown, next == today ? QList<int>{} : QList<int>{1301});

        m_parts.http->release(dayPath(first));
        settle();
        QCOMPARE(m_model->requestDateString(), label);
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), shown);
        QCOMPARE(scheduleIds(m_model->showSchedulescore_backup()), shown);
        QCOMPARE(m_model->souce_schedules().size(), shown.size());
        QCOMPARE(leagueIds(m_model->oneday_leagues()), next == today ? QList<int>{} : QList<int>{20});
        QVERIFY(!m_model->loading());
    }

    // A failed download says so on the list (no alert), the busy state ends and the list
    // stays empty; a reply that never comes counts as failed once the wait is over. The day
    // is asked for again by itself at the pace of the polls, and shows once it is answered.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("byRefresh");
        QTest::newRow("404") << 404 << false;
        QTest::newRow("500 on refresh") << 500 << true;
        QTest::newRow("never answers") << 0 << false;
        QTest::newRow("never answers on refresh") << 0 << true;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(bool, byRefresh);
        const QDate day(2026, 3, 1);
        m_parts.http->reply(dayPath(day), reply({{1401}}));
        model(kNewYork, utc(2026, 3, 3, 16));
        if (byRefresh)
            confirm(day);
        if (status)
            m_parts.http->fail(dayPath(day), status);
        else
            m_parts.http->hold(dayPath(day));

        if (byRefresh) {
            m_model->refushData();
        } else {
            m_model->open_date_choice_Alert();
            m_model->strovaDateChoiser()->setCurrentIndex(m_model->strovaDateChoiser()->indexOf(day));
            m_model->strovaDateChoiser()->saveEditDate();
        }
        QVERIFY(m_model->loading());
        QVERIFY(m_model->replyWaitTimer()->isActive());
        QCOMPARE(m_model->replyWaitTimer()->interval(), ScheduleViewModel::REPLY_WAIT_MS);
        if (status) {
            QTRY_VERIFY(m_model->dayFailed());
        } else {
            QTRY_COMPARE(m_parts.http->heldCount(dayPath(day)), 1);
            QVERIFY(!m_model->dayFailed());
            QVERIFY(QMetaObject::invokeMethod(m_model->replyWaitTimer(), "timeout"));
            QVERIFY(m_model->dayFailed());
            // The reply that comes after all is dropped.
            m_parts.http->reply(dayPath(day), reply({{1402}}));
            m_parts.http->release(dayPath(day));
            settle();
        }
        QVERIFY(!m_model->loading());
        QVERIFY(!m_model->replyWaitTimer()->isActive());
        QCOMPARE(m_model->showScheduleScores()->count(), 0);
        QVERIFY(m_model->emptyText().isEmpty());
        QCOMPARE(m_model->requestDateString(), StrovaConstant::formatDay(QDate(2026, 3, 1)));
        QCOMPARE(alerts(), 0);

        // Tried again by itself: 2 s, then 4 s after a second failure, each try keeping
        // the failure shown; the answer shows the day and ends the tries.
        QTimer *retry = m_model->retryTimer();
        QVERIFY(retry->isActive());
        QCOMPARE(retry->interval(), 2000);
        m_parts.http->release(dayPath(day));
        m_parts.http->fail(dayPath(day), 503);
        QVERIFY(QMetaObject::invokeMethod(retry, "timeout"));
        QVERIFY(m_model->dayFailed());
        QTRY_COMPARE(retry->interval(), 4000);
        QVERIFY(retry->isActive());
        m_parts.http->reply(dayPath(day), reply({{1403}}));
        QVERIFY(QMetaObject::invokeMethod(retry, "timeout"));
        QTRY_COMPARE(scheduleIds(m_model->showScheduleScores()), QList<int>{1403});
        QVERIFY(!m_model->dayFailed());
        QVERIFY(!retry->isActive());
        QCOMPARE(alerts(), 0);
    }

    // A day of 5000 rows in many leagues: every match shown, each league once, every
    // unknown league asked of the service once.
    void bigDay()
    {
        QList<Row> rows;
        for (int i = 0; i < 5000; ++i)
            rows.append(Row{20000 + i, i % 3 == 0 ? 10 : (i % 3 == 1 ? 20 : 100 + i % 40), i % 18});
        m_parts.http->reply(dayPath(QDate(2026, 3, 2)), reply(rows));
        model(kChina, utc(2026, 3, 3));
        confirm(QDate(2026, 3, 2));
        QCOMPARE(m_model->showScheduleScores()->count(), 5000);
        QCOMPARE(leagueIds(m_model->oneday_leagues()), (QList<int>{10, 20}));
        settle();
        QCOMPARE(m_parts.http->count("mb/mbleague.html"), 40);
    }

    // A big day is read a slice of rows a turn (loading until it is shown), and arrives
    // whole, in kick-off order: a reply given latest first, and in a western zone the two
    // service days of the device's day, each cut to the part that falls on it.
    void bigDayReadInSlices_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC+8") << kChina;
        QTest::newRow("UTC-5") << kNewYork;
    }
    void bigDayReadInSlices()
    {
        QFETCH(QByteArray, zone);
        const QDate day(2026, 3, 2);
        model(zone, utc(2026, 3, 4));
        const QList<QDate> serviceDays = m_model->serviceDaysOf(day);
        // Per service day 1,500 rows, kick-offs a minute apart from 23:59 back to 00:00 and round
        // again; what the device's day keeps, in the order of the instants they kick off.
        QList<QPair<qint64, int>> expected;
        int id = 30000;
        for (const QDate &serviceDay : serviceDays) {
            QList<Row> rows;
            for (int i = 0; i < 1500; ++i, ++id) {
                const int minute = 1439 - i % 1440;
                const QTime kickOff(minute / 60, minute % 60);
                rows.append(Row{id, 10 + i % 7, 0, 0, 0, kickOff.toString(QStringLiteral("HH:mm"))});
                const QDateTime instant(serviceDay, kickOff, QTimeZone(8 * 3600));
                if (instant.toTimeZone(QTimeZone(zone)).date() == day)
                    expected.append({instant.toMSecsSinceEpoch(), id});
            }
            m_parts.http->reply(dayPath(serviceDay), reply(rows));
        }
        std::stable_sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<int> expectedIds;
        for (const auto &e : expected)
            expectedIds.append(e.second);
        QVERIFY(expectedIds.size() > 2 * ScheduleViewModel::DAY_SLICE_ROWS);

        // each turn of the reading: still loading, nothing shown before the last
        StrovaSlicedWork *reading = m_model->dayReading();
        int slices = 0;
        int shownEarly = 0;
        connect(reading->nextSlice(), &QTimer::timeout, m_model.get(), [&] {
            ++slices;
            if (reading->busy())
                shownEarly += (m_model->showScheduleScores()->count() > 0 || !m_model->loading()) ? 1 : 0;
        });
        confirm(day);
        QCOMPARE(shownEarly, 0);
        const int rowsRead = int(serviceDays.size()) * 1500 + int(expectedIds.size());
        QVERIFY2(slices >= rowsRead / ScheduleViewModel::DAY_SLICE_ROWS - 1, qPrintable(QString::number(slices)));
        QVERIFY(!m_model->loading());
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), expectedIds);
        QCOMPARE(m_model->souce_schedules().size(), expectedIds.size());
    }

    // Another day asked for while a big day is still being read: the rest of the big day
    // is dropped, and none of its rows shows in the new day's list, then or later.
    void newDayDropsTheReadingOfTheLastOne()
    {
        const QDate big(2026, 3, 1);
        const QDate small(2026, 3, 2);
        QList<Row> rows;
        for (int i = 0; i < 2000; ++i)
            rows.append(Row{40000 + i});
        m_parts.http->reply(dayPath(big), reply(rows));
        m_parts.http->reply(dayPath(small), reply({{1701}, {1702}}));
        model(kChina, utc(2026, 3, 4));
        // at the second turn of the big day's reading the user steps to the next day
        StrovaSlicedWork *reading = m_model->dayReading();
        int slices = 0;
        bool busyThen = false;
        connect(reading->nextSlice(), &QTimer::timeout, m_model.get(), [&] {
            if (++slices != 2)
                return;
            busyThen = reading->busy();
            m_model->selectDateChange(true);
            QVERIFY(!reading->busy());
        });
        confirm(big);
        QVERIFY(busyThen);
        QTRY_COMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{1701, 1702}));
        QVERIFY(!m_model->loading());
        QVERIFY(!reading->busy());
        QVERIFY(!reading->nextSlice()->isActive());
        QCOMPARE(m_model->souce_schedules().size(), 2);
        QCOMPARE(m_model->requestDateString(), StrovaConstant::formatDay(small));
    }

    // A big day left: its lists are empty at once, while its matches are let go of a slice
    // a turn; a day shown and left again meanwhile waits its turn. In the end every match
    // of both is gone but the ones held elsewhere (a favourite, an open match page), when
    // the slices have run and when the screen goes with them still to run.
    void leavingABigDayLetsGoOfItASliceATurn_data()
    {
        QTest::addColumn<bool>("screenGoes");
        QTest::newRow("the slices run") << false;
        QTest::newRow("the screen goes first") << true;
    }
    void leavingABigDayLetsGoOfItASliceATurn()
    {
        QFETCH(bool, screenGoes);
        const QDate big(2026, 3, 1);
        const QDate next(2026, 3, 2);
        QList<Row> rows;
        for (int i = 0; i < 3 * ScheduleViewModel::RELEASE_SLICE_ITEMS + 10; ++i)
            rows.append(Row{60000 + i});
        m_parts.http->reply(dayPath(big), reply(rows));
        model(kChina, utc(2026, 3, 4));
        confirm(big);
        QCOMPARE(m_model->showSchedulescore_backup()->count(), rows.size());
        QList<QPointer<QObject>> records;
        for (const StrovaObjectList::Ptr &p : m_model->showSchedulescore_backup()->items())
            records.append(p.data());
        const LivesourcePtr followed = m_model->shownRecords().at(10);
        shared()->toggleFollow(followed.data());
        QCOMPARE(shared()->userLikeList()->count(), 1);
        LivesourcePtr page = m_model->shownRecords().at(20);
        auto alive = [&records] {
            return int(std::count_if(records.cbegin(), records.cend(), [](const QPointer<QObject> &r) { return !r.isNull(); }));
        };

        StrovaSlicedWork *release = m_model->dayRelease();
        m_model->selectDateChange(true);
        QCOMPARE(m_model->showScheduleScores()->count(), 0);
        QCOMPARE(m_model->showSchedulescore_backup()->count(), 0);
        QVERIFY(release->busy());
        QVERIFY(release->nextSlice()->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive(), records.size());

        // the next day's reply, shown, and the day read anew before the big one is gone
        m_model->setLeagueAndSourceSchedule({Row{1901}.text(), Row{1902}.text()}, next);
        QVERIFY(QMetaObject::invokeMethod(m_model->dayReading()->nextSlice(), "timeout"));
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{1901, 1902}));
        for (const StrovaObjectList::Ptr &p : m_model->showSchedulescore_backup()->items())
            records.append(p.data());
        m_model->refushData();
        QCOMPARE(m_model->showScheduleScores()->count(), 0);
        QVERIFY(release->busy());

        if (screenGoes) {
            m_model.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            int slices = 0;
            while (release->busy() && slices < 100) {
                QVERIFY(release->nextSlice()->isActive());
                const int before = alive();
                QVERIFY(QMetaObject::invokeMethod(release->nextSlice(), "timeout"));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(before - alive() <= ScheduleViewModel::RELEASE_SLICE_ITEMS, qPrintable(QString::number(before - alive())));
                ++slices;
            }
            QVERIFY(!release->busy());
            QVERIFY(!release->nextSlice()->isActive());
            QVERIFY2(slices >= 3, qPrintable(QString::number(slices)));
        }
        QCOMPARE(alive(), 2);
        QCOMPARE(records.at(10).data(), followed.data());
        QCOMPARE(records.at(20).data(), page.data());
        QCOMPARE(shared()->userLikeRecords(), QList<LivesourcePtr>{followed});
        QVERIFY(followed->isUserLike());
        QCOMPARE(page->scheduleid(), 60020);
        // the step's and the refresh's requests are in before the next test
        settle();
    }

    // A followed match of the day shows followed (by its schedule id); unfollowing it
    // drops that favourite, which kept its own live id until then; following it again
    // adds it once.
    void followedMatchOfTheDay()
    {
        shared()->userLikeList()->restore(
            QVariantList{QVariantMap{{"livesourceid", 77}, {"scheduleid", 1502}, {"isUserLike", true}}});
        m_parts.http->reply(dayPath(QDate(2026, 3, 2)), reply({{1501}, {1502}}));
        model(kChina, utc(2026, 3, 3));
        confirm(QDate(2026, 3, 2));
        const QList<LivesourcePtr> shown = m_model->shownRecords();
        QVERIFY(!shown.at(0)->isUserLike());
        QVERIFY(shown.at(1)->isUserLike());
        QCOMPARE(shared()->userLikeRecords().first()->livesourceid(), 77);

        shared()->toggleFollow(shown.at(1).data());
        QVERIFY(!shown.at(1)->isUserLike());
        QCOMPARE(shared()->userLikeList()->count(), 0);

        shared()->toggleFollow(shown.at(1).data());
        QVERIFY(shown.at(1)->isUserLike());
        QCOMPARE(shared()->userLikeRecords(), QList<LivesourcePtr>{shown.at(1)});

        // Dropped from the favourites elsewhere: the row follows.
        shared()->userLikeList()->removeAll();
        QVERIFY(!shown.at(1)->isUserLike());
    }

    // The arrival's deferred init opens the chooser only while no day is chosen and only
    // if the schedule screen is still the active screen when it runs.
    void deferredInit()
    {
        m_parts.http->reply(dayPath(QDate(2026, 3, 2)), reply({{1601}}));
        model(kChina, utc(2026, 3, 3));
        auto afterTheFrame = [] {
            bool ran = false;
            QTimer::singleShot(0, [&ran] { ran = true; });
            QTRY_VERIFY(ran);
        };
        m_model->activated();
        QVERIFY(!m_model->strovaDateChoiser());
        m_model->deactivated();
        afterTheFrame();
        QVERIFY(!m_model->strovaDateChoiser());

        m_model->activated();
        QTRY_VERIFY(m_model->strovaDateChoiser() && m_model->strovaDateChoiser()->opened());
        // Asked again while open: still the one chooser.
        QSignalSpy openings(m_model->strovaDateChoiser(), &StrovaDateChoiseModel::openedChanged);
        m_model->activated();
        afterTheFrame();
        QCOMPARE(openings.count(), 0);
        // Leaving the screen takes the chooser with it; the next arrival brings it back.
        m_model->deactivated();
        QVERIFY(!m_model->strovaDateChoiser()->opened());
        QCOMPARE(m_parts.shell.tabs, QList<int>());
        m_model->activated();
        QTRY_VERIFY(m_model->strovaDateChoiser()->opened());

        confirm(QDate(2026, 3, 2));
        QVERIFY(!m_model->strovaDateChoiser()->opened());
        m_model->deactivated();
        m_model->activated();
        afterTheFrame();
        QVERIFY(!m_model->strovaDateChoiser()->opened());
    }

    void detailsTap()
    {
        m_parts.http->reply(dayPath(QDate(2026, 3, 2)), reply({{1701}, {1702}}));
        model(kChina, utc(2026, 3, 3));
        confirm(QDate(2026, 3, 2));
        m_model->goToDetailsView(-1);
        m_model->goToDetailsView(2);
        QVERIFY(m_parts.shell.pushed.isEmpty());
        m_model->goToDetailsView(1);
        QCOMPARE(m_parts.shell.pushed.size(), 1);
        QCOMPARE(m_parts.shell.pushed.first().first, QStringLiteral("ScheduleDetailsView"));
        QCOMPARE(m_parts.shell.pushed.first().second.value<Livesource *>(), m_model->shownRecords().at(1).data());
    }

    // exitOut leaves the day's rows with the shared model; a model made later restores
    // them without asking the service.
    void exitOutAndRestore()
    {
        m_parts.http->reply(dayPath(QDate(2026, 3, 2)), reply({{1801}, {1802, 20}}));
        model(kNewYork, utc(2026, 3, 3, 16));
        confirm(QDate(2026, 3, 2));
        m_model->exitOut();
        QCOMPARE(m_model->showScheduleScores()->count(), 0);
        QCOMPARE(shared()->all_downLoadSchedules().size(), 2);

        model(kNewYork, utc(2026, 3, 3, 16));
        m_model->setData();
        QCOMPARE(scheduleIds(m_model->showScheduleScores()), (QList<int>{1801, 1802}));
        QCOMPARE(m_model->requestDateString(), StrovaConstant::formatDay(QDate(2026, 3, 2)));
        QVERIFY(!m_model->isNewDataRequest());
        settle();
        QCOMPARE(m_parts.http->count(dayPath(QDate(2026, 3, 2))), 1);
    }
};

QTEST_MAIN(TestScheduleViewModel)
#include "tst_scheduleviewmodel.moc"
