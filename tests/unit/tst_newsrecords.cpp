// News objects turned into records: whole numbers, texts and dates of the typed news JSON.

#include "globe/StrovaFactory.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

namespace {

QJsonObject object(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad test JSON: %s", json.constData());
    return doc.object();
}

// An object giving every listed key the same JSON value.
QJsonObject allKeys(const QStringList &keys, const QByteArray &value)
{
    QByteArray json("{");
    for (const QString &key : keys)
        json += (json.size() > 1 ? "," : "") + ('"' + key.toLatin1() + "\":" + value);
    return object(json + '}');
}

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

void useZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

class TestNewsRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { useZone("UTC"); }

    // Every int field of a news object and a category, given the same value.
    void wholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << QByteArray("12") << 12;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("negative") << QByteArray("-7") << -7;
        QTest::newRow("written with a fraction part") << QByteArray("3.0") << 3;
        QTest::newRow("written with an exponent") << QByteArray("1e2") << 100;
        QTest::newRow("int max") << QByteArray("2147483647") << INT_MAX;
        QTest::newRow("int min") << QByteArray("-2147483648") << INT_MIN;
        QTest::newRow("above int max") << QByteArray("2147483648") << 0;
        QTest::newRow("below int min") << QByteArray("-2147483649") << 0;
        QTest::newRow("1e12") << QByteArray("1e12") << 0;
        QTest::newRow("fraction") << QByteArray("2.5") << 0;
        QTest::newRow("small fraction") << QByteArray("0.0001") << 0;
        QTest::newRow("text of digits") << QByteArray("\"3\"") << 0;
        QTest::newRow("text 12") << QByteArray("\"12\"") << 0;
        QTest::newRow("true") << QByteArray("true") << 0;
        QTest::newRow("null") << QByteArray("null") << 0;
        QTest::newRow("array") << QByteArray("[5]") << 0;
        QTest::newRow("object") << QByteArray("{\"v\":5}") << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        const StrovaNewsPtr news = StrovaFactory::createStrovaNews(allKeys({"a", "c", "f"}, value));
        QCOMPARE(news->canDiscuss(), expected);
        QCOMPARE(news->id(), expected);
        QCOMPARE(news->reviewCount(), expected);
        QCOMPARE(StrovaFactory::createNewsType(allKeys({"a"}, value))->id(), expected);
    }

    // Every text field of the three records, given the same value.
    void texts_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("isNone");
        QTest::newRow("text") << QByteArray("\"Late winner\"") << "Late winner" << false;
        QTest::newRow("empty text") << QByteArray("\"\"") << "" << false;
        QTest::newRow("markup kept as written")
            << QByteArray("\"<b>Derby</b> & <script>alert(1)</script>\"")
            << "<b>Derby</b> & <script>alert(1)</script>" << false;
        QTest::newRow("Chinese and emoji") << QByteArray("\"\\u7edd\\u6740 \\u26bd\\ud83d\\ude00\"")
                                           << QString::fromUtf8("绝杀 ⚽😀") << false;
        QTest::newRow("paragraphs") << QByteArray("\"one\\n\\ntwo\"") << "one\n\ntwo" << false;
        QTest::newRow("number") << QByteArray("12") << QString() << true;
        QTest::newRow("boolean") << QByteArray("false") << QString() << true;
        QTest::newRow("null") << QByteArray("null") << QString() << true;
        QTest::newRow("array of text") << QByteArray("[\"x\"]") << QString() << true;
        QTest::newRow("object") << QByteArray("{\"b\":\"x\"}") << QString() << true;
    }
    void texts()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        QFETCH(bool, isNone);
        const StrovaNewsPtr news = StrovaFactory::createStrovaNews(allKeys({"b", "d", "g", "h", "i"}, value));
        const NewsTypePtr type = StrovaFactory::createNewsType(allKeys({"b"}, value));
        const CommentPtr comment = StrovaFactory::crateComment(allKeys({"b", "c"}, value));
        for (const QString &text : {news->picURL(), news->title(), news->source(), news->content(), news->summary(),
                                    type->typeName(), comment->petname(), comment->content()}) {
            QCOMPARE(text, expected);
            QCOMPARE(text.isNull(), isNone);
        }
    }

    // The update time of an article and the time of a comment, read in a zone east and
    // one west of the service: the calendar fields stay as the service wrote them.
    void dates_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("expected");
        for (const QByteArray &zone : {QByteArray("Asia/Shanghai"), QByteArray("America/New_York")}) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", zone.constData(), name);
            };
            row("with time") << zone << QByteArray("\"2026-03-04 18:30:15\"") << local(2026, 3, 4, 18, 30, 15);
            row("with slashes") << zone << QByteArray("\"2026/3/4 9:05\"") << local(2026, 3, 4, 9, 5);
            row("without time") << zone << QByteArray("\"2026-03-04\"") << local(2026, 3, 4);
            row("no such day") << zone << QByteArray("\"2026-02-30 10:00:00\"") << QDateTime();
            row("empty text") << zone << QByteArray("\"\"") << QDateTime();
            row("not a date") << zone << QByteArray("\"yesterday\"") << QDateTime();
            row("milliseconds as a number") << zone << QByteArray("1772620215000") << QDateTime();
            row("null") << zone << QByteArray("null") << QDateTime();
        }
    }
    void dates()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, expected);
        useZone(zone);
        const QDateTime update = StrovaFactory::createStrovaNews(allKeys({"e"}, value))->updateDate();
        const QDateTime review = StrovaFactory::crateComment(allKeys({"d"}, value))->reviewDate();
        for (const QDateTime &got : {update, review}) {
            QCOMPARE(got.isValid(), expected.isValid());
            if (expected.isValid()) {
                QCOMPARE(got.date(), expected.date());
                QCOMPARE(got.time(), expected.time());
            }
        }
    }

    // Each field from its own key: distinct values show a key read into the wrong field.
    void newsObjectByKey()
    {
        const StrovaNewsPtr news = StrovaFactory::createStrovaNews(object(R"({
            "a": 1, "b": "mbnews/pic/101.png", "c": 101, "d": "Late winner", "e": "2026-03-04 22:00:00",
            "f": 7, "g": "Strova News Desk", "h": "Full report.", "i": "In short.", "z": "ignored"})"));
        QCOMPARE(news->canDiscuss(), 1);
        QCOMPARE(news->picURL(), QStringLiteral("mbnews/pic/101.png"));
        QCOMPARE(news->id(), 101);
        QCOMPARE(news->title(), QStringLiteral("Late winner"));
        QCOMPARE(news->updateDate(), local(2026, 3, 4, 22, 0));
        QCOMPARE(news->reviewCount(), 7);
        QCOMPARE(news->source(), QStringLiteral("Strova News Desk"));
        QCOMPARE(news->content(), QStringLiteral("Full report."));
        QCOMPARE(news->summary(), QStringLiteral("In short."));

        const NewsTypePtr type = StrovaFactory::createNewsType(object(R"({"a": 3, "b": "Cups", "c": 9})"));
        QCOMPARE(type->id(), 3);
        QCOMPARE(type->typeName(), QStringLiteral("Cups"));
    }

    // A comment from the service fills nickname, text and time only, whatever else it names.
    void commentReadsOnlyItsThreeKeys()
    {
        const CommentPtr comment = StrovaFactory::crateComment(object(R"({
            "a": 57, "b": "fan88", "c": "What a finish!", "d": "2026-03-04 23:10:00", "e": 1,
            "newsinfoid": 57, "rtype": 1})"));
        QCOMPARE(comment->petname(), QStringLiteral("fan88"));
        QCOMPARE(comment->content(), QStringLiteral("What a finish!"));
        QCOMPARE(comment->reviewDate(), local(2026, 3, 4, 23, 10));
        QCOMPARE(comment->newsinfoid(), 0);
        QCOMPARE(comment->rtype(), 0);
    }

    void missingKeys()
    {
        const StrovaNewsPtr news = StrovaFactory::createStrovaNews(QJsonObject());
        QCOMPARE(news->canDiscuss(), 0);
        QCOMPARE(news->id(), 0);
        QCOMPARE(news->reviewCount(), 0);
        QVERIFY(news->picURL().isNull() && news->title().isNull() && news->source().isNull());
        QVERIFY(news->content().isNull() && news->summary().isNull());
        QVERIFY(!news->updateDate().isValid());
        const NewsTypePtr type = StrovaFactory::createNewsType(QJsonObject());
        QCOMPARE(type->id(), 0);
        QVERIFY(type->typeName().isNull());
        const CommentPtr comment = StrovaFactory::crateComment(QJsonObject());
        QVERIFY(comment->petname().isNull() && comment->content().isNull());
        QVERIFY(!comment->reviewDate().isValid());
    }

    // A bound view follows a change, and only a change.
    void newsRecordNotifiesOnlyOnChange()
    {
        const StrovaNewsPtr news = StrovaFactory::createStrovaNews(object(R"({"d": "Old", "f": 2})"));
        QSignalSpy title(news.data(), &StrovaNews::titleChanged);
        QSignalSpy count(news.data(), &StrovaNews::reviewCountChanged);
        news->setTitle(QStringLiteral("Old"));
        news->setReviewCount(2);
        QCOMPARE(title.count(), 0);
        QCOMPARE(count.count(), 0);
        news->setTitle(QStringLiteral("New"));
        news->setReviewCount(3);
        QCOMPARE(title.count(), 1);
        QCOMPARE(count.count(), 1);
        // "No text" and the empty text are different values.
        news->setSummary(QString());
        QSignalSpy summary(news.data(), &StrovaNews::summaryChanged);
        news->setSummary(QStringLiteral(""));
        QCOMPARE(summary.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNewsRecords)
#include "tst_newsrecords.moc"
