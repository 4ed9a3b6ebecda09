// strova-exit-check: how Strova's process ends, for the leak checks of the sanitizer build.
//
//   strova-exit-check in-flight   requests open on every channel when the application goes
//                                 (a local service that takes them and never answers);
//                                 prints "in flight <n>" once they are all taken, and "told"
//                                 for any result or fault that still reached a caller.
//                                 Nothing may be left behind and nothing may crash.
//   strova-exit-check leak KIND   leaks, on purpose, one thing made through Qt the way
//                                 Strova's code makes it (KIND: timer, record, image, pixmap)
//                                 and ends; LeakSanitizer must report it.
//
// The requests go to a service of its own on 127.0.0.1, never beyond.

#include "globe/StrovaHTTPServer.h"
#include "vo/Livesource.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTcpServer>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kPerChannel = 2;

// Takes every connection and never answers.
class LocalService : public QTcpServer
{
public:
    LocalService()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (nextPendingConnection())
                ++m_taken;
        });
        listen(QHostAddress::LocalHost);
    }
    QString url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path); }
    int taken() const { return m_taken; }

private:
    int m_taken = 0;
};

int requestsInFlight()
{
    LocalService service;
    // Untied callbacks, as the shared model's: nothing stops them but the requests' end.
    for (auto channel : {StrovaHTTPServer::Channel::General, StrovaHTTPServer::Channel::Feed,
                         StrovaHTTPServer::Channel::Held}) {
        for (int i = 0; i < kPerChannel; ++i) {
            auto *request = new StrovaHTTPServer(
                    service.url("js/newlive/mnb.js"), [](const QString &) { std::puts("told"); },
                    [] { std::puts("told"); });
            request->setChannel(channel);
            request->send();
        }
    }
    const int wanted = 3 * kPerChannel;
    QTimer limit;
    limit.start(10000);
    while (service.taken() < wanted && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("in flight %d\n", service.taken());
    std::fflush(stdout);
    return service.taken() == wanted ? 0 : 1;
}

// Each leaks what it made and forgets it; not inlined, so a report names it.
Q_NEVER_INLINE void leakTimer()
{
    auto *timer = new QTimer;
    timer->start(60000);
}

// A match record, which QML may hold: Qt keeps a block of its own for it.
Q_NEVER_INLINE void leakRecord()
{
    auto *record = new Livesource;
    record->setIsgrounder(true);
}

Q_NEVER_INLINE void leakImage()
{
    auto *image = new QImage(64, 64, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::red);
}

Q_NEVER_INLINE void leakPixmap()
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    auto *pixmap = new QPixmap(QPixmap::fromImage(image));
    Q_UNUSED(pixmap);
}

int leak(const QByteArray &kind)
{
    if (kind == "timer")
        leakTimer();
    else if (kind == "record")
        leakRecord();
    else if (kind == "image")
        leakImage();
    else if (kind == "pixmap")
        leakPixmap();
    else
        return 2;
    std::printf("leaked %s\n", kind.constData());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "in-flight")
        return requestsInFlight();
    if (mode == "leak" && argc > 2)
        return leak(argv[2]);
    std::fprintf(stderr, "usage: strova-exit-check in-flight | leak timer|record|image|pixmap\n");
    return 2;
}
