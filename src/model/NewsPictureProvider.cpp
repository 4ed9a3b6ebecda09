/*
 * Serves news pictures to QML by carrying the full address, base64 encoded, inside the image
 * source. imageSource() builds that source from a checked address; requestImageResponse() decodes
 * it, checks it again and passes the work to the cache's thread. There the cache fetches the
 * picture, which is shrunk to the requested size and handed to the engine through a
 * PictureResponse. Refusals and failures end the same way, with a null image and an error text.
 */
#include "model/NewsPictureProvider.h"

#include "globe/StrovaHTTPServer.h"
#include "model/NewsPictureCache.h"

#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>

namespace {

// The URL-safe alphabet has no slash, plus or padding sign, so the encoded address stays one plain
// path segment of the image source.
constexpr auto kIdEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

int defaultPort(const QString &scheme)
{
    return scheme == QLatin1String("https") ? 443 : 80;
}

QUrl urlOfId(const QString &id)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(id.toLatin1(), kIdEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Malformed base64 gives an empty URL, which the caller refuses.
    if (!decoded)
        return {};
    return QUrl::fromEncoded(*decoded, QUrl::StrictMode);
}

QImage fitInto(const QImage &picture, const QSize &requested)
{
    const int w = requested.width();
    const int h = requested.height();
    // A side of 0 or less means no limit on that side; with neither side given the picture keeps
    // its own size.
    if ((w <= 0 && h <= 0) || picture.isNull())
        return picture;
    if (w > 0 && h > 0) {
        if (picture.width() <= w && picture.height() <= h)
            return picture;
        // Pictures are only ever shrunk: 800 by 600 asked for at 400 by 400 becomes 400 by 300,
        // while 300 by 200 is returned as it is.
        return picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (w > 0)
        return picture.width() <= w ? picture : picture.scaledToWidth(w, Qt::SmoothTransformation);
    return picture.height() <= h ? picture : picture.scaledToHeight(h, Qt::SmoothTransformation);
}

// One picture on its way to an Image. It lives on the GUI thread and finishes exactly
// once, also when cancelled, so the engine can let go of it.
class PictureResponse : public QQuickImageResponse
{
public:
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_picture);
    }
    QString errorString() const override { return m_error; }
    void cancel() override
    {
        // Queued rather than direct, so finish() runs on the response's own thread, whichever
        // thread cancels.
        QMetaObject::invokeMethod(this, [this] { finish({}, QStringLiteral("cancelled")); }, Qt::QueuedConnection);
    }

    void finish(const QImage &picture, const QString &error)
    {
        // A cancel and a cache callback can both arrive; the first one wins, and the later one
        // changes neither picture nor error.
        if (m_finished)
            return;
        m_finished = true;
        m_picture = picture;
        m_error = error;
        // Emitted last, because the engine reads the texture and the error text in answer to it.
        emit finished();
    }

private:
    QImage m_picture;
    QString m_error;
    bool m_finished = false;
};

} // namespace

NewsPictureProvider::NewsPictureProvider(const QString &serviceUrl, QNetworkAccessManager *network)
    : m_serviceUrl(serviceUrl),
      m_cache(new NewsPictureCache(network ? network : StrovaHTTPServer::network(), this))
{
}

NewsPictureProvider::~NewsPictureProvider() = default;

NewsPictureCache *NewsPictureProvider::cache() const
{
    return m_cache.data();
}

QUrl NewsPictureProvider::pictureUrl(const QString &serviceUrl, const QString &address)
{
    const QString given = address.trimmed();
    if (given.isEmpty())
        return {};
    const QUrl base(serviceUrl, QUrl::StrictMode);
    const QString scheme = base.scheme();
    if (!base.isValid() || base.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    const QUrl relative(given, QUrl::TolerantMode);
    if (!relative.isValid())
        return {};
    // Resolving covers relative and absolute input alike: "/img/a.png" takes the base's scheme and
    // host, whereas "//other/a.png" brings its own host and is refused below. The fragment is
    // dropped, as it is not sent to the server and would split the cache key.
    const QUrl url = base.resolved(relative).adjusted(QUrl::RemoveFragment);
    // Ports are compared with the scheme's default filled in, so an https address with :443
    // matches a base that names no port.
    if (!url.isValid() || url.scheme() != scheme || url.host() != base.host()
        || url.port(defaultPort(scheme)) != base.port(defaultPort(scheme)) || !url.userInfo().isEmpty())
        return {};
    return url;
}

QString NewsPictureProvider::imageSource(const QString &serviceUrl, const QString &address)
{
    const QUrl url = pictureUrl(serviceUrl, address);
    if (url.isEmpty())
        return {};
    return QStringLiteral("image://") + PROVIDER_ID + QLatin1Char('/')
            + QString::fromLatin1(url.toEncoded().toBase64(kIdEncoding));
}

void NewsPictureProvider::install(QQmlEngine *engine, const QString &serviceUrl)
{
    // The engine takes ownership of the provider, and an existing one under this id is left in
    // place.
    if (engine && !engine->imageProvider(PROVIDER_ID))
        engine->addImageProvider(PROVIDER_ID, new NewsPictureProvider(serviceUrl));
}

QQuickImageResponse *NewsPictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new PictureResponse;
    const QPointer<NewsPictureCache> cache = m_cache;
    if (!cache) {
        QMetaObject::invokeMethod(response, [response] { response->finish({}, QStringLiteral("no pictures")); },
                                  Qt::QueuedConnection);
        return response;
    }
    // Must happen on the thread that created the response and before the call is queued, so that
    // the lambda runs on the cache's thread.
    response->moveToThread(cache->thread());
    // The address is checked again here: only the service's own pictures are loaded,
    // whoever made the source.
    const QUrl asked = urlOfId(id);
    const QUrl url = asked.isEmpty() ? QUrl() : pictureUrl(m_serviceUrl, asked.toString(QUrl::FullyEncoded));
    // The id has to hold exactly the address the check produces; one that the check would alter,
    // such as by removing a fragment, is refused.
    const bool allowed = !url.isEmpty() && url == asked;
    QMetaObject::invokeMethod(response, [response, cache, url, allowed, requestedSize] {
        // The cache is tested again because it may have been destroyed between queuing and
        // running.
        if (!allowed || !cache) {
            response->finish({}, QStringLiteral("not a picture of the service"));
            return;
        }
        cache->fetch(url, NewsPictureCache::Done(response, [response, requestedSize](const QImage &picture) {
            if (picture.isNull())
                response->finish({}, QStringLiteral("picture not available"));
            else
                response->finish(fitInto(picture, requestedSize), {});
        }));
    }, Qt::QueuedConnection);
    return response;
}
