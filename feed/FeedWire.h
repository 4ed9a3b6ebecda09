#pragma once
// The wire forms of strova-feed: text rows ("_" between records, "," between fields),
// the keyed match objects of the live feed, and service-time texts.

#include "FeedMatch.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

struct FeedName;
struct FeedStatistics;

class FeedWire
{
public:
    // A name made safe for a row: no "_", "," or line breaks.
    static QString sanitize(const QString &text);
    // "YYYY-MM-DD HH:MM:SS" in UTC+8; empty for 0.
    static QString timeText(qint64 secs);
    // "HH:MM" in UTC+8; empty for 0.
    static QString clockText(qint64 secs);
    static QString dayText(const QDate &day);

    static QString liveRow(const FeedMatch &m, const FeedMatchStatus &s);
    static QString scheduleRow(const FeedMatch &m, const FeedMatchStatus &s);
    static QJsonObject matchObject(const FeedMatch &m, const FeedMatchStatus &s);
    static QString eventRow(const FeedEvent &e);
    static QString lineupRow(const FeedPlayer &p, int teamid);
    static QString statisticsRow(const FeedStatistics &st);
    static QString shareText(int percent);
    // Team rows (id, name, language) or league rows (id, country, name, language) of all languages.
    static QString teamRows(const FeedName &team);
    static QString leagueRows(const FeedName &league);

    static QByteArray records(const QStringList &rows);
};
