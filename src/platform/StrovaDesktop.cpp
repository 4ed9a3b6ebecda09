#include "platform/StrovaDesktop.h"

#include "platform/StrovaAlert.h"
#include "platform/StrovaLog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>

StrovaDesktop *StrovaDesktop::instance()
{
    static StrovaDesktop *desktop = new StrovaDesktop;
    return desktop;
}

StrovaDesktop *StrovaDesktop::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool StrovaDesktop::openUrl(const QUrl &url)
{
    m_lastOpenedUrl = url;
    const bool opened = m_opener ? m_opener(url) : QDesktopServices::openUrl(url);
    if (opened)
        return true;
    qCInfo(lcModel) << "no browser started for" << url.toString();
    //% "No browser could be opened"
    //: The alert's title when Strova cannot start a browser for an address.
    StrovaAlert::instance()->show(qtTrId("General.NoBrowser"),
                                  //% "Open this address in a browser:"
                                  qtTrId("General.NoBrowserCopyAddress"), {StrovaAlert::okButton()}, {},
                                  url.toString());
    return false;
}

void StrovaDesktop::copyText(const QString &text)
{
    // Only a GUI application has a clipboard.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

void StrovaDesktop::exit()
{
    if (m_exitHandler) {
        m_exitHandler();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
