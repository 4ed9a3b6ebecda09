#pragma once
// ScheduleFixture of the StrovaTest QML module, for the tests of the schedule tab: the
// feed's address, a schedule model on a pinned device clock and zone, a clean start per
// test. Provided by the test program, which starts the feed and Strova's parts on it.

#include "StrovaTestInstance.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ScheduleFixture : public QObject, public StrovaTestInstance<ScheduleFixture>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ScheduleFixture(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

    // The service's file of a day ("2026-03-02"), for the test to read itself.
    Q_INVOKABLE QString dayUrl(const QString &day) const;

    // The device's clock stands at utc (ISO text) in zone (an IANA id) for this model;
    // false when one of the three is not what it should be.
    Q_INVOKABLE bool pin(QObject *scheduleModel, const QString &utc, const QString &zone);

    // The device's today for a pinned model, as "yyyy-MM-dd".
    Q_INVOKABLE QString today(QObject *scheduleModel) const;

    // The calendar day ("yyyy-MM-dd") of an instant in a pinned model's zone.
    Q_INVOKABLE QString dayOf(QObject *scheduleModel, double epochMs) const;

    // A day ("yyyy-MM-dd") as Strova writes dates in the current language.
    Q_INVOKABLE QString formatDay(const QString &iso) const;

    // The language Strova shows ("zh_CN", "en_US").
    Q_INVOKABLE void setLocale(const QString &locale);

    // No day chosen, nothing followed: how a run starts.
    Q_INVOKABLE void reset();

private:
    QString m_baseUrl;
};
