/*
 * Lets the QML news tests script a service that it does not own, read back what was asked, and
 * change the language and time zone.
 */
#include "NewsFixture.h"

#include "globe/StrovaModel.h"
#include "globe/StrovaSettings.h"
#include "model/NewsPictureCache.h"
#include "model/NewsPictureProvider.h"
#include "StrovaTestPicture.h"
#include "StrovaTestShared.h"


#include <ctime>

void NewsFixture::reply(const QString &target, const QString &body, int status)
{
    m_http->reply(target, body.toUtf8(), status);
}

void NewsFixture::replyPicture(const QString &target, int width, int height)
{
    m_http->reply(target, StrovaTestPicture::png(width, height));
}

QVariantMap NewsFixture::lastQuery(const QString &path) const
{
    QVariantMap fields;
    const QList<StrovaTestServer::Request> &all = m_http->requests();
    // Searches from the newest request back and stops at the first match, so fields of earlier
    // requests do not mix in.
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
    // Makes the C library read TZ again instead of keeping the zone it already knows.
    tzset();
}

void NewsFixture::reset()
{
    m_http->reset();
    // Before setEngine() there are no pictures to drop, but the service above is cleared all the
    // same.
    if (!m_engine)
        return;
    if (auto *provider = dynamic_cast<NewsPictureProvider *>(m_engine->imageProvider(NewsPictureProvider::PROVIDER_ID)))
        provider->cache()->clear();
}
