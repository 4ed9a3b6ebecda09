// Strova: start-up of the application. The one place where the process is set up
// (environment, translations, the user's database file) and Strova's parts are built
// and wired, in this order, before the first screen.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaApp.h"
#include "platform/IStrovaEmbeddedFeed.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaModules.h"
#include "platform/StrovaMemory.h"
#include "model/FollowedMatchNotifier.h"
#include "model/NewsPictureProvider.h"
#include "model/SplashPictureProvider.h"
#include "model/StrovaPictureProvider.h"
#include "platform/StrovaDesktop.h"
#include "platform/StrovaNotifications.h"
#include "platform/StrovaSingleInstance.h"
#include "platform/StrovaSoundPlayer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {
// The density class of the primary screen. Desktops get the 240 class (their logical
// 96 dpi would give pictures and fonts that are too small); handheld devices are
// mapped by their physical density onto 160, 240 or 320.
int densityFromScreen()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 240;
    const double dpi = screen->physicalDotsPerInch();
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    return 320;
#else
    return 240;
#endif
}

// --help and --version only print: they need no display.
bool onlyPrints(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}
}

int main(int argc, char *argv[])
{
    if (onlyPrints(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    StrovaSoundPlayer::chooseBackend();
    StrovaMemory::tuneAllocator();
    // The window is drawn on the GUI thread: a render thread would hold font faces of its
    // own (the CJK fonts mapped and read twice) and an allocator arena full of what the
    // software renderer's shader compilation left. QSG_RENDER_LOOP still wins.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // Mesa's software renderer (where there is no GPU) draws the phone-sized window on the
    // drawing thread itself, with no raster thread: a frame of live rows costs a third less
    // than with a raster thread per core woken for it, and a few per cent less than with one
    // (the drawing thread waits for it at each swap all the same). Hardware drivers ignore
    // it; LP_NUM_THREADS still wins.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
    // One texture atlas of 256 x 256 for the small pictures (icons of at most 64 px): the
    // default for a 400 x 700 window is 512 x 1024, mostly empty and held in memory all the
    // same. A picture that finds no room gets a texture of its own. QSG_ATLAS_* still win.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "256");
        qputenv("QSG_ATLAS_HEIGHT", "256");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Strova"));
    QCoreApplication::setApplicationName(QStringLiteral("Strova"));
    // The version the update check compares with the newest one is the one --version shows.
    QCoreApplication::setApplicationVersion(StrovaConstant::CURRENTVERSION);
    QGuiApplication::setDesktopFileName(StrovaDesktop::DESKTOP_ID);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Strova: live football scores"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption serviceOption(QStringLiteral("service-url"),
                                           QStringLiteral("Base URL of the match data service."),
                                           QStringLiteral("url"));
    const QCommandLineOption windowOption(QStringLiteral("window"),
                                          QStringLiteral("A 400 x 700 window that cannot be resized."));
    const QCommandLineOption dpiOption(QStringLiteral("dpi"),
                                       QStringLiteral("Density class for sizes and pictures (160, 240, 320 or any)."),
                                       QStringLiteral("dpi"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Start in this language and keep it: zh_CN, zh_TW or en_US."),
                                            QStringLiteral("language"));
    const QCommandLineOption sourceOption(QStringLiteral("source"),
                                          QStringLiteral("Where the in-process feed takes its matches from: simulator (default), "
                                                         "openfootball:DIR, openligadb:LEAGUE[,...] or football-data:CODE[,...] "
                                                         "(its token in STROVA_FOOTBALL_DATA_TOKEN)."),
                                          QStringLiteral("source"));
    const QCommandLineOption sourceUrlOption(QStringLiteral("source-url"),
                                             QStringLiteral("Base address of the source's service instead of its own."),
                                             QStringLiteral("url"));
    parser.addOptions({serviceOption, windowOption, dpiOption, languageOption, sourceOption, sourceUrlOption});
    parser.process(app);

    const QString language = parser.value(languageOption);
    if (parser.isSet(languageOption) && !StrovaModel::isKnownLanguage(language)) {
        std::fprintf(stderr, "strova: --language wants zh_CN, zh_TW or en_US\n");
        return 2;
    }

    // One Strova per settings file: a later start hands its command line over and ends.
    StrovaSingleInstance instance(StrovaSingleInstance::settingsFile());
    if (!instance.claim(QCoreApplication::arguments()))
        return 0;

    QString serviceUrl = parser.value(serviceOption);
    if (serviceUrl.isEmpty())
        serviceUrl = qEnvironmentVariable("STROVA_SERVICE_URL");
    // The bundled feed (and the HTTP server under it) is loaded only when it is to run.
    if (serviceUrl.isEmpty()) {
        if (auto *feed = qobject_cast<IStrovaEmbeddedFeed *>(StrovaModules::load(QStringLiteral("strovaembeddedfeed"))))
            serviceUrl = feed->start(&app, parser.value(sourceOption), parser.value(sourceUrlOption));
    } else if (parser.isSet(sourceOption)) {
        std::fprintf(stderr, "strova: --source is for the in-process feed; the service at %s chooses its own\n",
                     qPrintable(serviceUrl));
    }
    if (serviceUrl.isEmpty())
        std::fprintf(stderr, "strova: no match data service (use --service-url URL)\n");

    int dpi = 0;
    if (parser.isSet(dpiOption)) {
        bool ok = false;
        dpi = parser.value(dpiOption).toInt(&ok);
        if (!ok || dpi <= 0) {
            std::fprintf(stderr, "strova: --dpi wants a positive number\n");
            return 2;
        }
    } else {
        dpi = densityFromScreen();
    }
    StrovaConstant::setDpi(dpi);

    StrovaCore::Options parts;
    parts.serviceUrl = serviceUrl;
    parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
    parts.language = language;
    // Settings, service client, name store and the shared model the screens use.
    StrovaCore core(parts);
    StrovaModel *model = core.model();
    // The user's language (stored, or the one of --language) before any text is made.
    StrovaLocale::setLocale(model->language());

    StrovaApp::instance()->setServiceUrl(core.server()->baseUrl());
    StrovaApp::instance()->setWindowed(parser.isSet(windowOption));

    // Strova's screens are drawn for the Material style; QT_QUICK_CONTROLS_STYLE still wins.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // the Strova module lives at qrc:/Strova
    StrovaLocale::registerEngine(&engine);
    // News pictures ("image://strovanews/...") come from the service's own host only.
    NewsPictureProvider::install(&engine, core.server()->baseUrl());
    // The splash ("image://strovasplash/splash") read at the window's height.
    SplashPictureProvider::install(&engine);
    StrovaPictureProvider::install(&engine); // the screens' pictures
    // The start-up step itself (requestData) is run by the application object once shown.
    // Every setting and the favourites once more at quit and suspend.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, model, [model] { model->saveOnQuit(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, model, [model](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended)
            model->saveOnQuit();
    });

    // Goals, red cards and final whistles of followed matches while the window is behind others.
    StrovaNotifications notifications;
    FollowedMatchNotifier notifier(model, &notifications);
    FollowedMatchNotifier::setCurrent(&notifier);

    // What start-up built and dropped goes back to the system once it is over.
    StrovaMemory memory;

    engine.load(QUrl(QStringLiteral("qrc:/Strova/app/STROVA.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    notifier.setWindow(qobject_cast<QWindow *>(engine.rootObjects().constFirst()));
    instance.serve(qobject_cast<QWindow *>(engine.rootObjects().constFirst()), [model](const QString &language) {
        if (StrovaModel::isKnownLanguage(language))
            model->settings()->setLanguage(language);
    });
    if (StrovaApp::instance()->windowed()) {
        if (auto *window = qobject_cast<QWindow *>(engine.rootObjects().constFirst())) {
            const QSize size(StrovaApp::WINDOW_WIDTH, StrovaApp::WINDOW_HEIGHT);
            window->setMinimumSize(size);
            window->setMaximumSize(size);
            window->resize(size);
        }
    }
    return app.exec();
}
