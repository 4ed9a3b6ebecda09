// News pictures: which addresses are loaded, and the picture provider over the shared
// network access against a scripted HTTP service on 127.0.0.1, without a window.

#include "model/NewsPictureCache.h"
#include "model/NewsPictureProvider.h"
#include "StrovaTestPicture.h"
#include "StrovaTestServer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

using StrovaTestPicture::png;

QString idOf(const QString &source)
{
    const QString prefix = QStringLiteral("image://") + NewsPictureProvider::PROVIDER_ID + QLatin1Char('/');
    return source.startsWith(prefix) ? source.mid(prefix.size()) : source;
}

// The outcome of one response: the picture's size, or the error.
struct Outcome
{
    QSize size;
    QString error;
};

// A response together with a record of its finishing, taken from the start.
struct Pending
{
    QQuickImageResponse *response = nullptr;
    std::shared_ptr<QSignalSpy> finished;
};

Pending pending(QQuickImageResponse *response)
{
    return {response, std::make_shared<QSignalSpy>(response, &QQuickImageResponse::finished)};
}

Outcome waitFor(const Pending &p)
{
    QQuickImageResponse *response = p.response;
    if (!QTest::qWaitFor([&] { return !p.finished->isEmpty(); }, 5000))
        return {QSize(), QStringLiteral("no answer")};
    Outcome out;
    out.error = response->errorString();
    if (out.error.isEmpty()) {
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        out.size = factory ? factory->image().size() : QSize();
    }
    delete response;
    return out;
}

} // namespace

class TestNewsPictures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<NewsPictureProvider> m_provider;

    Pending request(const QString &address, const QSize &size = QSize())
    {
        return pending(m_provider->requestImageResponse(
            idOf(NewsPictureProvider::imageSource(m_http->baseUrl(), address)), size));
    }

private Q_SLOTS:
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        m_provider = std::make_unique<NewsPictureProvider>(m_http->baseUrl());
    }
    void cleanup()
    {
        m_provider.reset();
        m_http.reset();
    }

    void pictureAddress_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString s = QStringLiteral("http://127.0.0.1:8080/");
        const QString p = QStringLiteral("http://news.strova.test:8080/feed/");
        QTest::newRow("relative") << s << "mbnews/pic/101.png" << "http://127.0.0.1:8080/mbnews/pic/101.png";
        QTest::newRow("relative, blanks around") << s << "  mbnews/pic/1.png " << "http://127.0.0.1:8080/mbnews/pic/1.png";
        QTest::newRow("relative below a service path") << p << "mbnews/pic/1.png"
                                                       << "http://news.strova.test:8080/feed/mbnews/pic/1.png";
        QTest::newRow("from the host's root") << p << "/pic/1.png" << "http://news.strova.test:8080/pic/1.png";
        QTest::newRow("dot segments") << p << "../pic/1.png" << "http://news.strova.test:8080/pic/1.png";
        QTest::newRow("query kept, fragment dropped") << s << "pic.html?id=3#top" << "http://127.0.0.1:8080/pic.html?id=3";
        QTest::newRow("absolute on the service") << s << "http://127.0.0.1:8080/a/b.png" << "http://127.0.0.1:8080/a/b.png";
        QTest::newRow("absolute, scheme in capitals") << s << "HTTP://127.0.0.1:8080/b.png" << "http://127.0.0.1:8080/b.png";
        QTest::newRow("default port written out") << "http://news.strova.test/" << "http://news.strova.test:80/b.png"
                                                   << "http://news.strova.test:80/b.png";
        QTest::newRow("same host, other port") << s << "http://127.0.0.1:9090/b.png" << "";
        QTest::newRow("same host, default port") << s << "http://127.0.0.1/b.png" << "";
        QTest::newRow("same host, https") << s << "https://127.0.0.1:8080/b.png" << "";
        QTest::newRow("other host") << s << "http://pictures.example.com/b.png" << "";
        QTest::newRow("scheme-relative other host") << s << "//pictures.example.com/b.png" << "";
        QTest::newRow("service host as a prefix") << s << "http://127.0.0.1:8080.example.com/b.png" << "";
        QTest::newRow("service address in the path") << s << "http://example.com/127.0.0.1:8080/b.png" << "";
        QTest::newRow("user in the address") << s << "http://fan@127.0.0.1:8080/b.png" << "";
        QTest::newRow("file") << s << "file:///etc/passwd" << "";
        QTest::newRow("data") << s << "data:image/png;base64,iVBORw0KGgo=" << "";
        QTest::newRow("script") << s << "javascript:alert(1)" << "";
        QTest::newRow("empty") << s << "" << "";
        QTest::newRow("blank") << s << "   " << "";
        QTest::newRow("no service") << "" << "mbnews/pic/1.png" << "";
    }
    void pictureAddress()
    {
        QFETCH(QString, service);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(NewsPictureProvider::pictureUrl(service, address).toString(QUrl::FullyEncoded), expected);
        const QString source = NewsPictureProvider::imageSource(service, address);
        QCOMPARE(source.isEmpty(), expected.isEmpty());
        if (!expected.isEmpty())
            QVERIFY(source.startsWith(QStringLiteral("image://strovanews/")));
    }

    void servicePictureLoads_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("as it is") << QSize() << QSize(64, 32);
        QTest::newRow("to a width") << QSize(32, 0) << QSize(32, 16);
        QTest::newRow("to a height") << QSize(0, 8) << QSize(16, 8);
        QTest::newRow("into a box") << QSize(16, 16) << QSize(16, 8);
        QTest::newRow("never enlarged") << QSize(128, 128) << QSize(64, 32);
    }
    void servicePictureLoads()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        m_http->reply("mbnews/pic/101.png", png(64, 32));
        const Outcome got = waitFor(request(QStringLiteral("mbnews/pic/101.png"), requested));
        QCOMPARE(got.error, QString());
        QCOMPARE(got.size, expected);
        QCOMPARE(m_http->targets(), QStringList{"mbnews/pic/101.png"});
    }

    // Fetched once for the run: asks while it is on its way wait for the same request,
    // later asks are answered from the cache.
    void picturesAreCachedForTheRun()
    {
        m_http->reply("mbnews/pic/7.png", png(10, 10));
        const Pending first = request(QStringLiteral("mbnews/pic/7.png"));
        const Pending second = request(QStringLiteral("mbnews/pic/7.png"), QSize(5, 5));
        QCOMPARE(waitFor(first).size, QSize(10, 10));
        QCOMPARE(waitFor(second).size, QSize(5, 5));
        QVERIFY(m_provider->cache()->contains(NewsPictureProvider::pictureUrl(m_http->baseUrl(), "mbnews/pic/7.png")));
        QCOMPARE(waitFor(request(QStringLiteral("/mbnews/pic/7.png"))).size, QSize(10, 10));
        QCOMPARE(m_http->count("mbnews/pic/7.png"), 1);
    }

    // A picture that cannot be had is an error. One the service answered it has no
    // picture for is not asked for again for a while, at any size (a view asks again
    // when its size changes, a row when it is made anew); a server error is asked again.
    void failedPictureGivesAnError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("keptMissing");
        QTest::newRow("not found") << 404 << png(8, 8) << true;
        QTest::newRow("server error") << 500 << QByteArray("failed") << false;
        QTest::newRow("unavailable") << 503 << QByteArray("busy") << false;
        QTest::newRow("redirect, not followed") << 302 << png(8, 8) << true;
        QTest::newRow("a page, not a picture") << 200 << QByteArray("<html><body>news</body></html>") << true;
        QTest::newRow("empty") << 200 << QByteArray() << true;
        QTest::newRow("cut off") << 200 << png(64, 64).left(40) << true;
        QTest::newRow("too wide") << 200 << png(NewsPictureCache::MAX_PICTURE_SIDE + 1, 4) << true;
        QTest::newRow("too many bytes") << 200
                                        << png(8, 8) + QByteArray(NewsPictureCache::MAX_PICTURE_BYTES, '\0') << true;
    }
    void failedPictureGivesAnError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, keptMissing);
        qint64 clock = 1000;
        m_provider->cache()->setClock([&clock] { return clock; });
        m_http->reply("mbnews/pic/9.png", body, status);
        const Outcome got = waitFor(request(QStringLiteral("mbnews/pic/9.png")));
        QVERIFY(!got.error.isEmpty());
        QVERIFY(!m_provider->cache()->contains(NewsPictureProvider::pictureUrl(m_http->baseUrl(), "mbnews/pic/9.png")));
        QCOMPARE(m_http->count("mbnews/pic/9.png"), 1);

        // Asked again at another size, a little later.
        clock += NewsPictureCache::MISSING_KEPT_MS - 1;
        QVERIFY(!waitFor(request(QStringLiteral("mbnews/pic/9.png"), QSize(20, 10))).error.isEmpty());
        QTRY_COMPARE(m_provider->cache()->fetching(), 0);
        QCOMPARE(m_http->count("mbnews/pic/9.png"), keptMissing ? 1 : 2);

        // Once the while is over it is asked for again, and shows when it is there now.
        clock += NewsPictureCache::MISSING_KEPT_MS;
        m_http->reply("mbnews/pic/9.png", png(8, 8));
        QCOMPARE(waitFor(request(QStringLiteral("mbnews/pic/9.png"))).size, QSize(8, 8));
        QCOMPARE(m_http->count("mbnews/pic/9.png"), keptMissing ? 2 : 3);
    }

    // Missing pictures are forgotten once their while is over, a few at each picture asked
    // for, oldest first, so a long run does not keep every one it met; those within their
    // while stay, and so does one taken as missing anew after its first while.
    void missingPicturesAreForgottenAfterTheirWhile()
    {
        NewsPictureCache *cache = m_provider->cache();
        qint64 clock = 1000;
        cache->setClock([&clock] { return clock; });
        const auto missing = [this](const QString &address) {
            m_http->fail(address, 404);
            QVERIFY(!waitFor(request(address)).error.isEmpty());
        };
        m_http->reply("mbnews/pic/ok.png", png(8, 8));
        QCOMPARE(waitFor(request(QStringLiteral("mbnews/pic/ok.png"))).size, QSize(8, 8));
        const int early = 3 * NewsPictureCache::MISSING_FORGOTTEN_PER_CALL;
        for (int i = 0; i < early; ++i)
            missing(QStringLiteral("mbnews/pic/gone-%1.png").arg(i));
        clock += NewsPictureCache::MISSING_KEPT_MS / 2;
        missing(QStringLiteral("mbnews/pic/late-0.png"));
        missing(QStringLiteral("mbnews/pic/late-1.png"));
        QCOMPARE(cache->missingKept(), early + 2);

        // the first ones at the end of their while: all still kept
        clock = 1000 + NewsPictureCache::MISSING_KEPT_MS - 1;
        QCOMPARE(waitFor(request(QStringLiteral("mbnews/pic/ok.png"))).size, QSize(8, 8));
        QCOMPARE(cache->missingKept(), early + 2);

        // past it: the last of them asked for again now, missing still, and kept anew
        clock += 1;
        const QString again = QStringLiteral("mbnews/pic/gone-%1.png").arg(early - 1);
        missing(again);
        QCOMPARE(m_http->count(again), 2);
        // each picture asked for (here one from the cache) forgets a few of the rest
        int asks = 0;
        while (cache->missingKept() > 3 && asks < 10) {
            const int before = cache->missingKept();
            QCOMPARE(waitFor(request(QStringLiteral("mbnews/pic/ok.png"))).size, QSize(8, 8));
            QVERIFY(before - cache->missingKept() >= 1);
            QVERIFY(before - cache->missingKept() <= NewsPictureCache::MISSING_FORGOTTEN_PER_CALL);
            ++asks;
        }
        QCOMPARE(cache->missingKept(), 3);
        QCOMPARE(waitFor(request(QStringLiteral("mbnews/pic/ok.png"))).size, QSize(8, 8));
        QCOMPARE(cache->missingKept(), 3);
        // the one taken as missing anew and the late ones are not asked for again
        for (const QString &kept : {again, QStringLiteral("mbnews/pic/late-0.png"), QStringLiteral("mbnews/pic/late-1.png")}) {
            QVERIFY(!waitFor(request(kept)).error.isEmpty());
            QCOMPARE(m_http->count(kept), kept == again ? 2 : 1);
        }

        // once every while is over, nothing is kept
        clock += NewsPictureCache::MISSING_KEPT_MS;
        for (int i = 0; i < early && cache->missingKept() > 0; ++i)
            QCOMPARE(waitFor(request(QStringLiteral("mbnews/pic/ok.png"))).size, QSize(8, 8));
        QCOMPARE(cache->missingKept(), 0);
    }

    // A source made for another service, or no source at all, is refused by the provider
    // itself and never requested.
    void foreignPictureNeverRequested()
    {
        StrovaTestServer other;
        other.reply("pic.png", png(8, 8));
        const QString foreign = idOf(NewsPictureProvider::imageSource(other.baseUrl(), QStringLiteral("pic.png")));
        QVERIFY(!foreign.isEmpty());
        for (const QString &id : {foreign, QStringLiteral("not*base64"), QString()}) {
            const Outcome got = waitFor(pending(m_provider->requestImageResponse(id, QSize())));
            QVERIFY2(!got.error.isEmpty(), qPrintable(id));
        }
        QCOMPARE(other.requests().size(), 0);
        QCOMPARE(m_http->requests().size(), 0);
    }

    // The engine lets go of a response only once it finishes: a cancelled one finishes too,
    // and so does one whose provider goes away.
    void everyResponseFinishes()
    {
        m_http->hold("mbnews/pic/1.png");
        const Pending cancelled = request(QStringLiteral("mbnews/pic/1.png"));
        QTRY_COMPARE(m_http->heldCount("mbnews/pic/1.png"), 1);
        cancelled.response->cancel();
        QVERIFY(!waitFor(cancelled).error.isEmpty());

        const Pending orphan = request(QStringLiteral("mbnews/pic/1.png"));
        QTRY_COMPARE(m_provider->cache()->fetching(), 1);
        m_provider.reset();
        QTRY_COMPARE(orphan.finished->count(), 1);
        QVERIFY(!orphan.response->errorString().isEmpty());
        delete orphan.response;
    }

    // An Image bound to a news picture, as a screen would have it.
    void imageShowsServicePicturesOnly()
    {
        m_http->reply("mbnews/pic/3.png", png(40, 20));
        m_http->fail("mbnews/pic/404.png", 404);
        QQmlEngine engine;
        NewsPictureProvider::install(&engine, m_http->baseUrl());
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
        const auto show = [&](const QString &address) {
            auto *image = qobject_cast<QQuickItem *>(component.create());
            image->setProperty("source", NewsPictureProvider::imageSource(m_http->baseUrl(), address));
            return std::unique_ptr<QQuickItem>(image);
        };
        enum { Null = 0, Ready = 1, Error = 3 };
        const auto shown = show(QStringLiteral("mbnews/pic/3.png"));
        QTRY_COMPARE(shown->property("status").toInt(), int(Ready));
        QCOMPARE(shown->implicitWidth(), 40.0);
        const auto missing = show(QStringLiteral("mbnews/pic/404.png"));
        QTRY_COMPARE(missing->property("status").toInt(), int(Error));
        const auto foreign = show(QStringLiteral("http://pictures.example.com/3.png"));
        QCOMPARE(foreign->property("status").toInt(), int(Null));
        QCOMPARE(m_http->count("mbnews/pic/3.png"), 1);
    }
};

QTEST_MAIN(TestNewsPictures)
#include "tst_newspictures.moc"
