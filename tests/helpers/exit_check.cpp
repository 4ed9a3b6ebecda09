// strova-exit-check: how Strova's process ends, for the checks of the sanitizer build.
//
//   strova-exit-check in-flight   requests open on every channel when the application goes
//                                 (a local service that takes them and never answers);
//                                 prints "in flight <n>" once they are all taken, and "told"
//                                 for any result or fault that still reached a caller.
//                                 Nothing may be left behind and nothing may crash.
//
// The requests go to a service of its own on 127.0.0.1, never beyond.

#include "globe/StrovaHTTPServer.h"

#include <QGuiApplication>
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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "in-flight")
        return requestsInFlight();
    std::fprintf(stderr, "usage: strova-exit-check in-flight\n");
    return 2;
}
