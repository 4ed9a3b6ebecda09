#pragma once
// football-data.org (API v4) as a source of strova-feed: the competitions named by their
// codes (PL, BL1, SA, PD, FL1, CL, ...). The token (X-Auth-Token) comes from a file or the
// environment, is sent to this service's host only and never logged or exported.
// The plan keeps within the free plan's 10 requests a minute:
//   matches?competitions=C1,C2&dateFrom=..&dateTo=..   today's matches of all the competitions
//       in one call (the UTC days around the service day), every 12 s while one is in play
//       (5 a minute), once a minute otherwise
//   the same for the schedule days a week either side, in two ranges of 7 days, every 30 min
// The remaining requests a reply tells (X-Requests-Available-Minute) are kept above one;
// on 429 the source waits as told (X-RequestCounter-Reset, or Retry-After) before asking again.
// Statuses map to Strova's states (SCHEDULED/TIMED not begun, IN_PLAY by half, PAUSED half
// time, FINISHED, POSTPONED, SUSPENDED, CANCELLED, AWARDED); score.fullTime is the running
// score; extra time and penalties as score.duration says. The free plan's match list names
// no goals, cards, line-ups or statistics: those stay empty.

#include "FeedPolledSource.h"


class FeedReference;

class FeedFootballDataSource : public FeedPolledSource
{
    Q_OBJECT

public:
    static constexpr int kScheduleBase = 400000000;
    static constexpr int kLiveBase = 500000000;
    static constexpr qint64 kInPlayPauseMsecs = 12000;
    static constexpr qint64 kQuietPauseMsecs = 60000;
    static constexpr int kRangeSteps = 30; // the schedule ranges again after 30 steps (6 to 30 minutes)

    FeedFootballDataSource(const QStringList &codes, const QString &token, const QUrl &base, FeedReference &reference,
                           std::function<qint64()> clockMsecs, bool manualPolling, QObject *parent = nullptr);
    ~FeedFootballDataSource() override;

    QString address() const override;
    bool isSettled() const override { return m_rangesAt >= 0; }
    // The state of a match by its status and score.duration (and whether the half-time
    // score is known, which tells the halves apart).
    static int stateOf(const QString &status, const QString &duration, bool halfTimeKnown);
    bool readMatches(const QByteArray &body, QString *problem);

protected:
    void step() override;
    qint64 nextPause() const override;

private:
    void fetch(const QDate &from, const QDate &to, bool ranges);
    QStringList m_codes;
    QByteArray m_token;
    int m_steps = 0;
    int m_rangesAt = -1;
};
