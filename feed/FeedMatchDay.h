#pragma once
// Builds the fixtures of one calendar day (UTC+8) of strova-feed from a seed: teams,
// kick-off times, the whole course of each match (events, squads, statistics) and the
// rare special cases (postponed, cancelled, abandoned, extra time, odd pre-match codes).
// The same seed and day always give the same matches.

#include "FeedMatch.h"

#include <QDate>
#include <QHash>
#include <QSet>

class FeedReference;
class FeedRandom;

class FeedMatchDay
{
public:
    // matches: fixtures of a day; 0 gives the usual day (about 130, at least five in play at
    // every moment). Up to kMaxMatches.
    static constexpr int kMaxMatches = 9999;
    FeedMatchDay(const FeedReference &reference, quint64 seed, int matches = 0);

    // Service time (epoch seconds) of 00:00 of the day in UTC+8.
    static qint64 dayStart(const QDate &day);
    static int dayIndex(const QDate &day);

    QList<FeedMatch> build(const QDate &day) const;

    // Minutes of an event to the service time at which it happens.
    static qint64 eventTime(const FeedMatch &m, int minute, int half, bool stoppage, int second);
    // Picks a roster for a team (the same for every match of the team, shared by them).
    QList<FeedPlayer> squad(int teamid) const;
    // Ids carry their day: kScheduleBase / kLiveBase + day index * kIdsPerDay + n.
    static constexpr int kScheduleBase = 1000000;
    static constexpr int kLiveBase = 5000000;
    static constexpr int kIdsPerDay = 10000;
    static QDate dayOfId(int id, bool live);

private:
    bool pickTeams(FeedRandom &rnd, bool international, QSet<int> &used, int &league, int &home, int &guest) const;
    void playMatch(FeedMatch &m, FeedRandom &rnd, bool international) const;
    void nameSquads(FeedMatch &m) const;

    const FeedReference &m_reference;
    quint64 m_seed;
    int m_matches;
    mutable QHash<int, QList<FeedPlayer>> m_squads;
    QList<int> m_domestic;      // leagues with at least two teams
    QList<int> m_international; // leagues without teams of their own
    QList<int> m_european;      // domestic leagues whose clubs play the European cups
};
