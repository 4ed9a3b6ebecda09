// Qt Quick tests of the scores screen's parts: the match row, the filter pop-up, the
// league chooser and the scores screen, on the real QML of the Strova module.
// The QML files are in tests/qml/screen; StrovaTest's ScreenFixture builds the records
// they show.

#include "StrovaQuickTestSetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)
Q_IMPORT_QML_PLUGIN(StrovaTestPlugin)

int main(int argc, char **argv)
{
    StrovaQuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "screen", STROVA_SOURCE_DIR "/tests/qml/screen", &setup);
}
