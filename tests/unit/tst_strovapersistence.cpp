// Strova's key/value store: values come back with their types, across a reopen, and clear.

#include "platform/StrovaPersistence.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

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
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 3, 5), QTime(20, 0)));
        QTest::newRow("list of maps") << QVariant(QVariantList{
                QVariantMap{{"livesourceid", 7}, {"predictstarttime", QDateTime(QDate(2026, 3, 5), QTime(19, 30))},
                            {"isUserLike", true}, {"name", QStringLiteral("曼联 & co")}}});
    }
    void valuesKeepTheirTypes()
    {
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        {
            StrovaPersistence store(file);
            QVERIFY(store.isOpen());
            store.setValue("key", value);
        }
        StrovaPersistence reopened(file);
        QVERIFY(reopened.isOpen());
        const QVariant back = reopened.value("key");
        QCOMPARE(back.typeId(), value.typeId());
        QCOMPARE(back, value);
    }

    void nanSurvives()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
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
        QVERIFY(!StrovaPersistence(file).contains("language"));
    }

    void handWrittenEntriesAreRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nlanguage=zh_TW\n");
        f.close();
        QCOMPARE(StrovaPersistence(file).value("language").toString(), QStringLiteral("zh_TW"));
    }

    void userStoreLivesUnderTheConfigFolder()
    {
        StrovaPersistence store;
        QVERIFY(store.fileName().endsWith(QLatin1String("/Strova/Strova.ini")));
        QVERIFY(store.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void unreadableFileIsNotOpen()
    {
        QTemporaryDir dir;
        // A folder where the file should be cannot be read as a store.
        QVERIFY(QDir(dir.path()).mkdir("Strova.ini"));
        StrovaPersistence store(dir.filePath("Strova.ini"));
        QVERIFY(!store.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestStrovaPersistence)
#include "tst_strovapersistence.moc"
