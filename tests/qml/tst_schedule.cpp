// Qt Quick tests of the schedule tab: the schedule screen and its date chooser in the
// real tab shell, on Strova's parts over an in-process strova-feed with days of four matches.
// The QML files are in tests/qml/schedule; StrovaTest's ScheduleFixture pins the clock.

#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/StrovaSettings.h"
#include "platform/StrovaApp.h"
#include "platform/StrovaLocale.h"
#include "ScheduleFixture.h"
#include "StrovaQuickTestSetup.h"
#include "StrovaTestFeed.h"
#include "StrovaTestShared.h"

#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)
Q_IMPORT_QML_PLUGIN(StrovaTestPlugin)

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
        m_fixture = std::make_unique<ScheduleFixture>(m_core->server()->baseUrl());
        ScheduleFixture::provide(m_fixture.get());
    }

    // The fixture, the parts, then the service they talk to.
    void finish() override
    {
        ScheduleFixture::provide(nullptr);
        m_fixture.reset();
        m_core.reset();
        m_feed.reset();
    }

private:
    std::unique_ptr<StrovaFeed> m_feed;
    std::unique_ptr<StrovaCore> m_core;
    std::unique_ptr<ScheduleFixture> m_fixture;
};

int main(int argc, char **argv)
{
    ScheduleSetup setup;
    return quick_test_main_with_setup(argc, argv, "schedule", STROVA_SOURCE_DIR "/tests/qml/schedule", &setup);
}

#include "tst_schedule.moc"
