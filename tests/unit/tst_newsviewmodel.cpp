// The news screens' model against a scripted HTTP service on 127.0.0.1: categories, head
// news and headlines, an article with its paragraphs and comments, posting a comment,
// bad replies, and times in the device's zone.

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaHTTPServer.h"
#include "globe/StrovaServer.h"
#include "model/NewsViewModel.h"
#include "platform/StrovaLocale.h"
#include "vo/Comment.h"
#include "StrovaTestServer.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The ids matter more than the order: rows 0 and 1 of the model are categories 1 and 2, and the
// list requests carry the id, not the row.
const QByteArray kTypes = R"({"ms":[{"a":1,"b":"Leagues"},{"a":2,"b":"Transfers"}]})";
const QByteArray kTop = R"({"m":{"a":1,"b":"mbnews/pic/101.png","c":101,"d":"Late winner","e":"2026-03-04 22:05:00"}})";
// The second headline lacks "e" and has its picture on another host, so one list covers both the
// filled and the blank case of time and picture.
const QByteArray kLeagues = R"({"ms":[
    {"a":1,"b":"mbnews/pic/101.png","c":101,"d":"<b>Late</b> winner <script>x()</script>","e":"2026-03-04 22:05:00",
     "f":3,"g":"Strova News Desk","i":"The story in short."},
    {"a":0,"b":"http://pictures.example.com/102.png","c":102,"d":"Keeper signs","f":0,"g":"Desk","i":"Short."}]})";
// One row against the two of kLeagues, so a count alone tells which category's list is on show.
const QByteArray kTransfers = R"({"ms":[{"c":201,"d":"Striker moves"}]})";
// "a" is 1, which opens the article for comments. "h" mixes a blank line, blanks around a
// paragraph, a Windows break, a tag and a bare "&"; three paragraphs must come out of it.
const QByteArray kArticle = R"({"m":{"a":1,"b":"/mbnews/pic/57.png","c":57,"d":"Derby ends level",
    "e":"2026-03-04 21:40:00","f":1,"g":"Strova News Desk",
    "h":"First paragraph.\n\n  Second <i>paragraph</i>.  \r\nThird & last.\n"}})";
const QByteArray kOneComment = R"({"ms":[{"b":"fan88","c":"What a finish!","d":"2026-03-04 23:10:00"}]})";

// Changes the zone of the whole process, not of one object, so a test that calls it affects
// everything after it until init() or cleanup() sets the zone again.
void useZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    // The C library may keep the zone it read earlier; tzset() makes it read TZ again.
    tzset();
}

// Builds a "ms" array of n elements in which each tenth is a string. With n = 10000 that leaves
// 9000 objects, and the last of them has "c" 9998, because element 9999 is a string.
QByteArray manyHeadlines(int n)
{
    QByteArray ms = "[";
    for (int i = 0; i < n; ++i) {
        // The comma goes before each element but the first, since JSON allows none after the last.
        if (i)
            ms += ',';
        // Every tenth element is no object at all.
        ms += i % 10 == 9 ? QByteArray("\"oops\"") : "{\"c\":" + QByteArray::number(i) + ",\"d\":\"Headline\"}";
    }
    return "{\"ms\":" + ms + "]}";
}

} // namespace

// Each test function, and each row of a data-driven one, gets its own server, client and model
// from init(), so scripted replies and counted requests don't carry over. Replies reach the model
// through the event loop: a state set during a call is checked with QCOMPARE, one that depends on
// a reply with QTRY_COMPARE or QTRY_VERIFY.
class TestNewsViewModel : public QObject
{
    Q_OBJECT

private:
    // The three members depend on each other in the order they are declared: the client is built
    // with the server's address, the model with the client. Members are destroyed in reverse,
    // which keeps that order right even without cleanup().
    std::unique_ptr<StrovaTestServer> m_http;
    // The service client of the page, asking in English.
    std::unique_ptr<StrovaServer> m_client;
    // Holds a plain pointer to m_client and does not own it, so it has to go before the client.
    std::unique_ptr<NewsViewModel> m_model;

    // The cast gives null when the row holds another type, and the callers use the result
    // unchecked. Compare the count of the list before asking for a row.
    StrovaNews *headline(int i) const { return qobject_cast<StrovaNews *>(m_model->headlines()->get(i)); }
    Comment *comment(int i) const { return qobject_cast<Comment *>(m_model->comments()->get(i)); }

    // Has to run before refresh(), which sends the requests. The lists are scripted by id and
    // language, so the two categories get different answers.
    void scriptHeadlinesPage()
    {
        m_http->reply("mbnews/types.html", kTypes);
        m_http->reply("mbnews/top.html", kTop);
        m_http->reply("mbnews/list.html?id=1&language=en_US", kLeagues);
        m_http->reply("mbnews/list.html?id=2&language=en_US", kTransfers);
    }
    // Article 57 (takes comments) with its comment list.
    void openArticle57(const QByteArray &comments = kOneComment)
    {
        // Both replies are scripted before openArticle(), which asks for the article and for its
        // comments.
        m_http->reply("mbnews/info.html?id=57&language=en_US", kArticle);
        m_http->reply("mbnews/reviews.html?id=57&language=en_US", comments);
        m_model->openArticle(57);
        // When this check fails it leaves only this helper; the calling test runs on and may
        // report further failures that follow from the first.
        QTRY_COMPARE(m_model->articleStatus(), NewsViewModel::Ready);
        // Article and comments come in separate replies, so one being ready says nothing about the
        // other. Empty is accepted too, because a caller may pass a list without comments.
        QTRY_VERIFY(m_model->commentsStatus() == NewsViewModel::Ready
                    || m_model->commentsStatus() == NewsViewModel::Empty);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected messages and dates are English unless a test switches the language itself.
        QVERIFY(StrovaLocale::setLocale(StrovaConstant::EN_US));
    }
    void init()
    {
        // The service's times are UTC+8, the same as this zone, so in most tests the time shown
        // equals the time in the scripted reply.
        useZone("Asia/Shanghai");
        m_http = std::make_unique<StrovaTestServer>();
        // The language of the requests is fixed here and does not follow StrovaLocale. Tests that
        // switch the user's language therefore still script their targets with language=en_US.
        m_client = std::make_unique<StrovaServer>(m_http->baseUrl(), [] { return StrovaConstant::EN_US; });
        m_model = std::make_unique<NewsViewModel>(m_client.get());
    }
    void cleanup()
    {
        // The model goes first because it uses the client, and the server last because the client
        // talks to it.
        m_model.reset();
        m_client.reset();
        m_http.reset();
        // Qt Test runs cleanup() after a failed test as well, so a test that stopped before
        // restoring the zone or the language does not spoil the next one.
        useZone("UTC");
        StrovaLocale::setLocale(StrovaConstant::EN_US);
    }

    void headlinesPage()
    {
        scriptHeadlinesPage();
        // Building the model alone loads nothing; the first refresh() moves it out of Idle.
        QCOMPARE(m_model->headlinesStatus(), NewsViewModel::Idle);
        m_model->refresh();
        // These three checks run before the event loop does, so they see what refresh() sets by
        // itself, before a reply can arrive.
        QVERIFY(m_model->refreshing());
        QCOMPARE(m_model->headlinesStatus(), NewsViewModel::Loading);
        QCOMPARE(m_model->headlinesMessage(), QStringLiteral("Loading news…"));
        QTRY_COMPARE(m_model->headlinesStatus(), NewsViewModel::Ready);
        QVERIFY(!m_model->refreshing());
        QCOMPARE(m_model->headlinesMessage(), QString());

        QCOMPARE(m_model->categories()->count(), 2);
        QCOMPARE(qobject_cast<NewsType *>(m_model->categories()->get(1))->typeName(), QStringLiteral("Transfers"));
        QCOMPARE(m_model->currentIndex(), 0);
        // The head news has its own request and may come later than the headlines, so Ready above
        // does not promise it.
        QTRY_VERIFY(m_model->headNews());
        QCOMPARE(m_model->headNews()->title(), QStringLiteral("Late winner"));

        QCOMPARE(m_model->headlines()->count(), 2);
        StrovaNews *first = headline(0);
        // Markup in a title is text, kept as the service wrote it.
        QCOMPARE(first->title(), QStringLiteral("<b>Late</b> winner <script>x()</script>"));
        QCOMPARE(first->summary(), QStringLiteral("The story in short."));
        QCOMPARE(first->source(), QStringLiteral("Strova News Desk"));
        QCOMPARE(first->reviewCount(), 3);
        // 22:05 at the service is 22:05 in the zone set by init(), so only the format is tested
        // here; timesInDeviceTime() tests the shift between zones.
        QCOMPARE(m_model->timeText(first), QStringLiteral("Wed 4 Mar 2026 22:05"));
        // This headline has no "e", and a missing time gives an empty text, not a made-up date.
        QCOMPARE(m_model->timeText(headline(1)), QString());
        QVERIFY(m_model->pictureSource(first->picURL()).startsWith(QStringLiteral("image://strovanews/")));
        // A picture on another host keeps its placeholder.
        QCOMPARE(m_model->pictureSource(headline(1)->picURL()), QString());

        // Another category: its headlines, not the earlier ones, while they load.
        QSignalSpy statuses(m_model.get(), &NewsViewModel::headlinesStatusChanged);
        // The rows are emptied and the status set to Loading within the call itself, so headlines
        // of the old category are never shown under the new one.
        m_model->setCurrentIndex(1);
        QCOMPARE(m_model->headlines()->count(), 0);
        QCOMPARE(m_model->headlinesStatus(), NewsViewModel::Loading);
        QTRY_COMPARE(m_model->headlinesStatus(), NewsViewModel::Ready);
        QCOMPARE(m_model->headlines()->count(), 1);
        QCOMPARE(headline(0)->title(), QStringLiteral("Striker moves"));
        // Choosing a category asks for its list once; a second request would be wasted traffic.
        QCOMPARE(m_http->count("mbnews/list.html?id=2&language=en_US"), 1);
        // A row out of range leaves the current one as it is; it is neither clamped to the last
        // row nor reset to 0.
        m_model->setCurrentIndex(7); // no such category
        QCOMPARE(m_model->currentIndex(), 1);
    }

    // Pull to refresh keeps the chosen category, wherever it now stands, and its rows
    // until the new ones are in.
    void refreshKeepsTheChosenCategory()
    {
        scriptHeadlinesPage();
        m_model->refresh();
        QTRY_COMPARE(m_model->headlinesStatus(), NewsViewModel::Ready);
        m_model->setCurrentIndex(1);
        QTRY_COMPARE(m_model->headlinesStatus(), NewsViewModel::Ready);
        // Category 1 gives way to category 3, while category 2 stays, again at row 1. The model
        // has to find its choice by id in the new list.
        m_http->reply("mbnews/types.html", R"({"ms":[{"a":3,"b":"Cups"},{"a":2,"b":"Transfers"}]})");
        // Holding the list's answer freezes the refresh half way, so the checks below can look at
        // the model between the new categories and the new headlines.
        m_http->hold("mbnews/list.html?id=2&language=en_US");
        // Forgets the requests made so far, so the count at the end covers this refresh alone.
        m_http->clearRequests();
        m_model->refresh();
        QTRY_COMPARE(m_model->currentIndex(), 1);
        QCOMPARE(m_model->headlines()->count(), 1);
        // There is no loading text while old rows are still on show; refreshing() alone tells that
        // work is under way.
        QCOMPARE(m_model->headlinesMessage(), QString());
        QVERIFY(m_model->refreshing());
        // The held request is answered with what is scripted at its release, so the new list is
        // set first. It has two rows against the old one, which makes the change visible.
        m_http->reply("mbnews/list.html?id=2&language=en_US", R"({"ms":[{"c":202,"d":"Two"},{"c":203,"d":"Three"}]})");
        m_http->release("mbnews/list.html?id=2&language=en_US");
        QTRY_COMPARE(m_model->headlines()->count(), 2);
        QVERIFY(!m_model->refreshing());
        // Counted without a query, so a list request for another id would show too. One request
        // means the refresh went straight to category 2 and did not load the first category on the
        // way.
        QCOMPARE(m_http->count("mbnews/list.html"), 1);

        // The chosen category is gone: the first one is shown.
        m_http->reply("mbnews/types.html", R"({"ms":[{"a":3,"b":"Cups"}]})");
        // Only category 3 is left, so the choice falls back from row 1 to row 0 and the list of id
        // 3 is fetched.
        m_http->reply("mbnews/list.html?id=3&language=en_US", R"({"ms":[{"c":301,"d":"Cup tie"}]})");
        m_model->refresh();
        QTRY_COMPARE(m_model->currentIndex(), 0);
        QTRY_COMPARE(m_model->headlines()->count(), 1);
        QCOMPARE(headline(0)->title(), QStringLiteral("Cup tie"));
    }

    // A headline that comes for a category left since is dropped.
    void overtakenHeadlinesAreDropped()
    {
        scriptHeadlinesPage();
        m_http->hold("mbnews/list.html?id=1&language=en_US");
        m_model->refresh();
        // The request must have reached the server before the category changes, otherwise there
        // would be no late answer to drop.
        QTRY_COMPARE(m_http->heldCount("mbnews/list.html?id=1&language=en_US"), 1);
        m_model->setCurrentIndex(1);
        QTRY_COMPARE(m_model->headlinesStatus(), NewsViewModel::Ready);
        // Dropping a reply changes nothing that could be waited for, so the test waits for the
        // network manager to finish it. Without this the checks below could pass before the reply
        // had arrived.
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        m_http->release("mbnews/list.html?id=1&language=en_US");
        QTRY_COMPARE(finished.count(), 1);
        // One row from category 2; the late list of category 1 would have made it two.
        QCOMPARE(m_model->headlines()->count(), 1);
        QCOMPARE(headline(0)->title(), QStringLiteral("Striker moves"));
    }

    void failuresAndEmptiness_data()
    {
        // The HTTP status applies to the categories only. Statuses are passed as int, so the
        // model's enum needs no registration as a test data type. The values of each row must
        // follow the order and types of these columns.
        QTest::addColumn<int>("typesStatus");
        QTest::addColumn<QByteArray>("types");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("The news could not be loaded. Pull down to try again.");
        const QString empty = QStringLiteral("No news here yet.");
        // The rows split along one rule: an HTTP error or a body that is not JSON counts as
        // Failed, while JSON without a usable list counts as Empty. The first four rows are
        // settled by the categories alone and leave the list blank.
        QTest::newRow("categories fail") << 500 << QByteArray() << QByteArray() << int(NewsViewModel::Failed) << failed;
        QTest::newRow("categories not JSON") << 200 << QByteArray("<html>") << QByteArray()
                                             << int(NewsViewModel::Failed) << failed;
        QTest::newRow("no categories") << 200 << QByteArray(R"({"ms":[]})") << QByteArray()
                                       << int(NewsViewModel::Empty) << empty;
        QTest::newRow("categories of the wrong type") << 200 << QByteArray(R"({"ms":{"a":1}})") << QByteArray()
                                                      << int(NewsViewModel::Empty) << empty;
        QTest::newRow("headlines not JSON") << 200 << kTypes << QByteArray("Service Unavailable")
                                            << int(NewsViewModel::Failed) << failed;
        QTest::newRow("no headlines") << 200 << kTypes << QByteArray(R"({"ms":[]})") << int(NewsViewModel::Empty)
                                      << empty;
        QTest::newRow("headlines missing") << 200 << kTypes << QByteArray("{}") << int(NewsViewModel::Empty) << empty;
        QTest::newRow("headlines of the wrong type") << 200 << kTypes << QByteArray(R"({"ms":"today none"})")
                                                     << int(NewsViewModel::Empty) << empty;
        // Valid JSON and a real array, yet none of its four elements is an object, so no record is
        // made and the page counts as empty.
        QTest::newRow("headlines that are no objects") << 200 << kTypes << QByteArray(R"({"ms":[1,"a",null,[]]})")
                                                       << int(NewsViewModel::Empty) << empty;
    }
    void failuresAndEmptiness()
    {
        QFETCH(int, typesStatus);
        QFETCH(QByteArray, types);
        QFETCH(QByteArray, list);
        QFETCH(int, expected);
        QFETCH(QString, message);
        m_http->reply("mbnews/types.html", types, typesStatus);
        // Scripted without a query, so it answers for whichever category is asked.
        m_http->reply("mbnews/list.html", list);
        // A null "m" keeps the head news out, which the last check of this test relies on.
        m_http->reply("mbnews/top.html", R"({"m":null})");
        m_model->refresh();
        QTRY_COMPARE(int(m_model->headlinesStatus()), expected);
        QVERIFY(!m_model->refreshing());
        QCOMPARE(m_model->headlinesMessage(), message);
        QCOMPARE(m_model->headlines()->count(), 0);
        QVERIFY(!m_model->headNews());
    }

    // Large and odd lists: every object becomes a record, every other element is passed over.
    void manyHeadlinesAndComments()
    {
        m_http->reply("mbnews/types.html", kTypes);
        // Only category 1 needs a list, since a first refresh chooses the first category.
        m_http->reply("mbnews/list.html?id=1&language=en_US", manyHeadlines(10000));
        m_model->refresh();
        // 10000 elements less 1000 strings. The wait is 10 seconds, longer than the default of
        // QTRY_COMPARE, as the list is large.
        QTRY_COMPARE_WITH_TIMEOUT(m_model->headlines()->count(), 9000, 10000);
        // Nine of each ten elements become rows: row 8999 is 999 * 9 + 8, so its element is 999 *
        // 10 + 8 = 9998. This shows that the order survives the skipping.
        QCOMPARE(headline(8999)->id(), 9998);

        m_http->reply("mbnews/info.html?id=57&language=en_US", kArticle);
        // The same bytes serve as comments. Their "c" is a number where a comment has its text,
        // and their "d" is no date, yet each object still counts as a comment.
        m_http->reply("mbnews/reviews.html?id=57&language=en_US", manyHeadlines(10000));
        m_model->openArticle(57);
        QTRY_COMPARE_WITH_TIMEOUT(m_model->comments()->count(), 9000, 10000);
        QCOMPARE(m_model->commentsStatus(), NewsViewModel::Ready);
    }

    // The head news: one object, or the first of an array; "m" null leaves none.
    void headNews_data()
    {
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QString>("title");
        QTest::newRow("object") << QByteArray(R"({"m":{"d":"One"}})") << "One";
        // The 7 is passed over and the first object is taken, not the first element.
        QTest::newRow("array") << QByteArray(R"({"m":[7,{"d":"First"},{"d":"Second"}]})") << "First";
        QTest::newRow("null") << QByteArray(R"({"m":null})") << QString();
        QTest::newRow("no objects") << QByteArray(R"({"m":[1,2]})") << QString();
        QTest::newRow("text") << QByteArray(R"({"m":"Late winner"})") << QString();
    }
    void headNews()
    {
        QFETCH(QByteArray, top);
        QFETCH(QString, title);
        m_http->reply("mbnews/types.html", kTypes);
        m_http->reply("mbnews/top.html", top);
        m_http->reply("mbnews/list.html", R"({"ms":[]})");
        // Set up before refresh() so that no finished request is missed.
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        m_model->refresh();
        // categories, head news, headlines
        QTRY_COMPARE(finished.count(), 3);
        // The list is empty in each row, so a title found below shows that the head news does not
        // depend on there being headlines.
        QCOMPARE(m_model->headlinesStatus(), NewsViewModel::Empty);
        // A missing head news and one without a title both compare as an empty text here.
        QCOMPARE(m_model->headNews() ? m_model->headNews()->title() : QString(), title);
    }

    void articlePage()
    {
        openArticle57();
        StrovaNews *article = m_model->article();
        QVERIFY(article);
        QCOMPARE(article->title(), QStringLiteral("Derby ends level"));
        QCOMPARE(article->source(), QStringLiteral("Strova News Desk"));
        // Blank lines are gone and the ends trimmed, but the tags and the "&" inside a paragraph
        // stay as they came.
        QCOMPARE(m_model->articleParagraphs(),
                 (QStringList{"First paragraph.", "Second <i>paragraph</i>.", "Third & last."}));
        QCOMPARE(m_model->articleTime(), QStringLiteral("Wed 4 Mar 2026 21:40"));
        QVERIFY(m_model->articlePicture().startsWith(QStringLiteral("image://strovanews/")));
        QVERIFY(m_model->takesComments());
        QCOMPARE(m_model->articleMessage(), QString());
        QCOMPARE(m_model->comments()->count(), 1);
        QCOMPARE(comment(0)->petname(), QStringLiteral("fan88"));
        QCOMPARE(comment(0)->content(), QStringLiteral("What a finish!"));
        QCOMPARE(m_model->timeText(comment(0)), QStringLiteral("Wed 4 Mar 2026 23:10"));
        QCOMPARE(m_model->commentsMessage(), QString());
        // Exactly these two requests, in this order, both with the article's id and the language.
        QCOMPARE(m_http->targets(), (QStringList{"mbnews/info.html?id=57&language=en_US", "mbnews/reviews.html?id=57&language=en_US"}));
    }

    void articleStates_data()
    {
        // This status is used for both requests, so in the 404 row the article and its comments
        // fail together.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("reviews");
        QTest::addColumn<int>("articleStatus");
        QTest::addColumn<QString>("articleMessage");
        QTest::addColumn<int>("commentsStatus");
        QTest::addColumn<QString>("commentsMessage");
        QTest::addColumn<bool>("takesComments");
        const QString gone = QStringLiteral("This article is no longer available.");
        const QString articleFailed = QStringLiteral("The article could not be loaded.");
        const QString noComments = QStringLiteral("No comments yet.");
        const QString commentsFailed = QStringLiteral("The comments could not be loaded.");
        QTest::newRow("m null") << 200 << QByteArray(R"({"m":null})") << QByteArray(R"({"ms":[]})")
                                << int(NewsViewModel::Empty) << gone << int(NewsViewModel::Empty) << noComments
                                << false;
        // Unlike the head news, an article is not taken out of an array: "m" has to be an object,
        // or the article counts as gone.
        QTest::newRow("m of the wrong type") << 200 << QByteArray(R"({"m":[{"c":57}]})") << QByteArray("{}")
                                             << int(NewsViewModel::Empty) << gone << int(NewsViewModel::Empty)
                                             << noComments << false;
        QTest::newRow("not found") << 404 << QByteArray() << QByteArray() << int(NewsViewModel::Failed)
                                   << articleFailed << int(NewsViewModel::Failed) << commentsFailed << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<p>busy</p>") << QByteArray("<p>busy</p>")
                                  << int(NewsViewModel::Failed) << articleFailed << int(NewsViewModel::Failed)
                                  << commentsFailed << false;
        QTest::newRow("takes no comments") << 200 << QByteArray(R"({"m":{"a":0,"c":57,"d":"Closed"}})")
                                           << QByteArray(R"({"ms":[]})") << int(NewsViewModel::Ready) << QString()
                                           << int(NewsViewModel::Empty) << noComments << false;
        // Only a number opens the comments; the text "1" does not count as 1.
        QTest::newRow("a as a text") << 200 << QByteArray(R"({"m":{"a":"1","c":57}})") << QByteArray(R"({"ms":[]})")
                                     << int(NewsViewModel::Ready) << QString() << int(NewsViewModel::Empty)
                                     << noComments << false;
        // An empty object is still an article and an empty object in "ms" still a comment, so both
        // end as Ready with no message.
        QTest::newRow("missing keys") << 200 << QByteArray(R"({"m":{}})") << QByteArray(R"({"ms":[{}]})")
                                      << int(NewsViewModel::Ready) << QString() << int(NewsViewModel::Ready)
                                      << QString() << false;
    }
    void articleStates()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, reviews);
        QFETCH(int, articleStatus);
        QFETCH(QString, articleMessage);
        QFETCH(int, commentsStatus);
        QFETCH(QString, commentsMessage);
        QFETCH(bool, takesComments);
        m_http->reply("mbnews/info.html", info, status);
        m_http->reply("mbnews/reviews.html", reviews, status);
        m_model->openArticle(57);
        // Read before the event loop runs: openArticle() sets the loading text itself.
        QCOMPARE(m_model->articleMessage(), QStringLiteral("Loading the article…"));
        QTRY_COMPARE(int(m_model->articleStatus()), articleStatus);
        QTRY_COMPARE(int(m_model->commentsStatus()), commentsStatus);
        QCOMPARE(m_model->articleMessage(), articleMessage);
        QCOMPARE(m_model->commentsMessage(), commentsMessage);
        QCOMPARE(m_model->takesComments(), takesComments);
        // With a valid draft in place, nothing but the article itself can stop a post, so
        // canPost() has to equal takesComments().
        m_model->setDraft(QStringLiteral("Hello"));
        QCOMPARE(m_model->canPost(), takesComments);
        // None of the scripted articles has an "h", so the list is empty and not a list with one
        // empty paragraph.
        QCOMPARE(m_model->articleParagraphs(), QStringList());
    }

    // A comment the service took shows once the comments are loaded again.
    void postedCommentAppearsAfterReload_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("sentNickname");
        QTest::newRow("with a nickname") << QString::fromUtf8("老球迷 & co") << QString::fromUtf8("老球迷 & co");
        // A nickname of blanks counts as none, and the default name is sent in its place.
        QTest::newRow("without one") << "   " << "Strova fan";
    }
    void postedCommentAppearsAfterReload()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, sentNickname);
        openArticle57(R"({"ms":[]})");
        QCOMPARE(m_model->commentsMessage(), QStringLiteral("No comments yet."));
        QVERIFY(!m_model->canPost());
        // The nickname alone must not signal. Only the draft turns canPost from false to true, so
        // exactly one signal is expected.
        QSignalSpy canPost(m_model.get(), &NewsViewModel::canPostChanged);
        m_model->setNickname(nickname);
        // The blanks at both ends are to be trimmed. "+", "=" and "&" have a meaning in a query
        // and the emoji lie outside ASCII, so the text arrives whole only if it is encoded
        // properly.
        m_model->setDraft(QString::fromUtf8("  1+1=2 & ⚽😀 "));
        QVERIFY(m_model->canPost());
        QCOMPARE(canPost.count(), 1);

        m_http->reply("mbnews/review.html", "");
        // Scripted before the post because the model loads the comments again by itself once the
        // service has taken the comment.
        m_http->reply("mbnews/reviews.html?id=57&language=en_US",
                      QString::fromUtf8(R"({"ms":[{"b":"%1","c":"1+1=2 & ⚽😀","d":"2026-03-04 23:59:00"}]})")
                          .arg(sentNickname)
                          .toUtf8());
        m_model->postComment();
        // Set by postComment() itself. canPost() turns false at the same moment, which keeps a
        // second tap from sending the comment twice.
        QCOMPARE(m_model->postStatus(), NewsViewModel::Loading);
        QCOMPARE(m_model->postMessage(), QStringLiteral("Sending your comment…"));
        QVERIFY(!m_model->canPost());
        // The timer runs only while the answer is awaited and has to stop with it, or it could
        // later report a sent comment as failed.
        QVERIFY(m_model->postTimer()->isActive());
        QCOMPARE(m_model->postTimer()->interval(), NewsViewModel::POST_TIMEOUT_MS);
        QTRY_COMPARE(m_model->postStatus(), NewsViewModel::Ready);
        QCOMPARE(m_model->postMessage(), QStringLiteral("Your comment was sent."));
        QVERIFY(!m_model->postTimer()->isActive());
        QCOMPARE(m_model->draft(), QString());
        // The reload is a further request, so the comment appears some time after the post is
        // Ready.
        QTRY_COMPARE(m_model->comments()->count(), 1);
        QCOMPARE(comment(0)->content(), QString::fromUtf8("1+1=2 & ⚽😀"));

        QCOMPARE(m_http->count("mbnews/review.html"), 1);
        const StrovaTestServer::Request *post = nullptr;
        for (const StrovaTestServer::Request &r : m_http->requests())
            if (r.path == QLatin1String("mbnews/review.html"))
                post = &r;
        QVERIFY(post);
        QCOMPARE(post->query.queryItemValue("m.newsinfoid"), QStringLiteral("57"));
        // The default decoding of QUrlQuery may leave characters such as "&" in percent form, so
        // texts are compared fully decoded.
        QCOMPARE(post->query.queryItemValue("m.petname", QUrl::FullyDecoded), sentNickname);
        QCOMPARE(post->query.queryItemValue("m.content", QUrl::FullyDecoded), QString::fromUtf8("1+1=2 & ⚽😀"));
        QCOMPARE(post->query.queryItemValue("m.rtype"), QStringLiteral("1"));
        // Once when the article was opened and once after the post.
        QCOMPARE(m_http->count("mbnews/reviews.html"), 2);
    }

    // A post that fails, or gets no answer in time, is reported and keeps its text.
    void failedPostKeepsTheText_data()
    {
        QTest::addColumn<bool>("noAnswer");
        QTest::newRow("refused") << false;
        QTest::newRow("no answer in time") << true;
    }
    void failedPostKeepsTheText()
    {
        QFETCH(bool, noAnswer);
        openArticle57();
        if (noAnswer)
            m_http->hold("mbnews/review.html");
        else
            m_http->fail("mbnews/review.html", 503);
        const QString text = QString::fromUtf8("Great game & +3 ⚽");
        m_model->setDraft(text);
        m_model->postComment();
        if (noAnswer) {
            // The time must run out while the request is under way, so the test first waits until
            // the server has it.
            QTRY_COMPARE(m_http->heldCount("mbnews/review.html"), 1);
            QVERIFY(m_model->postTimer()->isActive());
            // Fires the timer at once in place of waiting POST_TIMEOUT_MS. QTimer::timeout is a
            // private signal that other classes cannot emit, hence the call by name.
            QVERIFY(QMetaObject::invokeMethod(m_model->postTimer(), "timeout"));
        }
        QTRY_COMPARE(m_model->postStatus(), NewsViewModel::Failed);
        QCOMPARE(m_model->postMessage(), QStringLiteral("Your comment could not be sent. Please try again."));
        QCOMPARE(m_model->draft(), text);
        // The text is still there and nothing is being sent, so the user can try again without
        // typing it anew.
        QVERIFY(m_model->canPost());
        // Only the load at opening: a failed post does not fetch the comments again.
        QCOMPARE(m_http->count("mbnews/reviews.html"), 1);
        if (noAnswer) {
            // The late answer changes nothing.
            m_http->reply("mbnews/review.html", "");
            // The request outlives the timeout and still finishes once released. The model has to
            // ignore it, or a comment reported as failed would turn into a sent one.
            QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
            m_http->release("mbnews/review.html");
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(m_model->postStatus(), NewsViewModel::Failed);
            QCOMPARE(m_model->draft(), text);
        }
        // Sent again, it goes through.
        m_http->reply("mbnews/review.html", "");
        m_model->postComment();
        QTRY_COMPARE(m_model->postStatus(), NewsViewModel::Ready);
        QCOMPARE(m_model->draft(), QString());
    }

    void formLimits()
    {
        openArticle57();
        // The limit is inclusive: a draft of exactly MAX_COMMENT_LENGTH may be sent, one character
        // more may not.
        m_model->setDraft(QString(NewsViewModel::MAX_COMMENT_LENGTH, QLatin1Char('x')));
        QVERIFY(m_model->canPost());
        m_model->setDraft(QString(NewsViewModel::MAX_COMMENT_LENGTH + 1, QLatin1Char('x')));
        QVERIFY(!m_model->canPost());
        m_model->setDraft(QStringLiteral(" \n "));
        QVERIFY(!m_model->canPost());
        m_model->setDraft(QStringLiteral("ok"));
        // The draft is valid here, so the long nickname alone blocks the post.
        m_model->setNickname(QString(NewsViewModel::MAX_NICKNAME_LENGTH + 1, QLatin1Char('n')));
        QVERIFY(!m_model->canPost());
        // postComment() checks the form itself and does not rely on a disabled button: the status
        // stays Idle and no request goes out.
        m_model->postComment();
        QCOMPARE(m_model->postStatus(), NewsViewModel::Idle);
        QCOMPARE(m_http->count("mbnews/review.html"), 0);
    }

    // Times in the device's zone, east and west of the service, written as every date of
    // Strova in the user's language: headlines, comments and the article alike.
    void timesInDeviceTime_data()
    {
        // The service's times carry no zone and are read as UTC+8. For New York in winter, 22:05
        // is 14:05 UTC and so 09:05 on the same day.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("serviceTime");
        QTest::addColumn<QString>("shown");
        const QString en = StrovaConstant::EN_US;
        QTest::newRow("UTC+8") << QByteArray("Asia/Shanghai") << en << "2026-03-04 22:05:00" << "Wed 4 Mar 2026 22:05";
        QTest::newRow("UTC+8, zh_CN") << QByteArray("Asia/Shanghai") << StrovaConstant::ZH_CN << "2026-03-04 22:05:00"
                                      << QString::fromUtf8("2026年3月4日 星期三 22:05");
        QTest::newRow("UTC+8, zh_TW") << QByteArray("Asia/Shanghai") << StrovaConstant::FT_CH << "2026-03-04 22:05:00"
                                      << QString::fromUtf8("2026年3月4日 星期三 22:05");
        QTest::newRow("New York") << QByteArray("America/New_York") << en << "2026-03-04 22:05:00" << "Wed 4 Mar 2026 09:05";
        // 07:30 on 5 March is 23:30 UTC on the 4th and 18:30 in New York, so date and weekday have
        // to move along with the hour.
        QTest::newRow("New York, the day before") << QByteArray("America/New_York") << en << "2026-03-05 07:30:00"
                                                  << "Wed 4 Mar 2026 18:30";
        QTest::newRow("New York, zh_CN, the day before") << QByteArray("America/New_York") << StrovaConstant::ZH_CN
                                                         << "2026-03-05 07:30:00"
                                                         << QString::fromUtf8("2026年3月4日 星期三 18:30");
        QTest::newRow("New York, new year") << QByteArray("America/New_York") << en << "2026-01-01 08:00:00"
                                            << "Wed 31 Dec 2025 19:00";
        // Summer time puts New York at UTC-4: 08:00 is midnight UTC and 20:00 the evening before.
        // A fixed offset of five hours would give 19:00.
        QTest::newRow("New York, summer time") << QByteArray("America/New_York") << en << "2026-07-01 08:00:00"
                                               << "Tue 30 Jun 2026 20:00";
        QTest::newRow("India, half hour") << QByteArray("Asia/Kolkata") << en << "2026-03-04 22:05:00" << "Wed 4 Mar 2026 19:35";
        // A date without a time counts as midnight at the service, which is 16:00 UTC and 11:00 in
        // New York on the day before.
        QTest::newRow("date only") << QByteArray("America/New_York") << en << "2026-03-05" << "Wed 4 Mar 2026 11:00";
    }
    void timesInDeviceTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, language);
        QFETCH(QString, serviceTime);
        QFETCH(QString, shown);
        // Zone and language are set before the first time is formatted, so each text below is made
        // under both.
        useZone(zone);
        QVERIFY(StrovaLocale::setLocale(language));
        const QByteArray e = "\"" + serviceTime.toLatin1() + "\"";
        // News carry their time in "e" and comments in "d"; both are built from the same string
        // and must give the same text.
        const StrovaNewsPtr news = StrovaFactory::createStrovaNews(QJsonDocument::fromJson("{\"e\":" + e + "}").object());
        const CommentPtr comment = StrovaFactory::crateComment(QJsonDocument::fromJson("{\"d\":" + e + "}").object());
        QCOMPARE(m_model->timeText(news.data()), shown);
        QCOMPARE(m_model->timeText(comment.data()), shown);
        // The article takes a third way, through a reply and articleTime(), and has to agree with
        // the other two. The target keeps en_US even in the Chinese rows, as the client's language
        // is fixed in init().
        m_http->reply("mbnews/info.html?id=5&language=en_US", "{\"m\":{\"c\":5,\"e\":" + e + "}}");
        m_http->reply("mbnews/reviews.html?id=5&language=en_US", R"({"ms":[]})");
        m_model->openArticle(5);
        QTRY_COMPARE(m_model->articleStatus(), NewsViewModel::Ready);
        QCOMPARE(m_model->articleTime(), shown);
        QVERIFY(StrovaLocale::setLocale(StrovaConstant::EN_US));
    }

    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("blank lines") << "One.\n\nTwo." << QStringList{"One.", "Two."};
        // "\r\n" is one break, not two, and a lone "\r" is a break as well.
        QTest::newRow("Windows and old Mac breaks") << "One.\r\nTwo.\rThree." << QStringList{"One.", "Two.", "Three."};
        QTest::newRow("Unicode separators") << QString::fromUtf8("One.\u2029Two.\u2028Three.")
                                            << QStringList{"One.", "Two.", "Three."};
        // The middle line holds only a tab; after trimming nothing is left of it, so it makes no
        // paragraph.
        QTest::newRow("blanks around") << "  One.  \n\t\n Two. " << QStringList{"One.", "Two."};
        QTest::newRow("markup stays text") << "<p>One</p><p>Two</p>" << QStringList{"<p>One</p><p>Two</p>"};
        // No text gives no paragraphs, not a list with one empty string.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(NewsViewModel::paragraphs(text), expected);
    }

    // Replies that come after the model is gone change nothing and harm nothing.
    void lateRepliesAfterTheModelIsGone()
    {
        openArticle57();
        // Held only after the article is open, since openArticle57() needs its answers and a post
        // needs an article that takes comments. The headlines list is not among them: it is asked
        // for only once the categories are in.
        for (const char *target : {"mbnews/types.html", "mbnews/top.html", "mbnews/info.html?id=57&language=en_US",
                                   "mbnews/reviews.html?id=57&language=en_US", "mbnews/review.html"})
            m_http->hold(target);
        m_model->setDraft(QStringLiteral("Bye"));
        m_model->postComment();
        m_model->refresh();
        m_model->openArticle(57);
        // The requests have to be at the server before the model is destroyed, or there would be
        // no late replies to test.
        QTRY_COMPARE(m_http->heldCount("mbnews/review.html"), 1);
        QTRY_COMPARE(m_http->heldCount("mbnews/reviews.html?id=57&language=en_US"), 1);
        QTRY_COMPARE(m_http->heldCount("mbnews/info.html?id=57&language=en_US"), 1);
        QTRY_COMPARE(m_http->heldCount("mbnews/types.html"), 1);
        m_model.reset();
        // Full, valid replies, so that a handler still bound to the model would have real data to
        // act on.
        m_http->reply("mbnews/types.html", kTypes);
        m_http->reply("mbnews/top.html", kTop);
        m_http->reply("mbnews/info.html", kArticle);
        m_http->reply("mbnews/reviews.html", kOneComment);
        m_http->reply("mbnews/review.html", "");
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        // This is the server's own reset(), not that of the unique_ptr: the server stays alive,
        // and the held requests come to their end.
        m_http->reset();
        // Categories, head news, article, comments and the post. The client still exists here, so
        // only the model is missing when they finish.
        QTRY_COMPARE(finished.count(), 5);
    }

    // The texts of the states follow a switch of the language.
    void statesSpeakTheUsersLanguage()
    {
        m_http->reply("mbnews/types.html", R"({"ms":[]})");
        m_model->refresh();
        QTRY_COMPARE(m_model->headlinesStatus(), NewsViewModel::Empty);
        const QString english = m_model->headlinesMessage();
        QSignalSpy texts(m_model.get(), &NewsViewModel::textsChanged);
        QVERIFY(StrovaLocale::setLocale(StrovaConstant::ZH_CN));
        // At least one signal, since a language switch may announce its texts more than once.
        QVERIFY(texts.count() >= 1);
        QCOMPARE(m_model->headlinesMessage(), qtTrId("News.Empty"));
        // Needed beside the check above, which would also hold if the switch had left the text in
        // English.
        QVERIFY(m_model->headlinesMessage() != english);
    }
};

// Runs on a QCoreApplication, which supplies the event loop for the network and the timers but
// needs no display.
QTEST_GUILESS_MAIN(TestNewsViewModel)
#include "tst_newsviewmodel.moc"
