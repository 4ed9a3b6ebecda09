// The settings as the shared model keeps them in the real INI file, read back through a
// second QSettings on that file: each change is there at once, a clear empties the file
// while the values in memory stay and leaving the settings screen writes them all again,
// unfollowing all is stored at once, and nothing is written over the stored settings
// before they have been applied.

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaPersistence.h"
#include "StrovaTestServer.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
const QStringList kPersistedKeys{"hasVoice", "fushTime", "beginGameWarn", "redYellowCardWarn", "language",
                                 "myLikeLiveScore", "notifyFollowed"};

using Change = std::function<void(StrovaModel *)>;
}
Q_DECLARE_METATYPE(Change)

class TestStrovaSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString storeFile() const { return m_dir->filePath("Strova.ini"); }
    // What another reader of the file sees now.
    QVariant onDisk(const QString &key) const
    {
        QSettings file(storeFile(), QSettings::IniFormat);
        return file.value(key);
    }
    QStringList keysOnDisk() const
    {
        QSettings file(storeFile(), QSettings::IniFormat);
        QStringList keys = file.allKeys();
        keys.sort();
        return keys;
    }
    std::unique_ptr<StrovaModel> model()
    {
        return std::unique_ptr<StrovaModel>(
                StrovaModel::createDetached(new StrovaPersistence(storeFile()), nullptr, m_http->baseUrl()));
    }
    LivesourcePtr followed(int id)
    {
        return StrovaFactory::createNewLiveScore({{"livesourceid", id}, {"scheduleid", id * 10},
                                                  {"factstarttime", "2026-03-05 19:30:00"}});
    }

private Q_SLOTS:
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        m_http->reply("mb/mbsysdate.html", "1772712000000");
        m_http->reply("mb/mbinfo.html", "");
        m_http->reply("js/newlive/mnb.js", "{\"fileid\":1}");
        m_dir = std::make_unique<QTemporaryDir>();
        StrovaLocale::setLocale(StrovaConstant::ZH_CN);
    }
    void cleanup()
    {
        m_http.reset();
        m_dir.reset();
        StrovaLocale::setLocale(StrovaConstant::ZH_CN);
    }

    // One change of a setting is in the file at once, without leaving any screen, and
    // comes back at the next start.
    void eachChangeIsWrittenAtOnce_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("goal sound off") << Change([](StrovaModel *m) { m->setHasVoice(false); }) << "hasVoice" << "false";
        QTest::newRow("kick-off reminder off") << Change([](StrovaModel *m) { m->setBeginGameWarn(false); })
                                               << "beginGameWarn" << "false";
        QTest::newRow("card reminder off") << Change([](StrovaModel *m) { m->setRedYellowCardWarn(false); })
                                           << "redYellowCardWarn" << "false";
        QTest::newRow("interval 5 s") << Change([](StrovaModel *m) { m->setFushTime(5); }) << "fushTime" << "5";
        QTest::newRow("interval 30 s") << Change([](StrovaModel *m) { m->setFushTime(30); }) << "fushTime" << "30";
        QTest::newRow("notifications off") << Change([](StrovaModel *m) { m->setNotifyFollowed(false); })
                                           << "notifyFollowed" << "false";
        QTest::newRow("language en_US") << Change([](StrovaModel *m) { m->setLanguage(StrovaConstant::EN_US); })
                                        << "language" << "en_US";
        QTest::newRow("language zh_TW") << Change([](StrovaModel *m) { m->setLanguage(StrovaConstant::FT_CH); })
                                        << "language" << "zh_TW";
    }
    void eachChangeIsWrittenAtOnce()
    {
        QFETCH(Change, change);
        QFETCH(QString, key);
        QFETCH(QString, text);
        {
            auto m = model();
            m->requestData();
            QVERIFY(!onDisk(key).isValid());
            change(m.get());
            // The file holds the change now; the model is still alive (no save on the way out).
            QCOMPARE(onDisk(key).toString(), text);
            // Every other setting is there beside it.
            for (const QString &k : kPersistedKeys)
                QVERIFY2(onDisk(k).isValid(), qPrintable(k));
            QCOMPARE(onDisk("hasVoice").toString(), m->hasVoice() ? "true" : "false");
            QCOMPARE(onDisk("language").toString(), m->language());
        }
        auto again = model();
        again->requestData();
        QCOMPARE(StrovaPersistence(storeFile()).text(key).value_or(QString()), text);
        if (key == QLatin1String("fushTime"))
            QCOMPARE(again->timer()->interval(), text.toInt() * 1000);
        if (key == QLatin1String("language"))
            QCOMPARE(again->language(), text);
        if (key == QLatin1String("hasVoice"))
            QVERIFY(!again->hasVoice());
    }

    // Setting a value the model already has writes nothing.
    void unchangedValueWritesNothing()
    {
        auto m = model();
        m->requestData();
        m->setHasVoice(true);
        m->setFushTime(1);
        m->setLanguage(StrovaConstant::ZH_CN);
        QCOMPARE(keysOnDisk(), QStringList());
    }

    // Until the stored settings are applied, the file is the newer truth: a change before
    // then (or a quit) writes nothing over it.
    void nothingWrittenBeforeTheStoredSettingsApply()
    {
        {
            auto m = model();
            m->requestData();
            m->setLanguage(StrovaConstant::EN_US);
            m->toggleFollow(followed(31).data());
        }
        const QString favourites = onDisk("myLikeLiveScore").toString();
        QVERIFY(favourites.contains("31"));
        auto m = model();
        m->setHasVoice(false);
        m->saveOnQuit();
        QCOMPARE(onDisk("hasVoice").toString(), QStringLiteral("true"));
        QCOMPARE(onDisk("myLikeLiveScore").toString(), favourites);
        m->requestData();
        QCOMPARE(m->language(), StrovaConstant::EN_US);
        QCOMPARE(m->userLikeRecords().size(), 1);
        // From now on the values in memory are kept.
        m->saveOnQuit();
        QCOMPARE(onDisk("language").toString(), StrovaConstant::EN_US);
    }

    // Clear empties the file and keeps what is in memory; leaving the settings screen
    // (savePersistenceDate) writes it all again, and the next start reads it back.
    void clearThenLeave()
    {
        auto m = model();
        m->requestData();
        m->setFushTime(10);
        m->setHasVoice(false);
        m->setLanguage(StrovaConstant::EN_US);
        m->toggleFollow(followed(7).data());
        QCOMPARE(keysOnDisk(), QStringList({"beginGameWarn", "fushTime", "hasVoice", "language", "myLikeLiveScore",
                                            "notifyFollowed", "redYellowCardWarn"}));

        m->clearPersistence();
        QCOMPARE(keysOnDisk(), QStringList());
        QCOMPARE(m->fushTime(), 10.0);
        QCOMPARE(m->timer()->interval(), 10000);
        QVERIFY(!m->hasVoice());
        QCOMPARE(m->language(), StrovaConstant::EN_US);
        QCOMPARE(m->userLikeRecords().size(), 1);

        m->savePersistenceDate();
        QCOMPARE(onDisk("fushTime").toString(), QStringLiteral("10"));
        QCOMPARE(onDisk("hasVoice").toString(), QStringLiteral("false"));
        QCOMPARE(onDisk("language").toString(), StrovaConstant::EN_US);
        QCOMPARE(onDisk("beginGameWarn").toString(), QStringLiteral("true"));
        QCOMPARE(onDisk("redYellowCardWarn").toString(), QStringLiteral("true"));
        QVERIFY(onDisk("myLikeLiveScore").toString().contains("\"livesourceid\":7"));

        auto again = model();
        again->requestData();
        QCOMPARE(again->fushTime(), 10.0);
        QVERIFY(!again->hasVoice());
        QCOMPARE(again->language(), StrovaConstant::EN_US);
        QCOMPARE(again->userLikeRecords().size(), 1);
        QCOMPARE(again->userLikeRecords().first()->livesourceid(), 7);
    }

    // Unfollowing all is stored at once; the records show as not followed.
    void deleteAllIsStoredAtOnce()
    {
        auto m = model();
        m->requestData();
        const LivesourcePtr a = followed(1);
        const LivesourcePtr b = followed(2);
        m->toggleFollow(a.data());
        m->toggleFollow(b.data());
        QVERIFY(onDisk("myLikeLiveScore").toString().contains("\"livesourceid\":2"));
        m->deleteAllUserLike();
        QCOMPARE(m->userLikeLiveScore()->count(), 0);
        QVERIFY(!a->isUserLike());
        QVERIFY(!b->isUserLike());
        QCOMPARE(onDisk("myLikeLiveScore").toString(), QStringLiteral("[]"));
        auto again = model();
        again->requestData();
        QCOMPARE(again->userLikeLiveScore()->count(), 0);
    }

    // A new interval restarts the refresh timer at once with its period; its tick polls.
    void newIntervalRestartsThePollAtOnce()
    {
        auto m = model();
        m->requestData();
        QTimer *before = m->timer();
        QCOMPARE(before->interval(), 1000);
        m->setFushTime(3);
        QTimer *after = m->timer();
        QVERIFY(after);
        QVERIFY(after != before);
        QVERIFY(after->isActive());
        QCOMPARE(after->interval(), 3000);
        const int polls = m_http->count("js/newlive/mnb.js");
        QVERIFY(QMetaObject::invokeMethod(after, "timeout"));
        QTRY_COMPARE(m_http->count("js/newlive/mnb.js"), polls + 1);
    }
};

QTEST_MAIN(TestStrovaSettings)
#include "tst_strovasettings.moc"
