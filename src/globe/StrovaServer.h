#pragma once
// Strova's client of the match data service: one operation per endpoint, and the
// live-feed protocol (version poll, lock, in-order fetch of missing increments).

#include "db/IStrovaNameService.h"
#include "platform/StrovaCallback.h"

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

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

    int newestVersion_local() const { return m_newestVersion_local; }
    bool updateLock() const { return m_updateLock; }
    int effectCount() const { return m_effectCount; }
    int noResultCount() const { return m_noResultCount; }

    void downLoadLiveScoreData(StrovaCallback<const QStringList &, bool> callback);
    // The pauses before the next part of a download of today, so tests can check and fire them.
    QList<QTimer *> partPauses() const;
    void getServerLivecoreVersion(IncrementReceiver receiver);
    // failed runs after the network alert when the request fails. A failed callback whose
    // receiver is gone by then (a request its asker gave up) fails silently.
    void scheduleRequest(const QString &day, Records callback, StrovaCallback<> failed = {});
    void gameEventRequest(int scheduleid, Records callback, int timeType);
    void scheduleLineupRequest(int scheduleid, Records callback, int timeType);
    void teamByIdRequest(int teamid, Records callback) override;
    void leagueByIdRequest(int leagueid, Records callback) override;
    void getServerTime(StrovaCallback<double> callback);
    void sendUserInfo(const QVariantMap &fields);
    void sendUserFeedBack(const QVariantMap &fields);
    void getNewestSoftVersion(const QString &softType, StrovaCallback<const QString &> callback);
    void getStatisticsData(int scheduleid, Records callback);
    void downloadNestVersionSoft(const QString &version);
    // The address downloadNestVersionSoft opens.
    QString downloadAddress(const QString &version) const;

    // Splits a text reply into record texts at every "_".
    static QStringList splitRecords(const QString &reply);
    // The server version of a poll reply: the integer member "fileid" (a JSON integer, or a
    // text of decimal digits). False when the reply cannot be read that way.
    static bool readFileId(const QString &reply, int *version);
    // An increment reply: its array of match objects, or a null value for other JSON.
    // False (with the parser's complaint in error) when the reply is no JSON at all.
    static bool readIncrement(const QString &reply, QJsonValue *increment, QString *error = nullptr);
    // The server time of its reply (milliseconds since the epoch). False without digits.
    static bool readServerTime(const QString &reply, double *millis);

Q_SIGNALS:
    void stateChanged();

private:
    // GET of one service address; ok runs only while this client lives. alertOnFault
    // shows the network alert when the request fails; otherwise failures are silent.
    void request(const QString &address, std::function<void(const QString &)> ok, bool alertOnFault = false,
                 const QVariantMap &fields = {}, StrovaCallback<> failed = {});
    void resetNoResultCount();
    void requestTodayPart(int part, StrovaCallback<const QStringList &, bool> callback);
    void fetchIncrement(int version, int target, int generation, IncrementReceiver receiver);
    QString detailsAddress(const QString &folder, int scheduleid, int timeType) const;
    QString language() const;

    QString m_baseUrl;
    Language m_language;

    int m_newestVersion_local = -1;
    bool m_updateLock = false;
    int m_effectCount = 0;
    int m_noResultCount = 0;
    // Bumped when a running fetch of increments is given up, so its late replies are dropped.
    int m_fetchGeneration = 0;
};
