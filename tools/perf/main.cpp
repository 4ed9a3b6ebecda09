// strova-perf-empty: the yardstick of Strova's performance harness. What the stock Qt
// Quick Controls template gives, and nothing more: a QGuiApplication, the Material
// style, one 400 x 700 window with an empty ListView.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/StrovaPerfEmpty/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
