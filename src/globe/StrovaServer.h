#pragma once
// Strova's client of the match data service: one operation per endpoint, and the
// live-feed protocol (version poll, lock, in-order fetch of missing increments). It shows
// nothing itself: failures the user should hear of are reported (faulted, recovered),
// and the screens or the shell decide what the user sees.

#include "db/IStrovaNameService.h"
#include "globe/StrovaHTTPServer.h"
#include "platform/StrovaBackOff.h"
#include "platform/StrovaCallback.h"

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class Comment;
class QTimer;

class StrovaServer : public QObject, public IStrovaNameService
{
    Q_OBJECT
    Q_PROPERTY(int newestVersion_local READ newestVersion_local NOTIFY stateChanged)
    Q_PROPERTY(bool updateLock READ updateLock NOTIFY stateChanged)
    Q_PROPERTY(int effectCount READ effectCount NOTIFY stateChanged)
    Q_PROPERTY(int noResultCount READ noResultCount NOTIFY stateChanged)

public:
    static constexpr int NORESULTTOALETNUM = 8;
    static constexpr int PART_PAUSE_MS = 600;
    // Largest replies of each kind, in bytes: a day's matches (one of today's parts or a
    // schedule day), an increment, and the small ones (a name look-up, the version file,
    // the server time, the newest version). A day of 5,000 matches in one part is 461 KB
    // (a schedule day of as many 238 KB): a day's limit leaves room of about four times that.
    static constexpr qint64 DAY_MAX_BYTES = 2 * 1024 * 1024;
    // Rows of one day's reply beyond this many (four times a day of 5,000 matches) are
    // dropped: a reply of short rows within the byte limit holds no more matches than a
    // real day could.
    static constexpr int DAY_MAX_RECORDS = 20000;
    static constexpr qint64 INCREMENT_MAX_BYTES = 1024 * 1024;
    static constexpr qint64 SMALL_MAX_BYTES = 64 * 1024;
    // After the network alert the version polls go on at a slower pace: the first one
    // this long after the alert, each pause then twice the last, up to the longest.
    static constexpr int SILENT_FIRST_PAUSE_MS = 2000;
    static constexpr int SILENT_LONGEST_PAUSE_MS = 30000;
    // A version reply with this header offers held polls: "mnb.js?after=N" is held until
    // a version above N exists or as many seconds as the header says have passed. Holds
    // beyond the longest are taken as the longest.
    // "Strova-Hold: 25; url=PATH" holds them at PATH instead (a long-poll subscriber location,
    // relative to the base URL), where a request names the message id of the reply before
    // it (If-Modified-Since and If-None-Match, from that reply's Last-Modified and Etag) and
    // is answered with the next version reply.
    static inline const QByteArray HOLD_HEADER = QByteArrayLiteral("Strova-Hold");
    static constexpr int MAX_HOLD_SECONDS = 60;
    // Held polls sent between two ticks, on replies that brought something new.
    static constexpr int MAX_HELD_POLLS_PER_TICK = 10;
    // A held poll that ran out (answered with nothing new, or with 408 Request Timeout as
    // a long-poll subscriber location says it) is followed by the next one at once, when
    // it was held at least this long; one answered sooner waits for the tick.
    static constexpr int HOLD_FLOOR_MS = 1000;
    static constexpr int HOLD_EXPIRED_STATUS = 408;
    // A poll reply behind the last version, or further ahead of it than the service can
    // have gone on since (this many versions, and two more for each second since the
    // last reply), is a service that started anew: its increments do not follow on from
    // ours, and the day is downloaded again.
    static constexpr int MAX_MISSING_VERSIONS = 60;

    using Records = IStrovaNameService::Records;
    // An increment: the decoded array of match objects, or a null value.
    using IncrementReceiver = StrovaCallback<const QJsonValue &>;
    // The user's language ("zh_CN", "zh_TW", "en_US"), read at each request that names it.
    using Language = std::function<QString()>;

    // A client of the service at baseUrl (a final "/" is added when missing). Without a
    // language the addresses that name one use "zh_CN".
    explicit StrovaServer(const QString &baseUrl = {}, Language language = {}, QObject *parent = nullptr);

    QString baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString &url);
    // Another client of the same service, in the same language, with counters of its own.
    StrovaServer *sibling(QObject *parent) const;

    // The longest a request may take, from sending to the end of its reply (10 s unless
    // set); one that takes longer fails. Siblings made later share it.
    int transferTimeout() const { return m_transferTimeoutMs; }
    void setTransferTimeout(int msecs) { m_transferTimeoutMs = msecs; }
    // Monotonic milliseconds, which pace the polls after the network alert; tests set
    // their own clock.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);

    int newestVersion_local() const { return m_newestVersion_local; }
    bool updateLock() const { return m_updateLock; }
    int effectCount() const { return m_effectCount; }
    // Polls unanswered since the last reset: each plain poll from its start, a held poll
    // once it ends unanswered (so one that waits leaves it at 0).
    int noResultCount() const { return m_noResultCount; }
    // Seconds the service holds a poll for, as its last version reply offered; 0: it
    // does not, and a poll goes out each tick.
    int holdSeconds() const { return m_holdSeconds; }
    // Whether a held poll is out.
    bool heldPollOut() const { return m_heldOut; }
    // Where held polls go when the offer names a location (empty: "mnb.js?after=N").
    QString holdPath() const { return m_holdPath; }
    // The message id the next held poll at holdPath() names (empty before a reply there).
    QByteArray holdMessageTime() const { return m_holdLastModified; }
    QByteArray holdMessageTag() const { return m_holdEtag; }
    // Held polls are used wherever offered unless switched off (measurements of the plain
    // poll against a service that offers them).
    void setUseHeldPolls(bool use) { m_useHeldPolls = use; }

    // Today in three parts. failed runs when a part fails, after faulted(Fault::DayPart);
    // no later part is asked for.
    void downLoadLiveScoreData(StrovaCallback<const QStringList &, bool> callback, StrovaCallback<> failed = {});
    // The pauses before the next part of a download of today, so tests can check and fire them.
    QList<QTimer *> partPauses() const;
    void getServerLivecoreVersion(IncrementReceiver receiver);
    // failed runs when the request fails, after faulted(Fault::Schedule). A failed
    // callback whose receiver is gone by then (a request its asker gave up) fails silently.
    void scheduleRequest(const QString &day, Records callback, StrovaCallback<> failed = {});
    void gameEventRequest(int scheduleid, Records callback, int timeType);
    void scheduleLineupRequest(int scheduleid, Records callback, int timeType);
    void teamByIdRequest(int teamid, Records callback, StrovaCallback<> failed = {}) override;
    void leagueByIdRequest(int leagueid, Records callback, StrovaCallback<> failed = {}) override;
    // The service's time, when it is a plausible one: not before 2020, and not days away
    // from the last one this client was told (advanced by the time passed since) unless
    // the reply before said the same; any other reply (a truncated "179") is ignored.
    void getServerTime(StrovaCallback<double> callback);
    static constexpr double EARLIEST_SERVER_TIME_MS = 1577836800000.0; // 2020-01-01 00:00 UTC
    static constexpr double SERVER_TIME_LEEWAY_MS = 2 * 24 * 3600 * 1000.0;
    void sendUserInfo(const QVariantMap &fields);
    // The feedback form. The optional answered hears true once the service has taken it,
    // false when the request failed (no network, an error status); only while this
    // client lives.
    void sendUserFeedBack(const QVariantMap &fields, StrovaCallback<bool> answered = {});
    void getNewestSoftVersion(const QString &softType, StrovaCallback<const QString &> callback);
    void getStatisticsData(int scheduleid, Records callback);
    // Where the service takes its matches from (mb/mbsource.html): the reply's text, given
    // only when one came.
    void getDataSource(StrovaCallback<const QString &> callback);
    // The address of the update download of a version, for the caller to open.
    QString downloadAddress(const QString &version) const;

    // Splits a text reply into record texts at every "_".
    static QStringList splitRecords(const QString &reply);
    // The record texts of a day's reply, at most DAY_MAX_RECORDS.
    static QStringList dayRecords(const QString &reply);
    // The server version of a poll reply: the integer member "fileid" (a JSON integer, or a
    // text of decimal digits). False when the reply cannot be read that way.
    static bool readFileId(const QString &reply, int *version);
    // An increment reply: its array of match objects, or a null value for other JSON.
    // False (with the parser's complaint in error) when the reply is no JSON at all.
    static bool readIncrement(const QString &reply, QJsonValue *increment, QString *error = nullptr);
    // The server time of its reply (milliseconds since the epoch). False without digits.
    static bool readServerTime(const QString &reply, double *millis);

    // News section. Each download hands its callback one member of the reply (a JSON
    // object), unconverted; a member that is absent arrives as null. A failed request
    // or a reply that is not a JSON object never reaches the callback: it calls the
    // optional fault instead, so a screen can say so.
    using NewsMember = StrovaCallback<const QJsonValue &>;
    // "ms": the categories.
    void downloadNewsTypes(NewsMember callback, StrovaCallback<> fault = {});
    // "m": the head news, only when present and not null.
    void downloadHeadNews(NewsMember callback, StrovaCallback<> fault = {});
    // "ms": the headlines of a category.
    void downlaodNewsTitle(int typeId, NewsMember callback, StrovaCallback<> fault = {});
    // "ms": the comments on an article.
    void downlaodNewsComments(int newsId, NewsMember callback, StrovaCallback<> fault = {});
    // "m": the article.
    void downloadNewsinfo(int newsId, NewsMember callback, StrovaCallback<> fault = {});
    // Posts a comment with "m.newsinfoid", "m.petname", "m.content" and "m.rtype" 1 (the
    // record's rtype is not sent). The reply is not read; the optional done hears true
    // once the service answered, false when the request failed.
    void commitComment(const Comment &comment, StrovaCallback<bool> done = {});

    // Failures this client reports to whoever shows them:
    // DayPart: a part of today's download failed (no later part is asked for);
    // Schedule: a schedule day failed;
    // PollsUnanswered: the eighth version poll in a row went unanswered (told once until
    // a reply resets the count).
    enum class Fault { DayPart, Schedule, PollsUnanswered };
    Q_ENUM(Fault)

Q_SIGNALS:
    void stateChanged();
    void faulted(StrovaServer::Fault fault);
    // The service answered a request of that kind again after this client reported it
    // faulted (a part of today, a schedule day, a version poll).
    void recovered(StrovaServer::Fault fault);
    // A poll reply behind the version last seen, or far ahead of it: the service started
    // anew, and its increments will not follow on from ours. The new version is the base
    // line from here on; the day wants downloading again.
    void feedRestarted();

public:
    // What a reply is, for its size limit and the connections it waits for.
    enum class Kind { DayPart, Day, Increment, Version, Names, ServerTime, Details, Statistics, NewestVersion, Unread, News };

private:
    // GET of one service address, bounded by its kind; ok runs only while this client
    // lives. When the request fails, a reported fault is told (faulted), then failed runs
    // (see scheduleRequest); otherwise failures are silent.
    void request(Kind kind, const QString &address, std::function<void(const QString &)> ok,
                 std::optional<Fault> reported = {}, const QVariantMap &fields = {}, StrovaCallback<> failed = {});
    void report(Fault fault);
    // A request of the kind of fault has been answered: recovered() if it was reported.
    void answered(Fault fault);
    StrovaHTTPServer *prepare(Kind kind, StrovaHTTPServer *http) const;
    // A look-up: the records of its reply, or failed when it fails.
    void lookUp(const QString &address, Records callback, StrovaCallback<> failed);
    void resetNoResultCount();
    // Whether a poll may go out now, counting it as started (the network alert at the
    // eighth without a reset, the slower pace after it). A held poll counts when it ends
    // unanswered instead, so a held poll that waits leaves the count at 0.
    bool startPoll(bool held);
    // One version poll: held when the service offers it (and plain is false), plain otherwise.
    void poll(IncrementReceiver receiver, bool plain = false);
    // False when the reply cannot be read (it answers nothing).
    // sent: the poll's place in the order polls were sent; fromHoldPath: a reply of the held
    // poll's location; holdRanOut: a held poll that was held at least HOLD_FLOOR_MS.
    bool pollReplied(const StrovaHTTPServer::Reply &reply, int after, quint64 sent, const IncrementReceiver &receiver,
                     bool fromHoldPath, bool holdRanOut);
    // Sends the next held poll now, when the service offers them and nothing stands in
    // the way (one out already, a fetch of increments, the silence after the alert).
    void holdNext();
    // After a hold that ran out: the next hold at once, and the next tick reads the
    // version file as well (m_checkAfterRunOut) if that hold went out.
    void holdAgainAfterRunOut();
    struct HoldOffer
    {
        int seconds = 0; // 0: none
        QString path;    // empty: the held poll of the version file
    };
    static HoldOffer holdOffered(const QByteArray &header);
    // Takes the offer of a version reply, and the message id of a reply from the location.
    void takeHoldOffer(const StrovaHTTPServer::Reply &reply, bool fromHoldPath);
    qint64 now() const;
    void requestTodayPart(int part, StrovaCallback<const QStringList &, bool> callback, StrovaCallback<> failed);
    void fetchIncrement(int version, int target, int generation, IncrementReceiver receiver);
    QString detailsAddress(const QString &folder, int scheduleid, int timeType) const;
    QString language() const;
    // GET whose result and fault both run only while this client lives.
    void requestWithFault(const QString &address, std::function<void(const QString &)> ok, StrovaCallback<> fault,
                          const QVariantMap &fields = {});
    // A news download: hands `member` of the decoded reply on (see the news operations).
    // The request names the user's language in the field "language".
    void requestNews(const QString &path, const QString &member, bool onlyWhenPresent, NewsMember callback,
                     StrovaCallback<> fault);


    QString m_baseUrl;
    Language m_language;
    int m_transferTimeoutMs = StrovaHTTPServer::DEFAULT_TIMEOUT_MS;
    Clock m_clock;

    int m_newestVersion_local = -1;
    bool m_updateLock = false;
    int m_effectCount = 0;
    int m_noResultCount = 0;
    // Bumped when a running fetch of increments is given up, so its late replies are dropped.
    int m_fetchGeneration = 0;
    // After the network alert: when the next poll may go out, and the pause after it.
    qint64 m_silentPollAt = 0;
    StrovaBackOff m_silentPace{SILENT_FIRST_PAUSE_MS, SILENT_LONGEST_PAUSE_MS};
    int m_holdSeconds = 0;
    QString m_holdPath;
    QByteArray m_holdLastModified;
    QByteArray m_holdEtag;
    bool m_heldOut = false;
    // A hold ran out and the next went out at once: the next tick also reads the version
    // file, in case the location missed a version meanwhile.
    bool m_checkAfterRunOut = false;
    bool m_useHeldPolls = true;
    int m_heldSinceTick = 0;
    // Polls sent, and the place of the latest one whose reply has been read: the reply of
    // an earlier poll that comes after it tells an older version, not a restarted service.
    quint64 m_pollsSent = 0;
    quint64 m_latestPollRead = 0;
    // The last server time told, and when (now()); 0 before the first.
    double m_lastServerTime = 0;
    qint64 m_lastServerTimeAt = 0;
    // The last time ignored for being days away, and when; 0: the last reply was taken.
    double m_doubtedServerTime = 0;
    qint64 m_doubtedServerTimeAt = 0;
    // When the latest poll reply was read (now()), 0 before the first.
    qint64 m_lastPollReadAt = 0;
    // The receiver of the latest tick, for held polls sent between ticks.
    IncrementReceiver m_receiver;
    // Faults reported and not answered since (bits of 1 << Fault).
    unsigned m_faultsOut = 0;
};
