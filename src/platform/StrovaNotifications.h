#pragma once
// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus). One notification per key: a new
// one replaces the one its key showed. Without a session bus or a notification service
// nothing is shown and nothing fails.

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

class StrovaNotifications : public QObject
{
    Q_OBJECT

public:
    static inline const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");

    // On the session bus.
    explicit StrovaNotifications(QObject *parent = nullptr);
    StrovaNotifications(const QDBusConnection &bus, QObject *parent = nullptr);

    // Shows the notification of key, in place of the one key showed last. summary is
    // plain text; body is escaped when the service reads markup in it. actionLabel names
    // the default action (clicking the notification).
    void show(const QString &key, const QString &summary, const QString &body, const QString &actionLabel);
    // The service's id of the notification key shows now; 0 for none.
    uint idOf(const QString &key) const { return m_entries.value(key).id; }

Q_SIGNALS:
    // The user clicked the notification of key (its default action).
    void activated(const QString &key);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Content
    {
        QString summary;
        QString body;
        QString actionLabel;
    };
    struct Entry
    {
        uint id = 0;
        // A Notify call is on its way; a newer content waits for its id (or, before the
        // service's capabilities are known, for them).
        bool pending = false;
        bool hasQueued = false;
        Content queued;
    };
    void send(const QString &key, const Content &content);
    QString keyOf(uint id) const;

    QDBusConnection m_bus;
    QHash<QString, Entry> m_entries;
    // Whether the service reads markup in the body; notifications wait for the answer.
    bool m_capabilitiesKnown = false;
    bool m_bodyMarkup = true;
};
