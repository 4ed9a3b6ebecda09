#pragma once
// DetailsFixture of the StrovaTest QML module, for the tests of the match details screen:
// scripts the service on 127.0.0.1, builds the matches and events, fires the statistics
// timer and keeps the warnings printed, for the tests that want none. One per engine.

#include "model/GameEventNavigatorLogic.h"
#include "model/ScheduleDetailsModel.h"
#include "vo/GameEvent.h"
#include "vo/Livesource.h"
#include "StrovaTestServer.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DetailsFixture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int answered READ answered NOTIFY answeredChanged)
    Q_PROPERTY(QStringList warnings READ warningList NOTIFY warningsChanged)

public:
    DetailsFixture();

    // Keeps every warning and worse the program prints from now on (then prints it).
    static void recordWarnings();

    int answered() const { return m_answered; }
    QStringList warningList() const;

    // The service's paths of a match of today (the current path) in English.
    Q_INVOKABLE static QString eventsTarget(int scheduleid);
    Q_INVOKABLE static QString lineupsTarget(int scheduleid);
    Q_INVOKABLE static QString statisticsTarget(int scheduleid);

    // A match of today: scheduleid, state, homeScore, guestScore, home, guest, league,
    // homeHalf, awayHalf. Teams 1001 (home) and 1002 (guest).
    Q_INVOKABLE Livesource *match(const QVariantMap &m);

    // Scripts the three replies of a match ("" leaves a path unanswered: 404).
    Q_INVOKABLE void script(int scheduleid, const QString &events, const QString &lineups, const QString &statistics);
    Q_INVOKABLE void resetService() { m_http.reset(); }
    Q_INVOKABLE int requests(const QString &target) const { return m_http.count(target); }
    Q_INVOKABLE void hold(const QString &target) { m_http.hold(target); }
    Q_INVOKABLE int held(const QString &target) const { return m_http.heldCount(target); }
    Q_INVOKABLE void release(const QString &target) { m_http.release(target); }

    // The statistics timer of a panel area.
    Q_INVOKABLE bool timerActive(GameEventNavigatorLogic *logic) const;
    Q_INVOKABLE int timerInterval(GameEventNavigatorLogic *logic) const;
    // True when the timer belongs to the logic and the logic to the given item.
    Q_INVOKABLE bool timerOwnedBy(GameEventNavigatorLogic *logic, QObject *item) const;
    // One tick of the 30000 ms statistics timer; false when it was not running.
    Q_INVOKABLE bool fireTimer(GameEventNavigatorLogic *logic);

    // An event read from a service row ("minute,type,side,player,exchange").
    Q_INVOKABLE GameEvent *event(const QString &row);

    // An events reply straight into a model (as the service would send it).
    Q_INVOKABLE void deliverEvents(ScheduleDetailsModel *model, const QString &reply);

    Q_INVOKABLE void setDpi(int dpi);
    Q_INVOKABLE int dpi() const;
    Q_INVOKABLE void setLocale(const QString &locale);
    Q_INVOKABLE void clearWarnings();

Q_SIGNALS:
    void answeredChanged();
    void warningsChanged();

private:
    StrovaTestServer m_http;
    int m_answered = 0;
};
