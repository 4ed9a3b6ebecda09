#include "platform/StrovaDevice.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>
#include <optional>

namespace {
std::optional<QList<StrovaDevice::NetworkInterface>> &fixedInterfaces()
{
    static std::optional<QList<StrovaDevice::NetworkInterface>> list;
    return list;
}

QString kindName(const QNetworkInterface &iface)
{
    const QString name = iface.name().toLower();
    if (name.startsWith(QLatin1String("wwan")) || name.startsWith(QLatin1String("rmnet")))
        return QStringLiteral("mobile");
    switch (iface.type()) {
    case QNetworkInterface::Wifi:
    case QNetworkInterface::Ethernet:
        return QStringLiteral("wifi");
    case QNetworkInterface::Ppp:
    case QNetworkInterface::Ieee80216:
    case QNetworkInterface::Phonet:
        return QStringLiteral("mobile");
    default:
        return name;
    }
}
}

QList<StrovaDevice::NetworkInterface> StrovaDevice::networkInterfaces()
{
    if (fixedInterfaces())
        return *fixedInterfaces();
    QList<NetworkInterface> out;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        const auto flags = iface.flags();
        NetworkInterface item;
        item.name = kindName(iface);
        item.active = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
                && !flags.testFlag(QNetworkInterface::IsLoopBack);
        out.append(item);
    }
    return out;
}

void StrovaDevice::setInterfaces(const QList<NetworkInterface> &interfaces)
{
    fixedInterfaces() = interfaces;
}

void StrovaDevice::clearInterfaces()
{
    fixedInterfaces().reset();
}

QString StrovaDevice::cpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture();
}

QString StrovaDevice::uiLanguage()
{
    return QLocale::system().name();
}

int StrovaDevice::screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->physicalDotsPerInch()) : 0;
}

QString StrovaDevice::screenResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("0,0");
    const QSize size = screen->size() * screen->devicePixelRatio();
    return QStringLiteral("%1,%2").arg(size.width()).arg(size.height());
}

QString StrovaDevice::operatingSystem()
{
    return QSysInfo::prettyProductName();
}

qint64 StrovaDevice::privateMemory()
{
    // Linux: the anonymous resident memory of this process.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("RssAnon:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts.at(1).toLongLong() * 1024;
        }
    }
    return 0;
}
