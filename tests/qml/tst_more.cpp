// Qt Quick tests of the favourites, More, settings and feedback screens, on the real QML
// of the Strova module and Strova's parts on a scripted service on 127.0.0.1 with a
// settings file of their own. The QML files are in tests/qml/more; StrovaTest's
// MoreFixture builds the records they show, reads the settings file as another reader
// would, fires the refresh timer and scripts the service; its Accessibility reads what
// screen readers see.

#include "MoreFixture.h"
#include "StrovaQuickTestSetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)
Q_IMPORT_QML_PLUGIN(StrovaTestPlugin)

class MoreSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    // The parts and the service go first.
    void finish() override
    {
        MoreFixture::provide(nullptr);
        m_fixture.reset();
    }

    // One fixture for every test file, made before any QML asks for the shared model,
    // so StrovaModel in QML is the model of the fixture's parts.
    void prepare(QQmlEngine *) override
    {
        if (!m_fixture) {
            m_fixture = std::make_unique<MoreFixture>(nullptr);
            MoreFixture::provide(m_fixture.get());
        }
    }

private:
    std::unique_ptr<MoreFixture> m_fixture;
};

int main(int argc, char **argv)
{
    MoreSetup setup;
    return quick_test_main_with_setup(argc, argv, "more", STROVA_SOURCE_DIR "/tests/qml/more", &setup);
}

#include "tst_more.moc"
