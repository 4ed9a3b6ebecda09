#include "globe/StrovaServer.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaHTTPServer.h"
#include "platform/StrovaLog.h"
#include "platform/StrovaSecondClock.h"
#include "vo/Comment.h"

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

namespace {
struct Bounds
{
    qint64 maxBytes;
    StrovaHTTPServer::Channel channel;
};

Bounds boundsOf(StrovaServer::Kind kind)
{
    using Kind = StrovaServer::Kind;
    using Channel = StrovaHTTPServer::Channel;
    switch (kind) {
    case Kind::DayPart:
    case Kind::Day:
        return {StrovaServer::DAY_MAX_BYTES, Channel::General};
    case Kind::Increment:
        return {StrovaServer::INCREMENT_MAX_BYTES, Channel::Feed};
    case Kind::Version:
        return {StrovaServer::SMALL_MAX_BYTES, Channel::Feed};
    case Kind::Names:
    case Kind::ServerTime:
    case Kind::NewestVersion:
    case Kind::Unread:
        return {StrovaServer::SMALL_MAX_BYTES, Channel::General};
    case Kind::Details:
    case Kind::Statistics:
    case Kind::News:
        break;
    }
    return {StrovaHTTPServer::DEFAULT_MAX_BYTES, Channel::General};
}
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
    auto *other = new StrovaServer(m_baseUrl, m_language, parent);
    other->m_transferTimeoutMs = m_transferTimeoutMs;
    other->m_clock = m_clock;
    return other;
}

void StrovaServer::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

qint64 StrovaServer::now() const
{
    return m_clock ? m_clock() : StrovaSecondClock::monotonicMsecs();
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

QStringList StrovaServer::dayRecords(const QString &reply)
{
    QStringList records = splitRecords(reply);
    if (records.size() > DAY_MAX_RECORDS) {
        qCInfo(lcNetwork) << "a day's reply of" << records.size() << "rows; the rows beyond" << DAY_MAX_RECORDS
                          << "are dropped";
        records.resize(DAY_MAX_RECORDS);
    }
    return records;
}

StrovaHTTPServer *StrovaServer::prepare(Kind kind, StrovaHTTPServer *http) const
{
    const Bounds bounds = boundsOf(kind);
    http->setMaxBytes(bounds.maxBytes);
    http->setChannel(bounds.channel);
    http->setTimeout(m_transferTimeoutMs);
    return http;
}

void StrovaServer::request(Kind kind, const QString &address, std::function<void(const QString &)> ok,
                           std::optional<Fault> reported, const QVariantMap &fields, StrovaCallback<> failed)
{
    StrovaCallback<const QString &> okCallback;
    if (ok)
        okCallback = StrovaCallback<const QString &>(this, std::move(ok));
    StrovaCallback<> fault;
    if (reported || failed) {
        const bool askerWaits = bool(failed);
        fault = StrovaCallback<>(this, [this, reported, askerWaits, failed] {
            // A request its asker gave up fails unheard.
            if (askerWaits && !failed)
                return;
            if (reported)
                report(*reported);
            failed();
        });
    }
    prepare(kind, new StrovaHTTPServer(address, std::move(okCallback), std::move(fault)))->send(fields);
}

void StrovaServer::report(Fault fault)
{
    m_faultsOut |= 1u << unsigned(fault);
    emit faulted(fault);
}

void StrovaServer::answered(Fault fault)
{
    const unsigned bit = 1u << unsigned(fault);
    if (!(m_faultsOut & bit))
        return;
    m_faultsOut &= ~bit;
    emit recovered(fault);
}

void StrovaServer::resetNoResultCount()
{
    if (m_noResultCount == 0)
        return;
    m_noResultCount = 0;
    emit stateChanged();
}

void StrovaServer::downLoadLiveScoreData(StrovaCallback<const QStringList &, bool> callback, StrovaCallback<> failed)
{
    requestTodayPart(0, std::move(callback), std::move(failed));
}

void StrovaServer::requestTodayPart(int part, StrovaCallback<const QStringList &, bool> callback,
                                    StrovaCallback<> failed)
{
    QString address = StrovaConstant::LIVESCORE_URL(m_baseUrl);
    if (part > 0)
        address += QStringLiteral("?id=%1").arg(part);
    request(Kind::DayPart, address, [this, part, callback, failed](const QString &reply) {
        const int received = part + 1;
        answered(Fault::DayPart);
        callback(dayRecords(reply), received == kTodayParts);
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
        connect(pause, &QTimer::timeout, this, [this, pause, received, callback, failed] {
            pause->stop();
            pause->deleteLater();
            requestTodayPart(received, callback, failed);
        });
        pause->start();
    }, Fault::DayPart, {}, failed);
}

QList<QTimer *> StrovaServer::partPauses() const
{
    QList<QTimer *> running;
    for (QTimer *timer : findChildren<QTimer *>(QStringLiteral("partPause"), Qt::FindDirectChildrenOnly))
        if (timer->isActive())
            running.append(timer);
    return running;
}

bool StrovaServer::startPoll(bool held)
{
    // A held poll waits by design: it counts once it ends unanswered, not while it waits,
    // unless the tick that sends it finds the polls already in trouble.
    if (held && m_noResultCount + 1 < NORESULTTOALETNUM)
        return true;
    ++m_noResultCount;
    emit stateChanged();
    if (m_noResultCount == NORESULTTOALETNUM) {
        qCInfo(lcFeed) << "no version poll answered" << NORESULTTOALETNUM << "times running; polls slow down";
        m_silentPace.reset();
        m_silentPollAt = now() + m_silentPace.next();
        report(Fault::PollsUnanswered);
        return false;
    }
    if (m_noResultCount < NORESULTTOALETNUM)
        return true;
    // Silent: a poll now and then, each pause twice the last up to the longest, so the
    // scores come back by themselves once the service does.
    const qint64 at = now();
    if (at < m_silentPollAt)
        return false;
    const int pause = m_silentPace.next();
    m_silentPollAt = at + pause;
    qCDebug(lcFeed) << "silent poll; the next in" << pause << "ms at the earliest";
    return true;
}

void StrovaServer::getServerLivecoreVersion(IncrementReceiver receiver)
{
    m_receiver = receiver;
    m_heldSinceTick = 0;
    // A held poll out stands for the poll of this tick: it is answered as soon as there
    // is something new. After a hold that ran out, the tick reads the version file once
    // as well: a long-poll location can miss a publication around a hold's end (Nchan with
    // Redis may, for a while after a subscriber timed out), and the version file cannot.
    if (m_heldOut) {
        if (!m_checkAfterRunOut)
            return;
        m_checkAfterRunOut = false;
        poll(std::move(receiver), true);
        return;
    }
    m_checkAfterRunOut = false;
    poll(std::move(receiver));
}

void StrovaServer::poll(IncrementReceiver receiver, bool plain)
{
    const int after = m_newestVersion_local;
    const bool held = !plain && m_useHeldPolls && m_holdSeconds > 0 && after != -1;
    const int countBefore = m_noResultCount;
    if (!startPoll(held))
        return;
    // Whether this poll counts when it ends unanswered (a held poll not counted at its start).
    const bool countAtEnd = held && m_noResultCount == countBefore;
    QString address = StrovaConstant::LIVESCORE_VERSION_URL(m_baseUrl) + QStringLiteral("mnb.js");
    // held at the offered location, or as "?after=N" on the version file
    const bool atHoldPath = held && !m_holdPath.isEmpty();
    if (atHoldPath)
        address = m_baseUrl + m_holdPath;
    else if (held)
        address += QStringLiteral("?after=%1").arg(after);
    // A held poll without a reply it can read (a failure, a time-out, a reply that is no
    // version) is unanswered, and the next tick sends a plain poll, counted as always,
    // until a version reply offers held polls again: a service that stopped holding, or
    // stopped answering, is polled each tick as any other.
    auto unansweredHeld = [this, held, countAtEnd] {
        if (!held)
            return;
        if (m_holdSeconds > 0)
            qCInfo(lcFeed) << "held poll unanswered; plain polls until the service offers them again";
        m_holdSeconds = 0;
        if (!countAtEnd)
            return;
        ++m_noResultCount;
        emit stateChanged();
    };
    const quint64 sent = ++m_pollsSent;
    const qint64 sentAt = now();
    StrovaCallback<const StrovaHTTPServer::Reply &> answered(
            this, [this, held, atHoldPath, after, sent, sentAt, receiver, unansweredHeld](const StrovaHTTPServer::Reply &reply) {
                if (held)
                    m_heldOut = false;
                // Held for a while and ended with nothing new: the hold ran out, and the
                // next one goes out at once, so no news waits for a tick. One that ends
                // sooner is left to the tick: a service that answers every hold at once
                // is polled at the tick's pace, not in a loop.
                const bool ranOut = held && now() - sentAt >= HOLD_FLOOR_MS;
                if (held && reply.status == HOLD_EXPIRED_STATUS) {
                    if (!ranOut) {
                        unansweredHeld();
                        return;
                    }
                    // The message id of the last reply is still the one to ask after.
                    qCDebug(lcFeed) << "hold ran out; holding again";
                    holdAgainAfterRunOut();
                    return;
                }
                if (!pollReplied(reply, after, sent, receiver, atHoldPath, ranOut))
                    unansweredHeld();
            });
    StrovaCallback<> unanswered(this, [this, held, unansweredHeld] {
        if (held)
            m_heldOut = false;
        unansweredHeld();
    });
    auto *http = prepare(Kind::Version, new StrovaHTTPServer(address, std::move(answered), std::move(unanswered)));
    if (held) {
        // On connections of its own, and given up (unanswered) once the service has held
        // it as long as it said plus the time any request may take.
        http->setChannel(StrovaHTTPServer::Channel::Held);
        http->setTimeout(m_holdSeconds * 1000 + m_transferTimeoutMs);
        http->setAnswerStatus(HOLD_EXPIRED_STATUS);
        m_heldOut = true;
        if (atHoldPath && !m_holdEtag.isEmpty()) {
            http->setRequestHeader("If-Modified-Since", m_holdLastModified);
            http->setRequestHeader("If-None-Match", m_holdEtag);
        }
    }
    http->send();
}

StrovaServer::HoldOffer StrovaServer::holdOffered(const QByteArray &header)
{
    // "25" or "25; url=js/newlive/hold"
    const QList<QByteArray> parts = header.split(';');
    bool ok = false;
    const int seconds = parts.value(0).trimmed().toInt(&ok);
    if (!ok || seconds <= 0)
        return {};
    HoldOffer offer;
    offer.seconds = std::min(seconds, MAX_HOLD_SECONDS);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts.at(i).trimmed();
        if (!param.toLower().startsWith("url="))
            continue;
        QByteArray path = param.mid(4).trimmed();
        if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"'))
            path = path.mid(1, path.size() - 2);
        // a path below the service's base URL, nothing that leaves it (no scheme, host,
        // "..", query or fragment): the held poll goes to the same service
        static const QRegularExpression plainPath(QStringLiteral("^[A-Za-z0-9_~-][A-Za-z0-9._~/-]{0,199}$"));
        const QString text = QString::fromLatin1(path);
        const bool below = plainPath.match(text).hasMatch() && !text.contains(QLatin1String("//"))
            && !text.split(u'/').contains(QLatin1String("..")) && !text.split(u'/').contains(QLatin1String("."));
        if (!below) {
            qCInfo(lcFeed) << "hold offer with a location outside the service ignored:" << param;
            return {};
        }
        offer.path = text;
    }
    return offer;
}

void StrovaServer::takeHoldOffer(const StrovaHTTPServer::Reply &reply, bool fromHoldPath)
{
    const HoldOffer offer = holdOffered(reply.header(HOLD_HEADER));
    if (offer.seconds != m_holdSeconds || offer.path != m_holdPath)
        qCInfo(lcFeed).noquote() << (offer.seconds > 0 ? QStringLiteral("the service holds polls for %1 s%2").arg(offer.seconds)
                                                            .arg(offer.path.isEmpty() ? QString() : QStringLiteral(" at ") + offer.path)
                                                      : QStringLiteral("the service holds polls no more"));
    // another location (or none) knows nothing of the message ids of the last one
    if (offer.seconds <= 0 || offer.path != m_holdPath) {
        m_holdLastModified.clear();
        m_holdEtag.clear();
    }
    m_holdSeconds = offer.seconds;
    m_holdPath = offer.path;
    // The location's replies name their message; the next held poll asks for the one after
    // it. A reply of the version file names none, and leaves the last one as it was.
    if (fromHoldPath && !m_holdPath.isEmpty()) {
        const QByteArray time = reply.header("Last-Modified");
        const QByteArray tag = reply.header("Etag");
        m_holdLastModified = tag.isEmpty() ? QByteArray() : time;
        m_holdEtag = time.isEmpty() ? QByteArray() : tag;
    }
}

bool StrovaServer::pollReplied(const StrovaHTTPServer::Reply &reply, int after, quint64 sent,
                               const IncrementReceiver &receiver, bool fromHoldPath, bool holdRanOut)
{
    int serverVersion = 0;
    if (!readFileId(reply.body, &serverVersion)) {
        qCDebug(lcFeed) << "version poll reply without a file id";
        return false;
    }
    m_noResultCount = 0;
    takeHoldOffer(reply, fromHoldPath);
    // The held poll's location answers the message after the id it was asked with: one
    // older than what the version file has told since is no news (nor a service started
    // anew); the next held poll asks after it.
    if (fromHoldPath && m_newestVersion_local != -1 && serverVersion <= m_newestVersion_local) {
        emit stateChanged();
        answered(Fault::PollsUnanswered);
        if (holdRanOut)
            holdAgainAfterRunOut();
        return true;
    }
    const bool overtaken = sent < m_latestPollRead;
    m_latestPollRead = std::max(m_latestPollRead, sent);
    const qint64 at = now();
    const qint64 quietSeconds = m_lastPollReadAt > 0 ? std::max<qint64>(0, at - m_lastPollReadAt) / 1000 : 0;
    m_lastPollReadAt = at;
    const bool restarted = !overtaken && m_newestVersion_local != -1
            && (serverVersion < m_newestVersion_local
                || qint64(serverVersion) - m_newestVersion_local > MAX_MISSING_VERSIONS + 2 * quietSeconds);
    if (restarted) {
        // A fetch under way belongs to the old service: its late replies are dropped.
        qCInfo(lcFeed) << "version" << serverVersion << "after" << m_newestVersion_local
                       << ": the service started anew; the day is downloaded again";
        ++m_fetchGeneration;
        m_updateLock = false;
        m_effectCount = 0;
        m_newestVersion_local = serverVersion;
    } else if (m_updateLock) {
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
    answered(Fault::PollsUnanswered);
    if (restarted)
        emit feedRestarted();
    // The next held poll goes out at once after a reply that brought something new, or
    // after a hold that ran out with nothing new; after a held reply that came sooner with
    // nothing new (a service that answers at once all the same) the next tick sends it, so
    // a quiet feed costs one request a hold. While increments are fetched, the ticks poll,
    // as they always do.
    if (serverVersion > after) {
        holdNext();
    } else if (holdRanOut) {
        holdAgainAfterRunOut();
    }
    return true;
}

void StrovaServer::holdAgainAfterRunOut()
{
    holdNext();
    m_checkAfterRunOut = m_heldOut;
}

void StrovaServer::holdNext()
{
    if (!m_useHeldPolls || m_holdSeconds <= 0 || m_heldOut || m_updateLock || m_noResultCount >= NORESULTTOALETNUM)
        return;
    // A service that has something new at every reply gets at most this many polls
    // between two ticks; the rest wait for the tick.
    if (m_heldSinceTick >= MAX_HELD_POLLS_PER_TICK)
        return;
    ++m_heldSinceTick;
    poll(m_receiver);
}

void StrovaServer::fetchIncrement(int version, int target, int generation, IncrementReceiver receiver)
{
    request(Kind::Increment, StrovaConstant::LIVESCORE_VERSION_URL(m_baseUrl) + QStringLiteral("%1.js").arg(version),
            [=, this](const QString &reply) {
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
        holdNext();
    });
}

void StrovaServer::scheduleRequest(const QString &day, Records callback, StrovaCallback<> failed)
{
    request(Kind::Day, StrovaConstant::SCHEDULE_URL(m_baseUrl) + segment(day) + QStringLiteral(".js"),
            [this, callback](const QString &reply) {
                answered(Fault::Schedule);
                callback(dayRecords(reply));
                resetNoResultCount();
            },
            Fault::Schedule, {}, std::move(failed));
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
    request(Kind::Details, detailsAddress(QStringLiteral("mbgameevent"), scheduleid, timeType),
            [callback](const QString &reply) {
                if (!reply.isEmpty())
                    callback(splitRecords(reply));
            });
}

void StrovaServer::scheduleLineupRequest(int scheduleid, Records callback, int timeType)
{
    request(Kind::Details, detailsAddress(QStringLiteral("mbmatchinfo"), scheduleid, timeType),
            [callback](const QString &reply) {
                if (!reply.isEmpty())
                    callback(splitRecords(reply));
            });
}

void StrovaServer::lookUp(const QString &address, Records callback, StrovaCallback<> failed)
{
    request(Kind::Names, address, [callback](const QString &reply) { callback(splitRecords(reply)); }, {}, {},
            std::move(failed));
}

void StrovaServer::teamByIdRequest(int teamid, Records callback, StrovaCallback<> failed)
{
    lookUp(StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbteam.html?id=%1").arg(teamid),
           std::move(callback), std::move(failed));
}

void StrovaServer::leagueByIdRequest(int leagueid, Records callback, StrovaCallback<> failed)
{
    lookUp(StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbleague.html?id=%1").arg(leagueid),
           std::move(callback), std::move(failed));
}

void StrovaServer::getServerTime(StrovaCallback<double> callback)
{
    request(Kind::ServerTime, StrovaConstant::SERVER_TIME_URL(m_baseUrl), [this, callback](const QString &reply) {
        double millis = 0;
        if (!readServerTime(reply, &millis))
            return;
        const qint64 at = now();
        if (millis < EARLIEST_SERVER_TIME_MS) {
            qCInfo(lcNetwork) << "server time" << millis << "is before 2020; ignored";
            return;
        }
        const auto follows = [&](double told, qint64 toldAt) {
            return std::abs(millis - (told + double(at - toldAt))) <= SERVER_TIME_LEEWAY_MS;
        };
        if (m_lastServerTimeAt > 0 && !follows(m_lastServerTime, m_lastServerTimeAt)) {
            // Two such replies in a row that agree with each other are the service's clock
            // now (the one taken before was the wrong one): taken.
            const bool confirmed = m_doubtedServerTimeAt > 0 && follows(m_doubtedServerTime, m_doubtedServerTimeAt);
            m_doubtedServerTime = millis;
            m_doubtedServerTimeAt = at;
            if (!confirmed) {
                qCInfo(lcNetwork) << "server time" << millis << "is days away from the last one told; ignored";
                return;
            }
            qCInfo(lcNetwork) << "server time" << millis << "told twice running; taken";
        }
        m_doubtedServerTimeAt = 0;
        m_lastServerTime = millis;
        m_lastServerTimeAt = at;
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
    request(Kind::Unread, StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbinfo.html"), {}, {},
            fields);
}

void StrovaServer::sendUserFeedBack(const QVariantMap &fields, StrovaCallback<bool> answered)
{
    StrovaCallback<const QString &> ok;
    StrovaCallback<> fault;
    if (answered) {
        ok = StrovaCallback<const QString &>(this, [answered](const QString &) { answered(true); });
        fault = StrovaCallback<>(this, [answered] { answered(false); });
    }
    prepare(Kind::Unread, new StrovaHTTPServer(m_baseUrl + QStringLiteral("mbbf.html"), std::move(ok), std::move(fault)))
            ->send(fields);
}

void StrovaServer::getNewestSoftVersion(const QString &softType, StrovaCallback<const QString &> callback)
{
    request(Kind::NewestVersion, m_baseUrl + QStringLiteral("download/") + segment(softType)
                    + QStringLiteral("/i.html"),
            [callback](const QString &reply) { callback(reply); });
}

void StrovaServer::getDataSource(StrovaCallback<const QString &> callback)
{
    request(Kind::NewestVersion, StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbsource.html"),
            [callback](const QString &reply) { callback(reply); });
}

void StrovaServer::getStatisticsData(int scheduleid, Records callback)
{
    request(Kind::Statistics, StrovaConstant::LOCAL_OR_REMOTE_MB(m_baseUrl) + QStringLiteral("mbrts.html?id=%1").arg(scheduleid),
            // an empty answer is one too: the service keeps no statistics of the match
            [callback](const QString &reply) { callback(reply.isEmpty() ? QStringList() : splitRecords(reply)); });
}

QString StrovaServer::downloadAddress(const QString &version) const
{
    return m_baseUrl + QStringLiteral("download/") + StrovaConstant::SOFT_TYPE
            + QLatin1Char('/') + segment(language()) + QStringLiteral("/strova_") + segment(version)
            + QLatin1Char('.') + StrovaConstant::SOFT_TYPE;
}

// ---- news section ----

void StrovaServer::requestWithFault(const QString &address, std::function<void(const QString &)> ok,
                                    StrovaCallback<> fault, const QVariantMap &fields)
{
    request(Kind::News, address, std::move(ok), {}, fields, std::move(fault));
}

void StrovaServer::requestNews(const QString &path, const QString &member, bool onlyWhenPresent,
                               NewsMember callback, StrovaCallback<> fault)
{
    requestWithFault(m_baseUrl + path, [member, onlyWhenPresent, callback, fault](const QString &reply) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            fault();
            return;
        }
        const QJsonValue value = doc.object().value(member);
        if (value.isUndefined() || value.isNull()) {
            if (!onlyWhenPresent)
                callback(QJsonValue());
            return;
        }
        callback(value);
    }, fault, {{QStringLiteral("language"), language()}});
}

void StrovaServer::downloadNewsTypes(NewsMember callback, StrovaCallback<> fault)
{
    requestNews(QStringLiteral("mbnews/types.html"), QStringLiteral("ms"),
                false, std::move(callback), std::move(fault));
}

void StrovaServer::downloadHeadNews(NewsMember callback, StrovaCallback<> fault)
{
    requestNews(QStringLiteral("mbnews/top.html"), QStringLiteral("m"), true,
                std::move(callback), std::move(fault));
}

void StrovaServer::downlaodNewsTitle(int typeId, NewsMember callback, StrovaCallback<> fault)
{
    requestNews(QStringLiteral("mbnews/list.html?id=%1").arg(typeId),
                QStringLiteral("ms"), false, std::move(callback), std::move(fault));
}

void StrovaServer::downlaodNewsComments(int newsId, NewsMember callback, StrovaCallback<> fault)
{
    requestNews(QStringLiteral("mbnews/reviews.html?id=%1").arg(newsId),
                QStringLiteral("ms"), false, std::move(callback), std::move(fault));
}

void StrovaServer::downloadNewsinfo(int newsId, NewsMember callback, StrovaCallback<> fault)
{
    requestNews(QStringLiteral("mbnews/info.html?id=%1").arg(newsId),
                QStringLiteral("m"), false, std::move(callback), std::move(fault));
}

void StrovaServer::commitComment(const Comment &comment, StrovaCallback<bool> done)
{
    const QVariantMap fields{{QStringLiteral("m.newsinfoid"), comment.newsinfoid()},
                             {QStringLiteral("m.petname"), comment.petname()},
                             {QStringLiteral("m.content"), comment.content()},
                             {QStringLiteral("m.rtype"), 1}};
    StrovaCallback<> failed;
    if (done)
        failed = StrovaCallback<>([done] { done(false); });
    requestWithFault(m_baseUrl + QStringLiteral("mbnews/review.html"),
                     [done](const QString &) { done(true); }, std::move(failed), fields);
}
