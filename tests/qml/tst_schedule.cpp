// Qt Quick tests of the schedule tab: the schedule screen and its date chooser in the
// real tab shell, on Strova's parts over an in-process strova-feed with days of four matches.
// The QML files are in tests/qml/schedule.

#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "globe/UserLikeList.h"
#include "model/ScheduleViewModel.h"
#include "platform/StrovaApp.h"
#include "platform/StrovaLocale.h"
#include "StrovaQuickTestSetup.h"
#include "StrovaTestFeed.h"

#include <QQmlEngine>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

// What the QML tests need from C++: the feed's address, a schedule model on a pinned
// device clock and zone, a clean start per test.
class ScheduleFixture : public QObject
{
    Q_OBJECT

public:
    explicit ScheduleFixture(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

    // The service's file of a day ("2026-03-02"), for the test to read itself.
    Q_INVOKABLE QString dayUrl(const QString &day) const
    {
        return m_baseUrl + QStringLiteral("js/db/mbschedule/") + day + QStringLiteral(".js");
    }

    // The device's clock stands at utc (ISO text) in zone (an IANA id) for this model;
    // false when one of the three is not what it should be.
    Q_INVOKABLE bool pin(QObject *scheduleModel, const QString &utc, const QString &zone)
    {
        auto *model = qobject_cast<ScheduleViewModel *>(scheduleModel);
        const QDateTime now = QDateTime::fromString(utc, Qt::ISODate).toUTC();
        const QTimeZone tz(zone.toUtf8());
        if (!model || !now.isValid() || !tz.isValid())
            return false;
        model->setTimeZone(tz);
        model->setClock([now] { return now; });
        return true;
    }

    // The device's today for a pinned model, as "yyyy-MM-dd".
    Q_INVOKABLE QString today(QObject *scheduleModel) const
    {
        auto *model = qobject_cast<ScheduleViewModel *>(scheduleModel);
        return model ? model->today().toString(Qt::ISODate) : QString();
    }

    // The calendar day ("yyyy-MM-dd") of an instant in a pinned model's zone.
    Q_INVOKABLE QString dayOf(QObject *scheduleModel, double epochMs) const
    {
        auto *model = qobject_cast<ScheduleViewModel *>(scheduleModel);
        if (!model)
            return {};
        return QDateTime::fromMSecsSinceEpoch(qint64(epochMs), QTimeZone::utc()).toTimeZone(model->timeZone()).date().toString(Qt::ISODate);
    }

    // A day ("yyyy-MM-dd") as Strova writes dates in the current language.
    Q_INVOKABLE QString formatDay(const QString &iso) const
    {
        return StrovaConstant::formatDay(QDate::fromString(iso, Qt::ISODate));
    }

    // No day chosen, nothing followed: how a run starts.
    Q_INVOKABLE void reset()
    {
        StrovaModel *shared = StrovaTestShared::model();
        shared->setSelectedDate({});
        shared->setAll_downLoadSchedules({});
        shared->userLikeList()->removeAll();
    }

private:
    QString m_baseUrl;
};

class ScheduleSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    void prepare(QQmlEngine *) override
    {
        StrovaTestFeed::wipeStrovaHome();
        // Small days: a list with room below its last row, a few leagues.
        StrovaFeed::Options options;
        options.seed = 5;
        options.manualClock = true;
        options.start = QDateTime(QDate(2026, 3, 5), QTime(21, 0), QTimeZone(8 * 3600));
        options.matchesPerDay = 4;
        m_feed = std::make_unique<StrovaFeed>(options);
        if (!m_feed->listen())
            qFatal("strova-feed could not listen");
        m_core = StrovaTestFeed::core(m_feed->baseUrl());
        StrovaApp::instance()->setServiceUrl(m_core->server()->baseUrl());
        StrovaTestShared::model()->settings()->setHasVoice(false);
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        const QString base = m_core->server()->baseUrl();
        qmlRegisterSingletonType<ScheduleFixture>("StrovaTest", 1, 0, "ScheduleFixture",
                                                  [base](QQmlEngine *, QJSEngine *) -> QObject * {
                                                      return new ScheduleFixture(base);
                                                  });
    }

    // The parts first, then the service they talk to.
    void finish() override
    {
        m_core.reset();
        m_feed.reset();
    }

private:
    std::unique_ptr<StrovaFeed> m_feed;
    std::unique_ptr<StrovaCore> m_core;
};

int main(int argc, char **argv)
{
    ScheduleSetup setup;
    return quick_test_main_with_setup(argc, argv, "schedule", STROVA_SOURCE_DIR "/tests/qml/schedule", &setup);
}

#include "tst_schedule.moc"
