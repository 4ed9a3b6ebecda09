// The reference names strova-feed serves (data/, and the service's own rows in feed/data/)
// keep the house style the app relies on: every league name fits a league badge, names
// travel inside wire rows unharmed, "St." is written one way, and a reserve side is named
// after a first team of the same data in every language.

#include "FeedReference.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const char *const kLanguages[] = { "zh_CN", "zh_TW", "en_US" };

// Room a name takes on a badge: a Chinese character counts as four Latin letters.
int badgeWidth(const QString &name)
{
    int width = 0;
    for (const QChar c : name)
        width += c.script() == QChar::Script_Han ? 4 : 1;
    return width;
}

} // namespace

class tst_FeedReference : public QObject
{
    Q_OBJECT

private:
    static void addDirs()
    {
        QTest::addColumn<QString>("dir");
        QTest::newRow("delivered names") << QStringLiteral(STROVA_SOURCE_DIR "/data");
        QTest::newRow("the service's own") << QStringLiteral(STROVA_SOURCE_DIR "/feed/data");
    }
    static FeedReference load(const QString &dir)
    {
        FeedReference ref;
        if (!ref.load(dir))
            qWarning("no reference data in %s", qPrintable(dir));
        return ref;
    }

private Q_SLOTS:
    void leagueNamesFitABadge_data() { addDirs(); }
    void leagueNamesFitABadge()
    {
        QFETCH(QString, dir);
        const FeedReference ref = load(dir);
        QVERIFY(!ref.leagues().isEmpty());
        for (const FeedName &l : ref.leagues())
            for (int lang = 0; lang < 3; ++lang)
                QVERIFY2(badgeWidth(l.names[lang]) <= 16,
                         qPrintable(QStringLiteral("league %1 %2: %3").arg(l.id).arg(QLatin1String(kLanguages[lang]), l.names[lang])));
    }

    // Names travel inside "," and "_" separated rows and are shown as they are.
    void namesTravelInRows_data() { addDirs(); }
    void namesTravelInRows()
    {
        QFETCH(QString, dir);
        const FeedReference ref = load(dir);
        static const QRegularExpression bad(QStringLiteral("[,_\"'\\n\\r\\t]|^\\s|\\s$|\\s\\s"));
        QVERIFY(!ref.teams().isEmpty());
        for (const QList<FeedName> *names : { &ref.teams(), &ref.leagues() })
            for (const FeedName &n : *names)
                for (int lang = 0; lang < 3; ++lang) {
                    QVERIFY2(!n.names[lang].isEmpty(), qPrintable(QString::number(n.id)));
                    QVERIFY2(!bad.match(n.names[lang]).hasMatch(), qPrintable(QStringLiteral("%1: [%2]").arg(n.id).arg(n.names[lang])));
                }
    }

    // "St." with its full stop, never "St" alone.
    void saintsAreWrittenOneWay_data() { addDirs(); }
    void saintsAreWrittenOneWay()
    {
        QFETCH(QString, dir);
        const FeedReference ref = load(dir);
        static const QRegularExpression bare(QStringLiteral("\\bSt\\b(?!\\.)|\\bSaint\\b(?!-)"));
        for (const FeedName &t : ref.teams())
            QVERIFY2(!bare.match(t.names[2]).hasMatch(), qPrintable(t.names[2]));
    }

    // "X II" and "X U21" are the sides of a first team X of the same data, named alike in
    // every language.
    void reserveSidesBelongToFirstTeams_data() { addDirs(); }
    void reserveSidesBelongToFirstTeams()
    {
        QFETCH(QString, dir);
        const FeedReference ref = load(dir);
        QHash<QString, const FeedName *> byEnglish;
        for (const FeedName &t : ref.teams())
            byEnglish.insert(t.names[2], &t);
        static const QRegularExpression side(QStringLiteral("^(.+) (II|U21)$"));
        for (const FeedName &t : ref.teams()) {
            const QRegularExpressionMatch m = side.match(t.names[2]);
            if (!m.hasMatch())
                continue;
            const FeedName *first = byEnglish.value(m.captured(1));
            QVERIFY2(first, qPrintable(t.names[2] + QStringLiteral(": no first team of that name")));
            QVERIFY2(first->parent != t.parent, "a reserve side plays in a league of its own");
            const bool u21 = m.captured(2) == QLatin1String("U21");
            QCOMPARE(t.names[0], first->names[0] + (u21 ? QStringLiteral("U21") : QStringLiteral("二队")));
            QCOMPARE(t.names[1], first->names[1] + (u21 ? QStringLiteral("U21") : QStringLiteral("二隊")));
        }
    }
};

QTEST_GUILESS_MAIN(tst_FeedReference)
#include "tst_feedreference.moc"
