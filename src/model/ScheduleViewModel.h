#pragma once
// The model of the schedule screen: one chosen day other than today, a week either side
// of it, as a calendar day of the device. Applies a day (or hands over to the live scores
// tab when it is today), loads the service days that overlap it, keeps the matches that
// kick off on it in kick-off order, narrows them by league through the league chooser,
// marks the followed ones, and drives the date chooser.

#include "vo/Leaguecn.h"
#include "vo/Livesource.h"
#include "model/StrovaDateChoiseModel.h"
#include "platform/StrovaBackOff.h"
#include "platform/StrovaObjectList.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimeZone>
#include <QVariantMap>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <functional>

class IStrovaShell;
class QTimer;
class StrovaSlicedWork;
class StrovaModel;
class StrovaServiceNotice;

class ScheduleViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // The day being shown, as midnight of the device's zone. Writing it applies the day.
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    // The date label (the day as Strova writes dates); empty while no day is chosen.
    Q_PROPERTY(QString requestDateString READ requestDateString NOTIFY requestDateStringChanged)
    // False until the user first confirms a day in the chooser.
    Q_PROPERTY(bool isNewDataRequest READ isNewDataRequest NOTIFY isNewDataRequestChanged)
    // The matches shown, every match of the day, and the day's distinct leagues (Leaguecn).
    Q_PROPERTY(StrovaObjectList *showScheduleScores READ showScheduleScores CONSTANT)
    Q_PROPERTY(StrovaObjectList *showSchedulescore_backup READ showSchedulescore_backup CONSTANT)
    Q_PROPERTY(StrovaObjectList *oneday_leagues READ oneday_leagues CONSTANT)
    // True from a day's request until its reply, its failure or its giving up.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The day's request failed; it is tried again by itself at the pace of the polls while
    // the service is away, until it is answered or another day is chosen.
    Q_PROPERTY(bool dayFailed READ dayFailed NOTIFY dayFailedChanged)
    // The one message about the service (null without a shared model).
    Q_PROPERTY(StrovaServiceNotice *serviceNotice READ serviceNotice CONSTANT)
    // What the list says when it is empty after a day was loaded, in the user's language.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    // A league of the day is left out by the user's choice (the filter button's mark).
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY filterActiveChanged)
    // Whether a step back / forward (over today) stays within the days the chooser offers.
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY stepLimitsChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY stepLimitsChanged)
    // Null until the chooser is first needed, then the same object for the run.
    Q_PROPERTY(StrovaDateChoiseModel *strovaDateChoiser READ strovaDateChoiser NOTIFY strovaDateChoiserChanged)
    // Whether the schedule screen is the active screen (between activated and deactivated).
    Q_PROPERTY(bool screenActive READ screenActive NOTIFY screenActiveChanged)

public:
    // How long a day's request may stay unanswered before it counts as failed.
    static constexpr int REPLY_WAIT_MS = 20000;
    // A day's rows are read this many a turn of the event loop, so a big day never holds
    // the window still; a day of up to this many is read at once.
    static constexpr int DAY_SLICE_ROWS = 250;
    // A day left is let go of this many records or rows a turn: its lists are empty at
    // once, while the matches and rows they held are destroyed over the next turns.
    static constexpr int RELEASE_SLICE_ITEMS = 1000;

    // Built by the screen: on its QML engine's shared model (see classBegin).
    explicit ScheduleViewModel(QObject *parent = nullptr);
    // On a given shared model: settings, favourites, server client, name store.
    explicit ScheduleViewModel(StrovaModel *shared, QObject *parent = nullptr);
    ~ScheduleViewModel() override;

    // A screen's object takes its QML engine's shared model here.
    void classBegin() override;
    void componentComplete() override {}

    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime &date);
    QString requestDateString() const { return m_requestDateString; }
    bool isNewDataRequest() const { return m_isNewDataRequest; }
    StrovaObjectList *showScheduleScores() const { return m_showScheduleScores; }
    StrovaObjectList *showSchedulescore_backup() const { return m_showSchedulescore_backup; }
    StrovaObjectList *oneday_leagues() const { return m_onedayLeagues; }
    QList<LivesourcePtr> shownRecords() const;
    QList<LeaguecnPtr> onedayLeagueRecords() const;
    // The rows of the day as received (15 text fields each).
    const QList<QStringList> &souce_schedules() const { return m_souceSchedules; }
    bool loading() const { return m_loading; }
    bool dayFailed() const { return m_dayFailed; }
    StrovaServiceNotice *serviceNotice() const;
    // The pause before a failed day is asked for again, so tests can check and fire it.
    QTimer *retryTimer() const { return m_retryTimer; }
    QString emptyText() const { return m_emptyText; }
    bool filterActive() const { return m_filterActive; }
    bool canGoPrevious() const;
    bool canGoNext() const;
    StrovaDateChoiseModel *strovaDateChoiser() const { return m_dateChoiser; }
    bool screenActive() const { return m_screenActive; }

    // The device's clock and zone; "today" is the day of now() in that zone, read afresh
    // each time it is needed. Tests pin both.
    void setClock(std::function<QDateTime()> now);
    void setTimeZone(const QTimeZone &zone);
    QTimeZone timeZone() const { return m_zone; }
    QDateTime now() const;
    QDate today() const;
    // The shell the hand-over and the pushes go to; null: the current shell.
    void setShell(IStrovaShell *shell);
    // The wait for a day's reply, so tests can check and fire it.
    QTimer *replyWaitTimer() const { return m_replyWait; }
    // The reading of a day's rows, a slice a turn: busy until the day is shown.
    StrovaSlicedWork *dayReading() const { return m_reading; }
    // The letting go of the days left, a slice a turn: busy until the last is gone.
    StrovaSlicedWork *dayRelease() const { return m_release; }

    // Screen events: each activation runs init after the current frame; leaving the
    // screen closes the chooser.
    Q_INVOKABLE void activated();
    Q_INVOKABLE void deactivated();
    // Opens the date chooser while no day is chosen, if the screen is still the active one.
    Q_INVOKABLE void init();
    // Once, when the screen is complete: restores a day saved by exitOut.
    Q_INVOKABLE void setData();
    // The date label: offers the days around today and opens the chooser (once).
    Q_INVOKABLE void open_date_choice_Alert();
    // The chooser's confirmation: applies the day, then closes the chooser.
    Q_INVOKABLE void saveDate(const QDate &day);
    // One day forward (true) or back (false), within the offered days, stepping over today
    // (which belongs to the live scores); from no day chosen, to tomorrow or yesterday.
    Q_INVOKABLE void selectDateChange(bool next);
    Q_INVOKABLE void previousDay() { selectDateChange(false); }
    Q_INVOKABLE void nextDay() { selectDateChange(true); }
    // The service days (UTC+8) that overlap a calendar day of the device: one in UTC+8,
    // two elsewhere.
    QList<QDate> serviceDaysOf(const QDate &localDay) const;
    // Refresh button: loads the day again.
    Q_INVOKABLE void refushData();
    // Loads the selected day from the service.
    Q_INVOKABLE void setSchedulesByDate();
    // League filter button: pushes the league chooser on the tab's navigator.
    Q_INVOKABLE void gameFiltersChise();
    // The league chooser's data object: the day's leagues, filtershowSchedule as callback,
    // and the schedule's flags ("isSourceView" false).
    Q_INVOKABLE QVariantMap leagueChoiseData();
    // The league chooser's callback: shows the matches of the confirmed leagues.
    Q_INVOKABLE void filtershowSchedule();
    // A tap on a row opens its match's details; -1 (no row) does nothing.
    Q_INVOKABLE void goToDetailsView(int index);
    // Leaves the day's rows with the shared model, for a later setData.
    Q_INVOKABLE void exitOut();

    // The reply handler of a day's request, for the rows of the service day forDay
    // (invalid: the day shown), taken as the rows of that day. Exposed for tests and the
    // benchmark.
    void setLeagueAndSourceSchedule(const QStringList &records, const QDate &forDay = {});
    // The replies of every service day of localDay: keeps the rows that kick off on it,
    // in kick-off order (read in slices; see dayReading).
    void takeReplies(const QList<QPair<QDate, QStringList>> &replies, const QDate &localDay);
    // Rebuilds the day's matches from the rows held (in slices).
    void setshowScheduleScores_schedule();

Q_SIGNALS:
    void selectedDateChanged();
    void requestDateStringChanged();
    void isNewDataRequestChanged();
    void loadingChanged();
    void dayFailedChanged();
    void emptyTextChanged();
    void filterActiveChanged();
    void stepLimitsChanged();
    void strovaDateChoiserChanged();
    void screenActiveChanged();

private:
    IStrovaShell *shell() const;
    void applyDay(const QDate &day);
    void handOverToToday();
    void cancelRequest();
    // The request failed or was not answered in time: said on the list, and tried again.
    void dayRequestFailed();
    void setDayFailed(bool v);
    void clearDay();
    void setRequestDateString(const QString &text);
    void setLoading(bool loading);
    void setScreenActive(bool active);
    void setIsNewDataRequest(bool v);
    void updateEmptyText();
    void retranslate();
    void markFollowed();
    void showFiltered(bool requireChosenLeague);
    bool dayShown() const;
    QDate stepTarget(bool next) const;
    LeaguecnPtr leagueOf(int leagueid);
    QDateTime midnight(const QDate &day) const;

    void attach(StrovaModel *shared);
    // The rows of localDay read from its replies: in kick-off order, with their leagues.
    void keepRows(const QDate &localDay);
    // The matches built from the rows: shown, followed ones marked, filtered.
    void showBuilt();
    // The day's reading has ended (shown, or held for later).
    void dayRead();
    // Gives up a day being read: its slices, the rows kept and the matches built so far.
    void stopReading();
    // Empties the shown lists at once; their matches go through m_release.
    void releaseShown();
    // Drops the rows held; they go through m_release.
    void releaseRows();

    StrovaModel *m_shared = nullptr;
    IStrovaShell *m_shell = nullptr;
    std::function<QDateTime()> m_clock;
    QTimeZone m_zone;

    QDateTime m_selectedDate;
    // The applied day (invalid until one is applied) and its label.
    QDate m_day;
    QString m_requestDateString;
    bool m_isNewDataRequest = false;

    QList<QStringList> m_souceSchedules;
    // The service day of each held row.
    QList<QDate> m_rowServiceDays;
    // The replies of the day being loaded, by service day, until all have come.
    QList<QPair<QDate, QStringList>> m_replies;
    int m_awaitedReplies = 0;
    // The day the held rows belong to.
    QDate m_rowsDay;
    // A row of a reply being read that kicks off on the device's day.
    struct KeptRow
    {
        bool hasKickOff = false;
        qint64 kickOffMs = 0;
        QDate serviceDay;
        QStringList fields;
    };
    QList<KeptRow> m_keptRows;
    // The matches being built from the held rows.
    QList<StrovaObjectList::Ptr> m_built;
    StrovaSlicedWork *m_reading = nullptr;
    // Never cleared: what it holds is let go of in its turn (or with the model).
    StrovaSlicedWork *m_release = nullptr;
    // The store's answer per league id for the held rows, so each id is asked once.
    QHash<int, LeaguecnPtr> m_leagueById;
    StrovaObjectList *m_onedayLeagues = nullptr;
    StrovaObjectList *m_showSchedulescore_backup = nullptr;
    StrovaObjectList *m_showScheduleScores = nullptr;
    // The shown lists hold a loaded day (its reply, or its rows rebuilt).
    bool m_dayLoaded = false;

    // Bumped by every request started or given up, so a reply for another day is dropped.
    int m_generation = 0;
    QPointer<QObject> m_requestGuard;
    QTimer *m_replyWait = nullptr;
    bool m_loading = false;
    QString m_emptyText;
    bool m_filterActive = false;
    bool m_dayFailed = false;
    // Set while the retry timer asks for the failed day again.
    bool m_retrying = false;
    QTimer *m_retryTimer = nullptr;
    StrovaBackOff m_retryPace;

    StrovaDateChoiseModel *m_dateChoiser = nullptr;
    bool m_screenActive = false;
};
