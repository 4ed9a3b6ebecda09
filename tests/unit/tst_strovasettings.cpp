// The settings as the shared model keeps them in the real INI file, read back through a
// second QSettings on that file: each change is there at once, a clear empties the file
// while the values in memory stay and leaving the settings screen writes them all again,
// unfollowing all is stored at once, and nothing is written over the stored settings
// before they have been applied.

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaSettings.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaPersistence.h"
#include "StrovaTestServer.h"

#include <QMetaProperty>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
const QStringList kSettingKeys{"hasVoice", "fushTime", "beginGameWarn", "redYellowCardWarn", "language",
                               "notifyFollowed"};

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
    QByteArray fileBytes(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // QSettings keeps what this process read and wrote of a file while its size and time
    // are unchanged; a file time of its own makes the next reader take the file from disk,
    // as a new start of the program does.
    void readFromDiskAgain() const
    {
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // The copies of damaged files beside the settings file.
    QStringList damagedCopies() const
    {
        return QDir(m_dir->path()).entryList({QStringLiteral("Strova.ini.damaged-*")}, QDir::Files);
    }
    QList<int> favouriteIds(StrovaModel *m) const
    {
        QList<int> ids;
        for (const LivesourcePtr &r : m->userLikeRecords())
            ids << r->livesourceid();
        return ids;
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
        QTest::newRow("goal sound off") << Change([](StrovaModel *m) { m->settings()->setHasVoice(false); }) << "hasVoice" << "false";
        QTest::newRow("kick-off reminder off") << Change([](StrovaModel *m) { m->settings()->setBeginGameWarn(false); })
                                               << "beginGameWarn" << "false";
        QTest::newRow("card reminder off") << Change([](StrovaModel *m) { m->settings()->setRedYellowCardWarn(false); })
                                           << "redYellowCardWarn" << "false";
        QTest::newRow("interval 5 s") << Change([](StrovaModel *m) { m->settings()->setFushTime(5); }) << "fushTime" << "5";
        QTest::newRow("interval 30 s") << Change([](StrovaModel *m) { m->settings()->setFushTime(30); }) << "fushTime" << "30";
        QTest::newRow("notifications off") << Change([](StrovaModel *m) { m->settings()->setNotifyFollowed(false); })
                                           << "notifyFollowed" << "false";
        QTest::newRow("language en_US") << Change([](StrovaModel *m) { m->settings()->setLanguage(StrovaConstant::EN_US); })
                                        << "language" << "en_US";
        QTest::newRow("language zh_TW") << Change([](StrovaModel *m) { m->settings()->setLanguage(StrovaConstant::FT_CH); })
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
            for (const QString &k : kSettingKeys)
                QVERIFY2(onDisk(k).isValid(), qPrintable(k));
            QCOMPARE(onDisk("hasVoice").toString(), m->settings()->hasVoice() ? "true" : "false");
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
            QVERIFY(!again->settings()->hasVoice());
    }

    // Every kept setting is a property screens can bind and write: a new value written
    // through the property notifies once, reaches the file at once and comes back.
    void everyKeptSettingIsABoundProperty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("hasVoice") << "hasVoice" << QVariant(false) << "false";
        QTest::newRow("beginGameWarn") << "beginGameWarn" << QVariant(false) << "false";
        QTest::newRow("redYellowCardWarn") << "redYellowCardWarn" << QVariant(false) << "false";
        QTest::newRow("notifyFollowed") << "notifyFollowed" << QVariant(false) << "false";
        QTest::newRow("fushTime") << "fushTime" << QVariant(30.0) << "30";
        QTest::newRow("fushTime clamped") << "fushTime" << QVariant(86400.0) << "3600";
        QTest::newRow("language") << "language" << QVariant(QStringLiteral("zh_TW")) << "zh_TW";
    }
    void everyKeptSettingIsABoundProperty()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QVERIFY(StrovaSettings::keys().contains(key));
        {
            auto m = model();
            StrovaSettings *settings = m->settings();
            const QMetaProperty property =
                    settings->metaObject()->property(settings->metaObject()->indexOfProperty(qPrintable(key)));
            QVERIFY(property.isValid());
            QVERIFY(property.isWritable());
            QVERIFY(property.hasNotifySignal());
            QSignalSpy notified(settings, property.notifySignal());
            QVERIFY(property.write(settings, value));
            QCOMPARE(notified.count(), 1);
            QCOMPARE(onDisk(key).toString(), text);
            QVERIFY(property.write(settings, property.read(settings)));
            QCOMPARE(notified.count(), 1);
        }
        auto again = model();
        QCOMPARE(again->settings()->property(qPrintable(key)).toString(), text);
    }

    // A value the setting does not take changes nothing: a language Strova does not
    // speak, an interval that is no number.
    void valuesNotAllowedAreRefused()
    {
        auto m = model();
        QSignalSpy language(m->settings(), &StrovaSettings::languageChanged);
        QSignalSpy interval(m->settings(), &StrovaSettings::fushTimeChanged);
        m->settings()->setLanguage(QStringLiteral("fr_FR"));
        m->settings()->setFushTime(std::nan(""));
        QCOMPARE(m->language(), StrovaConstant::ZH_CN);
        QCOMPARE(m->settings()->fushTime(), 1.0);
        QCOMPARE(language.count(), 0);
        QCOMPARE(interval.count(), 0);
        QCOMPARE(keysOnDisk(), QStringList());
    }

    // A file cut in the middle of its favourites, a garbage file and a setting that does
    // not decode: the file is copied aside as it was before anything is written, the user
    // is told once where the copy is, every favourite and setting that can still be read
    // is kept, and the new file holds only what Strova knows.
    void damagedFileIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QList<int>>("favourites");
        QTest::addColumn<bool>("hasVoice");
        QTest::addColumn<QString>("language");
        QTest::newRow("cut in the favourites") << "cut" << QList<int>{1, 2, 3, 4} << false << "en_US";
        QTest::newRow("garbage") << "garbage" << QList<int>{} << true << "zh_CN";
        QTest::newRow("a setting that does not decode") << "undecodable" << QList<int>{1, 2, 3, 4, 5, 6} << true
                                                         << "en_US";
    }
    void damagedFileIsKept()
    {
        QFETCH(QString, damage);
        QFETCH(QList<int>, favourites);
        QFETCH(bool, hasVoice);
        QFETCH(QString, language);
        {
            auto m = model();
            m->settings()->setHasVoice(false);
            m->settings()->setLanguage(StrovaConstant::EN_US);
            for (int id = 1; id <= 6; ++id)
                m->toggleFollow(followed(id).data());
        }
        QByteArray bytes = fileBytes(storeFile());
        if (damage == QLatin1String("cut")) {
            // In the middle of the fifth favourite.
            const qsizetype fifth = bytes.indexOf("livesourceid\\\":5");
            QVERIFY(fifth > 0);
            bytes.truncate(fifth + 4);
        } else if (damage == QLatin1String("garbage")) {
            bytes.clear();
            quint32 state = 2027;
            for (int i = 0; i < 2000; ++i) {
                state = state * 1103515245u + 12345u;
                bytes.append(char(state >> 24));
            }
            bytes.append("\nsomeKey=someValue\n");
        } else {
            // Of another length than the line it replaces, so no cached read of the file can pass for it.
            bytes.replace("hasVoice=false", "hasVoice=not-a-flag");
        }
        writeFile(bytes);

        const int alerts = StrovaAlert::instance()->shownCount();
        auto m = model();
        QCOMPARE(favouriteIds(m.get()), favourites);
        QCOMPARE(m->settings()->hasVoice(), hasVoice);
        QCOMPARE(m->language(), language);
        // The copy is the file as it was.
        const QStringList copies = damagedCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first(), "Strova.ini.damaged-" + QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(fileBytes(m_dir->filePath(copies.first())), bytes);
        QCOMPARE(m->damagedCopy(), m_dir->filePath(copies.first()));
        // The file anew: Strova's keys only, with what could be read.
        QCOMPARE(keysOnDisk(), QStringList({"beginGameWarn", "fushTime", "hasVoice", "language", "myLikeLiveScore",
                                            "notifyFollowed", "redYellowCardWarn"}));
        QCOMPARE(onDisk("language").toString(), language);
        // Told once, when the shell is there, where the copy is.
        m->requestData();
        m->requestData();
        QTRY_COMPARE(StrovaAlert::instance()->shownCount(), alerts + 1);
        QVERIFY2(StrovaAlert::instance()->lastText().contains(m->damagedCopy()),
                 qPrintable(StrovaAlert::instance()->lastText()));
        QTest::qWait(0);
        QCOMPARE(StrovaAlert::instance()->shownCount(), alerts + 1);
        m.reset();

        // The next start finds a sound file: no second copy, nothing to tell.
        auto again = model();
        QCOMPARE(favouriteIds(again.get()), favourites);
        QVERIFY(again->damagedCopy().isEmpty());
        QCOMPARE(damagedCopies().size(), 1);
    }

    // Lines of keys Strova does not know go at the next save, and take nothing else with
    // them: a line without a name (as a cut or edited file can hold) is one of them.
    void unknownKeysGoAtTheNextSave_data()
    {
        QTest::addColumn<QByteArray>("stray");
        QTest::newRow("an old key") << QByteArray("oldKey=1\n");
        QTest::newRow("a line without a name") << QByteArray("=x\n");
        QTest::newRow("a name made of a typo") << QByteArray("fushTia\n=e\xaemhsVoice=false\n");
        QTest::newRow("another group") << QByteArray("[Other]\nx=1\n");
    }
    void unknownKeysGoAtTheNextSave()
    {
        QFETCH(QByteArray, stray);
        {
            auto m = model();
            m->settings()->setHasVoice(false);
            m->settings()->setLanguage(StrovaConstant::FT_CH);
            m->toggleFollow(followed(1).data());
        }
        QByteArray bytes = fileBytes(storeFile());
        bytes.append(stray);
        writeFile(bytes);
        {
            auto m = model();
            QCOMPARE(m->language(), QStringLiteral("zh_TW"));
            m->savePersistenceDate();
        }
        QCOMPARE(keysOnDisk(), QStringList({"beginGameWarn", "fushTime", "hasVoice", "language", "myLikeLiveScore",
                                            "notifyFollowed", "redYellowCardWarn"}));
        auto again = model();
        QCOMPARE(again->language(), QStringLiteral("zh_TW"));
        QCOMPARE(again->settings()->hasVoice(), false);
        QCOMPARE(favouriteIds(again.get()), QList<int>{1});
    }

    // What Strova writes reads back as written: each of these files is read, saved and read
    // again by a second start from the file on disk. A value Strova cannot read back as it
    // stands (a byte that is no text, a line QSettings lists but cannot name, a typed value
    // that does not decode) makes the file damaged, so it is copied aside before the
    // rewrite; the rewritten file is one the next start takes as it is.
    void whatIsWrittenReadsBackAsWritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("hasVoice");
        QTest::addColumn<bool>("beginGameWarn");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("favourites");
        const QByteArray enUs("@ByteArray(\\0\\0\\0\\n\\0\\0\\0\\0\\n\\0\\x65\\0n\\0_\\0U\\0S)");
        QTest::newRow("plain") << QByteArray("hasVoice=false\nlanguage=en_US\n") << false << false << true << "en_US"
                               << QList<int>{};
        QTest::newRow("a typed value that decodes") << "[General]\nlanguage=" + enUs + "\nhasVoice=false\n" << false
                                                    << false << true << "en_US" << QList<int>{};
        QTest::newRow("a typed value that does not decode")
                << QByteArray("hasVoice=false\nlanguage=@ByteArray(\\x1)\n") << true << false << true << "zh_CN"
                << QList<int>{};
        QTest::newRow("a group line as a value") << QByteArray("beginGameWarn=[General]\nlanguage=en_US\n") << true
                                                 << true << true << "en_US" << QList<int>{};
        QTest::newRow("a group without a name") << QByteArray("[General]\nlanguage=en_US\n[]\nhasVoice=false\n")
                                                << true << true << true << "en_US" << QList<int>{};
        QTest::newRow("a name written with a backslash") << QByteArray("language=en_US\n\\hasVoice=false\n") << true
                                                         << true << true << "en_US" << QList<int>{};
        QTest::newRow("a group of a known name") << QByteArray("language=en_US\n[hasVoice]\n=false\n") << true
                                                 << true << true << "en_US" << QList<int>{};
        QTest::newRow("an invalid byte in a text") << QByteArray("hasVoice=false\nlanguage=en_U\xc0S\n") << true
                                                   << false << true << "zh_CN" << QList<int>{};
        QTest::newRow("an invalid byte in a flag") << QByteArray("hasVoice=\xc0true\nlanguage=en_US\n") << true
                                                   << true << true << "en_US" << QList<int>{};
        QTest::newRow("an invalid byte in the favourites")
                << QByteArray("language=en_US\nmyLikeLiveScore=\"[{\\\"livesourceid\\\":4,\\\"dateString\\\":\\\"x\xc0\\\"},"
                              "{\\\"livesourceid\\\":5}]\"\n")
                << true << true << true << "en_US" << QList<int>{4, 5};
        // The shape of a file the fuzzing found: a typed language in [General], then a
        // nameless group with a flag holding an invalid byte and a plain language.
        QTest::newRow("typed, nameless group and an invalid byte")
                << "[General]\nlanguage=" + enUs + "\n[]\nhasVoice=\xc0true\nlanguage=zh_TW\n" << true << true << true
                << "en_US" << QList<int>{};
    }
    void whatIsWrittenReadsBackAsWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, damaged);
        QFETCH(bool, hasVoice);
        QFETCH(bool, beginGameWarn);
        QFETCH(QString, language);
        QFETCH(QList<int>, favourites);
        writeFile(file);
        const QStringList strovaKeys{"beginGameWarn", "fushTime", "hasVoice", "language", "myLikeLiveScore",
                                     "notifyFollowed", "redYellowCardWarn"};
        const auto check = [&](StrovaModel *m) {
            QCOMPARE(m->settings()->hasVoice(), hasVoice);
            QCOMPARE(m->settings()->beginGameWarn(), beginGameWarn);
            QCOMPARE(m->language(), language);
            QCOMPARE(favouriteIds(m), favourites);
        };
        {
            auto first = model();
            check(first.get());
            QCOMPARE(!first->damagedCopy().isEmpty(), damaged);
            first->requestData();
            first->savePersistenceDate();
        }
        QCOMPARE(damagedCopies().size(), damaged ? 1 : 0);
        if (damaged)
            QCOMPARE(fileBytes(m_dir->filePath(damagedCopies().first())), file);
        QCOMPARE(keysOnDisk(), strovaKeys);
        const QByteArray written = fileBytes(storeFile());
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString text = utf8(written);
        QVERIFY2(!utf8.hasError(), written.constData());

        // The next start reads the file from disk, not what this process keeps of it.
        readFromDiskAgain();
        {
            auto second = model();
            check(second.get());
            QVERIFY2(second->damagedCopy().isEmpty(), written.constData());
            second->requestData();
            second->savePersistenceDate();
        }
        QCOMPARE(damagedCopies().size(), damaged ? 1 : 0);
        QCOMPARE(fileBytes(storeFile()), written);
    }

    // A damaged file that cannot be copied aside is not written over: the run keeps what it
    // read in memory.
    void damagedFileThatCannotBeCopiedIsLeftAlone()
    {
        writeFile("hasVoice=maybe\nlanguage=en_US\n");
        const QByteArray before = fileBytes(storeFile());
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(m_dir->filePath("probe")).isWritable() || QFile(m_dir->filePath("probe")).open(QIODevice::WriteOnly)) {
            QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("the folder stays writable for this user (root)");
        }
        {
            auto m = model();
            QCOMPARE(m->language(), StrovaConstant::EN_US);
            QVERIFY(m->damagedCopy().isEmpty());
            m->settings()->setFushTime(10);
            m->toggleFollow(followed(3).data());
            QCOMPARE(m->settings()->fushTime(), 10.0);
        }
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fileBytes(storeFile()), before);
        QVERIFY(damagedCopies().isEmpty());
    }

    // The favourites never hold a match twice: a duplicate in the file is dropped on
    // reading (the file is not damaged for it), and following a match already stored
    // through another record of it keeps one.
    void noMatchTwice()
    {
        const QString twice = QStringLiteral(
                "[{\"livesourceid\":7,\"scheduleid\":70},{\"livesourceid\":8,\"scheduleid\":80},"
                "{\"livesourceid\":7,\"scheduleid\":70}]");
        StrovaPersistence(storeFile()).setText("myLikeLiveScore", twice);
        auto m = model();
        QCOMPARE(favouriteIds(m.get()), (QList<int>{7, 8}));
        QVERIFY(m->damagedCopy().isEmpty());
        const LivesourcePtr row = followed(8);
        QVERIFY(!row->isUserLike());
        m->toggleFollow(row.data());
        QVERIFY(row->isUserLike());
        QCOMPARE(favouriteIds(m.get()), (QList<int>{7, 8}));
        QCOMPARE(m->userLikeRecords().last().data(), row.data());
        QCOMPARE(QJsonDocument::fromJson(onDisk("myLikeLiveScore").toString().toUtf8()).array().size(), 2);
    }

    // Setting a value the model already has writes nothing.
    void unchangedValueWritesNothing()
    {
        auto m = model();
        m->requestData();
        m->settings()->setHasVoice(true);
        m->settings()->setFushTime(1);
        m->settings()->setLanguage(StrovaConstant::ZH_CN);
        QCOMPARE(keysOnDisk(), QStringList());
    }

    // A model starts from the file as soon as it is built: a change (or a quit) before the
    // start-up step keeps every other stored setting and the favourites.
    void storedSettingsApplyBeforeTheStartUpStep()
    {
        {
            auto m = model();
            m->requestData();
            m->settings()->setLanguage(StrovaConstant::EN_US);
            m->settings()->setFushTime(5);
            m->toggleFollow(followed(31).data());
        }
        const QString favourites = onDisk("myLikeLiveScore").toString();
        QVERIFY(favourites.contains("31"));
        auto m = model();
        QCOMPARE(m->language(), StrovaConstant::EN_US);
        QCOMPARE(m->userLikeRecords().size(), 1);
        m->settings()->setHasVoice(false);
        m->saveOnQuit();
        QCOMPARE(onDisk("hasVoice").toString(), QStringLiteral("false"));
        QCOMPARE(onDisk("language").toString(), StrovaConstant::EN_US);
        QCOMPARE(onDisk("fushTime").toString(), QStringLiteral("5"));
        QCOMPARE(onDisk("myLikeLiveScore").toString(), favourites);
    }

    // Clear data empties the file and puts every setting back to its default (each one
    // notified, the refresh timer following), unfollows every match and tells the user;
    // nothing written afterwards brings the old values back, and the next start reads
    // defaults. A change made after it is kept again.
    void clearLeavesDefaults()
    {
        auto m = model();
        m->requestData();
        m->settings()->setFushTime(10);
        m->settings()->setHasVoice(false);
        m->settings()->setLanguage(StrovaConstant::EN_US);
        const LivesourcePtr record = followed(7);
        m->toggleFollow(record.data());
        QCOMPARE(keysOnDisk(), QStringList({"beginGameWarn", "fushTime", "hasVoice", "language", "myLikeLiveScore",
                                            "notifyFollowed", "redYellowCardWarn"}));

        QSignalSpy voice(m->settings(), &StrovaSettings::hasVoiceChanged);
        QSignalSpy language(m.get(), &StrovaModel::languageChanged);
        const int alerts = StrovaAlert::instance()->shownCount();
        m->clearPersistence();
        QCOMPARE(keysOnDisk(), QStringList());
        QCOMPARE(m->settings()->fushTime(), 1.0);
        QCOMPARE(m->timer()->interval(), 1000);
        QVERIFY(m->settings()->hasVoice());
        QCOMPARE(voice.count(), 1);
        QCOMPARE(m->language(), StrovaConstant::ZH_CN);
        QCOMPARE(language.count(), 1);
        QVERIFY(m->userLikeRecords().isEmpty());
        QVERIFY(!record->isUserLike());
        QCOMPARE(StrovaAlert::instance()->shownCount(), alerts + 1);
        QCOMPARE(StrovaAlert::instance()->lastText(), qtTrId("Settings.Cleared"));

        // Leaving the settings screen, quitting, suspending.
        m->savePersistenceDate();
        m->saveOnQuit();
        QCOMPARE(keysOnDisk(), QStringList());
        m.reset();
        QCOMPARE(keysOnDisk(), QStringList());

        auto again = model();
        QCOMPARE(again->settings()->fushTime(), 1.0);
        QVERIFY(again->settings()->hasVoice());
        QCOMPARE(again->language(), StrovaConstant::ZH_CN);
        QVERIFY(again->userLikeRecords().isEmpty());
        again->clearPersistence();
        again->toggleFollow(followed(8).data());
        QVERIFY(onDisk("myLikeLiveScore").toString().contains("\"livesourceid\":8"));
        again->savePersistenceDate();
        QCOMPARE(onDisk("fushTime").toString(), QStringLiteral("1"));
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
        m->settings()->setFushTime(3);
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
