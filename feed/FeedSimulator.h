#pragma once
// Plays the matches of strova-feed on the service clock: the fixtures of the seventeen
// days around today, each match's state, score, cards, visible events and statistics at any
// moment, and goals scored by hand (tests).

#include "FeedMatch.h"
#include "FeedMatchDay.h"

#include <QDate>
#include <QHash>
#include <QMap>

struct FeedStatistics
{
    int home[12] = {};
    int guest[12] = {};
    int homeShare = 0;  // percent, 0 before kick-off
    int guestShare = 0;
};

class FeedSimulator
{
public:
    // Every day a device in any zone can offer a week either side of its own today.
    static constexpr int kDaysAround = 8;

    FeedSimulator(const FeedReference &reference, quint64 seed, int matchesPerDay = 0);

    static QDate serviceDate(qint64 secs);
    // Days with fixtures at service time t: today - 8 ... today + 8.
    bool hasDay(const QDate &day, qint64 t) const;
    const QList<FeedMatch> &day(const QDate &day);
    // Drops the days built before that are no longer served at t (a service that runs for
    // days keeps seventeen of them at most).
    void forgetOldDays(qint64 t);
    int builtDays() const { return int(m_days.size()); }
    // Today's list at t: the day's matches and yesterday's evening matches (from 21:00),
    // so that at any hour some are in play, some finished and some about to begin.
    QList<const FeedMatch *> todayList(qint64 t);

    const FeedMatch *bySchedule(int scheduleid, qint64 t);

    FeedMatchStatus statusAt(const FeedMatch &m, qint64 t) const;
    QList<FeedEvent> eventsAt(const FeedMatch &m, qint64 t) const;
    bool lineupsAt(const FeedMatch &m, qint64 t) const;
    FeedStatistics statisticsAt(const FeedMatch &m, qint64 t) const;
    // Minutes played (first and second half, extra time) by t.
    static double playedMinutes(const FeedMatch &m, qint64 t);
    // A value that changes whenever anything the service says about the match changes.
    QByteArray revision(const FeedMatch &m, qint64 t) const;

    // A goal now for a match in play (not at half-time); false when it cannot score.
    bool injectGoal(int livesourceid, bool home, qint64 t);

    static bool shareSurvivesCut(int percent);

private:
    FeedMatch *find(int id, bool live, qint64 t);
    FeedMatchDay m_builder;
    QMap<QDate, QList<FeedMatch>> m_days;
};
