#include "platform/StrovaDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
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

void StrovaDesktop::openUrl(const QUrl &url)
{
    m_lastOpenedUrl = url;
    if (m_opener)
        m_opener(url);
    else
        QDesktopServices::openUrl(url);
}

void StrovaDesktop::exit()
{
    if (m_exitHandler) {
        m_exitHandler();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
