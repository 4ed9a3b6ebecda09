#include "model/ScheduleViewModel.h"

#include "db/IStrovaDao.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaLog.h"
#include "platform/StrovaShell.h"
#include "platform/StrovaSlicedWork.h"
#include "globe/UserLikeList.h"
#include "model/LeagueChoiseModel.h"
#include "platform/StrovaScreens.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The state group of the schedule's state choice: 2 in play, 3 not begun, 4 finished,
// anything else every state.
const QList<int> &scheduleStateGroup(int choice)
{
    switch (choice) {
    case 2: return StrovaConstant::IS_GOING_SATATE;
    case 3: return StrovaConstant::NOT_BEGIN_SATATE;
    case 4: return StrovaConstant::HAS_OVER_STATE;
    default: return StrovaConstant::ALL_STATE;
    }
}

} // namespace

ScheduleViewModel::ScheduleViewModel(StrovaModel *shared, QObject *parent) : ScheduleViewModel(parent)
{
    attach(shared);
}

void ScheduleViewModel::classBegin()
{
    attach(StrovaModel::of(this));
}

ScheduleViewModel::ScheduleViewModel(QObject *parent)
    : QObject(parent),
      m_clock([] { return QDateTime::currentDateTimeUtc(); }),
      m_zone(QTimeZone::systemTimeZone()),
      m_reading(new StrovaSlicedWork(DAY_SLICE_ROWS, this)),
      m_release(new StrovaSlicedWork(RELEASE_SLICE_ITEMS, this)),
      m_onedayLeagues(new StrovaObjectList(this)),
      m_showSchedulescore_backup(new StrovaObjectList(this)),
      m_showScheduleScores(new StrovaObjectList(this)),
      m_replyWait(new QTimer(this)),
      m_retryTimer(new QTimer(this)),
      m_retryPace(StrovaServer::SILENT_FIRST_PAUSE_MS, StrovaServer::SILENT_LONGEST_PAUSE_MS)
{
    m_selectedDate = now().toTimeZone(m_zone);
    m_replyWait->setSingleShot(true);
    m_replyWait->setInterval(REPLY_WAIT_MS);
    // A reply that never comes is a failed download.
    connect(m_replyWait, &QTimer::timeout, this, [this] {
        if (!m_loading)
            return;
        cancelRequest();
        dayRequestFailed();
    });
    m_retryTimer->setObjectName(QStringLiteral("retryTimer"));
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] {
        m_retryTimer->stop();
        m_retrying = true;
        setSchedulesByDate();
        m_retrying = false;
    });
    // No day is chosen yet: the list asks for one.
    updateEmptyText();
}

void ScheduleViewModel::attach(StrovaModel *shared)
{
    m_shared = shared;
    if (m_shared) {
        // The service answers the polls again: a failed day follows at once.
        connect(m_shared->strovaServer(), &StrovaServer::recovered, this, [this](StrovaServer::Fault fault) {
            if (fault == StrovaServer::Fault::PollsUnanswered && m_dayFailed && m_retryTimer->isActive())
                m_retryTimer->start(0);
        });
        connect(m_shared, &StrovaModel::languageChanged, this, &ScheduleViewModel::retranslate);
        UserLikeList *favourites = m_shared->userLikeList();
        connect(favourites, &UserLikeList::changed, this, &ScheduleViewModel::markFollowed);
        connect(favourites, &StrovaObjectList::countChanged, this, &ScheduleViewModel::markFollowed);
    }
}

ScheduleViewModel::~ScheduleViewModel() = default;

QList<LivesourcePtr> ScheduleViewModel::shownRecords() const
{
    return m_showScheduleScores->itemsAs<Livesource>();
}

QList<LeaguecnPtr> ScheduleViewModel::onedayLeagueRecords() const
{
    return m_onedayLeagues->itemsAs<Leaguecn>();
}

// ---- clock, zone, shell ----

void ScheduleViewModel::setClock(std::function<QDateTime()> now)
{
    // An empty function brings back the system clock, so now() can call m_clock without a check.
    m_clock = now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); };
    emit stepLimitsChanged();
}

void ScheduleViewModel::setTimeZone(const QTimeZone &zone)
{
    // An invalid zone falls back to the device's. The step limits are announced again because
    // today() depends on the zone as well as the clock.
    m_zone = zone.isValid() ? zone : QTimeZone::systemTimeZone();
    emit stepLimitsChanged();
}

QDateTime ScheduleViewModel::now() const
{
    return m_clock();
}

QDate ScheduleViewModel::today() const
{
    // The day is taken in m_zone, not in UTC: at 23:30 UTC on the 4th, a zone two hours ahead
    // already gives the 5th.
    return now().toTimeZone(m_zone).date();
}

QDateTime ScheduleViewModel::midnight(const QDate &day) const
{
    // The first moment of the day, which isn't 00:00 where a daylight-saving change skips
    // midnight.
    return day.startOfDay(m_zone);
}

void ScheduleViewModel::setShell(IStrovaShell *shell)
{
    m_shell = shell;
    if (m_dateChoiser)
        m_dateChoiser->setShell(shell);
}

IStrovaShell *ScheduleViewModel::shell() const
{
    return m_shell ? m_shell : StrovaShell::current();
}

QDate ScheduleViewModel::stepTarget(bool next) const
{
    const QDate now = today();
    const QDate from = dayShown() ? m_day : now;
    QDate target = from.addDays(next ? 1 : -1);
    // Today's matches are the live scores': a step goes over it.
    if (target == now)
        target = target.addDays(next ? 1 : -1);
    if (target < now.addDays(-StrovaDateChoiseModel::DAYS_EACH_SIDE)
        || target > now.addDays(StrovaDateChoiseModel::DAYS_EACH_SIDE))
        return {};
    return target;
}

bool ScheduleViewModel::canGoPrevious() const
{
    return stepTarget(false).isValid();
}

bool ScheduleViewModel::canGoNext() const
{
    return stepTarget(true).isValid();
}

QList<QDate> ScheduleViewModel::serviceDaysOf(const QDate &localDay) const
{
    const QTimeZone service(8 * 3600);
    const QDate first = localDay.startOfDay(m_zone).toTimeZone(service).date();
    const QDate last = localDay.addDays(1).startOfDay(m_zone).addMSecs(-1).toTimeZone(service).date();
    QList<QDate> days;
    for (QDate d = first; d.isValid() && d <= last; d = d.addDays(1))
        days.append(d);
    return days;
}

bool ScheduleViewModel::dayShown() const
{
    // m_day alone doesn't tell: after a hand-over it still holds today, while the shared date has
    // been emptied.
    return m_day.isValid() && m_shared && m_shared->selectedDate().isValid();
}

// ---- screen events ----

void ScheduleViewModel::activated()
{
    setScreenActive(true);
    // Runs once control is back in the event loop; the timer is tied to this object, so the call
    // is dropped if the model is gone by then.
    QTimer::singleShot(0, this, [this] { init(); });
}

void ScheduleViewModel::deactivated()
{
    setScreenActive(false);
    // The chooser belongs to this screen: it does not stay over another tab or screen.
    if (m_dateChoiser)
        m_dateChoiser->close();
}

void ScheduleViewModel::init()
{
    // The user may have left the tab before this deferred call came round.
    if (!m_screenActive)
        return;
    if (!m_shared || !m_shared->selectedDate().isValid())
        open_date_choice_Alert();
}

void ScheduleViewModel::setData()
{
    if (!m_shared)
        return;
    const QDateTime saved = m_shared->selectedDate();
    if (!saved.isValid())
        return;
    releaseRows();
    // Each saved row carries its service day after its fields.
    for (const QVariant &row : m_shared->all_downLoadSchedules()) {
        QStringList fields = row.toStringList();
        QDate serviceDay = saved.date();
        if (fields.size() == StrovaFactory::SCHEDULE_FIELDS + 1)
            serviceDay = QDate::fromString(fields.takeLast(), Qt::ISODate);
        m_souceSchedules.append(fields);
        m_rowServiceDays.append(serviceDay.isValid() ? serviceDay : saved.date());
    }
    m_rowsDay = saved.date();
    m_leagueById.clear();
    setSelectedDate(saved);
}

// ---- the day ----

void ScheduleViewModel::setSelectedDate(const QDateTime &date)
{
    if (!date.isValid())
        return;
    // The calendar day is read in the date's own zone, with no conversion to m_zone, so callers
    // pass a time already in the zone they mean, as midnight() gives.
    const QDate day = date.date();
    // Today is never shown here, so asking for it always hands over again.
    if (dayShown() && day == m_day && day != today())
        return;
    applyDay(day);
}

void ScheduleViewModel::applyDay(const QDate &day)
{
    // Whatever was on its way was for the day before.
    cancelRequest();
    m_day = day;
    const QDateTime dayStart = midnight(day);
    if (m_selectedDate != dayStart) {
        m_selectedDate = dayStart;
        emit selectedDateChanged();
    }
    setRequestDateString(StrovaConstant::formatDay(day));
    if (m_shared)
        m_shared->setSelectedDate(m_selectedDate);
    emit stepLimitsChanged();

    if (day == today()) {
        handOverToToday();
        return;
    }
    // Rows held for another day are never shown under this day's label.
    if (m_isNewDataRequest || m_rowsDay != day)
        setSchedulesByDate();
    else
        setshowScheduleScores_schedule();
}

void ScheduleViewModel::handOverToToday()
{
    if (m_shared)
        m_shared->setSelectedDate({});
    // No day is chosen now: the label asks for one.
    m_day = {};
    setRequestDateString(QString());
    emit stepLimitsChanged();
    clearDay();
    if (IStrovaShell *s = shell())
        s->selectTab(0);
}

void ScheduleViewModel::clearDay()
{
    stopReading();
    releaseShown();
    m_onedayLeagues->clear();
    releaseRows();
    m_leagueById.clear();
    m_rowsDay = {};
    m_dayLoaded = false;
    updateEmptyText();
}

void ScheduleViewModel::open_date_choice_Alert()
{
    if (!m_dateChoiser) {
        m_dateChoiser = new StrovaDateChoiseModel(this);
        m_dateChoiser->setShell(m_shell);
        m_dateChoiser->setSaveDate(StrovaCallback<const QDate &>(this, [this](const QDate &day) { saveDate(day); }));
        emit strovaDateChoiserChanged();
    }
    // On the day shown, else on yesterday.
    m_dateChoiser->open(today(), dayShown() ? m_day : today().addDays(-1));
    emit stepLimitsChanged();
}

void ScheduleViewModel::saveDate(const QDate &day)
{
    if (!day.isValid())
        return;
    // The flag is raised first because applyDay() reads it, and then requests the day even if rows
    // for it are held. Picking the day already on show still ends at the early return in
    // setSelectedDate().
    setIsNewDataRequest(true);
    setSelectedDate(midnight(day));
    if (m_dateChoiser)
        m_dateChoiser->close();
}

void ScheduleViewModel::selectDateChange(bool next)
{
    const QDate target = stepTarget(next);
    if (!target.isValid())
        return;
    setSelectedDate(midnight(target));
}

void ScheduleViewModel::refushData()
{
    setSchedulesByDate();
}

// ---- loading a day ----

void ScheduleViewModel::cancelRequest()
{
    // A day being read belongs to the request given up too.
    stopReading();
    ++m_generation;
    delete m_requestGuard;
    m_replyWait->stop();
    setLoading(false);
}

void ScheduleViewModel::dayRequestFailed()
{
    setDayFailed(true);
    const int pause = m_retryPace.next();
    qCInfo(lcModel) << "the schedule day failed; asked for again in" << pause << "ms";
    m_retryTimer->start(pause);
    updateEmptyText();
}

void ScheduleViewModel::setDayFailed(bool v)
{
    if (m_dayFailed == v)
        return;
    m_dayFailed = v;
    emit dayFailedChanged();
}

StrovaServiceNotice *ScheduleViewModel::serviceNotice() const
{
    return m_shared ? m_shared->serviceNotice() : nullptr;
}

void ScheduleViewModel::setSchedulesByDate()
{
    // Asked for by the user (another day, a refresh, Retry): a failure shown is behind us
    // and the pace starts again; a try of the retry timer keeps it until the day is in.
    if (!m_retrying) {
        m_retryTimer->stop();
        m_retryPace.reset();
        setDayFailed(false);
    }
    releaseShown();
    m_dayLoaded = false;
    cancelRequest();

    StrovaServer *server = m_shared ? m_shared->strovaServer() : nullptr;
    if (!server) {
        updateEmptyText();
        return;
    }
    const QDate day = m_day.isValid() ? m_day : m_selectedDate.date();
    // Today's matches are the live scores' (a refresh after the hand-over asks nothing).
    if (day == today()) {
        m_retryTimer->stop();
        setDayFailed(false);
        updateEmptyText();
        return;
    }
    const int generation = m_generation;
    // The requests' callbacks die with this guard when the load is given up.
    m_requestGuard = new QObject(this);
    setLoading(true);
    m_replyWait->start();
    updateEmptyText();
    const QList<QDate> serviceDays = serviceDaysOf(day);
    m_replies.clear();
    for (const QDate &serviceDay : serviceDays)
        m_replies.append({serviceDay, QStringList()});
    m_awaitedReplies = int(serviceDays.size());
    for (int i = 0; i < serviceDays.size(); ++i) {
        server->scheduleRequest(
            StrovaConstant::formatDate(QDateTime(serviceDays.at(i), QTime(12, 0)), StrovaConstant::SCHEDULE_FOMATE_STRING),
            StrovaServer::Records(m_requestGuard,
                                  [this, generation, day, i](const QStringList &records) {
                                      if (generation != m_generation)
                                          return;
                                      m_replies[i].second = records;
                                      if (--m_awaitedReplies > 0)
                                          return;
                                      // still loading while the rows are read
                                      m_replyWait->stop();
                                      setDayFailed(false);
                                      m_retryPace.reset();
                                      const QList<QPair<QDate, QStringList>> replies = std::exchange(m_replies, {});
                                      takeReplies(replies, day);
                                  }),
            // One failed part fails the day: the other's reply is dropped.
            StrovaCallback<>(m_requestGuard, [this, generation] {
                if (generation != m_generation)
                    return;
                ++m_generation;
                m_replyWait->stop();
                setLoading(false);
                m_replies.clear();
                dayRequestFailed();
            }));
    }
}

LeaguecnPtr ScheduleViewModel::leagueOf(int leagueid)
{
    const auto found = m_leagueById.constFind(leagueid);
    if (found != m_leagueById.constEnd())
        return found.value();
    // Without a callback: a league the store does not hold yet is fetched in the
    // background and joins at the day's next load.
    IStrovaDao *dao = m_shared ? m_shared->strovaDao() : nullptr;
    LeaguecnPtr league = dao ? dao->getLeagueById(leagueid) : LeaguecnPtr();
    // A null result is stored too, so a league that isn't found costs one lookup per set of rows
    // and not one per match. The cache is emptied whenever the rows are replaced, which gives such
    // a league another chance.
    m_leagueById.insert(leagueid, league);
    return league;
}

void ScheduleViewModel::setLeagueAndSourceSchedule(const QStringList &records, const QDate &forDay)
{
    const QDate day = forDay.isValid() ? forDay : (m_day.isValid() ? m_day : m_selectedDate.date());
    takeReplies({{day, records}}, day);
}

void ScheduleViewModel::takeReplies(const QList<QPair<QDate, QStringList>> &replies, const QDate &localDay)
{
    stopReading();
    releaseRows();
    m_leagueById.clear();
    // Held rows belong to a day only once it has been read whole.
    m_rowsDay = {};

    // The rows that kick off on the device's day, with the instant each kicks off; one
    // job per service day, read a slice at a time.
    for (qsizetype r = 0; r < replies.size(); ++r) {
        const QDate serviceDay = replies.at(r).first;
        const QStringList records = replies.at(r).second;
        const QDateTime base(serviceDay, QTime(0, 0), QTimeZone::utc());
        m_reading->add(records.size(), [this, records, serviceDay, base, localDay](qsizetype from, qsizetype count) {
            for (qsizetype i = from; i < from + count; ++i) {
                QStringList fields = records.at(i).split(QLatin1Char(','));
                // The first record of another length ends the day, an empty one after a final "_" too.
                if (fields.size() != StrovaFactory::SCHEDULE_FIELDS)
                    return i - from;
                QDateTime start = StrovaFactory::startTimeOn(fields.at(3), base);
                if (!start.isValid())
                    start = StrovaFactory::startTimeOn(fields.at(9), base);
                const QDateTime instant = StrovaConstant::serviceInstant(start);
                // A row without a kick-off stays on its service day.
                const QDate onDay = instant.isValid() ? instant.toTimeZone(m_zone).date() : serviceDay;
                if (onDay != localDay)
                    continue;
                m_keptRows.append({instant.isValid(), instant.isValid() ? instant.toMSecsSinceEpoch() : 0, serviceDay,
                                   std::move(fields)});
            }
            return count;
        });
    }
    m_reading->add(0, {}, [this, localDay] { keepRows(localDay); });
}

void ScheduleViewModel::keepRows(const QDate &localDay)
{
    QList<KeptRow> kept = std::exchange(m_keptRows, {});
    // In the order of the kick-off times the rows show; rows without one last.
    std::stable_sort(kept.begin(), kept.end(), [](const KeptRow &a, const KeptRow &b) {
        if (a.hasKickOff != b.hasKickOff)
            return a.hasKickOff;
        return a.hasKickOff && a.kickOffMs < b.kickOffMs;
    });

    QSet<const Leaguecn *> seen;
    QList<StrovaObjectList::Ptr> leagues;
    m_souceSchedules.reserve(kept.size());
    m_rowServiceDays.reserve(kept.size());
    for (KeptRow &row : kept) {
        const LeaguecnPtr league = leagueOf(StrovaFactory::integer(row.fields.at(10)));
        if (league && !seen.contains(league.data())) {
            seen.insert(league.data());
            leagues.append(league);
        }
        m_souceSchedules.append(std::move(row.fields));
        m_rowServiceDays.append(row.serviceDay);
    }
    m_rowsDay = localDay;
    m_onedayLeagues->reset(leagues);

    if (m_isNewDataRequest || (dayShown() && m_day == localDay)) {
        setshowScheduleScores_schedule();
    } else {
        dayRead();
    }
}

void ScheduleViewModel::setshowScheduleScores_schedule()
{
    stopReading();
    // nothing of the matches before is filtered or marked while these are built
    releaseShown();
    const QDate day = m_day.isValid() ? m_day : m_selectedDate.date();
    m_built.reserve(m_souceSchedules.size());
    m_reading->add(m_souceSchedules.size(), [this, day](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i) {
            const QStringList &row = m_souceSchedules.at(i);
            if (row.size() != StrovaFactory::SCHEDULE_FIELDS)
                return i - from;
            // The rows' kick-off times are service wall-clock times placed on their service
            // day's calendar fields. They are carried on the UTC clock, whose fields every
            // time has (none falls in a daylight-saving gap) and which needs no look at the
            // device's zone per match.
            const QDate serviceDay = m_rowServiceDays.value(i, day);
            LivesourcePtr record = StrovaFactory::createSchedule(row, QDateTime(serviceDay, QTime(0, 0), QTimeZone::utc()));
            if (m_shared)
                record->setNameSource(m_shared->nameSource());
            if (!StrovaFactory::hasReadableScores(*record))
                continue;
            record->setDateString(m_requestDateString);
            if (const LeaguecnPtr league = leagueOf(record->leagueid()))
                record->setLeague(league);
            m_built.append(record);
        }
        return count;
    }, [this] { showBuilt(); });
}

void ScheduleViewModel::showBuilt()
{
    m_showSchedulescore_backup->reset(std::exchange(m_built, {}));
    markFollowed();
    m_dayLoaded = true;
    showFiltered(false);
    dayRead();
}

void ScheduleViewModel::stopReading()
{
    m_reading->clear();
    m_release->release(std::exchange(m_keptRows, {}));
    m_release->release(std::exchange(m_built, {}));
}

void ScheduleViewModel::releaseShown()
{
    // The shown matches are among those of the day: these go last.
    m_release->release(m_showScheduleScores->take());
    m_release->release(m_showSchedulescore_backup->take());
}

void ScheduleViewModel::releaseRows()
{
    m_release->release(std::exchange(m_souceSchedules, {}));
    m_rowServiceDays.clear();
}

void ScheduleViewModel::dayRead()
{
    // The day's request (if one was out) ends with its rows read.
    if (m_replyWait->isActive())
        return;
    setLoading(false);
    updateEmptyText();
}

void ScheduleViewModel::showFiltered(bool requireChosenLeague)
{
    const QList<int> &group = scheduleStateGroup(m_shared ? m_shared->filterScoreState_schedule() : 0);
    std::array<bool, 64> inGroup{};
    for (int state : group) {
        if (state >= 0 && state < int(inGroup.size()))
            inGroup[size_t(state)] = true;
    }
    QList<StrovaObjectList::Ptr> kept;
    for (const StrovaObjectList::Ptr &p : m_showSchedulescore_backup->items()) {
        auto *record = static_cast<Livesource *>(p.data());
        const int state = record->state();
        if (state < 0 || state >= int(inGroup.size()) || !inGroup[size_t(state)])
            continue;
        // The leagues keep the user's choice, so every rebuild of the day applies it too.
        if (const Leaguecn *league = record->heldLeague().data()) {
            if (!league->selectedForUser_schedule())
                continue;
        } else if (requireChosenLeague) {
            continue;
        }
        kept.append(p);
    }
    m_showScheduleScores->reset(kept);
    updateEmptyText();
    bool active = false;
    for (const StrovaObjectList::Ptr &p : m_onedayLeagues->items())
        active = active || !static_cast<const Leaguecn *>(p.data())->selectedForUser_schedule();
    if (m_filterActive != active) {
        m_filterActive = active;
        emit filterActiveChanged();
    }
}

void ScheduleViewModel::filtershowSchedule()
{
    // Called back by the league chooser once leagueChoiseData() has handed it over. It filters the
    // full list again, so widening the choice brings matches back without a request.
    showFiltered(true);
}

void ScheduleViewModel::markFollowed()
{
    if (!m_shared || m_showSchedulescore_backup->count() == 0)
        return;
    // A followed match may be a favourite of its own (followed while it was live).
    QSet<const QObject *> followedRecords;
    QSet<int> followedSchedules;
    for (const StrovaObjectList::Ptr &p : m_shared->userLikeList()->items()) {
        followedRecords.insert(p.data());
        // An id of 0 counts as no id. Otherwise one favourite without an id would mark every match
        // without one as followed.
        if (auto *favourite = qobject_cast<Livesource *>(p.data()); favourite && favourite->scheduleid() != 0)
            followedSchedules.insert(favourite->scheduleid());
    }
    for (const StrovaObjectList::Ptr &p : m_showSchedulescore_backup->items()) {
        auto *record = static_cast<Livesource *>(p.data());
        // Written for every record, not just the followed ones, so that unfollowing clears the
        // mark as well.
        record->setIsUserLike(followedRecords.contains(record)
                              || (record->scheduleid() != 0 && followedSchedules.contains(record->scheduleid())));
    }
}

// ---- taps ----

void ScheduleViewModel::gameFiltersChise()
{
    if (IStrovaShell *s = shell())
        s->pushView(StrovaScreens::leagueChooser(), leagueChoiseData());
}

QVariantMap ScheduleViewModel::leagueChoiseData()
{
    return LeagueChoiseModel::viewData(*m_onedayLeagues, StrovaCallback<>(this, [this] { filtershowSchedule(); }), false);
}

void ScheduleViewModel::goToDetailsView(int index)
{
    if (index < 0 || index >= m_showScheduleScores->count())
        return;
    auto *record = qobject_cast<Livesource *>(m_showScheduleScores->at(index).data());
    if (!record)
        return;
    if (IStrovaShell *s = shell())
        s->pushView(StrovaScreens::details(), QVariant::fromValue(record));
}

void ScheduleViewModel::exitOut()
{
    m_release->release(m_showScheduleScores->take());
    m_dayLoaded = false;
    updateEmptyText();
    if (!m_shared)
        return;
    QVariantList saved;
    saved.reserve(m_souceSchedules.size());
    for (qsizetype i = 0; i < m_souceSchedules.size(); ++i)
        saved.append(QStringList(m_souceSchedules.at(i)) << m_rowServiceDays.value(i).toString(Qt::ISODate));
    m_shared->setAll_downLoadSchedules(saved);
}

// ---- texts and flags ----

void ScheduleViewModel::retranslate()
{
    if (m_day.isValid() && dayShown()) {
        setRequestDateString(StrovaConstant::formatDay(m_day));
        for (const StrovaObjectList::Ptr &p : m_showSchedulescore_backup->items())
            static_cast<Livesource *>(p.data())->setDateString(m_requestDateString);
    }
    updateEmptyText();
}

void ScheduleViewModel::updateEmptyText()
{
    QString text;
    if (!m_loading && !dayShown()) {
        //% "Choose a day to see its matches"
        text = qtTrId("Schedule.ChooseDayHint");
    } else if (!m_loading && m_dayLoaded && m_showScheduleScores->count() == 0) {
        if (m_showSchedulescore_backup->count() == 0) {
            //% "No matches on this day"
            text = qtTrId("Schedule.NoMatches");
        } else {
            //% "No matches fit this filter"
            text = qtTrId("Scores.NoFilterResult");
        }
    }
    if (m_emptyText == text)
        return;
    m_emptyText = text;
    emit emptyTextChanged();
}

void ScheduleViewModel::setRequestDateString(const QString &text)
{
    if (m_requestDateString == text)
        return;
    m_requestDateString = text;
    emit requestDateStringChanged();
}

void ScheduleViewModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void ScheduleViewModel::setScreenActive(bool active)
{
    if (m_screenActive == active)
        return;
    m_screenActive = active;
    emit screenActiveChanged();
}

void ScheduleViewModel::setIsNewDataRequest(bool v)
{
    if (m_isNewDataRequest == v)
        return;
    m_isNewDataRequest = v;
    emit isNewDataRequestChanged();
}
