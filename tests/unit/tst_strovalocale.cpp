// Strova's texts: one translation installed at a time, every key in every language.

#include "platform/StrovaLocale.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QtTest>
#include <memory>

namespace {
const QStringList kKeys{
    "General.NoNetwork", "General.NetworkGP", "General.NetworkTip", "General.HasUpdate", "General.State_0",
    "General.State_1", "General.State_2", "General.State_3", "General.State_4", "ScheduleDetailsVeiw.Statistics",
    "ScheduleDetailsVeiw.Lineup", "Tab.Scores", "Tab.Schedule", "Tab.Favourites", "Tab.More", "Filter.All",
    "Filter.InPlay", "Filter.Finished", "Filter.NotStarted", "Filter.Featured", "Filter.AllMatches",
    "Filter.Leagues", "Button.OK", "Button.Cancel", "League.SelectAll", "League.Invert", "League.Search",
    "Scores.Refresh", "Scores.Loading", "Scores.NoFilterResult"};

// Every key that Strova's own code looks up (C++ and QML), so a text added to a screen
// without its translations shows here.
QStringList keysUsedInTheSources()
{
    static const QRegularExpression lookup(QStringLiteral("\\bq[st]TrId\\(\\s*\"([^\"]+)\""));
    QStringList keys;
    QDirIterator it(QStringLiteral(STROVA_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = lookup.globalMatch(text); m.hasNext();) {
            const QString key = m.next().captured(1);
            if (!keys.contains(key))
                keys.append(key);
        }
    }
    return keys;
}
}

class TestStrovaLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("zh_CN") << "zh_CN";
        QTest::newRow("zh_TW") << "zh_TW";
        QTest::newRow("en_US") << "en_US";
    }
    void everyKeyInEveryLanguage()
    {
        QFETCH(QString, locale);
        QVERIFY(QFile::exists(StrovaLocale::translationFile(locale)));
        QVERIFY(StrovaLocale::setLocale(locale));
        QCOMPARE(StrovaLocale::locale(), locale);
        for (const QString &key : kKeys) {
            const QString text = qtTrId(key.toLatin1().constData());
            QVERIFY2(!text.isEmpty() && text != key, qPrintable(locale + ": " + key));
        }
        QVERIFY(qtTrId("General.HasUpdate").contains(QLatin1String("##version##")));
    }

    void everyKeyOfTheSourcesInEveryLanguage_data() { everyKeyInEveryLanguage_data(); }
    void everyKeyOfTheSourcesInEveryLanguage()
    {
        QFETCH(QString, locale);
        const QStringList used = keysUsedInTheSources();
        // The scan itself works: the state texts are looked up by the match record.
        QVERIFY(used.contains(QStringLiteral("General.State_0")));
        QVERIFY(StrovaLocale::setLocale(locale));
        QStringList untranslated;
        for (const QString &key : used) {
            const QString text = qtTrId(key.toLatin1().constData());
            if (text.trimmed().isEmpty() || text == key)
                untranslated.append(key);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(locale + ": " + untranslated.join(", ")));
    }

    void switchingReplacesTheTranslation()
    {
        QVERIFY(StrovaLocale::setLocale("en_US"));
        const QString english = qtTrId("General.State_4");
        QVERIFY(StrovaLocale::setLocale("zh_CN"));
        const QString simplified = qtTrId("General.State_4");
        QVERIFY(StrovaLocale::setLocale("zh_TW"));
        const QString traditional = qtTrId("General.State_4");
        QCOMPARE(english, QStringLiteral("Full time"));
        QCOMPARE(simplified, QStringLiteral("完场"));
        QCOMPARE(traditional, QStringLiteral("完場"));
        // An unknown language leaves no translation installed: keys show as they are.
        QVERIFY(!StrovaLocale::setLocale("fr_FR"));
        QCOMPARE(qtTrId("General.State_4"), QStringLiteral("General.State_4"));
    }

    void qmlTextsFollowTheSwitch()
    {
        QQmlEngine engine;
        StrovaLocale::registerEngine(&engine);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property string text: qsTrId(\"Tab.More\") }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        StrovaLocale::setLocale("en_US");
        QCOMPARE(object->property("text").toString(), QStringLiteral("More"));
        StrovaLocale::setLocale("zh_CN");
        QCOMPARE(object->property("text").toString(), QStringLiteral("更多"));
    }
};

QTEST_GUILESS_MAIN(TestStrovaLocale)
#include "tst_strovalocale.moc"
