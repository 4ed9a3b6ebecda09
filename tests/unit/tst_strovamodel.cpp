// Strova's shared model: settings from a real store file, the refresh timer and the
// server-time schedule, the language switch, goal sound, network check, device
// description, favourites reaching the store, the update offer.

#include "db/IStrovaDao.h"
#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/UserLikeList.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaDesktop.h"
#include "platform/StrovaDevice.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaPersistence.h"
#include "platform/StrovaSoundPlayer.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestPermissions.h"
#include "StrovaTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {
class FakeDao : public IStrovaDao
{
public:
    TeamcnPtr getTeamById(int, StrovaCallback<TeamcnPtr> = {}) override { return {}; }
    LeaguecnPtr getLeagueById(int, StrovaCallback<LeaguecnPtr> = {}) override { return {}; }
    CountrycnPtr getCountryById(int) override { return {}; }
    void cleanCreateDatas() override { ++cleaned; }
    int cleaned = 0;
};

const QString kServerTime = QStringLiteral("mb/mbsysdate.html");

// Fires the refresh timer the way its period would.
void fire(StrovaModel *model)
{
    QVERIFY(model->timer());
    QVERIFY(QMetaObject::invokeMethod(model->timer(), "timeout"));
}
}

class TestStrovaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The parts the program builds, whose model is the shared one.
    QTemporaryDir m_coreDir;
    std::unique_ptr<StrovaCore> m_core;
    QString storeFile() const { return m_dir->filePath("Strova.ini"); }

    void seed(const QVariantMap &entries)
    {
        StrovaPersistence store(storeFile());
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    std::unique_ptr<StrovaModel> model()
    {
        return std::unique_ptr<StrovaModel>(
                StrovaModel::createDetached(new StrovaPersistence(storeFile()), nullptr, m_http->baseUrl()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        StrovaCore::Options parts;
        parts.databaseFile = m_coreDir.filePath("Strova.db");
        parts.settingsFile = m_coreDir.filePath("Strova.ini");
        m_core = std::make_unique<StrovaCore>(parts);
    }
    void cleanupTestCase()
    {
        m_core.reset();
    }
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        m_http->reply(kServerTime, "1772712000000");
        m_http->reply("js/newlive/mnb.js", "{\"fileid\":1}");
        m_http->reply("mb/mbinfo.html", "");
        m_dir = std::make_unique<QTemporaryDir>();
        StrovaLocale::setLocale(StrovaConstant::ZH_CN);
    }
    void cleanup()
    {
        m_http.reset();
        m_dir.reset();
        StrovaDevice::clearInterfaces();
    }

    void settingsLoad_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("hasVoice");
        QTest::addColumn<bool>("beginGameWarn");
        QTest::addColumn<bool>("redYellowCardWarn");
        QTest::newRow("empty store") << QVariantMap{} << 1000 << "zh_CN" << true << true << true;
        QTest::newRow("interval 0") << QVariantMap{{"fushTime", 0}} << 1000 << "zh_CN" << true << true << true;
        QTest::newRow("interval 5") << QVariantMap{{"fushTime", 5}} << 5000 << "zh_CN" << true << true << true;
        QTest::newRow("interval 2.5") << QVariantMap{{"fushTime", 2.5}} << 2500 << "zh_CN" << true << true << true;
        QTest::newRow("interval abc") << QVariantMap{{"fushTime", "abc"}} << 1000 << "zh_CN" << true << true << true;
        QTest::newRow("interval NaN") << QVariantMap{{"fushTime", std::nan("")}} << 1000 << "zh_CN" << true << true
                                      << true;
        QTest::newRow("interval negative") << QVariantMap{{"fushTime", -3}} << 1000 << "zh_CN" << true << true << true;
        // Brought into 1 s .. 1 h: 1e-9 s would be a 0 ms timer.
        QTest::newRow("interval 1e-9") << QVariantMap{{"fushTime", 1e-9}} << 1000 << "zh_CN" << true << true << true;
        QTest::newRow("interval 0.5") << QVariantMap{{"fushTime", 0.5}} << 1000 << "zh_CN" << true << true << true;
        QTest::newRow("interval 3600") << QVariantMap{{"fushTime", 3600}} << 3600000 << "zh_CN" << true << true
                                       << true;
        QTest::newRow("interval 1e9") << QVariantMap{{"fushTime", 1e9}} << 3600000 << "zh_CN" << true << true << true;
        QTest::newRow("interval infinite") << QVariantMap{{"fushTime", qInf()}} << 3600000 << "zh_CN" << true << true
                                           << true;
        QTest::newRow("language en_US") << QVariantMap{{"language", "en_US"}} << 1000 << "en_US" << true << true
                                        << true;
        QTest::newRow("language zh_TW") << QVariantMap{{"language", "zh_TW"}} << 1000 << "zh_TW" << true << true
                                        << true;
        QTest::newRow("language empty") << QVariantMap{{"language", ""}} << 1000 << "zh_CN" << true << true << true;
        QTest::newRow("language not a text") << QVariantMap{{"language", 3}} << 1000 << "zh_CN" << true << true
                                             << true;
        QTest::newRow("language Strova does not have") << QVariantMap{{"language", "fr_FR"}} << 1000 << "zh_CN"
                                                       << true << true << true;
        QTest::newRow("switches off") << QVariantMap{{"hasVoice", false}, {"beginGameWarn", false},
                                                     {"redYellowCardWarn", false}}
                                      << 1000 << "zh_CN" << false << false << false;
        QTest::newRow("everything") << QVariantMap{{"hasVoice", false}, {"fushTime", 10}, {"beginGameWarn", true},
                                                   {"redYellowCardWarn", false}, {"language", "en_US"}}
                                    << 10000 << "en_US" << false << true << false;
    }
    void settingsLoad()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, period);
        QFETCH(QString, language);
        QFETCH(bool, hasVoice);
        QFETCH(bool, beginGameWarn);
        QFETCH(bool, redYellowCardWarn);
        seed(stored);
        auto m = model();
        // Applied as the model is built: the refresh timer waits for the start-up step.
        QCOMPARE(m->timer()->interval(), period);
        QCOMPARE(m->language(), language);
        QCOMPARE(m->settings()->hasVoice(), hasVoice);
        QVERIFY(!m->timer()->isActive());
        m->requestData();
        QVERIFY(m->timer());
        QVERIFY(m->timer()->isActive());
        QVERIFY(!m->timer()->isSingleShot());
        QCOMPARE(m->timer()->interval(), period);
        QCOMPARE(m->settings()->fushTime(), period / 1000.0);
        QCOMPARE(m->language(), language);
        QCOMPARE(m->settings()->hasVoice(), hasVoice);
        QCOMPARE(m->settings()->beginGameWarn(), beginGameWarn);
        QCOMPARE(m->settings()->redYellowCardWarn(), redYellowCardWarn);
        QCOMPARE(m->userLikeLiveScore()->count(), 0);
        // The start-up step asks for the server time and keeps the answer.
        QTRY_COMPARE(m->serverTime(), 1772712000000.0);
        QCOMPARE(m->serverTimeCount(), period / 1000.0);
    }

    void savedSettingsComeBack()
    {
        {
            auto m = model();
            m->requestData();
            m->settings()->setHasVoice(false);
            m->settings()->setRedYellowCardWarn(false);
            m->settings()->setFushTime(3);
            m->settings()->setLanguage(StrovaConstant::FT_CH);
            QCOMPARE(m->settings()->notifyFollowed(), true);
            m->settings()->setNotifyFollowed(false);
            m->savePersistenceDate();
        }
        StrovaPersistence store(storeFile());
        for (const char *key : {"hasVoice", "fushTime", "beginGameWarn", "redYellowCardWarn", "language",
                                "myLikeLiveScore", "notifyFollowed"})
            QVERIFY2(store.contains(key), key);
        auto again = model();
        again->requestData();
        QCOMPARE(again->settings()->hasVoice(), false);
        QCOMPARE(again->settings()->beginGameWarn(), true);
        QCOMPARE(again->settings()->redYellowCardWarn(), false);
        QCOMPARE(again->settings()->fushTime(), 3.0);
        QCOMPARE(again->timer()->interval(), 3000);
        QCOMPARE(again->language(), StrovaConstant::FT_CH);
        QCOMPARE(again->settings()->notifyFollowed(), false);
    }

    // What the model keeps is one plain line per setting and the favourites as JSON text.
    void settingsFileIsReadable()
    {
        {
            auto m = model();
            m->requestData();
            m->settings()->setHasVoice(false);
            m->settings()->setFushTime(2.5);
            m->settings()->setLanguage(StrovaConstant::EN_US);
            const LivesourcePtr followed = StrovaFactory::createNewLiveScore(
                    {{"livesourceid", 31}, {"scheduleid", 310}, {"factstarttime", "2026-03-05 19:30:00"},
                     {"dateString", QStringLiteral("2026/03/05 星期四")}});
            m->toggleFollow(followed.data());
            m->savePersistenceDate();
        }
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const QByteArray &line : {QByteArray("hasVoice=false\n"), QByteArray("fushTime=2.5\n"),
                                       QByteArray("beginGameWarn=true\n"), QByteArray("redYellowCardWarn=true\n"),
                                       QByteArray("language=en_US\n")})
            QVERIFY2(text.contains(line), text.constData());
        QVERIFY2(!text.contains("@"), text.constData());
        QVERIFY2(text.contains(QStringLiteral("2026-03-05 19:30:00").toUtf8()), text.constData());

        const QVariant favourites = StrovaPersistence(storeFile()).value("myLikeLiveScore");
        QCOMPARE(favourites.typeId(), int(QMetaType::QString));
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(favourites.toString().toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.array().size(), 1);
        const QJsonObject match = json.array().first().toObject();
        QCOMPARE(match.value("livesourceid").toInt(), 31);
        QCOMPARE(match.value("scheduleid").toInt(), 310);
        QCOMPARE(match.value("factstarttime").toString(), QStringLiteral("2026-03-05 19:30:00"));
        QVERIFY(match.value("predictstarttime").isNull());
        QCOMPARE(match.value("isUserLike").toBool(), true);
        QCOMPARE(match.value("dateString").toString(), QStringLiteral("2026/03/05 星期四"));
    }

    // A settings file a person wrote (in the form the model writes) is applied as it reads.
    void handWrittenSettingsAreApplied()
    {
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n"
                   "hasVoice=false\n"
                   "fushTime=4\n"
                   "beginGameWarn=0\n"
                   "redYellowCardWarn=true\n"
                   "language=zh_TW\n"
                   "myLikeLiveScore=\"[{\\\"livesourceid\\\":31,\\\"scheduleid\\\":310,"
                   "\\\"factstarttime\\\":\\\"2026-03-05 19:30:00\\\",\\\"isUserLike\\\":true}]\"\n");
        file.close();
        auto m = model();
        m->requestData();
        QCOMPARE(m->settings()->hasVoice(), false);
        QCOMPARE(m->timer()->interval(), 4000);
        QCOMPARE(m->settings()->beginGameWarn(), false);
        QCOMPARE(m->settings()->redYellowCardWarn(), true);
        QCOMPARE(m->language(), StrovaConstant::FT_CH);
        QCOMPARE(m->userLikeRecords().size(), 1);
        const LivesourcePtr followed = m->userLikeRecords().first();
        QCOMPARE(followed->livesourceid(), 31);
        QCOMPARE(followed->scheduleid(), 310);
        QCOMPARE(followed->factstarttime(), QDateTime(QDate(2026, 3, 5), QTime(19, 30)));
        QVERIFY(followed->isUserLike());
    }

    // Favourites an earlier build kept as a typed list come back, and are kept as text from then on.
    void typedFavouritesOfAnEarlierBuild()
    {
        const QDateTime fact(QDate(2026, 3, 5), QTime(19, 32, 10, 500));
        seed({{"myLikeLiveScore", QVariantList{QVariantMap{{"livesourceid", 41}, {"scheduleid", 410},
                                                           {"factstarttime", fact}, {"isUserLike", true}}}}});
        auto m = model();
        m->requestData();
        QCOMPARE(m->userLikeRecords().size(), 1);
        QCOMPARE(m->userLikeRecords().first()->livesourceid(), 41);
        QCOMPARE(m->userLikeRecords().first()->factstarttime(), fact);
        m->saveFavourites();
        const QVariant kept = StrovaPersistence(storeFile()).value("myLikeLiveScore");
        QCOMPARE(kept.typeId(), int(QMetaType::QString));
        QVERIFY(kept.toString().contains(QStringLiteral("\"factstarttime\":\"2026-03-05 19:32:10.500\"")));
        auto again = model();
        again->requestData();
        QCOMPARE(again->userLikeRecords().first()->factstarttime(), fact);
    }

    // A settings file that cannot be read, or read but not written: Strova still refreshes
    // (on the defaults, or on what it read), tells the user once that nothing can be
    // saved, and never writes over the file.
    void settingsFileThatCannotBeSaved_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("applied"); // the file's values are in effect
        QTest::newRow("a folder in its place") << "folder" << false;
        QTest::newRow("no permission to read it") << "unreadable" << false;
        QTest::newRow("a read-only file") << "read-only file" << true;
        QTest::newRow("a read-only folder") << "read-only folder" << true;
    }
    void settingsFileThatCannotBeSaved()
    {
        QFETCH(QString, kind);
        QFETCH(bool, applied);
        QVERIFY(StrovaTestPermissions::honourFilePermissions());
        const QByteArray content = "[General]\nhasVoice=false\nfushTime=4\nlanguage=en_US\n";
        std::unique_ptr<StrovaTestPermissions::Scoped> permissions;
        if (kind == "folder") {
            QVERIFY(QDir(m_dir->path()).mkdir("Strova.ini"));
        } else {
            QFile file(storeFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            if (kind == "unreadable")
                permissions = std::make_unique<StrovaTestPermissions::Scoped>(storeFile(), QFile::WriteOwner);
            else if (kind == "read-only file")
                permissions = std::make_unique<StrovaTestPermissions::Scoped>(storeFile(), QFile::ReadOwner);
            else
                permissions = std::make_unique<StrovaTestPermissions::Scoped>(
                        m_dir->path(), QFile::ReadOwner | QFile::ExeOwner, true);
        }
        const int alertsBefore = StrovaAlert::instance()->shownCount();
        auto m = model();
        QCOMPARE(m->persistenceManager()->isOpen(), applied);
        QVERIFY(!m->persistenceManager()->isWritable());
        m->requestData();
        QVERIFY(m->timer() && m->timer()->isActive());
        QCOMPARE(m->timer()->interval(), applied ? 4000 : 1000);
        QCOMPARE(m->settings()->hasVoice(), !applied);
        QCOMPARE(m->language(), applied ? StrovaConstant::EN_US : StrovaConstant::ZH_CN);
        QTRY_COMPARE(StrovaAlert::instance()->shownCount(), alertsBefore + 1);
        QCOMPARE(StrovaAlert::instance()->lastText(), qtTrId("General.SettingsNotSaved").arg(storeFile()));
        QVERIFY(StrovaAlert::instance()->lastText().contains(storeFile()));

        // The run goes on with its choices in memory; the file stays as it was, and the
        // user is not told again.
        m->settings()->setHasVoice(true);
        m->settings()->setFushTime(2);
        m->savePersistenceDate();
        const LivesourcePtr followed = StrovaFactory::createNewLiveScore({{"livesourceid", 51}});
        m->toggleFollow(followed.data());
        m->savePersistenceDate();
        QCOMPARE(m->persistenceManager()->flag("hasVoice"), std::optional<bool>(true));
        QCOMPARE(m->timer()->interval(), 2000);
        // An alert is shown after the event that asks for it.
        QCoreApplication::processEvents();
        QCOMPARE(StrovaAlert::instance()->shownCount(), alertsBefore + 1);
        m.reset();
        permissions.reset();
        if (kind == "folder") {
            QVERIFY(QFileInfo(storeFile()).isDir());
        } else {
            QFile file(storeFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
    }

    // A damaged or hand-edited file: each value that does not read is left out on its own,
    // and every other key of the file still applies.
    void damagedSettingsLoseOnlyTheirOwnKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hasVoice");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("favourites");
        QTest::addColumn<bool>("damaged"); // copied aside, and the user told once
        const QByteArray head = "[General]\nhasVoice=false\nfushTime=4\nlanguage=en_US\n";
        const QByteArray favourite = "myLikeLiveScore=\"[{\\\"livesourceid\\\":7}]\"\n";
        QTest::newRow("whole") << head + favourite << false << 4000 << "en_US" << 1 << false;
        QTest::newRow("cut off in a section name") << head + favourite + "[Gen" << false << 4000 << "en_US" << 1 << false;
        QTest::newRow("cut off in the favourites")
                << head + "myLikeLiveScore=\"[{\\\"livesourceid\\\":7,\\\"na" << false << 4000 << "en_US" << 0 << true;
        QTest::newRow("cut off in a typed value")
                << QByteArray("[General]\nhasVoice=false\nlanguage=en_US\nfushTime=@Variant(\\0\\0\\0\\x6\\0\\x40")
                << false << 1000 << "en_US" << 0 << true;
        QTest::newRow("values of the wrong kind")
                << QByteArray("[General]\nhasVoice=maybe\nfushTime=fast\nlanguage=fr\n") + favourite << true
                << 1000 << "zh_CN" << 1 << true;
        QTest::newRow("a typed list claiming 2^31 elements")
                << head + "myLikeLiveScore=@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)\n" << false << 4000
                << "en_US" << 0 << false;
        QTest::newRow("a line of binary") << head + "\x01\x02\xff\xfe=\x80\n" + favourite << false << 4000 << "en_US"
                                          << 1 << false;
    }
    void damagedSettingsLoseOnlyTheirOwnKeys()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hasVoice);
        QFETCH(int, period);
        QFETCH(QString, language);
        QFETCH(int, favourites);
        QFETCH(bool, damaged);
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const int alertsBefore = StrovaAlert::instance()->shownCount();
        auto m = model();
        QVERIFY(m->persistenceManager()->isOpen());
        m->requestData();
        QCOMPARE(m->settings()->hasVoice(), hasVoice);
        QCOMPARE(m->timer()->interval(), period);
        QCOMPARE(m->language(), language);
        QCOMPARE(m->userLikeRecords().size(), favourites);
        QCOMPARE(m->damagedCopy().isEmpty(), !damaged);
        QTRY_COMPARE(StrovaAlert::instance()->shownCount(), alertsBefore + (damaged ? 1 : 0));
        // What is saved next reads back whole.
        m->savePersistenceDate();
        m.reset();
        auto again = model();
        again->requestData();
        QCOMPARE(again->settings()->hasVoice(), hasVoice);
        QCOMPARE(again->timer()->interval(), period);
        QCOMPARE(again->userLikeRecords().size(), favourites);
    }

    void serverTimeSchedule_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("fetchTicks");
        QTest::newRow("1 s") << 1 << 120 << QList<int>{59, 119};
        QTest::newRow("2 s") << 2 << 10 << QList<int>{4, 9};
        QTest::newRow("3 s") << 3 << 8 << QList<int>{3, 7};
        QTest::newRow("4 s") << 4 << 6 << QList<int>{2, 5};
        QTest::newRow("5 s") << 5 << 6 << QList<int>{2, 5};
        QTest::newRow("7 s") << 7 << 6 << QList<int>{2, 5};
        QTest::newRow("8 s") << 8 << 4 << QList<int>{1, 3};
        QTest::newRow("10 s") << 10 << 6 << QList<int>{1, 3, 5};
        QTest::newRow("59 s") << 59 << 4 << QList<int>{1, 3};
        QTest::newRow("60 s") << 60 << 3 << QList<int>{1, 2, 3};
    }
    void serverTimeSchedule()
    {
        QFETCH(int, interval);
        QFETCH(int, ticks);
        QFETCH(QList<int>, fetchTicks);
        seed({{"fushTime", interval}});
        auto m = model();
        m->requestData();
        QTRY_COMPARE(m_http->count(kServerTime), 1);
        QList<int> fetched;
        for (int tick = 1; tick <= ticks; ++tick) {
            fire(m.get());
            if (m->serverTimeCount() == 0)
                fetched.append(tick);
        }
        QCOMPARE(fetched, fetchTicks);
        QTRY_COMPARE(m_http->count(kServerTime), 1 + fetchTicks.size());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count(kServerTime), 1 + fetchTicks.size());
    }

    void eachTickPollsTheFeedWithTheRegisteredReceiver()
    {
        auto m = model();
        m->requestData();
        QJsonValue got;
        int calls = 0;
        m->setRefreshLiveScore(StrovaServer::IncrementReceiver(this, [&](const QJsonValue &v) {
            got = v;
            ++calls;
        }));
        fire(m.get());
        QTRY_COMPARE(m->strovaServer()->newestVersion_local(), 1);
        m_http->reply("js/newlive/mnb.js", "{\"fileid\":2}");
        m_http->reply("js/newlive/2.js", "[{\"livesourceid\":9}]");
        fire(m.get());
        QTRY_COMPARE(calls, 1);
        QVERIFY(got.isArray());
        QTRY_COMPARE(m->strovaServer()->newestVersion_local(), 2);
        QCOMPARE(m_http->count("js/newlive/mnb.js"), 2);
    }

    void intervalRestartsTheTimerOnlyWhenChanged()
    {
        seed({{"fushTime", 1}});
        auto m = model();
        m->requestData();
        QPointer<QTimer> first = m->timer();
        QVERIFY(first);
        fire(m.get());
        fire(m.get());
        const double count = m->serverTimeCount();
        QCOMPARE(count, 3.0);
        QSignalSpy changed(m->settings(), &StrovaSettings::fushTimeChanged);
        m->settings()->setFushTime(1);
        QCOMPARE(m->timer(), first.data());
        QVERIFY(first->isActive());
        QCOMPARE(changed.count(), 0);
        m->settings()->setFushTime(5);
        QCOMPARE(changed.count(), 1);
        QVERIFY(m->timer() != first.data());
        QVERIFY(m->timer()->isActive());
        QCOMPARE(m->timer()->interval(), 5000);
        QVERIFY(!first || !first->isActive());
        QCOMPARE(m->serverTimeCount(), count);
        QTRY_VERIFY(first.isNull()); // the old timer is gone
    }

    void languageSwitch()
    {
        auto m = model();
        FakeDao dao;
        m->setStrovaDao(&dao);
        QSignalSpy changed(m.get(), &StrovaModel::languageChanged);
        m->settings()->setLanguage(StrovaConstant::ZH_CN);
        QCOMPARE(dao.cleaned, 0);
        QCOMPARE(changed.count(), 0);
        m->settings()->setLanguage(StrovaConstant::EN_US);
        QCOMPARE(dao.cleaned, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m->getLeaguageType(), 3);
        QCOMPARE(StrovaLocale::locale(), StrovaConstant::EN_US);
        QCOMPARE(qtTrId("General.State_1"), QStringLiteral("1st half"));
        m->settings()->setLanguage(StrovaConstant::EN_US);
        QCOMPARE(dao.cleaned, 1);
        m->settings()->setLanguage(StrovaConstant::FT_CH);
        QCOMPARE(dao.cleaned, 2);
        QCOMPARE(qtTrId("General.State_1"), QStringLiteral("上半場"));
        m->setStrovaDao(nullptr);
    }

    void loadingTheCurrentLanguageCleansNothing()
    {
        seed({{"language", "zh_CN"}});
        auto m = model();
        FakeDao dao;
        m->setStrovaDao(&dao);
        m->requestData();
        QCOMPARE(dao.cleaned, 0);
        m->setStrovaDao(nullptr);
    }

    void languageType_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::newRow("zh_CN") << "zh_CN" << 1;
        QTest::newRow("zh_TW") << "zh_TW" << 2;
        QTest::newRow("en_US") << "en_US" << 3;
        QTest::newRow("other") << "fr_FR" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("case matters") << "EN_US" << 0;
    }
    void languageType()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QCOMPARE(StrovaModel::leaguageTypeOf(language), type);
        // The settings take only a language Strova has.
        auto m = model();
        m->settings()->setLanguage(language);
        QCOMPARE(m->getLeaguageType(), type ? type : 1);
    }

    void goalSoundOnlyWithVoice()
    {
        auto m = model();
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        const bool loadedBefore = StrovaSoundPlayer::instance()->backendLoaded();
        m->settings()->setHasVoice(false);
        m->playGoalSound();
        QCOMPARE(played.count(), 0);
        QCOMPARE(StrovaSoundPlayer::instance()->activeCount(), 0);
        // No sound, no sound module (Qt Multimedia and the audio libraries).
        QCOMPARE(StrovaSoundPlayer::instance()->backendLoaded(), loadedBefore);
        m->settings()->setHasVoice(true);
        m->playGoalSound();
        m->playGoalSound(); // two goals close together: two players
        QCOMPARE(played.count(), 2);
        // The first sound loads the module from the build tree.
        QVERIFY(StrovaSoundPlayer::instance()->backendLoaded());
        QCOMPARE(played.first().first().toUrl(), QUrl("qrc:/Strova/assets/dodo.mp3"));
        // Each player goes away once it ends or fails.
        QTRY_COMPARE_WITH_TIMEOUT(StrovaSoundPlayer::instance()->activeCount(), 0, 10000);
    }

    void networkCheck_data()
    {
        using I = StrovaDevice::NetworkInterface;
        QTest::addColumn<QList<StrovaDevice::NetworkInterface>>("interfaces");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("alertKey"); // empty: no alert
        QTest::newRow("wifi in capitals") << QList<I>{{"WIFI", true}} << true << "";
        QTest::newRow("only mobile") << QList<I>{{"mobile", true}} << true << "General.NetworkGP";
        QTest::newRow("first qualifying decides") << QList<I>{{"wifi", false}, {"Mobile", true}, {"wifi", true}}
                                                  << true << "General.NetworkGP";
        QTest::newRow("wifi before mobile") << QList<I>{{"lo", true}, {"wifi", true}, {"mobile", true}} << true << "";
        QTest::newRow("nothing active") << QList<I>{{"wifi", false}, {"mobile", false}} << false
                                        << "General.NetworkTip";
        QTest::newRow("other names") << QList<I>{{"eth0", true}} << false << "General.NetworkTip";
        QTest::newRow("no interfaces") << QList<I>{} << false << "General.NetworkTip";
    }
    void networkCheck()
    {
        QFETCH(QList<StrovaDevice::NetworkInterface>, interfaces);
        QFETCH(bool, result);
        QFETCH(QString, alertKey);
        StrovaDevice::setInterfaces(interfaces);
        auto m = model();
        const int before = StrovaAlert::instance()->shownCount();
        QCOMPARE(m->checkConnction(), result);
        QCOMPARE(StrovaAlert::instance()->shownCount() - before, alertKey.isEmpty() ? 0 : 1);
        if (!alertKey.isEmpty()) {
            QCOMPARE(StrovaAlert::instance()->lastTitle(), QString());
            QCOMPARE(StrovaAlert::instance()->lastText(), qtTrId(alertKey.toLatin1().constData()));
        }
    }

    void deviceDescriptionIsOneRequest()
    {
        auto m = model();
        m->sendUserInfor();
        QTRY_COMPARE(m_http->count("mb/mbinfo.html"), 1);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m_http->count("mb/mbinfo.html"), 1);
        const auto r = *std::find_if(m_http->requests().cbegin(), m_http->requests().cend(),
                                     [](const StrovaTestServer::Request &x) { return x.path == "mb/mbinfo.html"; });
        const QVariantMap fields = m->deviceFields();
        QCOMPARE(fields.keys(), (QStringList{"m.cpu", "m.language", "m.os", "m.privatememory", "m.screen",
                                             "m.screendpi"}));
        QCOMPARE(r.query.queryItems().size(), 6);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            if (it.key() != "m.privatememory") // it moves between two readings
                QCOMPARE(r.query.queryItemValue(it.key(), QUrl::FullyDecoded), it.value().toString());
        QVERIFY(r.query.queryItemValue("m.privatememory").toLongLong() > 0);
        // The system name has blanks and brackets ("Debian GNU/Linux 12 (bookworm)"): intact.
        QCOMPARE(r.query.queryItemValue("m.os", QUrl::FullyDecoded), StrovaDevice::operatingSystem());
        QVERIFY(fields.value("m.screen").toString().contains(QLatin1Char(',')));
    }

    void startUpSendsTheDeviceDescriptionOnce()
    {
        auto m = model();
        m->requestData();
        QTRY_COMPARE(m_http->count("mb/mbinfo.html"), 1);
        QCOMPARE(m_http->count(kServerTime), 1);
    }

    void favouritesReachTheStoreAtOnce()
    {
        auto m = model();
        m->requestData();
        QVERIFY(!StrovaPersistence(storeFile()).contains("myLikeLiveScore"));
        emit m->userLikeList()->changed();
        StrovaPersistence other(storeFile());
        QVERIFY(other.contains("myLikeLiveScore"));
        QCOMPARE(other.value("myLikeLiveScore"), QVariant(m->userLikeList()->storedText()));
        // Nothing else was written by it.
        QVERIFY(!other.contains("hasVoice"));
    }

    // The update offer, in the user's language: none for the running version; Yes opens
    // the download, No nothing.
    void updateOffer()
    {
        auto m = model();
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        const int before = StrovaAlert::instance()->shownCount();
        m->offerUpdate(StrovaConstant::CURRENTVERSION);
        QCOMPARE(StrovaAlert::instance()->shownCount(), before);

        QSignalSpy requested(StrovaAlert::instance(), &StrovaAlert::alertRequested);
        QList<QUrl> opened;
        StrovaDesktop::instance()->setUrlOpener([&](const QUrl &u) {
            opened.append(u);
            return true;
        });
        m->offerUpdate("1.2.0");
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(1).toString(), QStringLiteral("Update Version"));
        QVERIFY(requested.first().at(2).toString().contains("1.2.0"));
        QVERIFY(!requested.first().at(2).toString().contains("##version##"));
        QCOMPARE(requested.first().at(3).toStringList(), (QStringList{"Yes", "No"}));
        // In Chinese, title and buttons too.
        StrovaLocale::setLocale(StrovaConstant::ZH_CN);
        m->offerUpdate("1.2.0");
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        QCOMPARE(requested.last().at(1).toString(), QStringLiteral("版本更新"));
        QCOMPARE(requested.last().at(3).toStringList(), (QStringList{"是", "否"}));
        StrovaAlert::instance()->answer(requested.last().at(0).toInt(), 1);
        StrovaAlert::instance()->answer(requested.first().at(0).toInt(), 1); // No
        QVERIFY(opened.isEmpty());
        m->offerUpdate("1.2.0");
        StrovaAlert::instance()->answer(requested.last().at(0).toInt(), 0); // Yes
        StrovaAlert::instance()->answer(requested.last().at(0).toInt(), 0); // a second answer does nothing
        StrovaDesktop::instance()->setUrlOpener({});
        QCOMPARE(opened, QList<QUrl>{QUrl(m->strovaServer()->downloadAddress("1.2.0"))});
    }

    void reachableFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Strova\nQtObject {\n"
                          " property int type: StrovaModel.getLeaguageType()\n"
                          " property bool hasStore: StrovaModel.persistenceManager !== null\n"
                          " property int rowHeight: StrovaConstant.getItemRendererHeight()\n"
                          " property string noNetwork: qsTrId(\"General.ServiceAway\")\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("type").toInt(), StrovaTestShared::model()->getLeaguageType());
        QVERIFY(object->property("hasStore").toBool());
        QCOMPARE(object->property("rowHeight").toInt(), StrovaConstant::getItemRendererHeight());
        QCOMPARE(object->property("noNetwork").toString(), qtTrId("General.ServiceAway"));
        // The engine does not own the singletons.
        object.reset();
        QVERIFY(StrovaTestShared::model()->strovaServer());
    }

    void sharedInstance()
    {
        StrovaModel *shared = StrovaTestShared::model();
        QCOMPARE(StrovaTestShared::model(), shared);
        // The one the parts were built with, on their client, store and settings.
        QCOMPARE(shared, m_core->model());
        QVERIFY(shared->strovaServer());
        QCOMPARE(shared->strovaServer(), m_core->server());
        QVERIFY(shared->strovaDao());
        QCOMPARE(shared->strovaDao(), static_cast<IStrovaDao *>(m_core->store()));
        QVERIFY(shared->persistenceManager());
        QVERIFY(!shared->timer()->isActive()); // until the start-up step runs
        QCOMPARE(shared->language(), StrovaConstant::ZH_CN);
        QCOMPARE(shared->serverTime(), 0.0);
        QVERIFY(!shared->selectedDate().isValid());
    }
};

QTEST_MAIN(TestStrovaModel)
#include "tst_strovamodel.moc"
