#include "FeedPolledSource.h"

#include "FeedJson.h"
#include "FeedSourceNames.h"
#include "FeedWire.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>

FeedPolledSource::FeedPolledSource(const QString &name, const QString &namesTag, const QUrl &base,
                                   FeedReference &reference, std::function<qint64()> clockMsecs, bool manualPolling,
                                   QObject *parent)
    : FeedSource(parent), m_name(name), m_base(base),
      m_names(std::make_unique<FeedSourceNames>(reference, namesTag)), m_clock(std::move(clockMsecs)),
      m_manual(manualPolling), m_retry(name)
{
    m_names->loadTable(FeedSourceNames::tableDir());
    m_network = new QNetworkAccessManager(this);
    // a service that sends us elsewhere is a failure, not a place to follow
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &FeedPolledSource::runStep);
}

FeedPolledSource::~FeedPolledSource() = default;

QStringList FeedPolledSource::unmappedTeams() const
{
    return m_names->unmappedLines();
}

QByteArray FeedPolledSource::Reply::header(const QByteArray &name) const
{
    for (const auto &[k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return QByteArray();
}

qint64 FeedPolledSource::Reply::seconds(const QByteArray &name) const
{
    bool ok = false;
    const qint64 n = header(name).trimmed().toLongLong(&ok);
    return ok && n >= 0 && n <= 3600 ? n : -1;
}

void FeedPolledSource::start()
{
    if (!m_manual && !m_timer->isActive() && m_inFlight == 0)
        runStep();
}

void FeedPolledSource::pollNow()
{
    m_timer->stop();
    runStep();
}

bool FeedPolledSource::isPollTimerActive() const { return m_timer->isActive(); }

void FeedPolledSource::runStep()
{
    if (m_inFlight > 0)
        return; // the step before is still being answered
    m_failPause = 0;
    m_holdOff = 0;
    ++m_inFlight; // the step itself, so that a reply answered at once does not end it early
    step();
    requestDone();
}

void FeedPolledSource::requestDone()
{
    if (--m_inFlight > 0)
        return;
    commit();
    m_pause = qMax(m_failPause > 0 ? m_failPause : nextPause(), m_holdOff);
    if (!m_manual)
        m_timer->start(int(qBound<qint64>(0, m_pause, FeedRetry::kMaxPauseMsecs)));
    Q_EMIT stepFinished();
}

void FeedPolledSource::fail(const QString &kind, const QString &detail)
{
    m_failPause = qMax(m_failPause, m_retry.failed(kind, detail, nextPause()));
}

void FeedPolledSource::get(const QString &path, const QList<QPair<QByteArray, QByteArray>> &headers,
                           std::function<void(const Reply &)> done)
{
    QUrl url = m_base.resolved(QUrl(path));
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMsecs);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "strova-feed");
    for (const auto &[k, v] : headers)
        request.setRawHeader(k, v);
    ++m_requests;
    ++m_inFlight;
    QNetworkReply *reply = m_network->get(request);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooLarge] {
        if (*tooLarge)
            return;
        body->append(reply->readAll());
        if (body->size() > kMaxReplyBytes) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, tooLarge, done = std::move(done)] {
        reply->deleteLater();
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!*tooLarge)
            body->append(reply->readAll());
        r.body = *body;
        r.headers = reply->rawHeaderPairs();
        if (*tooLarge)
            r.error = QStringLiteral("reply larger than %1 bytes").arg(kMaxReplyBytes);
        else if (r.status == 0 && reply->error() != QNetworkReply::NoError)
            r.error = reply->errorString();
        done(r);
        requestDone();
    });
}

void FeedPolledSource::put(const FeedMatch &match, const Told &told)
{
    const QDate d = serviceDate(match.planned);
    const auto where = m_where.constFind(match.scheduleid);
    if (where != m_where.constEnd() && *where != d) {
        QList<FeedMatch> &old = m_days[*where];
        old.erase(std::remove_if(old.begin(), old.end(), [&](const FeedMatch &m) { return m.scheduleid == match.scheduleid; }),
                  old.end());
    }
    QList<FeedMatch> &list = m_days[d];
    auto it = std::find_if(list.begin(), list.end(), [&](const FeedMatch &m) { return m.scheduleid == match.scheduleid; });
    const Told before = m_told.value(match.scheduleid);
    bool same = it != list.end() && m_told.contains(match.scheduleid) && before.status == told.status
        && before.deriveState == told.deriveState && before.finished == told.finished && it->planned == match.planned
        && it->kickoff == match.kickoff && it->homeid == match.homeid && it->guestid == match.guestid
        && it->leagueid == match.leagueid && it->events.size() == match.events.size();
    if (same)
        for (qsizetype i = 0; i < match.events.size() && same; ++i) {
            const FeedEvent &a = it->events.at(i), &b = match.events.at(i);
            same = a.minute == b.minute && a.type == b.type && a.side == b.side && a.player == b.player;
        }
    if (same)
        return;
    if (it == list.end()) {
        // kick-off order, a new match among the others
        auto pos = std::upper_bound(list.begin(), list.end(), match,
                                    [](const FeedMatch &a, const FeedMatch &b) { return a.planned < b.planned; });
        list.insert(pos, match);
    } else {
        const bool moved = it->planned != match.planned;
        *it = match;
        if (moved)
            std::stable_sort(list.begin(), list.end(), [](const FeedMatch &a, const FeedMatch &b) { return a.planned < b.planned; });
    }
    m_where.insert(match.scheduleid, d);
    m_told.insert(match.scheduleid, told);
    m_dirty = true;
}

void FeedPolledSource::commit()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    Q_EMIT changed();
}

const QList<FeedMatch> &FeedPolledSource::day(const QDate &d)
{
    const auto it = m_days.constFind(d);
    return it == m_days.constEnd() ? m_empty : *it;
}

const FeedMatch *FeedPolledSource::bySchedule(int scheduleid, qint64 t)
{
    const auto where = m_where.constFind(scheduleid);
    if (where == m_where.constEnd() || !hasDay(*where, t))
        return nullptr;
    for (const FeedMatch &m : m_days[*where])
        if (m.scheduleid == scheduleid)
            return &m;
    return nullptr;
}

FeedMatchStatus FeedPolledSource::derive(const FeedMatch &m, const Told &told, qint64 t)
{
    FeedMatchStatus s = told.status;
    if (!told.deriveState)
        return s;
    const qint64 played = t - m.kickoff;
    if (told.finished)
        s.state = 4;
    else if (played < 0)
        s.state = 0;
    else if (played < 45 * 60)
        s.state = 1;
    else if (played < 60 * 60)
        s.state = 2; // from minute 45 until the second half can have begun
    else
        s.state = 3;
    s.fact = s.state == 0 ? 0 : m.kickoff;
    s.half = s.state == 3 || (s.state == 4 && played >= 60 * 60) ? m.kickoff + 60 * 60 : 0;
    if (s.state < 2) {
        // the half-time score is known from half time on
        s.homeHalf = 0;
        s.guestHalf = 0;
    }
    return s;
}

FeedMatchStatus FeedPolledSource::statusAt(const FeedMatch &m, qint64 t) const
{
    return derive(m, m_told.value(m.scheduleid), t);
}

QList<FeedEvent> FeedPolledSource::eventsAt(const FeedMatch &m, qint64) const { return m.events; }
bool FeedPolledSource::lineupsAt(const FeedMatch &, qint64) const { return false; }
bool FeedPolledSource::statisticsAt(const FeedMatch &, qint64, FeedStatistics &) const { return false; }

QByteArray FeedPolledSource::revision(const FeedMatch &m, qint64 t) const
{
    const FeedMatchStatus s = statusAt(m, t);
    QStringList parts { QString::number(s.state), QString::number(s.homeScore), QString::number(s.guestScore) };
    for (const FeedEvent &e : m.events)
        parts << FeedWire::eventRow(e);
    return QCryptographicHash::hash(parts.join(u'|').toUtf8(), QCryptographicHash::Sha1);
}

bool FeedPolledSource::anyInPlay(qint64 t, int leagueid) const
{
    for (auto it = m_days.constBegin(); it != m_days.constEnd(); ++it) {
        if (qAbs(serviceDate(t).daysTo(it.key())) > 1)
            continue;
        for (const FeedMatch &m : *it) {
            if (leagueid && m.leagueid != leagueid)
                continue;
            const int state = statusAt(m, t).state;
            // in play, or about to begin within ten minutes
            if ((state >= 1 && state <= 3) || (state >= 7 && state <= 9) || (state == 0 && m.kickoff > t && m.kickoff - t < 600))
                return true;
        }
    }
    return false;
}
