#include "globe/StrovaServer.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaHTTPServer.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaDesktop.h"
#include "platform/StrovaLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

#include <climits>
#include <cmath>

namespace {
constexpr int kTodayParts = 3;
constexpr int kLockedRepliesBeforeGivingUp = 15;

// Text that comes from outside (a day, a version) only ever fills one path segment.
QString segment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}

bool StrovaServer::readFileId(const QString &reply, int *version)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonValue id = doc.object().value(QLatin1String("fileid"));
    if (id.isDouble()) {
        const double d = id.toDouble();
        // Range first: converting a double beyond the integers (1e300) is undefined.
        if (!(d >= INT_MIN && d <= INT_MAX) || d != std::trunc(d))
            return false;
        *version = int(d);
        return true;
    }
    if (id.isString()) {
        bool ok = false;
        const int v = id.toString().trimmed().toInt(&ok, 10);
        if (ok)
            *version = v;
        return ok;
    }
    return false;
}

StrovaServer::StrovaServer(const QString &baseUrl, Language language, QObject *parent)
    : QObject(parent), m_baseUrl(StrovaConstant::serviceBaseUrl(baseUrl)), m_language(std::move(language))
{
}

void StrovaServer::setBaseUrl(const QString &url)
{
    m_baseUrl = StrovaConstant::serviceBaseUrl(url);
}

StrovaServer *StrovaServer::sibling(QObject *parent) const
{
    return new StrovaServer(m_baseUrl, m_language, parent);
}

QString StrovaServer::language() const
{
    return m_language ? m_language() : StrovaConstant::ZH_CN;
}

bool StrovaServer::readIncrement(const QString &reply, QJsonValue *increment, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = parse.errorString();
        return false;
    }
    *increment = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue();
    return true;
}

QStringList StrovaServer::splitRecords(const QString &reply)
{
    return reply.split(QLatin1Char('_'));
}

void StrovaServer::request(const QString &address, std::function<void(const QString &)> ok, bool alertOnFault,
                           const QVariantMap &fields, StrovaCallback<> failed)
{
    StrovaCallback<const QString &> okCallback;
    if (ok)
        okCallback = StrovaCallback<const QString &>(this, std::move(ok));
    StrovaCallback<> fault;
    if (alertOnFault || failed) {
        const bool askerWaits = bool(failed);
        fault = StrovaCallback<>(this, [alertOnFault, askerWaits, failed] {
            if (askerWaits && !failed)
                return;
            if (alertOnFault)
                StrovaAlert::instance()->showNoNetwork();
            failed();
        });
    }
    auto *http = new StrovaHTTPServer(address, std::move(okCallback), std::move(fault));
    http->send(fields);
}

void StrovaServer::resetNoResultCount()
{
    if (m_noResultCount == 0)
        return;
    m_noResultCount = 0;
    emit stateChanged();
}

void StrovaServer::downLoadLiveScoreData(StrovaCallback<const QStringList &, bool> callback)
{
    requestTodayPart(0, std::move(callback));
}

void StrovaServer::requestTodayPart(int part, StrovaCallback<const QStringList &, bool> callback)
{
    QString address = StrovaConstant::LIVESCORE_URL(m_baseUrl);
    if (part > 0)
        address += QStringLiteral("?id=%1").arg(part);
    request(address, [this, part, callback](const QString &reply) {
        const int received = part + 1;
        callback(splitRecords(reply), received == kTodayParts);
        if (received == kTodayParts)
            return;
        resetNoResultCount();
        // Nobody is left to take the rest of the day.
        if (!callback)
            return;
        auto *pause = new QTimer(this);
        pause->setObjectName(QStringLiteral("partPause"));
        pause->setSingleShot(true);
        // Never early: the service expects the whole pause between parts.
        pause->setTimerType(Qt::PreciseTimer);
        pause->setInterval(PART_PAUSE_MS);
        connect(pause, &QTimer::timeout, this, [this, pause, received, callback] {
            pause->stop();
            pause->deleteLater();
            requestTodayPart(received, callback);
        });
        pause->start();
    }, true);
}

QList<QTimer *> StrovaServer::partPauses() const
{
    QList<QTimer *> running;
    for (QTimer *timer : findChildren<QTimer *>(QStringLiteral("partPause"), Qt::FindDirectChildrenOnly))
        if (timer->isActive())
            running.append(timer);
    return running;
}

void StrovaServer::getServerLivecoreVersion(IncrementReceiver receiver)
{
    ++m_noResultCount;
    emit stateChanged();
    if (m_noResultCount == NORESULTTOALETNUM) {
        qCInfo(lcFeed) << "no version poll answered" << NORESULTTOALETNUM << "times running; polls pause";
        StrovaAlert::instance()->showNoNetwork();
        return;
    }
    if (m_noResultCount > NORESULTTOALETNUM)
        return;
    request(StrovaConstant::LIVESCORE_VERSION_URL(m_baseUrl) + QStringLiteral("mnb.js"), [this, receiver](const QString &reply) {
        int serverVersion = 0;
        if (!readFileId(reply, &serverVersion)) {
            qCDebug(lcFeed) << "version poll reply without a file id";
            return;
        }
        m_noResultCount = 0;
        if (m_updateLock) {
            ++m_effectCount;
            if (m_effectCount > kLockedRepliesBeforeGivingUp) {
                // The running fetch is given up: its late replies are dropped, so no stale
                // increment reaches the receiver after this newer base line.
                ++m_fetchGeneration;
                m_updateLock = false;
                m_newestVersion_local = serverVersion;
                qCInfo(lcFeed) << "fetch given up after" << m_effectCount << "locked polls; now at version"
                               << serverVersion;
            }
        } else if (m_newestVersion_local != -1 && serverVersion > m_newestVersion_local) {
            qCDebug(lcFeed) << "versions" << m_newestVersion_local + 1 << "to" << serverVersion << "missing";
            m_effectCount = 0;
            m_updateLock = true;
            fetchIncrement(m_newestVersion_local + 1, serverVersion, m_fetchGeneration, receiver);
        } else if (m_newestVersion_local == -1) {
            qCDebug(lcFeed) << "first version" << serverVersion;
            m_newestVersion_local = serverVersion;
        }
        emit stateChanged();
    });
}

void StrovaServer::fetchIncrement(int version, int target, int generation, IncrementReceiver receiver)
{
    request(StrovaConstant::LIVESCORE_VERSION_URL(m_baseUrl) + QStringLiteral("%1.js").arg(version), [=, this](const QString &reply) {
        if (generation != m_fetchGeneration)
            return;
        QJsonValue increment;
        QString error;
        if (!readIncrement(reply, &increment, &error)) {
            // The fetch stops here; the lock stays until the polls give up on it.
            qCInfo(lcFeed) << "increment" << version << "is no JSON:" << error;
            return;
        }
        qCDebug(lcFeed) << "increment" << version << "handed on";
        receiver(increment);
        if (generation != m_fetchGeneration)
            return; // the receiver's work ended this fetch
        if (version < target) {
            fetchIncrement(version + 1, target, generation, receiver);
            return;
        }
        m_updateLock = false;
        m_newestVersion_local = target;
        emit stateChanged();
    });
}

void StrovaServer::scheduleRequest(const QString &day, Records callback, StrovaCallback<> failed)
{
    request(StrovaConstant::SCHEDULE_URL(m_baseUrl) + segment(day) + QStringLiteral(".js"),
            [this, callback](const QString &reply) {
                callback(splitRecords(reply));
                resetNoResultCount();
            },
            true, {}, std::move(failed));
}

// Past matches are read from the archive, today's and later ones from the dynamic pages.
QString StrovaServer::detailsAddress(const QString &folder, int scheduleid, int timeType) const
{
    const QString lang = segment(language());
    if (timeType == 0)
        return m_baseUrl + StrovaConstant::IS_OLD + folder + QLatin1Char('/') + lang
                + QLatin1Char('/') + QString::number(scheduleid) + QStringLiteral(".js");
    return StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + folder + QLatin1Char('/') + QString::number(scheduleid)
            + QLatin1Char('_') + lang + QStringLiteral(".html");
}

void StrovaServer::gameEventRequest(int scheduleid, Records callback, int timeType)
{
    request(detailsAddress(QStringLiteral("mbgameevent"), scheduleid, timeType),
            [callback](const QString &reply) {
                if (!reply.isEmpty())
                    callback(splitRecords(reply));
            });
}

void StrovaServer::scheduleLineupRequest(int scheduleid, Records callback, int timeType)
{
    request(detailsAddress(QStringLiteral("mbmatchinfo"), scheduleid, timeType),
            [callback](const QString &reply) {
                if (!reply.isEmpty())
                    callback(splitRecords(reply));
            });
}

void StrovaServer::teamByIdRequest(int teamid, Records callback)
{
    request(StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbteam.html?id=%1").arg(teamid),
            [callback](const QString &reply) { callback(splitRecords(reply)); });
}

void StrovaServer::leagueByIdRequest(int leagueid, Records callback)
{
    request(StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbleague.html?id=%1").arg(leagueid),
            [callback](const QString &reply) { callback(splitRecords(reply)); });
}

void StrovaServer::getServerTime(StrovaCallback<double> callback)
{
    request(StrovaConstant::SERVER_TIME_URL(m_baseUrl), [callback](const QString &reply) {
        double millis = 0;
        if (readServerTime(reply, &millis))
            callback(millis);
    });
}

bool StrovaServer::readServerTime(const QString &reply, double *millis)
{
    // The digits at the start of the text; a reply without any is ignored.
    const QString text = reply.trimmed();
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isDigit() && text.at(n).unicode() < 128)
        ++n;
    if (n == 0)
        return false;
    bool ok = false;
    const double value = text.left(n).toDouble(&ok);
    if (ok)
        *millis = value;
    return ok;
}

void StrovaServer::sendUserInfo(const QVariantMap &fields)
{
    request(StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbinfo.html"), {}, false, fields);
}

void StrovaServer::sendUserFeedBack(const QVariantMap &fields)
{
    request(m_baseUrl + QStringLiteral("mbbf.html"), {}, false, fields);
}

void StrovaServer::getNewestSoftVersion(const QString &softType, StrovaCallback<const QString &> callback)
{
    request(m_baseUrl + QStringLiteral("download/") + segment(softType)
                    + QStringLiteral("/i.html"),
            [callback](const QString &reply) { callback(reply); });
}

void StrovaServer::getStatisticsData(int scheduleid, Records callback)
{
    request(StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbrts.html?id=%1").arg(scheduleid),
            [callback](const QString &reply) {
                if (!reply.isEmpty())
                    callback(splitRecords(reply));
            });
}

QString StrovaServer::downloadAddress(const QString &version) const
{
    return m_baseUrl + QStringLiteral("download/") + StrovaConstant::SOFT_TYPE
            + QLatin1Char('/') + segment(language()) + QStringLiteral("/strova_") + segment(version)
            + QLatin1Char('.') + StrovaConstant::SOFT_TYPE;
}

void StrovaServer::downloadNestVersionSoft(const QString &version)
{
    StrovaDesktop::instance()->openUrl(QUrl(downloadAddress(version)));
}
