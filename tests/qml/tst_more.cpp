// Qt Quick tests of the favourites, More, settings and feedback screens, on the real QML
// of the Strova module and Strova's parts on a scripted service on 127.0.0.1 with a
// settings file of their own. The QML files are in tests/qml/more; MoreFixture builds the
// records they show, reads the settings file as another reader would, fires the refresh
// timer and scripts the service; StrovaTest.Accessibility reads what screen readers see.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaDesktop.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaPersistence.h"
#include "StrovaQuickTestSetup.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestServer.h"

#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {
const QString kVersionPath = QStringLiteral("download/apk/i.html");
const QString kFeedbackPath = QStringLiteral("mbbf.html");
const QString kPollPath = QStringLiteral("js/newlive/mnb.js");
}

class MoreFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int exits READ exits NOTIFY exitsChanged)
    Q_PROPERTY(QString openedUrl READ openedUrl NOTIFY openedUrlChanged)
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)

public:
    MoreFixture()
    {
        m_http.reply(kVersionPath, "1.1.2\n");
        m_http.reply(kFeedbackPath, "");
        m_http.reply(kPollPath, "{\"fileid\":1}");
        m_http.reply("mb/mbsysdate.html", QByteArray::number(serverNowMs(), 'f', 0));
        m_http.reply("mb/mbinfo.html", "");
        m_http.reply("mb/mblstoday.html", "");
        StrovaCore::Options parts;
        parts.serviceUrl = m_http.baseUrl();
        parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
        parts.settingsFile = m_dir.filePath(QStringLiteral("Strova.ini"));
        m_core = std::make_unique<StrovaCore>(parts);
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        model()->settings()->setHasVoice(false);
        model()->requestData();
        model()->settings()->setLanguage(StrovaConstant::EN_US);
        StrovaDesktop::instance()->setUrlOpener([this](const QUrl &url) {
            m_openedUrl = url.toString();
            emit openedUrlChanged();
        });
        StrovaDesktop::instance()->setExitHandler([this] {
            ++m_exits;
            emit exitsChanged();
        });
    }
    ~MoreFixture() override
    {
        StrovaDesktop::instance()->setUrlOpener({});
        StrovaDesktop::instance()->setExitHandler({});
    }

    StrovaModel *model() const { return m_core->model(); }
    int exits() const { return m_exits; }
    QString openedUrl() const { return m_openedUrl; }
    QString baseUrl() const { return m_http.baseUrl(); }

    // 2026-03-05 20:00 in the service's zone.
    static double serverNowMs()
    {
        return double(QDateTime(QDate(2026, 3, 5), QTime(20, 0), QTimeZone(8 * 3600)).toMSecsSinceEpoch());
    }

    // The shared model back to a known state: settings at their defaults (sound off,
    // English), nothing followed, the store written anew, the service's usual answers.
    Q_INVOKABLE void reset()
    {
        StrovaModel *m = model();
        m->deleteAllUserLike();
        m->settings()->setHasVoice(false);
        m->settings()->setBeginGameWarn(true);
        m->settings()->setRedYellowCardWarn(true);
        m->settings()->setNotifyFollowed(true);
        m->settings()->setFushTime(1);
        m->settings()->setLanguage(StrovaConstant::EN_US);
        m->setIsToExit(false);
        m->setServerTime(serverNowMs());
        m->savePersistenceDate();
        m_http.reset();
        m_http.reply(kVersionPath, "1.1.2\n");
        m_http.reply(kFeedbackPath, "");
        m_http.reply(kPollPath, "{\"fileid\":1}");
        m_http.reply("mb/mbsysdate.html", QByteArray::number(serverNowMs(), 'f', 0));
        m_http.reply("mb/mbinfo.html", "");
        m_http.reply("mb/mblstoday.html", "");
        m_openedUrl.clear();
        m_exits = 0;
        emit openedUrlChanged();
        emit exitsChanged();
    }

    // A match kicking off at a service time ("2026-03-05 19:30:00"), with its names.
    Q_INVOKABLE Livesource *match(const QString &home, const QString &guest, const QString &start = QStringLiteral("2026-03-05 19:30:00"),
                                  int state = 0)
    {
        LivesourcePtr r = StrovaFactory::createNewLiveScore(
                {{"livesourceid", ++m_nextId}, {"scheduleid", m_nextId * 10}, {"factstarttime", start},
                 {"state", state}, {"leagueid", 7}});
        TeamcnPtr h(new Teamcn);
        h->setTeamname(home);
        TeamcnPtr g(new Teamcn);
        g->setTeamname(guest);
        LeaguecnPtr l(new Leaguecn);
        l->setLeagueid(7);
        l->setShortname(QStringLiteral("EPL"));
        r->setHomeTeam(h);
        r->setGuestTeam(g);
        r->setLeague(l);
        keep().append(r);
        return r.data();
    }
    Q_INVOKABLE void follow(Livesource *record) { model()->toggleFollow(record); }

    // The settings file as another reader sees it now.
    Q_INVOKABLE QVariant stored(const QString &key) const
    {
        QSettings file(m_dir.filePath(QStringLiteral("Strova.ini")), QSettings::IniFormat);
        return file.value(key);
    }
    Q_INVOKABLE QStringList storedKeys() const
    {
        QSettings file(m_dir.filePath(QStringLiteral("Strova.ini")), QSettings::IniFormat);
        QStringList keys = file.allKeys();
        keys.sort();
        return keys;
    }
    // The whole file's text, to see that nothing touched it.
    Q_INVOKABLE QString storedText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("Strova.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The refresh timer: its period, whether it runs, and one tick of it.
    // The alerts shown so far, and the text of the last.
    Q_INVOKABLE int alerts() const { return StrovaAlert::instance()->shownCount(); }
    Q_INVOKABLE QString lastAlert() const { return StrovaAlert::instance()->lastText(); }
    Q_INVOKABLE int timerInterval() const { return model()->timer() ? model()->timer()->interval() : -1; }
    Q_INVOKABLE bool timerActive() const { return model()->timer() && model()->timer()->isActive(); }
    Q_INVOKABLE QObject *timer() const { return model()->timer(); }
    Q_INVOKABLE bool fireTimer() const
    {
        return model()->timer() && QMetaObject::invokeMethod(model()->timer(), "timeout", Qt::DirectConnection);
    }

    // The service.
    // The product's version as the build sets it (1.1.1_Beta).
    Q_INVOKABLE QString productVersion() const { return QStringLiteral(STROVA_VERSION); }
    // True once every request to the scripted service is answered and handled.
    Q_INVOKABLE bool idle() const { return StrovaTestNetwork::idle(m_http.baseUrl()); }
    // The requests to it sent and not answered yet.
    Q_INVOKABLE int openRequests() const { return StrovaTestNetwork::openRequests(m_http.baseUrl()); }
    Q_INVOKABLE int requests(const QString &path) const { return m_http.count(path); }
    Q_INVOKABLE void replyVersion(const QString &text) { m_http.reply(kVersionPath, text.toUtf8()); }
    Q_INVOKABLE void holdFeedback() { m_http.hold(kFeedbackPath); }
    Q_INVOKABLE int heldFeedback() const { return m_http.heldCount(kFeedbackPath); }
    Q_INVOKABLE void releaseFeedback() { m_http.release(kFeedbackPath); }
    Q_INVOKABLE void failFeedback(int status) { m_http.fail(kFeedbackPath, status); }
    Q_INVOKABLE void acceptFeedback() { m_http.reply(kFeedbackPath, ""); }
    // The fields of the last feedback request, decoded.
    Q_INVOKABLE QVariantMap lastFeedback() const
    {
        QVariantMap out;
        for (const StrovaTestServer::Request &r : m_http.requests()) {
            if (r.path != kFeedbackPath)
                continue;
            out.clear();
            for (const auto &item : r.query.queryItems(QUrl::FullyDecoded))
                out.insert(item.first, item.second);
        }
        return out;
    }

Q_SIGNALS:
    void exitsChanged();
    void openedUrlChanged();

private:
    static QList<LivesourcePtr> &keep()
    {
        static auto *records = new QList<LivesourcePtr>;
        return *records;
    }
    QTemporaryDir m_dir;
    StrovaTestServer m_http;
    std::unique_ptr<StrovaCore> m_core;
    int m_nextId = 5000;
    int m_exits = 0;
    QString m_openedUrl;
};

class MoreSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    // The parts and the service go first.
    void finish() override { m_fixture.reset(); }

    // One fixture for every test file, made before any QML asks for the shared model,
    // so StrovaModel in QML is the model of the fixture's parts.
    void prepare(QQmlEngine *) override
    {
        if (!m_fixture)
            m_fixture = std::make_unique<MoreFixture>();
        MoreFixture *fixture = m_fixture.get();
        qmlRegisterSingletonType<MoreFixture>("StrovaTest", 1, 0, "MoreFixture",
                                              [fixture](QQmlEngine *, QJSEngine *) -> QObject * {
                                                  QQmlEngine::setObjectOwnership(fixture, QQmlEngine::CppOwnership);
                                                  return fixture;
                                              });
    }
private:
    std::unique_ptr<MoreFixture> m_fixture;
};

int main(int argc, char **argv)
{
    MoreSetup setup;
    return quick_test_main_with_setup(argc, argv, "more", STROVA_SOURCE_DIR "/tests/qml/more", &setup);
}

#include "tst_more.moc"
