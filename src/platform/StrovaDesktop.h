#pragma once
// Strova and the desktop: its application id, opening an address in the browser (or,
// when no browser starts, showing the address to copy), the clipboard, ending the run.

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

class StrovaDesktop : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The application id: the desktop entry's name (without ".desktop") and the icon's.
    static inline const QString DESKTOP_ID = QStringLiteral("io.github.strova.Strova");

    static StrovaDesktop *instance();
    static StrovaDesktop *create(QQmlEngine *, QJSEngine *);

    // Opens the address in the system browser; the application stays. When no browser
    // can be started, an alert shows the address, selectable and with a Copy button, and
    // this returns false.
    Q_INVOKABLE bool openUrl(const QUrl &url);
    // Puts the text on the clipboard.
    Q_INVOKABLE void copyText(const QString &text);
    // Ends the application once the current event has been handled.
    Q_INVOKABLE void exit();

    QUrl lastOpenedUrl() const { return m_lastOpenedUrl; }
    // Tests replace the browser; the function tells whether one started (an empty
    // function restores the system's).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_opener = std::move(opener); }
    // Tests replace the end of the run (an empty function restores it).
    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

private:
    explicit StrovaDesktop(QObject *parent = nullptr) : QObject(parent) {}

    QUrl m_lastOpenedUrl;
    std::function<bool(const QUrl &)> m_opener;
    std::function<void()> m_exitHandler;
};
