#include "platform/StrovaNotifications.h"

#include "platform/StrovaDesktop.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString kDefaultAction = QStringLiteral("default");
// The service decides how long a notification stays.
constexpr int kServerTimeout = -1;
}

StrovaNotifications::StrovaNotifications(QObject *parent)
    : StrovaNotifications(QDBusConnection::sessionBus(), parent)
{
}

StrovaNotifications::StrovaNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
    const QDBusMessage ask = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QStringList> reply = *call;
        if (reply.isValid())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        m_capabilitiesKnown = true;
        const QStringList waiting = m_entries.keys();
        for (const QString &key : waiting) {
            Entry &entry = m_entries[key];
            if (entry.hasQueued && !entry.pending) {
                entry.hasQueued = false;
                send(key, entry.queued);
            }
        }
    });
}

void StrovaNotifications::show(const QString &key, const QString &summary, const QString &body,
                               const QString &actionLabel)
{
    if (!m_bus.isConnected())
        return;
    Entry &entry = m_entries[key];
    const Content content{summary, body, actionLabel};
    if (entry.pending || !m_capabilitiesKnown) {
        // Sent once the service has named the notification to replace.
        entry.queued = content;
        entry.hasQueued = true;
        return;
    }
    send(key, content);
}

void StrovaNotifications::send(const QString &key, const Content &content)
{
    Entry &entry = m_entries[key];
    entry.pending = true;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), StrovaDesktop::DESKTOP_ID},
    };
    call << QStringLiteral("Strova") << entry.id << StrovaDesktop::DESKTOP_ID << content.summary
         << (m_bodyMarkup ? content.body.toHtmlEscaped() : content.body)
         << QStringList{kDefaultAction, content.actionLabel} << hints << kServerTimeout;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher *reply) {
        reply->deleteLater();
        const QDBusPendingReply<uint> answer = *reply;
        Entry &entry = m_entries[key];
        entry.pending = false;
        // No service (or a failing one): nothing is shown, and the next one starts afresh.
        entry.id = answer.isValid() ? answer.value() : 0;
        if (entry.hasQueued) {
            entry.hasQueued = false;
            send(key, entry.queued);
        }
    });
}

QString StrovaNotifications::keyOf(uint id) const
{
    if (id == 0)
        return {};
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->id == id)
            return it.key();
    }
    return {};
}

void StrovaNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != kDefaultAction)
        return;
    const QString key = keyOf(id);
    if (!key.isNull())
        emit activated(key);
}

void StrovaNotifications::onNotificationClosed(uint id, uint)
{
    const QString key = keyOf(id);
    if (key.isNull())
        return;
    // The next one of this key is a new notification.
    m_entries[key].id = 0;
}
