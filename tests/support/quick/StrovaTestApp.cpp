#include "StrovaTestApp.h"

#include "../StrovaTestFeed.h"
#include "StrovaTestWindow.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/StrovaSettings.h"
#include "model/ScoresViewModel.h"
#include "platform/StrovaApp.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaSecondClock.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

StrovaTestApp::StrovaTestApp() = default;

StrovaTestApp::~StrovaTestApp()
{
    stop();
}

bool StrovaTestApp::startParts(const Options &options)
{
    StrovaTestFeed::wipeStrovaHome();
    feed = options.feedOptions ? StrovaTestFeed::start(*options.feedOptions)
                               : StrovaTestFeed::start(options.seed, options.serviceTime);
    if (!feed) {
        qWarning("StrovaTestApp: the feed did not listen");
        return false;
    }
    if (options.prepare)
        options.prepare(*feed);
    if (!options.settingsFile.isEmpty()) {
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Strova");
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Strova.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(options.settingsFile) != options.settingsFile.size()
            || !file.flush()) {
            qWarning("StrovaTestApp: the settings file could not be written");
            return false;
        }
        file.close();
    }
    core = StrovaTestFeed::core(feed->baseUrl(), options.language);
    // As the program does once its parts are built.
    StrovaLocale::setLocale(core->model()->language());
    StrovaApp::instance()->setServiceUrl(core->server()->baseUrl());
    StrovaApp::instance()->setWindowed(options.windowSize == QSize(400, 700));
    // Qt's media back end falls over on a machine without audio output.
    core->model()->settings()->setHasVoice(false);
    return true;
}

bool StrovaTestApp::start(const Options &options)
{
    if (!startParts(options))
        return false;
    StrovaModel *shared = core->model();
    shared->secondClock()->setSteady([this] { return m_steadyMs; });
    // The test fires both clocks itself.
    shared->secondClock()->timer()->stop();

    engine = StrovaTestWindow::engine();
    window = StrovaTestWindow::load(*engine, QUrl(QStringLiteral("qrc:/Strova/app/STROVA.qml")));
    if (!window)
        return false;
    if (options.language.isEmpty() && options.settingsFile.isEmpty())
        StrovaLocale::setLocale(StrovaConstant::EN_US);
    if (!StrovaApp::instance()->windowed()) {
        window->resize(options.windowSize);
        if (!QTest::qWaitFor([this, &options] { return window->size() == options.windowSize; }))
            qWarning("StrovaTestApp: the window kept its size");
    }
    if (!QTest::qWaitFor([shared] { return shared->timer()->isActive(); })) {
        qWarning("StrovaTestApp: the start-up step did not run");
        return false;
    }
    shared->timer()->stop();

    shell = window->property("shell").value<QObject *>();
    navigator = window->findChild<QQuickItem *>(QStringLiteral("scoreNavgator"));
    if (!shell || !navigator) {
        qWarning("StrovaTestApp: no tab shell or scores navigator");
        return false;
    }
    if (!findScores())
        return false;
    // Past the splash.
    if (auto *splashTimer = window->property("splashTimer").value<QObject *>())
        QMetaObject::invokeMethod(splashTimer, "triggered");
    auto *splash = window->property("splash").value<QQuickItem *>();
    return QTest::qWaitFor([splash] { return splash && !splash->isVisible(); });
}

bool StrovaTestApp::startService(quint64 seed)
{
    Options options;
    options.seed = seed;
    return startParts(options);
}

bool StrovaTestApp::openWindow(const QString &navigatorName)
{
    engine = StrovaTestWindow::engine();
    window = StrovaTestWindow::loadShell(*engine);
    if (!window)
        return false;
    StrovaLocale::setLocale(StrovaConstant::EN_US);
    shell = StrovaTestWindow::shellOf(window);
    navigator = window->findChild<QQuickItem *>(navigatorName);
    if (!navigator) {
        qWarning("StrovaTestApp: no navigator %s", qPrintable(navigatorName));
        return false;
    }
    return true;
}

bool StrovaTestApp::findScores()
{
    if (!QTest::qWaitFor([this] { return activeScreen() != nullptr; })) {
        qWarning("StrovaTestApp: no screen on the navigator");
        return false;
    }
    scores = activeScreen();
    model = scores->property("svModel").value<ScoresViewModel *>();
    list = scores->property("scoreList").value<QQuickItem *>();
    if (!model || !list) {
        qWarning("StrovaTestApp: no scores model or list");
        return false;
    }
    return true;
}

bool StrovaTestApp::startScoresTab(quint64 seed)
{
    if (!startService(seed) || !openWindow(QStringLiteral("scoreNavgator")) || !findScores())
        return false;
    if (!QTest::qWaitFor([this] { return model->hasDownLoadData(); }, 10000)) {
        qWarning("StrovaTestApp: the scores model got no data");
        return false;
    }
    return true;
}

void StrovaTestApp::closeWindow()
{
    engine.reset();
    window = nullptr;
    shell = nullptr;
    navigator = nullptr;
    scores = nullptr;
    list = nullptr;
    model = nullptr;
}

void StrovaTestApp::stop()
{
    closeWindow();
    core.reset();
    feed.reset();
}

QQuickItem *StrovaTestApp::activeScreen() const
{
    return navigator->property("activeScreen").value<QQuickItem *>();
}

int StrovaTestApp::depth() const
{
    return navigator->property("depth").toInt();
}

int StrovaTestApp::currentTab() const
{
    return shell->property("currentIndex").toInt();
}

bool StrovaTestApp::tabBarShown() const
{
    return shell->property("tabBarShown").toBool();
}

void StrovaTestApp::advance(qint64 seconds)
{
    feed->advance(seconds);
    m_steadyMs += seconds * 1000;
}

void StrovaTestApp::advanceSteady(qint64 msecs)
{
    m_steadyMs += msecs;
}

void StrovaTestApp::poll()
{
    QTimer *timer = core->model()->timer();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void StrovaTestApp::tickSecond()
{
    QMetaObject::invokeMethod(core->model()->secondClock()->timer(), "timeout", Qt::DirectConnection);
}

void StrovaTestApp::stopFeed()
{
    feed.reset();
}

QList<QQuickItem *> StrovaTestApp::rowsInView() const
{
    QList<QQuickItem *> rows;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    if (!content)
        return rows;
    const double top = list->property("contentY").toDouble();
    const double bottom = top + list->height();
    for (QQuickItem *item : content->childItems())
        if (item->isVisible() && item->property("liveScore").value<QObject *>() && item->y() >= top - 0.5
            && item->y() + item->height() <= bottom + 0.5)
            rows.append(item);
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return rows;
}

QQuickItem *StrovaTestApp::visualChild(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            return child;
        if (QQuickItem *found = visualChild(child, objectName))
            return found;
    }
    return nullptr;
}

void StrovaTestApp::tap(QQuickItem *item, QPointF at)
{
    QVERIFY(item);
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
}
