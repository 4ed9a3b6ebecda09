#include "model/NewsPictureCache.h"

#include "platform/StrovaSecondClock.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// Set on a reply stopped because the picture is larger than allowed.
const char *const kTooLarge = "strovaTooLarge";
}

NewsPictureCache::NewsPictureCache(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network)
{
    m_pictures.setMaxCost(CACHE_LIMIT_KB);
}

NewsPictureCache::~NewsPictureCache()
{
    // Replies still on their way belong to the shared network access: stop them, so
    // none finishes into a cache that is gone.
    const QList<QNetworkReply *> replies = m_replies;
    // The loop runs over a copy, and the replies are disconnected before abort(), because abort()
    // emits finished at once and would call back into this object during its destruction.
    m_replies.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Whoever still waits hears that the picture will not come.
    const QStringList keys = m_waiting.keys();
    for (const QString &k : keys)
        deliver(k, QImage());
}

void NewsPictureCache::fetch(const QUrl &url, Done done)
{
    forgetExpiredMissing();
    const QString k = key(url);
    if (const QImage *picture = m_pictures.object(k)) {
        const QImage copy = *picture;
        QMetaObject::invokeMethod(this, [done, copy] { done(copy); }, Qt::QueuedConnection);
        return;
    }
    const QString scheme = url.scheme();
    const auto missing = m_missing.constFind(k);
    const bool knownMissing = missing != m_missing.cend() && now() - *missing < MISSING_KEPT_MS;
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || knownMissing) {
        QMetaObject::invokeMethod(this, [done] { done(QImage()); }, Qt::QueuedConnection);
        return;
    }
    m_missing.remove(k);
    auto waiting = m_waiting.find(k);
    if (waiting != m_waiting.end()) {
        waiting->append(std::move(done));
        return;
    }
    m_waiting.insert(k, {std::move(done)});

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    QNetworkReply *reply = m_network->get(request);
    m_replies.append(reply);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > MAX_PICTURE_BYTES || total > MAX_PICTURE_BYTES) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, k] { finished(reply, k); });
}

void NewsPictureCache::finished(QNetworkReply *reply, const QString &k)
{
    m_replies.removeOne(reply);
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage picture;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        picture = decode(reply->read(MAX_PICTURE_BYTES + 1));
    // The service answered, and not with a picture we show (a redirect is not followed
    // either): asking again soon would get the same. A failed transfer, a timeout or a
    // server error may pass, so the next ask tries again.
    const QNetworkReply::NetworkError error = reply->error();
    const bool contentError = error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError;
    const bool answered = (status >= 200 && status < 500 && (error == QNetworkReply::NoError || contentError))
            || reply->property(kTooLarge).toBool();
    if (picture.isNull() && answered) {
        forgetExpiredMissing();
        const qint64 since = now();
        m_missing.insert(k, since);
        m_missingOrder.append({k, since});
    }
    if (!picture.isNull()) {
        // Cost in KiB, at least 1, so even tiny pictures count.
        const qsizetype cost = qMax<qsizetype>(1, picture.sizeInBytes() / 1024);
        if (cost <= CACHE_LIMIT_KB)
            m_pictures.insert(k, new QImage(picture), cost);
    }
    deliver(k, picture);
}

void NewsPictureCache::deliver(const QString &k, const QImage &picture)
{
    // Taken out before the calls, so a callback that fetches the same address again starts a fresh
    // entry and leaves this list untouched.
    const QList<Done> waiting = m_waiting.take(k);
    for (const Done &done : waiting)
        done(picture);
}

void NewsPictureCache::clear()
{
    m_pictures.clear();
    m_missing.clear();
    m_missingOrder.clear();
}

void NewsPictureCache::forgetExpiredMissing()
{
    const qint64 t = now();
    for (int i = 0; i < MISSING_FORGOTTEN_PER_CALL && !m_missingOrder.isEmpty(); ++i) {
        const MissingSince &oldest = m_missingOrder.first();
        if (t - oldest.since < MISSING_KEPT_MS)
            break;
        // Gone already (asked for again), or taken as missing again since: not this entry's.
        const auto found = m_missing.constFind(oldest.key);
        if (found != m_missing.cend() && *found == oldest.since)
            m_missing.erase(found);
        m_missingOrder.removeFirst();
    }
}

qint64 NewsPictureCache::now() const
{
    return m_clock ? m_clock() : StrovaSecondClock::monotonicMsecs();
}

QImage NewsPictureCache::decode(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > MAX_PICTURE_BYTES)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {};
    // Checks the size the header states before any pixels are decoded, which keeps a small file
    // from claiming a huge bitmap. Some formats give no size up front, so the decoded picture is
    // measured again below.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE))
        return {};
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() > MAX_PICTURE_SIDE || picture.height() > MAX_PICTURE_SIDE)
        return {};
    return picture;
}
