#pragma once
// Facts about the device Strova runs on: network interfaces as the network check sees
// them, processor, language, screen, operating system and process memory.

#include <QList>
#include <QString>

class StrovaDevice
{
public:
    struct NetworkInterface
    {
        // "wifi", "mobile" or the platform's own name in lower case.
        QString name;
        bool active = false;
    };

    // The interfaces in the platform's order. Wi-Fi and wired Ethernet count as "wifi"
    // (both are unmetered); cellular links (wwan*, rmnet*, ppp, WiMAX, Phonet) as "mobile".
    static QList<NetworkInterface> networkInterfaces();
    // Tests put a fixed list in place of the platform's; clearInterfaces() restores it.
    static void setInterfaces(const QList<NetworkInterface> &interfaces);
    static void clearInterfaces();

    static QString cpuArchitecture();
    static QString uiLanguage();
    static int screenDpi();
    // "width,height" of the primary screen in device pixels.
    static QString screenResolution();
    static QString operatingSystem();
    // Bytes of memory private to this process right now (0 when unknown).
    static qint64 privateMemory();
};
