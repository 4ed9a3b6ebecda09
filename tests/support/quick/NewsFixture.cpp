#include "NewsFixture.h"

#include "globe/StrovaModel.h"
#include "globe/StrovaSettings.h"
#include "model/NewsPictureCache.h"
#include "model/NewsPictureProvider.h"
#include "StrovaTestShared.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <ctime>

void NewsFixture::reply(const QString &target, const QString &body, int status)
{
    m_http->reply(target, body.toUtf8(), status);
}

void NewsFixture::replyPicture(const QString &target, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    m_http->reply(target, bytes);
}

QVariantMap NewsFixture::lastQuery(const QString &path) const
{
    QVariantMap fields;
    const QList<StrovaTestServer::Request> &all = m_http->requests();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->path != path)
            continue;
        for (const auto &item : it->query.queryItems(QUrl::FullyDecoded))
            fields.insert(item.first, item.second);
        break;
    }
    return fields;
}

void NewsFixture::setLanguage(const QString &language)
{
    StrovaTestShared::model()->settings()->setLanguage(language);
}

void NewsFixture::setZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

void NewsFixture::reset()
{
    m_http->reset();
    if (!m_engine)
        return;
    if (auto *provider = dynamic_cast<NewsPictureProvider *>(m_engine->imageProvider(NewsPictureProvider::PROVIDER_ID)))
        provider->cache()->clear();
}
