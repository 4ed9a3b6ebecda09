#include "StrovaQuickTestSetup.h"

#include "model/SplashPictureProvider.h"
#include "model/StrovaPictureProvider.h"
#include "platform/StrovaLocale.h"

#include <QCoreApplication>
#include <QQmlEngine>

void StrovaQuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/")); // qrc:/Strova and qrc:/StrovaTest
    StrovaLocale::registerEngine(engine); // texts follow a change of language, as in the app
    SplashPictureProvider::install(engine); // the window's splash picture, as in the app
    StrovaPictureProvider::install(engine); // the screens' pictures, as in the app
    prepare(engine);
}

void StrovaQuickTestSetup::cleanupTestCase()
{
    finish();
    // What the test's parts let go with deleteLater: no event loop runs after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
