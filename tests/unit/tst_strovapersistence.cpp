// Strova's key/value store: plain values a person can read and edit, read back with an
// explicit conversion; typed values (as earlier builds wrote them) come back with their
// types and are read by the same readers; across a reopen, and clear.

#include "platform/StrovaPersistence.h"

#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <cmath>
#include <optional>

namespace {

// An empty optional becomes an invalid QVariant, so one QCOMPARE covers both outcomes of a reader:
// the value it gives, or nothing.
template <typename T>
QVariant orInvalid(const std::optional<T> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

// One reader applied to a key: "flag", "number" or "text"; invalid when it gives nothing.
QVariant readAs(const StrovaPersistence &store, const QString &kind, const QString &key)
{
    if (kind == QLatin1String("flag"))
        return orInvalid(store.flag(key));
    if (kind == QLatin1String("number"))
        return orInvalid(store.number(key));
    // Any kind other than "flag" and "number" lands here, so a misspelt kind in a data row is read
    // as text without complaint.
    return orInvalid(store.text(key));
}

// Gives empty bytes when the file can't be opened, so a check that some text is present fails for
// a missing file, while a check that text is absent needs such a check before it.
QByteArray fileText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &file, const QByteArray &text)
{
    QFile f(file);
    // QVERIFY returns from this helper only: the failure is recorded, but the calling test runs
    // on. The file is flushed and closed when f goes out of scope, before the caller opens a store
    // on it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

// Qt Test runs a slot ending in _data first and then its partner once per row, where QFETCH picks
// up the columns by name and type. Tests that write do so in a temporary folder of their own, so
// they share no state and can run in any order.
class TestStrovaPersistence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesKeepTheirTypes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("bool false") << QVariant(false);
        QTest::newRow("int") << QVariant(5);
        QTest::newRow("double") << QVariant(2.5);
        QTest::newRow("text of digits") << QVariant(QStringLiteral("5"));
        // A QVariant holding a null QString is still valid, so empty text has to stay distinct
        // from a key that is absent.
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 3, 5), QTime(20, 0)));
        // 02:30 on this date falls in the hour that Central European clocks skip, so a store that
        // dropped the UTC mark and read the time back as local could shift it there.
        QTest::newRow("date in UTC") << QVariant(QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC));
        QTest::newRow("date in a named zone")
                << QVariant(QDateTime(QDate(2026, 3, 5), QTime(20, 0), QTimeZone("Asia/Shanghai")));
        // The inner value is itself invalid. The key has to survive in the map with its invalid
        // value, without making the whole list unreadable.
        QTest::newRow("favourite without a half start")
                << QVariant(QVariantList{QVariantMap{{"livesourceid", 7}, {"halfstarttime", QVariant()}}});
        // The empty text in the middle must keep its place, so that three entries come back and
        // not two.
        QTest::newRow("list of texts") << QVariant(QStringList{"zh_CN", QString(), "曼联"});
        QTest::newRow("list of maps") << QVariant(QVariantList{
                QVariantMap{{"livesourceid", 7}, {"predictstarttime", QDateTime(QDate(2026, 3, 5), QTime(19, 30))},
                            {"isUserLike", true}, {"name", QStringLiteral("曼联 & co")}}});
    }
    void valuesKeepTheirTypes()
    {
        QFETCH(QVariant, value);
        // Declared before the stores, so it is destroyed after them and the folder is still there
        // when they close.
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        {
            // The block ends this store's life before the next one opens, so the value below comes
            // through a second store object.
            StrovaPersistence store(file);
            QVERIFY(store.isOpen());
            store.setValue("key", value);
        }
        StrovaPersistence reopened(file);
        QVERIFY(reopened.isOpen());
        const QVariant back = reopened.value("key");
        // Types are compared on their own because QVariant's == compares numbers by value: an int
        // 5 that came back as a double 5.0 would pass the next line.
        QCOMPARE(back.typeId(), value.typeId());
        QCOMPARE(back, value);
    }

    // Stored values whose counts or nesting would have Qt's stream decoder allocate
    // gigabytes or run out of stack (a damaged or hand-made file) read as absent; the
    // other keys of the file still read.
    void valuesTooBigToDecodeAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("stored");
        const QByteArray list = QByteArray::fromHex("0000000900");
        QTest::newRow("list of 4294967295") << list + QByteArray::fromHex("ffffffff");
        QTest::newRow("texts of 1000000000") << QByteArray::fromHex("0000000b00" "3b9aca00");
        QTest::newRow("map of 4294967295") << QByteArray::fromHex("0000000800" "ffffffff");
        // The outer count is a harmless 1 and the huge count sits one level down, so checking only
        // the outermost count would not catch this row.
        QTest::newRow("list in a list of 2147483647")
                << list + QByteArray::fromHex("00000001") + list + QByteArray::fromHex("7fffffff");
        QByteArray deep;
        // Each turn adds nine bytes, a list head and a count of 1, for about 900 kB in all. No
        // count is large here, so only a limit on depth can stop a recursive decoder.
        for (int i = 0; i < 100000; ++i)
            deep += list + QByteArray::fromHex("00000001");
        QTest::newRow("lists 100000 deep") << deep + QByteArray::fromHex("0000000000");
    }
    void valuesTooBigToDecodeAreIgnored()
    {
        QFETCH(QByteArray, stored);
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        StrovaPersistence(file).setValue("hasVoice", false);
        // Plain QSettings puts the raw bytes in the file, going round the store's own writing. The
        // good key was saved first, so the file holds one readable and one unreadable entry.
        QSettings(file, QSettings::IniFormat).setValue("myLikeLiveScore", stored);

        StrovaPersistence store(file);
        QVERIFY(store.isOpen());
        QVERIFY(!store.value("myLikeLiveScore").isValid());
        QCOMPARE(store.value("hasVoice"), QVariant(false));
    }

    void nanSurvives()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        // NaN is unequal to itself, so it can't be a row of valuesKeepTheirTypes, which compares
        // values; here the type and isnan are checked instead.
        StrovaPersistence(file).setValue("fushTime", std::nan(""));
        const QVariant back = StrovaPersistence(file).value("fushTime");
        QCOMPARE(back.typeId(), int(QMetaType::Double));
        QVERIFY(std::isnan(back.toDouble()));
    }

    void absentAndCleared()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        StrovaPersistence store(file);
        QVERIFY(!store.value("hasVoice").isValid());
        store.setValue("hasVoice", false);
        store.setValue("language", "en_US");
        store.sync();
        QVERIFY(store.contains("hasVoice"));
        store.clear();
        QVERIFY(!store.contains("hasVoice"));
        // A second store on the same file, opened while the first still exists, must see the
        // cleared state as well.
        QVERIFY(!StrovaPersistence(file).contains("language"));
    }

    void handWrittenEntriesAreRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nlanguage=zh_TW\n");
        // QFile buffers what it writes, so the file has to be closed before the store reads it.
        f.close();
        QCOMPARE(StrovaPersistence(file).value("language").toString(), QStringLiteral("zh_TW"));
    }

    // What Strova writes is one plain line per key, and reads back as it was.
    void plainValuesAreLinesOfText()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        // In an INI file an unquoted comma splits a value into a list and a quote mark needs
        // escaping, so this text comes back whole only if both are handled, along with the
        // non-Latin characters.
        const QString note = QStringLiteral("a, b \"c\" 星期四");
        {
            StrovaPersistence store(file);
            store.setFlag("hasVoice", false);
            store.setFlag("beginGameWarn", true);
            store.setNumber("fushTime", 2.5);
            store.setNumber("whole", 3);
            // 0.1 has no exact binary form. The line must hold the short text 0.1, not a long run
            // of digits, and still convert back to the same double.
            store.setNumber("tenth", 0.1);
            store.setText("language", "zh_TW");
            store.setText("note", note);
        }
        const QByteArray text = fileText(file);
        // The line break at the end of each entry pins the end of the value: "whole=3\n" would not
        // match a file that says whole=3.0.
        for (const QByteArray &line : {QByteArray("hasVoice=false\n"), QByteArray("beginGameWarn=true\n"),
                                       QByteArray("fushTime=2.5\n"), QByteArray("whole=3\n"),
                                       QByteArray("tenth=0.1\n"), QByteArray("language=zh_TW\n")})
            QVERIFY2(text.contains(line), text.constData());
        // QSettings marks typed values with a leading @, as in @ByteArray(...), so no @ in the
        // file means no entry was written as typed. The note must therefore not contain one.
        QVERIFY2(!text.contains("@"), text.constData());

        StrovaPersistence back(file);
        QCOMPARE(orInvalid(back.flag("hasVoice")), QVariant(false));
        QCOMPARE(orInvalid(back.flag("beginGameWarn")), QVariant(true));
        QCOMPARE(orInvalid(back.number("fushTime")), QVariant(2.5));
        QCOMPARE(orInvalid(back.number("whole")), QVariant(3.0));
        QCOMPARE(orInvalid(back.number("tenth")), QVariant(0.1));
        QCOMPARE(orInvalid(back.text("language")), QVariant(QStringLiteral("zh_TW")));
        QCOMPARE(orInvalid(back.text("note")), QVariant(note));
        QCOMPARE(back.value("note"), QVariant(note));
    }

    // Lines as a person may write them, read with each conversion.
    void handWrittenLinesAreConverted_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected"); // invalid: nothing
        QTest::newRow("false") << QByteArray("key=false") << "flag" << QVariant(false);
        QTest::newRow("TRUE") << QByteArray("key=TRUE") << "flag" << QVariant(true);
        QTest::newRow("0 as flag") << QByteArray("key=0") << "flag" << QVariant(false);
        QTest::newRow("1 as flag") << QByteArray("key=1") << "flag" << QVariant(true);
        QTest::newRow("no flag") << QByteArray("key=maybe") << "flag" << QVariant();
        // The same line, "key=", gives nothing as a flag but a valid empty string in the "empty
        // text" row below.
        QTest::newRow("empty flag") << QByteArray("key=") << "flag" << QVariant();
        QTest::newRow("whole number") << QByteArray("key=5") << "number" << QVariant(5.0);
        QTest::newRow("blanks around") << QByteArray("key = 2.5 ") << "number" << QVariant(2.5);
        QTest::newRow("exponent") << QByteArray("key=1e1") << "number" << QVariant(10.0);
        // The quotes keep the comma from splitting the value into a list, so the reader really
        // gets the text 2,5. It must give nothing, neither 2.5 here nor 2500 in the next row.
        QTest::newRow("decimal comma") << QByteArray("key=\"2,5\"") << "number" << QVariant();
        QTest::newRow("group separator") << QByteArray("key=\"2,500\"") << "number" << QVariant();
        QTest::newRow("no number") << QByteArray("key=abc") << "number" << QVariant();
        QTest::newRow("text") << QByteArray("key=en_US") << "text" << QVariant(QStringLiteral("en_US"));
        QTest::newRow("empty text") << QByteArray("key=") << "text" << QVariant(QString());
        QTest::newRow("number as text") << QByteArray("key=3") << "text" << QVariant(QStringLiteral("3"));
        QTest::newRow("absent") << QByteArray("other=1") << "number" << QVariant();
    }
    void handWrittenLinesAreConverted()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        // QSettings keeps keys that have no group under [General], so the store finds this one by
        // its bare name.
        writeFile(file, "[General]\n" + line + "\n");
        StrovaPersistence store(file);
        QVERIFY(store.isOpen());
        QCOMPARE(readAs(store, kind, QStringLiteral("key")), expected);
    }

    // Typed values, as earlier builds wrote every key, read with each conversion.
    void typedValuesAreConverted_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("expected"); // invalid: nothing
        QTest::newRow("bool") << QVariant(false) << "flag" << QVariant(false);
        QTest::newRow("int 0 as flag") << QVariant(0) << "flag" << QVariant(false);
        QTest::newRow("int as number") << QVariant(5) << "number" << QVariant(5.0);
        QTest::newRow("double") << QVariant(2.5) << "number" << QVariant(2.5);
        // A typed text stays text, though a plain line key=5 reads as 5.0: a plain line carries no
        // type, a typed value does. The last row is the reverse case, a typed 3 that gives no text
        // while key=3 gives "3".
        QTest::newRow("text of digits is no number") << QVariant(QStringLiteral("5")) << "number" << QVariant();
        QTest::newRow("text") << QVariant(QStringLiteral("en_US")) << "text" << QVariant(QStringLiteral("en_US"));
        QTest::newRow("number is no text") << QVariant(3) << "text" << QVariant();
    }
    void typedValuesAreConverted()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, kind);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        StrovaPersistence(file).setValue("key", value);
        // Confirms that setValue wrote the typed form; otherwise the rows would exercise the
        // plain-line path without anyone noticing.
        QVERIFY(fileText(file).contains("@ByteArray"));
        QCOMPARE(readAs(StrovaPersistence(file), kind, QStringLiteral("key")), expected);
    }

    void userStoreLivesUnderTheConfigFolder()
    {
        // With no file given the store chooses its own path, so this test needs XDG_CONFIG_HOME
        // set for the run. It only looks at the name and stores nothing.
        StrovaPersistence store;
        QVERIFY(store.fileName().endsWith(QLatin1String("/Strova/Strova.ini")));
        QVERIFY(store.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    // Lock files left by a run killed while saving. One that names no owner (killed while
    // writing it) would hold up the next save for 30 s: it goes when the store opens. One
    // that names an owner stays for QSettings to judge.
    void lockLeftOversOfAKilledRun_data()
    {
        QTest::addColumn<QString>("lockOwner");   // "none" (empty file), "dead", "live"
        QTest::addColumn<bool>("emptyRemovalLock"); // a ".rmlock" beside it, empty
        QTest::addColumn<bool>("lockKept");

        QTest::newRow("empty lock") << "none" << false << false;
        // The lock naming a dead owner is still there after opening, while the empty removal lock
        // beside it is gone; the save further down then has to get past the stale lock.
        QTest::newRow("dead owner, empty removal lock") << "dead" << true << true;
        QTest::newRow("live owner") << "live" << false << true;
    }
    void lockLeftOversOfAKilledRun()
    {
        QFETCH(QString, lockOwner);
        QFETCH(bool, emptyRemovalLock);
        QFETCH(bool, lockKept);

        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        const QString lock = file + ".lock";
        // Creating the object takes no lock; only tryLock does. It stands outside the branch so
        // that a lock taken there is held until the test ends.
        QLockFile live(lock);
        if (lockOwner == "live") {
            QVERIFY(live.tryLock(0));
        } else {
            QFile f(lock);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (lockOwner == "dead") {
                // A process that has ended, named as QLockFile names an owner.
                QProcess ended;
                ended.start("true");
                QVERIFY(ended.waitForStarted());
                // Read while QProcess still counts the process as running, since it reports 0 once
                // the process has finished. Waiting for the end afterwards makes this the id of a
                // process that is gone.
                const qint64 pid = ended.processId();
                QVERIFY(ended.waitForFinished());
                // The host name has to be this machine's, because QLockFile can tell whether a
                // process id is still alive only on its own host.
                f.write(QByteArray::number(pid) + "\nstrova\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            }
        }
        if (emptyRemovalLock) {
            QFile f(lock + ".rmlock");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        // Opening alone must do the clean-up, so both lock files are checked before anything is
        // saved.
        StrovaPersistence store(file);
        QCOMPARE(QFile::exists(lock), lockKept);
        QVERIFY(!QFile::exists(lock + ".rmlock"));
        // This test itself holds the live lock, so a save from here would wait on it.
        if (lockOwner == "live")
            return;
        store.setValue("hasVoice", false);
        store.sync();
        QCOMPARE(store.value("hasVoice"), QVariant(false));
        // Asks QSettings directly, so the answer doesn't rest on what the store says of itself.
        QVERIFY(QSettings(file, QSettings::IniFormat).contains("hasVoice"));
    }

    void unreadableFileIsNotOpen()
    {
        // A folder can't be read as a file even by root, whereas taking away read permission would
        // not stop a run as root.
        QTemporaryDir dir;
        // A folder where the file should be cannot be read as a store.
        QVERIFY(QDir(dir.path()).mkdir("Strova.ini"));
        StrovaPersistence store(dir.filePath("Strova.ini"));
        QVERIFY(!store.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestStrovaPersistence)
#include "tst_strovapersistence.moc"
