// Qt Quick tests of the match details screen: the screen in the real tab shell, its
// leave routine, the statistics refresh, the event rows, the panels and what a screen
// reader reaches, on the real QML of the Strova module against a scripted service on
// 127.0.0.1. The QML files are in tests/qml/details; StrovaTest's DetailsFixture scripts
// the service, builds the matches and fires the statistics timer; its Accessibility reads
// the accessibility tree.

#include "DetailsFixture.h"
#include "StrovaQuickTestSetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)
Q_IMPORT_QML_PLUGIN(StrovaTestPlugin)

int main(int argc, char **argv)
{
    DetailsFixture::recordWarnings();
    StrovaQuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "details", STROVA_SOURCE_DIR "/tests/qml/details", &setup);
}
