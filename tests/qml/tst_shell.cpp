// Qt Quick tests of the tab shell: navigators, kept and rebuilt screens, notices, the
// tab bar's visibility, the StrovaShell service, skins, the alert dialog and the
// application window. The QML files are in tests/qml/shell; StrovaTest's ShellFixture
// records what the test screens and alerts report.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaServer.h"
#include "StrovaQuickTestSetup.h"
#include "platform/StrovaApp.h"
#include "platform/StrovaLocale.h"
#include "StrovaFeed.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)
Q_IMPORT_QML_PLUGIN(StrovaTestPlugin)

class ShellSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    void prepare(QQmlEngine *) override
    {
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        // The window test shows the real first screens: give them Strova's parts on the
        // bundled feed.
        StrovaCore::Options parts;
        parts.serviceUrl = StrovaFeed::startEmbedded(this);
        parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
        m_core = std::make_unique<StrovaCore>(parts);
        StrovaApp::instance()->setServiceUrl(m_core->server()->baseUrl());
    }

    // The parts go while the application exists.
    void finish() override { m_core.reset(); }

private:
    std::unique_ptr<StrovaCore> m_core;
};

int main(int argc, char **argv)
{
    ShellSetup setup;
    return quick_test_main_with_setup(argc, argv, "shell", STROVA_SOURCE_DIR "/tests/qml/shell", &setup);
}

#include "tst_shell.moc"
