// Qt Quick tests of the news screens (the headlines and an article) on the real QML of
// the Strova module, against a scripted HTTP service on 127.0.0.1 that the tests write
// through NewsFixture. The QML files are in tests/qml/news.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "StrovaTestFeed.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "model/NewsPictureProvider.h"
#include "platform/StrovaLocale.h"
#include "StrovaQuickTestSetup.h"
#include "StrovaTestServer.h"

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <ctime>
#include <memory>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

// The scripted service as the QML tests see it, and the user's language.
class NewsFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)

public:
    explicit NewsFixture(StrovaTestServer *http) : m_http(http) {}

    QString baseUrl() const { return m_http->baseUrl(); }

    // Scripts a target ("mbnews/types.html", or with its exact query) with a body.
    Q_INVOKABLE void reply(const QString &target, const QString &body, int status = 200)
    {
        m_http->reply(target, body.toUtf8(), status);
    }
    Q_INVOKABLE void fail(const QString &target, int status) { m_http->fail(target, status); }
    Q_INVOKABLE void hold(const QString &target) { m_http->hold(target); }
    Q_INVOKABLE void release(const QString &target) { m_http->release(target); }
    // A PNG picture of the given size for a target.
    Q_INVOKABLE void replyPicture(const QString &target, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(QColor(30, 120, 60));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        m_http->reply(target, bytes);
    }
    // Forgets every script, hold and request.
    Q_INVOKABLE void reset() { m_http->reset(); }
    Q_INVOKABLE int count(const QString &target) const { return m_http->count(target); }
    // The decoded query fields of the last request of a path; empty when there was none.
    Q_INVOKABLE QVariantMap lastQuery(const QString &path) const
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
    // The user's language, as the settings screen sets it: texts and news requests follow.
    Q_INVOKABLE void setLanguage(const QString &language) { StrovaTestShared::model()->settings()->setLanguage(language); }
    Q_INVOKABLE void setZone(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    StrovaTestServer *m_http;
};

class NewsSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    void prepare(QQmlEngine *engine) override
    {
        if (!m_http) {
            m_http = std::make_unique<StrovaTestServer>();
            // The parts read the settings file of this test's home: none from an earlier run.
            StrovaTestFeed::wipeStrovaHome();
            StrovaCore::Options parts;
            parts.serviceUrl = m_http->baseUrl();
            parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
            m_core = std::make_unique<StrovaCore>(parts);
            StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::EN_US);
            static StrovaTestServer *http = m_http.get();
            qmlRegisterSingletonType<NewsFixture>("StrovaTest", 1, 0, "NewsFixture",
                                                  [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                      return new NewsFixture(http);
                                                  });
        }
        NewsPictureProvider::install(engine, m_core->server()->baseUrl());
    }

    // The parts first, then the service they talk to.
    void finish() override
    {
        m_core.reset();
        m_http.reset();
    }

private:
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<StrovaCore> m_core;
};

int main(int argc, char **argv)
{
    qputenv("TZ", "Asia/Shanghai");
    NewsSetup setup;
    return quick_test_main_with_setup(argc, argv, "news", STROVA_SOURCE_DIR "/tests/qml/news", &setup);
}

#include "tst_news.moc"
