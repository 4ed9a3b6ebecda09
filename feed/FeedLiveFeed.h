#pragma once
// The live-feed versions of strova-feed: each batch of changed matches becomes a new
// version N whose increment (js/newlive/N.js) is the JSON array of those match objects;
// js/newlive/mnb.js names the newest. Old increments stay available.

#include "FeedMatch.h"

#include <QByteArray>
#include <QHash>
#include <QMap>

class FeedLiveFeed
{
public:
    explicit FeedLiveFeed(int firstVersion);

    // Compares the statuses with the last published ones; publishes a new version holding
    // exactly the matches that changed (or are new). True when a version was published.
    bool publish(const QList<QPair<const FeedMatch *, FeedMatchStatus>> &today);

    int currentVersion() const { return m_version; }
    int firstVersion() const { return m_first; }
    bool hasIncrement(int version) const { return m_increments.contains(version); }
    QByteArray increment(int version) const { return m_increments.value(version); }
    QByteArray versionFile() const;
    QList<int> versions() const { return m_increments.keys(); }

private:
    int m_first;
    int m_version;
    QHash<int, FeedMatchStatus> m_published; // by livesourceid
    QMap<int, QByteArray> m_increments;
};
