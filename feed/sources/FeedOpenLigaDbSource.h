#pragma once
// OpenLigaDB (api.openligadb.de, no key) as a source of strova-feed: the leagues named by
// their shortcuts (bl1, bl2, bl3, dfb, ...). Its plan, one request per league a step:
//   getavailableleagues            once: each league's newest season and name
//   getmatchdata/L/SEASON          the season's fixtures and results (the schedule days), every 360 steps
//   getcurrentgroup/L              the current matchday, every 60 steps
//   getlastchangedate/L/SEASON/G   asked first, each step ...
//   getmatchdata/L/SEASON/G        ... and the matchday's matches only when it moved
// Steps come every 10 s while a match of the league is in play (or about to begin), once a
// minute otherwise, 2 s apart while starting. Results are picked by their result type (1 half
// time, 2 final); goals carry minute, scorer, penalty, own goal and overtime; field names are
// read in any letter case. A 429 waits as long as its Retry-After says. The service tells
// no live state or minute: they are estimated from the kick-off and the clock
// (FeedPolledSource::derive). Nor does it tell a postponed or cancelled match: a match
// moved to another day moves with its kick-off.

#include "FeedPolledSource.h"

#include <QJsonArray>

class FeedReference;

class FeedOpenLigaDbSource : public FeedPolledSource
{
    Q_OBJECT

public:
    static constexpr int kScheduleBase = 200000000;
    static constexpr int kLiveBase = 300000000;
    static constexpr qint64 kInPlayPauseMsecs = 10000;
    static constexpr qint64 kQuietPauseMsecs = 60000;
    static constexpr qint64 kStartPauseMsecs = 2000;

    FeedOpenLigaDbSource(const QStringList &leagues, const QUrl &base, FeedReference &reference,
                         std::function<qint64()> clockMsecs, bool manualPolling, QObject *parent = nullptr);
    ~FeedOpenLigaDbSource() override;

    QString address() const override;
    bool isSettled() const override;
    // The season a league plays at t when the service does not say (from July on: this year's).
    static int seasonAt(qint64 secs);
    // Reads a reply of getmatchdata (an array of matches); false when it is not one.
    bool readMatches(const QByteArray &body, const QString &shortcut, QString *problem);

protected:
    void step() override;
    qint64 nextPause() const override;

private:
    struct League
    {
        QString shortcut;
        QString name;
        int season = 0;
        int leagueid = 0;
        int group = 0;
        QByteArray lastChange;
        bool changePending = false;
        int seasonAt = -1;        // the step of the last season fetch, -1 never
        int groupAt = -1;         // the step of the last matchday fetch
    };
    void stepLeague(League &league);
    void fetch(League &league, const QString &path, std::function<bool(League &, const QByteArray &, QString *)> read);
    int leagueId(League &league);
    QList<League> m_leagues;
    static constexpr int kGroupSteps = 60;   // the current matchday again after 60 steps (10 to 60 minutes)
    static constexpr int kSeasonSteps = 360; // the season again after 360 steps (1 to 6 hours)
    int m_steps = 0;
    bool m_available = false;
};
