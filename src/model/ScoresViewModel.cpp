#include "model/ScoresViewModel.h"

#include "db/IStrovaDao.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaLog.h"
#include "platform/StrovaShell.h"
#include "platform/StrovaSlicedWork.h"
#include "model/FollowedMatchNotifier.h"
#include "model/LeagueChoiseModel.h"
#include "model/LiveScoreRowClock.h"
#include "platform/StrovaScreens.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>

ScoresViewModel::ScoresViewModel(QObject *parent)
    : QObject(parent),
      m_showLivescore_backup(new StrovaObjectList(this)),
      m_showLiveScores(new StrovaObjectList(this)),
      m_onedayLeagues(new StrovaObjectList(this)),
      m_now(QDateTime::currentDateTime()),
      m_formater(StrovaConstant::EEE_FOMATE_STRING),
      m_goalLines(new StrovaObjectList(this)),
      m_retryTimer(new QTimer(this)),
      m_retryPace(StrovaServer::SILENT_FIRST_PAUSE_MS, StrovaServer::SILENT_LONGEST_PAUSE_MS),
      m_rollupTimer(new QTimer(this)),
      m_partReader(new StrovaSlicedWork(PART_SLICE_ROWS, this))
{
    m_rollupTimer->setInterval(ROLLUP_INTERVAL_MS);
    connect(m_rollupTimer, &QTimer::timeout, this, &ScoresViewModel::rollToUp);
    m_retryTimer->setObjectName(QStringLiteral("retryTimer"));
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &ScoresViewModel::retryDownload);
    if (FollowedMatchNotifier *notifier = FollowedMatchNotifier::current())
        notifier->watch(this);
}

ScoresViewModel::ScoresViewModel(StrovaModel *shared, QObject *parent) : ScoresViewModel(parent)
{
    attach(shared);
}

void ScoresViewModel::classBegin()
{
    attach(StrovaModel::of(this));
}

void ScoresViewModel::attach(StrovaModel *shared)
{
    Q_ASSERT(shared && !m_shared);
    m_shared = shared;
    // Today's download has counters of its own, apart from the shared client's polls.
    m_strovaServer = shared->strovaServer()->sibling(this);
    // Its failures are part of the one message about the service.
    shared->serviceNotice()->watch(m_strovaServer);
    // The service answers the polls again: the day follows at once.
    connect(shared->strovaServer(), &StrovaServer::recovered, this, [this](StrovaServer::Fault fault) {
        if (fault == StrovaServer::Fault::PollsUnanswered && m_downloadFailed)
            retryDownload();
    });
    // A service that started anew sends no increments that follow on from the day shown.
    // The list is filled anew from the top, so it opens where the action is, as at start.
    connect(shared->strovaServer(), &StrovaServer::feedRestarted, this, [this] {
        if (m_downloadGuard) {
            m_placedOnce = false;
            refushData();
        }
    });
}

ScoresViewModel::~ScoresViewModel() = default;

QList<LivesourcePtr> ScoresViewModel::shownRecords() const
{
    return m_showLiveScores->itemsAs<Livesource>();
}

QList<LeaguecnPtr> ScoresViewModel::onedayLeagueRecords() const
{
    return m_onedayLeagues->itemsAs<Leaguecn>();
}

// ---- download ----

void ScoresViewModel::init()
{
    m_shared->setRefreshLiveScore(
        StrovaServer::IncrementReceiver(this, [this](const QJsonValue &increment) { refreshLiveScore(increment); }));
    m_formater = StrovaConstant::EEE_FOMATE_STRING;
    cleanDatas();
    m_canFilterData = false;
    startDownload();
}

void ScoresViewModel::refushData(int keepTopId)
{
    m_retryTimer->stop();
    setDownloadFailed(false);
    cleanDatas();
    m_keepTopId = keepTopId;
    startDownload();
}

void ScoresViewModel::retryDownload()
{
    m_retryTimer->stop();
    qCInfo(lcModel) << "today's matches asked for again";
    cleanDatas();
    // What failed left the list empty: the day that comes back opens where the action is.
    m_placedOnce = false;
    startDownload();
}

void ScoresViewModel::downloadFailedNow()
{
    setDownloadFailed(true);
    const int pause = m_retryPace.next();
    qCInfo(lcModel) << "today's matches failed; asked for again in" << pause << "ms";
    m_retryTimer->start(pause);
}

void ScoresViewModel::setDownloadFailed(bool v)
{
    if (m_downloadFailed == v)
        return;
    m_downloadFailed = v;
    emit downloadFailedChanged();
}

StrovaServiceNotice *ScoresViewModel::serviceNotice() const
{
    return m_shared->serviceNotice();
}

void ScoresViewModel::startDownload()
{
    // A newer download supersedes an older one still under way: the older one's parts are
    // dropped (and, its receiver gone, it asks for no further part), so no match is listed
    // twice.
    delete m_downloadGuard;
    m_downloadGuard = new QObject(this);
    const int generation = ++m_downloadGeneration;
    m_strovaServer->downLoadLiveScoreData(StrovaCallback<const QStringList &, bool>(
        m_downloadGuard, [this, generation](const QStringList &rows, bool isLastPart) {
            if (generation != m_downloadGeneration)
                return;
            // The service answers: what failed before is behind us.
            setDownloadFailed(false);
            if (isLastPart)
                m_retryPace.reset();
            handlePart(rows, isLastPart);
        }),
        StrovaCallback<>(m_downloadGuard, [this, generation] {
            if (generation == m_downloadGeneration)
                downloadFailedNow();
        }));
}

void ScoresViewModel::cleanDatas()
{
    // Rows of a download still being read are dropped with it.
    m_partReader->clear();
    setHasDownLoadData(false);
    m_showLiveScores->clear();
    m_onedayLeagues->clear();
    m_onedayLeagueSet.clear();
    m_showLivescore_backup->clear();
    m_shownById.clear();
    m_backupById.clear();
    m_backupOrder.clear();
}

void ScoresViewModel::handlePart(const QStringList &rows, bool isLastPart)
{
    // Read a slice at a time behind any part still being read, so a large day never
    // holds the window still. The last part (and every part once filtering is on) goes
    // through the filter when it has been read; the first two of the first download show
    // their rows as they are read.
    m_partReader->add(
        rows.size(),
        [this, rows, isLastPart](qsizetype from, qsizetype count) {
            return readRows(rows, from, count, isLastPart || m_canFilterData);
        },
        [this, isLastPart] { partRead(isLastPart); });
}

qsizetype ScoresViewModel::readRows(const QStringList &rows, qsizetype from, qsizetype count, bool filtered)
{
    StrovaModel *model = m_shared;
    IStrovaDao *dao = model->strovaDao();
    const QString dateString = StrovaConstant::formatDate(m_now, m_formater);
    QList<StrovaObjectList::Ptr> built;
    built.reserve(count);
    qsizetype read = 0;
    for (; read < count; ++read) {
        const QStringList fields = rows.at(from + read).split(QLatin1Char(','));
        // The first row of another length ends the part.
        if (fields.size() != StrovaFactory::LIVE_FIELDS)
            break;
        LivesourcePtr record = StrovaFactory::createLiveScore(fields);
        record->setNameSource(model->nameSource());
        if (!StrovaFactory::hasReadableScores(*record))
            continue;
        // A league the store does not know yet joins the day's leagues, and the filter, as
        // soon as the service names it.
        const StrovaCallback<LeaguecnPtr> late(m_downloadGuard ? m_downloadGuard.data() : this,
                                               [this](const LeaguecnPtr &league) { leagueArrived(league); });
        if (LeaguecnPtr league = dao ? dao->getLeagueById(record->leagueid(), late) : LeaguecnPtr()) {
            if (!m_onedayLeagueSet.contains(league.data())) {
                m_onedayLeagueSet.insert(league.data(), true);
                m_onedayLeagues->append(league);
            }
            // The store's shared record, already at hand: no second lookup for this match.
            record->setLeague(league);
        }
        record->setDateString(dateString);
        model->replaceLiveScoreForUserLike(record);
        m_backupById[record->livesourceid()].append(record.data());
        built.append(record);
    }
    if (!built.isEmpty())
        sortByKickOff(m_showLivescore_backup->items() + built);
    if (!filtered && !built.isEmpty()) {
        // Everything is shown: the new rows go in among the others.
        syncShown(m_showLivescore_backup->items());
        rebuildShownIndex();
    }
    return read;
}

void ScoresViewModel::partRead(bool isLastPart)
{
    if (isLastPart) {
        m_canFilterData = true;
        setHasDownLoadData(true);
    }
    if (m_canFilterData)
        filtersShowLivescore();
    placeAfterPart(isLastPart);
}

void ScoresViewModel::sortByKickOff(QList<StrovaObjectList::Ptr> records)
{
    // Stable: rows of one kick-off keep the order in which they came.
    std::stable_sort(records.begin(), records.end(), [](const StrovaObjectList::Ptr &a, const StrovaObjectList::Ptr &b) {
        return Livesource::kickOffBefore(*static_cast<const Livesource *>(a.data()),
                                         *static_cast<const Livesource *>(b.data()));
    });
    m_backupOrder.clear();
    for (qsizetype i = 0; i < records.size(); ++i)
        m_backupOrder.insert(static_cast<const Livesource *>(records.at(i).data()), int(i));
    m_showLivescore_backup->reset(records);
}

void ScoresViewModel::keepKickOffOrder(Livesource *record)
{
    // Out of the shown list while the order changes, then back in at its new place.
    const bool shown = m_showLiveScores->removeOne(record);
    sortByKickOff(m_showLivescore_backup->items());
    if (shown)
        insertShown(record);
}

void ScoresViewModel::placeAfterPart(bool isLastPart)
{
    // A refresh keeps the user's place: the match that was at the top comes back there
    // as soon as it is listed again.
    if (m_keepTopId >= 0) {
        // Looks among the shown matches, not the whole download, because the view can be placed
        // only on a listed row. While the match is missing, the id is kept for the next part.
        const auto found = m_shownById.constFind(m_keepTopId);
        if (found != m_shownById.constEnd() && !found->isEmpty()) {
            m_keepTopId = -1;
            m_placedOnce = true;
            emit positionViewAt(m_showLiveScores->indexOf(found->first()));
        } else if (isLastPart) {
            // The match is gone or filtered out, so the wait ends here; a later download must not
            // jump to it.
            m_keepTopId = -1;
        }
        // Also taken when the match was not found, so a refresh that keeps a place does not fall
        // through to the first-time placement.
        return;
    }
    // The first complete download opens where the action is, not at the morning's
    // finished matches.
    if (isLastPart && !m_placedOnce) {
        m_placedOnce = true;
        const int index = placementIndex();
        if (index >= 0)
            emit positionViewAt(index);
    }
}

// Picks the first match in play; failing that, the one kicking off soonest; failing that, the one
// that finished last by start time. With finished matches at 10:00 and 12:00 and pending ones at
// 15:00 and 14:00, the result is index 3. Gives -1 when no shown state belongs to the three
// groups.
int ScoresViewModel::placementIndex() const
{
    int nextToKickOff = -1;
    QDateTime nextStart;
    int lastFinished = -1;
    QDateTime lastFinishedStart;
    const QList<StrovaObjectList::Ptr> &shown = m_showLiveScores->items();
    for (int i = 0; i < shown.size(); ++i) {
        const auto *record = static_cast<const Livesource *>(shown.at(i).data());
        const int state = record->state();
        if (StrovaConstant::IS_GOING_SATATE.contains(state))
            return i;
        const QDateTime start = record->factstarttime().isValid() ? record->factstarttime() : record->predictstarttime();
        if (StrovaConstant::NOT_BEGIN_SATATE.contains(state)) {
            // The strict comparison leaves the earlier row in place when starts are equal. A row
            // without a valid start is replaced by the first one that has it.
            if (nextToKickOff < 0 || (start.isValid() && (!nextStart.isValid() || start < nextStart))) {
                nextToKickOff = i;
                nextStart = start;
            }
        } else if (StrovaConstant::HAS_OVER_STATE.contains(state)) {
            // Here equal starts go to the later row, and so do unknown ones: with no time to
            // compare, the list order decides.
            if (lastFinished < 0 || !start.isValid() || !lastFinishedStart.isValid() || start >= lastFinishedStart) {
                lastFinished = i;
                lastFinishedStart = start;
            }
        }
    }
    return nextToKickOff >= 0 ? nextToKickOff : lastFinished;
}

void ScoresViewModel::filtersShowLivescore()
{
    m_canFilterData = true;
    m_filterApplied = true;
    m_applied = m_scoresFilter;
    applyFilter();
}

void ScoresViewModel::applyScoresFilter(const ScoresFilter &filter)
{
    if (m_scoresFilter != filter) {
        m_scoresFilter = filter;
        emit scoresFilterChanged();
    }
    if (m_leagueChoisePopup)
        m_leagueChoisePopup->setConfirmedFilter(filter);
    filtersShowLivescore();
}

void ScoresViewModel::applyStateGroup(int group, bool featuredOnly)
{
    ScoresFilter filter;
    filter.stateGroup = ScoresFilter::groupOf(group);
    filter.featuredOnly = featuredOnly;
    applyScoresFilter(filter);
}

void ScoresViewModel::applyFilter()
{
    QList<StrovaObjectList::Ptr> kept;
    for (const StrovaObjectList::Ptr &p : m_showLivescore_backup->items()) {
        auto *record = static_cast<Livesource *>(p.data());
        if (passesFilter(*record, record->state()))
            kept.append(p);
    }

    setNoFilterResult(kept.isEmpty());
    syncShown(kept);
    rebuildShownIndex();
    updateFilterActive();
}

void ScoresViewModel::leagueArrived(const LeaguecnPtr &league)
{
    if (!league)
        return;
    const int id = league->getLeagueid();
    if (!m_onedayLeagueSet.contains(league.data())) {
        m_onedayLeagueSet.insert(league.data(), true);
        m_onedayLeagues->append(league);
    }
    bool changed = false;
    for (const StrovaObjectList::Ptr &p : m_showLivescore_backup->items()) {
        auto *record = static_cast<Livesource *>(p.data());
        if (record->leagueid() != id)
            continue;
        // The record's own look-up may have delivered the same league first.
        if (!record->heldLeague())
            record->setLeague(league);
        changed = true;
    }
    // The matches of the new league take the filter last applied at once.
    if (changed && m_filterApplied)
        applyFilter();
}

bool ScoresViewModel::passesFilter(Livesource &record, int state) const
{
    if (!m_applied.states().contains(state))
        return false;
    const Leaguecn *league = record.league();
    if (!league || !league->selectedForUser())
        return false;
    return !m_applied.featuredOnly || record.isgrounder();
}

void ScoresViewModel::syncShown(const QList<StrovaObjectList::Ptr> &kept)
{
    const auto order = [this](const StrovaObjectList::Ptr &p) {
        return m_backupOrder.value(static_cast<const Livesource *>(p.data()), -1);
    };
    // Both lists follow the backup's order: walk them side by side once, noting the runs of
    // rows that go (no longer kept) and that come (newly kept). The rows before a run's place
    // are then exactly kept's first rows, so a run's place is its index in kept.
    struct Run
    {
        bool insert;
        int at;
        int count;
    };
    QList<Run> runs;
    const QList<StrovaObjectList::Ptr> &shown = m_showLiveScores->items();
    qsizetype i = 0;
    qsizetype next = 0;
    while (i < shown.size() || next < kept.size()) {
        const bool haveShown = i < shown.size();
        const bool haveKept = next < kept.size();
        if (haveShown && haveKept && shown.at(i) == kept.at(next)) {
            ++i;
            ++next;
            continue;
        }
        const int shownOrder = haveShown ? order(shown.at(i)) : INT_MAX;
        const int keptOrder = haveKept ? order(kept.at(next)) : INT_MAX;
        const qsizetype from = next;
        if (!haveShown || shownOrder >= keptOrder) {
            while (next < kept.size() && order(kept.at(next)) < shownOrder)
                ++next;
        }
        if (next > from) {
            runs.append({true, int(from), int(next - from)});
            continue;
        }
        // Everything kept before this row has been passed: the row is no longer kept.
        qsizetype count = 1;
        while (i + count < shown.size() && order(shown.at(i + count)) < keptOrder)
            ++count;
        runs.append({false, int(next), int(count)});
        i += count;
    }
    // Each run moves the rows after it: beyond a budget of moves, one reset of the whole list
    // costs less than the runs together (and the view builds only the rows it shows), so a
    // change costs at most the budget plus one pass.
    if (runs.size() * qMax(shown.size(), kept.size()) > kMaxFilterMoves) {
        m_showLiveScores->reset(kept);
        return;
    }
    for (const Run &run : std::as_const(runs)) {
        if (run.insert)
            m_showLiveScores->insert(run.at, kept.mid(run.at, run.count));
        else
            m_showLiveScores->remove(run.at, run.count);
    }
}

int ScoresViewModel::shownIndexOf(int livesourceid) const
{
    const QList<StrovaObjectList::Ptr> &shown = m_showLiveScores->items();
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (static_cast<const Livesource *>(shown.at(i).data())->livesourceid() == livesourceid)
            return int(i);
    return -1;
}

void ScoresViewModel::insertShown(Livesource *record)
{
    const int order = m_backupOrder.value(record, -1);
    if (order < 0)
        return;
    int at = 0;
    while (at < m_showLiveScores->count()
           && m_backupOrder.value(static_cast<const Livesource *>(m_showLiveScores->at(at).data()), -1) < order)
        ++at;
    m_showLiveScores->insert(at, m_showLivescore_backup->at(order));
    rebuildShownIndex();
    setNoFilterResult(false);
}

void ScoresViewModel::removeShown(Livesource *record)
{
    m_showLiveScores->removeOne(record);
    rebuildShownIndex();
    if (m_showLiveScores->count() == 0)
        setNoFilterResult(true);
}

void ScoresViewModel::updateFilterActive()
{
    bool active = m_filterApplied && !m_applied.isDefault();
    for (const StrovaObjectList::Ptr &p : m_onedayLeagues->items()) {
        if (active)
            break;
        active = !static_cast<const Leaguecn *>(p.data())->selectedForUser();
    }
    setFilterActive(active);
}

void ScoresViewModel::rebuildShownIndex()
{
    m_shownById.clear();
    for (const StrovaObjectList::Ptr &p : m_showLiveScores->items()) {
        auto *record = static_cast<Livesource *>(p.data());
        // One id can stand for several records, which is why each entry is a list.
        m_shownById[record->livesourceid()].append(record);
    }
}

// ---- taps ----

void ScoresViewModel::goToDetailsView(int index)
{
    if (index < 0 || index >= m_showLiveScores->count())
        return;
    auto *record = qobject_cast<Livesource *>(m_showLiveScores->at(index).data());
    if (!record)
        return;
    if (IStrovaShell *shell = StrovaShell::current())
        shell->pushView(StrovaScreens::details(), QVariant::fromValue(record));
}

void ScoresViewModel::gameFiltersChise()
{
    if (!m_leagueChoisePopup) {
        m_leagueChoisePopup = new StrovaPopUpLogic(this);
        m_leagueChoisePopup->setConfirmedFilter(m_scoresFilter);
        m_leagueChoisePopup->setSaveOkCallBack(
            StrovaCallback<ScoresFilter>(this, [this](const ScoresFilter &choice) { applyScoresFilter(choice); }));
        m_leagueChoisePopup->setGotoLeagueView(StrovaCallback<>(this, [this] { gotoLeagueView(); }));
        emit leagueChoisePopupChanged();
    }
    emit openFilterPopup(m_leagueChoisePopup);
}

QVariantMap ScoresViewModel::leagueChoiseData()
{
    // The chooser's OK also confirms what the user chose in the pop-up before going on to
    // it; otherwise it filters with the confirmed choice.
    return LeagueChoiseModel::viewData(*m_onedayLeagues, StrovaCallback<>(this, [this] {
                                           if (!m_leagueChoisePopup || !m_leagueChoisePopup->confirmKeptChoice())
                                               filtersShowLivescore();
                                       }),
                                       true);
}

void ScoresViewModel::gotoLeagueView()
{
    if (IStrovaShell *shell = StrovaShell::current())
        shell->pushView(StrovaScreens::leagueChooser(), leagueChoiseData());
}

// ---- live increments ----

void ScoresViewModel::refreshLiveScore(const QJsonValue &increment)
{
    if (!increment.isArray())
        return;
    const QJsonArray objects = increment.toArray();
    for (const QJsonValue &value : objects) {
        if (!value.isObject())
            continue;
        const QVariantMap object = value.toObject().toVariantMap();
        const LivesourcePtr incoming = StrovaFactory::createNewLiveScore(object);
        if (!StrovaFactory::hasReadableScores(*incoming))
            continue;
        const auto found = m_backupById.constFind(incoming->livesourceid());
        if (found == m_backupById.constEnd())
            continue;
        const bool carriesHalfStart = incoming->halfstarttime().isValid();
        // A copy: a goal's ticker step, or a match leaving the list, must not change it.
        const QList<Livesource *> records = found.value();
        for (Livesource *record : records) {
            const QDateTime kickOff = record->kickOff();
            if (m_shownById.value(record->livesourceid()).contains(record)) {
                mergeInto(record, incoming.data(), carriesHalfStart);
                // The final whistle under "in play", a kick-off under "not started".
                if (m_filterApplied && !passesFilter(*record, record->state()))
                    removeShown(record);
            } else if (m_filterApplied && passesFilter(*record, incoming->state())) {
                // A match the state filter hid enters its group: it joins with what the
                // increment says, without announcing the goals it missed while hidden.
                mergeInto(record, incoming.data(), carriesHalfStart, false);
                insertShown(record);
            }
            // A kick-off put back (or its actual time told) moves the row to its time.
            if (record->kickOff() != kickOff)
                keepKickOffOrder(record);
        }
    }
}

void ScoresViewModel::mergeInto(Livesource *shown, Livesource *incoming, bool carriesHalfStart, bool announce)
{
    StrovaModel *model = m_shared;
    QList<MatchEvent> events;
    // A score that went up is a goal (sound, highlight, ticker); one that went down is a
    // goal taken back: the row shows the new score quietly, the ticker says so.
    const auto score = [&](bool home) {
        const int before = home ? shown->hometeamsource() : shown->guestteamsource();
        const int now = home ? incoming->hometeamsource() : incoming->guestteamsource();
        if (before == now)
            return;
        const bool disallowed = now < before;
        if (announce) {
            events.append(home ? (disallowed ? MatchEvent::HomeGoalDisallowed : MatchEvent::HomeGoal)
                               : (disallowed ? MatchEvent::GuestGoalDisallowed : MatchEvent::GuestGoal));
            if (!disallowed)
                model->playGoalSound();
        }
        if (home)
            shown->set_hometeamsource(now);
        else
            shown->set_guestteamsource(now);
        if (!announce)
            return;
        if (home)
            shown->setIsHomeTeamGoal(!disallowed);
        else
            shown->setIsGuestTeamGoal(!disallowed);
        newGoal(GoalTickerLinePtr::create(recordPtr(shown), home, disallowed, incoming->hometeamsource(),
                                          incoming->guestteamsource(),
                                          LiveScoreRowClock::runningMinute(*shown, model->serverTime())));
    };
    score(true);
    score(false);
    if (incoming->homeredcardnum() > shown->homeredcardnum())
        events.append(MatchEvent::HomeRedCard);
    if (incoming->awayredcardnum() > shown->awayredcardnum())
        events.append(MatchEvent::GuestRedCard);
    if (incoming->homeyellowcardnum() > shown->homeyellowcardnum())
        events.append(MatchEvent::HomeYellowCard);
    if (incoming->awayyellowcardnum() > shown->awayyellowcardnum())
        events.append(MatchEvent::GuestYellowCard);
    if (shown->homeredcardnum() != incoming->homeredcardnum())
        shown->set_homeredcardnum(incoming->homeredcardnum());
    if (shown->awayredcardnum() != incoming->awayredcardnum())
        shown->set_awayredcardnum(incoming->awayredcardnum());
    if (shown->homeyellowcardnum() != incoming->homeyellowcardnum())
        shown->set_homeyellowcardnum(incoming->homeyellowcardnum());
    if (shown->awayyellowcardnum() != incoming->awayyellowcardnum())
        shown->set_awayyellowcardnum(incoming->awayyellowcardnum());

    if (StrovaConstant::NOT_BEGIN_SATATE.contains(shown->state()) && StrovaConstant::IS_GOING_SATATE.contains(incoming->state()))
        events.append(MatchEvent::KickOff);
    if (!StrovaConstant::HAS_OVER_STATE.contains(shown->state()) && StrovaConstant::HAS_OVER_STATE.contains(incoming->state()))
        events.append(MatchEvent::FinalWhistle);
    shown->set_state(incoming->state());
    shown->set_homehalfmatchsource(incoming->homehalfmatchsource());
    shown->set_awayhalfmatchsource(incoming->awayhalfmatchsource());
    shown->set_factstarttime(incoming->factstarttime());
    shown->set_predictstarttime(incoming->predictstarttime());
    // The second half's start, once the feed tells it, drives the running minute.
    if (carriesHalfStart)
        shown->set_halfstarttime(incoming->halfstarttime());
    if (!announce)
        return;
    for (MatchEvent event : std::as_const(events))
        emit matchEvent(shown, event);
}

LivesourcePtr ScoresViewModel::recordPtr(const Livesource *record) const
{
    return m_showLivescore_backup->at(m_backupOrder.value(record, -1)).objectCast<Livesource>();
}

// ---- goal ticker ----

void ScoresViewModel::newGoal(const GoalTickerLinePtr &line)
{
    if (!line)
        return;
    m_goalLines->insert(0, line);
    if (m_goalLines->count() > MAX_GOAL_LINES)
        m_goalLines->remove(MAX_GOAL_LINES, m_goalLines->count() - MAX_GOAL_LINES);
    m_repeatCount = 0;
    showLine(0);
    setGoalPanelOpen(true);
    m_rollupTimer->start();
}

void ScoresViewModel::rollToUp()
{
    if (m_goalLines->count() == 0) {
        m_rollupTimer->stop();
        return;
    }
    if (++m_repeatCount > REPEAT_BUDGET) {
        hideGoalPannel();
        return;
    }
    showLine((m_shownIndex + 1) % m_goalLines->count());
    setGoalPanelOpen(true);
    if (!m_rollupTimer->isActive())
        m_rollupTimer->start();
}

void ScoresViewModel::showLine(int index)
{
    m_shownIndex = index;
    const GoalTickerLinePtr line = m_goalLines->at(index).objectCast<GoalTickerLine>();
    if (m_tickerLine != line) {
        m_tickerLine = line;
        emit tickerLineChanged();
    }
    ++m_tickerStep;
    emit tickerStepChanged();
}

void ScoresViewModel::hideGoalPannel()
{
    m_rollupTimer->stop();
    setGoalPanelOpen(false);
    m_goalLines->clear();
    if (m_tickerLine) {
        m_tickerLine.reset();
        emit tickerLineChanged();
    }
    cleanCount();
}

void ScoresViewModel::cleanCount()
{
    m_repeatCount = 0;
    m_shownIndex = -1;
}

void ScoresViewModel::openTickerMatch()
{
    const GoalTickerLinePtr line = m_tickerLine;
    if (!line || !line->match())
        return;
    hideGoalPannel();
    if (IStrovaShell *shell = StrovaShell::current())
        shell->pushView(StrovaScreens::details(), QVariant::fromValue(line->match()));
}

// ---- setters ----

void ScoresViewModel::setHasDownLoadData(bool v)
{
    // Parts before the last one set false again, and this check keeps them from sending a signal.
    if (m_hasDownLoadData == v)
        return;
    m_hasDownLoadData = v;
    emit hasDownLoadDataChanged();
}

void ScoresViewModel::setNoFilterResult(bool v)
{
    if (m_noFilterResult == v)
        return;
    m_noFilterResult = v;
    emit noFilterResultChanged();
}

void ScoresViewModel::setFilterActive(bool v)
{
    if (m_filterActive == v)
        return;
    m_filterActive = v;
    emit filterActiveChanged();
}

void ScoresViewModel::setGoalPanelOpen(bool open)
{
    if (m_goalPanelOpen == open)
        return;
    m_goalPanelOpen = open;
    emit goalPanelOpenChanged();
}
