#include "StrovaApp.h"

#include <QQmlEngine>

StrovaApp *StrovaApp::instance()
{
    static StrovaApp *app = new StrovaApp;
    return app;
}

StrovaApp *StrovaApp::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
