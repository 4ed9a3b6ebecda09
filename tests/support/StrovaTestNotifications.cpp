/*
 * Stands in for the desktop's notification service over D-Bus. Client calls arrive through the
 * scriptable slots and are logged with the id they were answered, while a list of open ids decides
 * whether a later call replaces one. Tests drive the other direction, sending the action and
 * closed signals.
 */
#include "StrovaTestNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Qt hands back the existing connection when a name is reused, so each service needs a fresh one.
QString nextConnectionName()
{
    static int serial = 0;
    return QStringLiteral("strova-test-notifications-%1").arg(++serial);
}
}

StrovaTestNotifications::StrovaTestNotifications(const QStringList &capabilities, QObject *parent)
    : QObject(parent)
    , m_connectionName(nextConnectionName())
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName))
    , m_capabilities(capabilities)
{
    if (!m_bus.isConnected())
        return;
    // The object goes up before the name, so a client that sees the name finds the object
    // answering. A name that is already taken leaves m_registered false.
    m_registered = m_bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots)
                   && m_bus.registerService(kService);
}

StrovaTestNotifications::~StrovaTestNotifications()
{
    if (m_bus.isConnected()) {
        m_bus.unregisterService(kService);
        m_bus.unregisterObject(kPath);
    }
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QStringList StrovaTestNotifications::GetCapabilities()
{
    return m_capabilities;
}

// From a new service: replacing 0 gives id 1, replacing 1 while it is open gives 1 again, and
// replacing 1 after it closed gives 2.
uint StrovaTestNotifications::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                     const QString &summary, const QString &body, const QStringList &actions,
                                     const QVariantMap &hints, int expireTimeout)
{
    // A notification still open is replaced in place; anything else gets a new id.
    const uint id = replacesId != 0 && m_open.contains(replacesId) ? replacesId : ++m_lastId;
    if (!m_open.contains(id))
        m_open.append(id);
    m_calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, id});
    return id;
}

// Reason 3 means closed by a client's call.
void StrovaTestNotifications::CloseNotification(uint id)
{
    close(id, 3);
}

void StrovaTestNotifications::invokeAction(uint id, const QString &actionKey)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    m_bus.send(signal);
}

void StrovaTestNotifications::close(uint id, uint reason)
{
    m_open.removeAll(id);
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("NotificationClosed"));
    signal << id << reason;
    m_bus.send(signal);
}
