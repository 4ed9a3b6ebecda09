#pragma once
// A real football data service as a source of strova-feed: it asks the service now and then
// (each service plans its own requests) and keeps what the service said last, by match:
// the fixtures of the days a week either side of today, the state, scores, cards and
// events. A failed request keeps the last good day (nothing is published for it) and the
// next try waits longer (FeedRetry); a good answer again goes on as before, without a
// restart. What the service tells is converted to the service day (UTC+8) here, once.
// Statistics and line-ups are not carried: their endpoints answer empty.

#include "FeedRetry.h"
#include "FeedSource.h"

#include <QHash>
#include <QMap>
#include <QUrl>
#include <functional>
#include <memory>

class FeedReference;
class FeedSourceNames;
class QNetworkAccessManager;
class QTimer;

class FeedPolledSource : public FeedSource
{
    Q_OBJECT

public:
    // What the service told of a match.
    struct Told
    {
        FeedMatchStatus status;  // scores, half-time scores, cards; the state unless derived
        // The service tells no live state: derive it from the kick-off and the clock (first
        // half, half time from minute 45 until the second half can have begun, second half),
        // finished only when the service says so.
        bool deriveState = false;
        bool finished = false;
    };

    // namesTag: the service's own ids and names are mapped to ours by the table of that tag
    // (FeedSourceNames), with the reference names.
    FeedPolledSource(const QString &name, const QString &namesTag, const QUrl &base, FeedReference &reference,
                     std::function<qint64()> clockMsecs, bool manualPolling, QObject *parent = nullptr);
    ~FeedPolledSource() override;

    QString name() const override { return m_name; }
    QUrl baseUrl() const { return m_base; }
    FeedSourceNames &names() const { return *m_names; }
    QStringList unmappedTeams() const override;

    const QList<FeedMatch> &day(const QDate &day) override;
    const FeedMatch *bySchedule(int scheduleid, qint64 t) override;
    FeedMatchStatus statusAt(const FeedMatch &m, qint64 t) const override;
    QList<FeedEvent> eventsAt(const FeedMatch &m, qint64 t) const override;
    bool lineupsAt(const FeedMatch &m, qint64 t) const override;
    bool statisticsAt(const FeedMatch &m, qint64 t, FeedStatistics &into) const override;
    QByteArray revision(const FeedMatch &m, qint64 t) const override;
    // The derived state of a match the service tells no state of, at t.
    static FeedMatchStatus derive(const FeedMatch &m, const Told &told, qint64 t);

    void start() override;
    // Runs the next step of the plan now (tests: the manual plan has no timer of its own).
    void pollNow();
    // The pause planned before the next step (after a failure: the retry pause).
    qint64 plannedPauseMsecs() const { return m_pause; }
    bool isPollTimerActive() const;
    int requestsSent() const { return m_requests; }
    const FeedRetry &retry() const { return m_retry; }
    int matchCount() const { return int(m_where.size()); }

Q_SIGNALS:
    // Every request of a step answered (or failed).
    void stepFinished();

protected:
    struct Reply
    {
        int status = 0;              // HTTP status, 0 when no answer came
        QByteArray body;
        QString error;               // transport error, empty when an answer came
        QByteArray header(const QByteArray &name) const;
        // A header holding a number of seconds (0 to an hour); -1 when absent or odd.
        qint64 seconds(const QByteArray &name) const;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    // One step of the plan: send its requests (through get()).
    virtual void step() = 0;
    // Sends a GET to the service (path relative to the base address); done runs when it is
    // answered. Replies are read up to a size limit and within a transfer timeout.
    void get(const QString &path, const QList<QPair<QByteArray, QByteArray>> &headers,
             std::function<void(const Reply &)> done);
    // The pause before the next step, asked when every reply of a step is in (after a
    // failure the retry's pause, counted from this one, holds instead).
    virtual qint64 nextPause() const = 0;
    // A failure of this step (logged once per kind); the next step waits the retry's pause.
    void fail(const QString &kind, const QString &detail);
    void succeed() { m_retry.succeeded(); }
    // The service asked us to wait (a request budget spent): the next step comes no sooner.
    void holdOff(qint64 pauseMsecs) { m_holdOff = qMax(m_holdOff, pauseMsecs); }

    // Stores what the service said of a match (replacing what it said before); the match
    // moves to its service day when its kick-off moved.
    void put(const FeedMatch &match, const Told &told);
    // Publishes what put() changed (one changed() at most).
    void commit();
    bool anyInPlay(qint64 t, int leagueid = 0) const;
    qint64 nowSecs() const { return m_clock() / 1000; }
    qint64 nowMsecs() const { return m_clock(); }
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
    static constexpr int kTransferTimeoutMsecs = 20000;

private:
    void requestDone();
    void runStep();
    QString m_name;
    QUrl m_base;
    std::unique_ptr<FeedSourceNames> m_names;
    std::function<qint64()> m_clock;
    bool m_manual;
    FeedRetry m_retry;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_timer = nullptr;
    int m_inFlight = 0;
    int m_requests = 0;
    qint64 m_pause = 0;
    qint64 m_failPause = 0;
    qint64 m_holdOff = 0;
    bool m_dirty = false;
    QMap<QDate, QList<FeedMatch>> m_days;
    QHash<int, QDate> m_where;          // scheduleid -> day
    QHash<int, Told> m_told;            // scheduleid -> what the service said
    QList<FeedMatch> m_empty;
};
