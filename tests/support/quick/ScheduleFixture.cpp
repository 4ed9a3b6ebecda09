/*
 * Gives the schedule tests a repeatable day: pin() fixes the clock and zone of one model, and
 * today() and dayOf() read dates through that model. reset() works on the shared model instead and
 * does not undo a pin.
 */
#include "ScheduleFixture.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaModel.h"
#include "globe/UserLikeList.h"
#include "model/ScheduleViewModel.h"
#include "platform/StrovaLocale.h"
#include "StrovaTestShared.h"

#include <QTimeZone>

QString ScheduleFixture::dayUrl(const QString &day) const
{
    return m_baseUrl + QStringLiteral("js/db/mbschedule/") + day + QStringLiteral(".js");
}

bool ScheduleFixture::pin(QObject *scheduleModel, const QString &utc, const QString &zone)
{
    auto *model = qobject_cast<ScheduleViewModel *>(scheduleModel);
    // Text without an offset would be read as local time, so utc should end in Z, as in
    // "2026-03-02T20:00:00Z".
    const QDateTime now = QDateTime::fromString(utc, Qt::ISODate).toUTC();
    const QTimeZone tz(zone.toUtf8());
    // Checked before the model is touched, so false means that its clock and zone are unchanged.
    if (!model || !now.isValid() || !tz.isValid())
        return false;
    model->setTimeZone(tz);
    model->setClock([now] { return now; });
    return true;
}

QString ScheduleFixture::today(QObject *scheduleModel) const
{
    auto *model = qobject_cast<ScheduleViewModel *>(scheduleModel);
    return model ? model->today().toString(Qt::ISODate) : QString();
}

QString ScheduleFixture::dayOf(QObject *scheduleModel, double epochMs) const
{
    auto *model = qobject_cast<ScheduleViewModel *>(scheduleModel);
    if (!model)
        return {};
    // For example, 20:00 UTC on 2026-03-02 is 04:00 the next morning in Asia/Shanghai, which gives
    // "2026-03-03".
    return QDateTime::fromMSecsSinceEpoch(qint64(epochMs), QTimeZone::utc()).toTimeZone(model->timeZone()).date().toString(Qt::ISODate);
}

QString ScheduleFixture::formatDay(const QString &iso) const
{
    return StrovaConstant::formatDay(QDate::fromString(iso, Qt::ISODate));
}

void ScheduleFixture::setLocale(const QString &locale)
{
    StrovaLocale::setLocale(locale);
}

void ScheduleFixture::reset()
{
    StrovaModel *shared = StrovaTestShared::model();
    shared->setSelectedDate({});
    shared->setAll_downLoadSchedules({});
    shared->userLikeList()->removeAll();
}
