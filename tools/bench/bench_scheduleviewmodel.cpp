// A schedule day of 5000 matches in 60 leagues on the schedule model: the reply handler
// (walk, leagues, building and showing the matches) and the league filter. The names come
// from a scratch SQLite store, so no lookup leaves the machine.

#include "model/ScheduleViewModel.h"
#include "db/StrovaDAOImpl.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/UserLikeList.h"
#include "platform/StrovaSlicedWork.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

constexpr int kMatches = 5000;
constexpr int kLeagues = 60;

QString row(int i)
{
    return QStringList{"0", "0", "1", "19:30", QString::number(i % 3), "1", "0", QString::number(i % 4), "2", "19:30",
                       QString::number(1 + i % kLeagues), QString::number(i % 18), QString::number(1 + i % 300),
                       QString::number(301 + i % 300), QString::number(90000 + i)}
        .join(',');
}

} // namespace

class BenchSchedule : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<StrovaDAOImpl> m_dao;
    QStringList m_records;
    const QDate m_day{2026, 3, 2};

    // Runs the turns of the event loop that read the day, to its end.
    static void drain(ScheduleViewModel &model)
    {
        while (model.dayReading()->busy())
            QCoreApplication::processEvents();
    }
    // A model showing m_day (restored, so no request is made).
    std::unique_ptr<ScheduleViewModel> dayModel()
    {
        StrovaModel *shared = StrovaTestShared::model();
        shared->setSelectedDate(m_day.startOfDay(QTimeZone::utc()));
        shared->setAll_downLoadSchedules({});
        auto model = std::make_unique<ScheduleViewModel>(shared);
        model->setTimeZone(QTimeZone::utc());
        model->setClock([] { return QDateTime(QDate(2026, 3, 3), QTime(12, 0), QTimeZone::utc()); });
        model->setData();
        return model;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_dao = std::make_unique<StrovaDAOImpl>(m_dir.filePath("names.db"));
        QVERIFY(m_dao->crateTables());
        QVariantList leagues;
        for (int l = 1; l <= kLeagues; ++l)
            leagues << QVariantMap{{"LEAGUEID", l}, {"NATIONALITYID", 1}, {"SHORTNAME", QStringLiteral("L%1").arg(l)},
                                   {"LANGUAGETYPEID", 1}};
        QVERIFY(m_dao->insertData_league(leagues));
        StrovaTestShared::model()->setStrovaDao(m_dao.get());
        // A few followed matches of the day, marked as the day is built.
        QVariantList favourites;
        for (int i = 0; i < 20; ++i)
            favourites << QVariantMap{{"livesourceid", 500 + i}, {"scheduleid", 90000 + i * 250}, {"isUserLike", true}};
        StrovaTestShared::model()->userLikeList()->restore(favourites);
        for (int i = 0; i < kMatches; ++i)
            m_records << row(i);
        auto warm = dayModel();
        warm->setLeagueAndSourceSchedule(m_records); // warm the store's caches
        drain(*warm);
    }
    void cleanupTestCase()
    {
        StrovaTestShared::model()->setStrovaDao(nullptr);
    }

    void replyOf5000Rows()
    {
        auto model = dayModel();
        QBENCHMARK {
            model->setLeagueAndSourceSchedule(m_records);
            drain(*model);
        }
        QCOMPARE(model->showScheduleScores()->count(), kMatches);
        QCOMPARE(model->oneday_leagues()->count(), kLeagues);
    }

    // The longest the GUI thread is held by a day of 20,000 rows (the most a day's reply
    // holds), from its replies to the last match shown: in UTC+8 one service day, in a
    // western zone the two that overlap the device's day. Reported per zone, in ms.
    void longestStallOf20000Rows_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC+8") << QByteArray("Asia/Shanghai");
        QTest::newRow("UTC-5") << QByteArray("America/New_York");
    }
    void longestStallOf20000Rows()
    {
        QFETCH(QByteArray, zone);
        auto model = dayModel();
        model->setTimeZone(QTimeZone(zone));
        const QList<QDate> serviceDays = model->serviceDaysOf(m_day);
        QList<QPair<QDate, QStringList>> replies;
        for (const QDate &serviceDay : serviceDays) {
            QStringList records;
            for (int i = 0; i < 20000; ++i) {
                // kick-offs spread over the whole service day
                QString r = row(i);
                const QString kickOff = QTime(i % 24, i % 60).toString(QStringLiteral("HH:mm"));
                QStringList fields = r.split(',');
                fields[3] = fields[9] = kickOff;
                records.append(fields.join(','));
            }
            replies.append({serviceDay, records});
        }
        qint64 longest = 0;
        qint64 total = 0;
        int turns = 0;
        for (int run = 0; run < 3; ++run) {
            model->takeReplies({}, m_day); // the day before goes, untimed
            QElapsedTimer turn;
            turn.start();
            QElapsedTimer all;
            all.start();
            model->takeReplies(replies, m_day);
            longest = std::max(longest, turn.nsecsElapsed());
            turns = 1;
            // the turns of the event loop until the day is shown whole
            while (model->showSchedulescore_backup()->count() == 0 && all.elapsed() < 20000) {
                turn.restart();
                QCoreApplication::processEvents();
                longest = std::max(longest, turn.nsecsElapsed());
                ++turns;
            }
            total = all.nsecsElapsed();
        }
        QVERIFY(model->showScheduleScores()->count() > 0);
        qInfo("%s: %lld matches of %lld rows, longest stall %.1f ms, %d turns, %.1f ms in all", zone.constData(),
              qlonglong(model->showScheduleScores()->count()), qlonglong(serviceDays.size() * 20000), double(longest) / 1e6, turns,
              double(total) / 1e6);
    }

    // The longest the GUI thread is held while a day of 27,000 matches is left: a step to
    // another day, the day read anew (both drop the shown matches), the reply of the next
    // day (which drops the rows held), or today chosen (the hand-over to the live scores
    // drops both), each started inside a turn of the event loop as a tap would be, timed
    // turn by turn until every match record of the old day is gone and nothing is left to
    // let go of. Reported per zone and way of leaving, in ms.
    void longestStallLeavingADayOf27000_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("leaving");
        for (const char *zone : {"Asia/Shanghai", "America/New_York"}) {
            for (const char *leaving : {"step", "refresh", "next reply", "today"})
                QTest::addRow("%s %s", zone, leaving) << QByteArray(zone) << QString::fromLatin1(leaving);
        }
    }
    void longestStallLeavingADayOf27000()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, leaving);
        constexpr int kDay = 27000;
        auto model = dayModel();
        const QTimeZone local(zone);
        model->setTimeZone(local);
        // every row kicks off on the device's day, on the service day its instant falls on
        const QList<QDate> serviceDays = model->serviceDaysOf(m_day);
        QList<QPair<QDate, QStringList>> replies;
        for (const QDate &serviceDay : serviceDays)
            replies.append({serviceDay, {}});
        const QDateTime start = m_day.startOfDay(local);
        for (int i = 0; i < kDay; ++i) {
            const QDateTime service = start.addSecs(60 * (i % 1440)).toTimeZone(QTimeZone(8 * 3600));
            QStringList fields = row(i).split(',');
            fields[3] = fields[9] = service.time().toString(QStringLiteral("HH:mm"));
            for (auto &reply : replies)
                if (reply.first == service.date())
                    reply.second.append(fields.join(','));
        }
        // The first request of the process sets up its network: done here, untimed.
        QElapsedTimer setUp;
        setUp.start();
        model->refushData();
        while (model->loading() && setUp.elapsed() < 5000)
            QCoreApplication::processEvents();
        model->takeReplies(replies, m_day);
        while (model->showSchedulescore_backup()->count() < kDay && model->dayReading()->busy())
            QCoreApplication::processEvents();
        QCOMPARE(model->showSchedulescore_backup()->count(), kDay);
        QList<QPointer<QObject>> records;
        for (const StrovaObjectList::Ptr &p : model->showSchedulescore_backup()->items())
            records.append(QPointer<QObject>(p.data()));
        auto gone = [&records] {
            return std::all_of(records.cbegin(), records.cend(), [](const QPointer<QObject> &r) { return r.isNull(); });
        };

        // The next day's reply comes after the step: it lets go of the old day's rows.
        const QDate next = m_day.addDays(-1);
        if (leaving == QLatin1String("next reply")) {
            QTimer::singleShot(0, model.get(), [&] { model->selectDateChange(false); });
            while (!gone() || model->dayRelease()->busy())
                QCoreApplication::processEvents();
            QCOMPARE(model->souce_schedules().size(), kDay);
        }
        QTimer::singleShot(0, model.get(), [&] {
            if (leaving == QLatin1String("step"))
                model->selectDateChange(false);
            else if (leaving == QLatin1String("refresh"))
                model->refushData();
            else if (leaving == QLatin1String("today"))
                model->saveDate(model->today());
            else
                model->takeReplies({{next, {row(1), row(2)}}}, next);
        });
        qint64 longest = 0;
        int turns = 0;
        QElapsedTimer all;
        all.start();
        while (all.elapsed() < 20000) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, turn.nsecsElapsed());
            ++turns;
            if (!model->dayReading()->busy() && !model->dayRelease()->busy() && gone())
                break;
        }
        QVERIFY(gone());
        if (leaving == QLatin1String("next reply"))
            QCOMPARE(model->souce_schedules().size(), 2);
        qInfo("%s, %s: longest stall %.1f ms, %d turns, %.1f ms in all", zone.constData(), qPrintable(leaving),
              double(longest) / 1e6, turns, double(all.nsecsElapsed()) / 1e6);
    }

    void leagueFilterOf5000()
    {
        auto model = dayModel();
        model->setLeagueAndSourceSchedule(m_records);
        drain(*model);
        model->onedayLeagueRecords().first()->setSelectedForUser_schedule(false);
        QBENCHMARK {
            model->filtershowSchedule();
        }
        QVERIFY(model->showScheduleScores()->count() < kMatches);
    }
};

QTEST_GUILESS_MAIN(BenchSchedule)
#include "bench_scheduleviewmodel.moc"
