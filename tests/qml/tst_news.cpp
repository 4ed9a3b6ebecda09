// Qt Quick tests of the news screens (the headlines and an article) on the real QML of
// the Strova module, against a scripted HTTP service on 127.0.0.1 that the tests write
// through StrovaTest's NewsFixture. The QML files are in tests/qml/news.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/StrovaSettings.h"
#include "model/NewsPictureProvider.h"
#include "NewsFixture.h"
#include "StrovaQuickTestSetup.h"
#include "StrovaTestFeed.h"
#include "StrovaTestServer.h"
#include "StrovaTestShared.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)
Q_IMPORT_QML_PLUGIN(StrovaTestPlugin)

class NewsSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    void prepare(QQmlEngine *engine) override
    {
        if (!m_http) {
            m_http = std::make_unique<StrovaTestServer>();
            // The parts read the settings file of this test's home: none from an earlier run.
            StrovaTestFeed::wipeStrovaHome();
            StrovaCore::Options parts;
            parts.serviceUrl = m_http->baseUrl();
            parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
            m_core = std::make_unique<StrovaCore>(parts);
            StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::EN_US);
            m_fixture = std::make_unique<NewsFixture>(m_http.get());
            NewsFixture::provide(m_fixture.get());
        }
        NewsPictureProvider::install(engine, m_core->server()->baseUrl());
        m_fixture->setEngine(engine);
    }

    // The fixture, the parts, then the service they talk to.
    void finish() override
    {
        NewsFixture::provide(nullptr);
        m_fixture.reset();
        m_core.reset();
        m_http.reset();
    }

private:
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<StrovaCore> m_core;
    std::unique_ptr<NewsFixture> m_fixture;
};

int main(int argc, char **argv)
{
    qputenv("TZ", "Asia/Shanghai");
    NewsSetup setup;
    return quick_test_main_with_setup(argc, argv, "news", STROVA_SOURCE_DIR "/tests/qml/news", &setup);
}

#include "tst_news.moc"
