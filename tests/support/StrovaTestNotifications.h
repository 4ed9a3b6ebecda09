#pragma once
// A freedesktop notification service of the tests' own on the session bus (run the test
// under dbus-run-session, so it is a private bus):
//
//   StrovaTestNotifications service({"body", "actions"}); // owns org.freedesktop.Notifications
//   QVERIFY(service.isRegistered());
//   QTRY_COMPARE(service.calls().size(), 1);              // every Notify call, in order
//   service.invokeAction(id, "default");                  // the user clicks notification id
//   service.close(id);                                     // the notification goes away
//
// It answers on a connection of its own, so the client's calls really cross the bus.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class StrovaTestNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0; // the id the service answered
    };

    explicit StrovaTestNotifications(const QStringList &capabilities = {QStringLiteral("body"), QStringLiteral("actions")},
                                     QObject *parent = nullptr);
    ~StrovaTestNotifications() override;

    bool isRegistered() const { return m_registered; }
    const QList<Call> &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    void invokeAction(uint id, const QString &actionKey);
    void close(uint id, uint reason = 2);

public Q_SLOTS:
    Q_SCRIPTABLE QStringList GetCapabilities();
    Q_SCRIPTABLE uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                             const QString &body, const QStringList &actions, const QVariantMap &hints,
                             int expireTimeout);
    Q_SCRIPTABLE void CloseNotification(uint id);

private:
    QString m_connectionName;
    QDBusConnection m_bus;
    QStringList m_capabilities;
    QList<Call> m_calls;
    QList<uint> m_open;
    uint m_lastId = 0;
    bool m_registered = false;
};
