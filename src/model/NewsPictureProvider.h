#pragma once
// The "image://strovanews/..." pictures of Strova's news: only pictures of the service's
// own host, loaded asynchronously through the news picture cache. Screens get the source
// of a picture from imageSource(); an empty source keeps the placeholder.

#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

class NewsPictureCache;
class QNetworkAccessManager;
class QQmlEngine;

class NewsPictureProvider : public QQuickAsyncImageProvider
{
public:
    static inline const QString PROVIDER_ID = QStringLiteral("strovanews");

    // Pictures of the service at serviceUrl, fetched with the given network access
    // (the one every request of Strova shares, when none is given).
    explicit NewsPictureProvider(const QString &serviceUrl, QNetworkAccessManager *network = nullptr);
    ~NewsPictureProvider() override;

    // May be called on the engine's picture thread; the work itself runs on the GUI thread.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    NewsPictureCache *cache() const;

    // The address to load a news picture from: a relative address resolved against the
    // service base URL, kept only when it lies on the service's own scheme, host and
    // port (and names no user). Anything else gives an empty URL.
    static QUrl pictureUrl(const QString &serviceUrl, const QString &address);
    // The image source for a news picture, or "" when it is not to be loaded.
    static QString imageSource(const QString &serviceUrl, const QString &address);
    // Gives the engine the news pictures of the service at serviceUrl (once).
    static void install(QQmlEngine *engine, const QString &serviceUrl);

private:
    QString m_serviceUrl;
    // Lives on the GUI thread, as long as the provider.
    QPointer<NewsPictureCache> m_cache;
};
