// The news operations of Strova's service client against a scripted HTTP service on
// 127.0.0.1: the member each hands on, the head news against the article when "m" is
// null, failures, and the four fields of a posted comment.

#include "globe/StrovaHTTPServer.h"
#include "globe/StrovaServer.h"
#include "vo/Comment.h"
#include "StrovaTestServer.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// What a callback was handed, as compact JSON ("null" for none).
QByteArray asJson(const QJsonValue &v)
{
    // A JSON null and a missing member both come out as "null", so the rows for an article with m
    // null and without m expect the same bytes.
    if (v.isNull() || v.isUndefined())
        return "null";
    // A QJsonDocument holds an array or an object at its top, so a bare text could not be written
    // on its own. The value is wrapped in a list of one and the outer brackets are cut off again:
    // [5] becomes 5.
    return QJsonDocument::fromVariant(QVariantList{v.toVariant()}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// A news address as the client asks it in a language: with the field "language" last.
QString inLanguage(const QString &target, const QString &language)
{
    // A target that already has a query goes on with an ampersand, one without starts it:
    // mbnews/list.html?id=3 becomes mbnews/list.html?id=3&language=zh_TW, and mbnews/top.html
    // becomes mbnews/top.html?language=zh_TW.
    return target + (target.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
            + QStringLiteral("language=") + language;
}
}

// Drives a real client against a service that starts fresh for each row. Callbacks leave their
// traces in m_received and m_faults, while the waiting is mostly done on the finished signal of
// the shared network manager, because in many cases the right outcome is that no callback runs.
class TestNewsServer : public QObject
{
    Q_OBJECT

private:
    // Declared before the client, which is given its address, so that the client is destroyed
    // first even without cleanup().
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<StrovaServer> m_client;
    // The language the client reads at each request.
    QString m_language;
    // One entry for each call of a collecting callback, in order of arrival. An empty list means
    // that no callback ran, which is not the same as a list holding "null".
    QList<QByteArray> m_received;
    int m_faults = 0;

    // Each call makes a new callback, but all of them append to the one list, so a test that
    // starts several downloads sees their results together.
    StrovaServer::NewsMember collect()
    {
        return StrovaServer::NewsMember(this, [this](const QJsonValue &v) { m_received.append(asJson(v)); });
    }
    StrovaCallback<> countFault()
    {
        return StrovaCallback<>(this, [this] { ++m_faults; });
    }
    // Runs one of the five downloads by name.
    void download(const QString &op, int id = 0)
    {
        // The id matters to titles, comments and article only. QFAIL for an unknown name leaves
        // just this helper: the calling test is marked as failed but runs on.
        if (op == QLatin1String("types"))
            m_client->downloadNewsTypes(collect(), countFault());
        else if (op == QLatin1String("head"))
            m_client->downloadHeadNews(collect(), countFault());
        else if (op == QLatin1String("titles"))
            m_client->downlaodNewsTitle(id, collect(), countFault());
        else if (op == QLatin1String("comments"))
            m_client->downlaodNewsComments(id, collect(), countFault());
        else if (op == QLatin1String("article"))
            m_client->downloadNewsinfo(id, collect(), countFault());
        else
            QFAIL("no such operation");
    }
    // Waits until n replies have been handled by the client.
    static bool repliesHandled(QSignalSpy &finished, int n)
    {
        // Events are processed while waiting, which the replies need to get through. The spy has
        // to exist before the requests are answered, and its count adds up over a test, so a later
        // wait must name the total so far.
        return QTest::qWaitFor([&] { return finished.count() >= n; }, 5000);
    }

private Q_SLOTS:
    void init()
    {
        // The service comes first because the client takes its base address when it is built.
        m_http = std::make_unique<StrovaTestServer>();
        m_language = QStringLiteral("zh_TW");
        // The function is handed over, not the text, so a test can change m_language after this
        // point and the next request follows it.
        m_client = std::make_unique<StrovaServer>(m_http->baseUrl(), [this] { return m_language; });
        m_received.clear();
        m_faults = 0;
    }
    void cleanup()
    {
        // The client goes while the service it talks to is still there.
        m_client.reset();
        m_http.reset();
    }

    void memberHandedOn_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("id");
        // The target without its language field; the test adds that with inLanguage().
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QByteArray>>("received");
        using Got = QList<QByteArray>;
        // The reply carries both members, so the row also shows that the categories come from ms
        // and not from m.
        QTest::newRow("categories") << "types" << 0 << "mbnews/types.html"
                                    << QByteArray(R"({"ms":[{"a":1,"b":"Leagues"}],"m":{"a":9}})")
                                    << Got{R"([{"a":1,"b":"Leagues"}])"};
        // The callback still runs, once and with no value; a missing list does not count as a
        // fault.
        QTest::newRow("categories without ms") << "types" << 0 << "mbnews/types.html" << QByteArray(R"({"m":[]})")
                                               << Got{"null"};
        QTest::newRow("head news") << "head" << 0 << "mbnews/top.html"
                                   << QByteArray(R"({"m":{"c":101,"d":"Late winner"},"ms":[]})")
                                   << Got{R"({"c":101,"d":"Late winner"})"};
        // An array in m is passed on as it stands. Choosing an element from it is left to the
        // receiver.
        QTest::newRow("head news as an array, unconverted")
            << "head" << 0 << "mbnews/top.html" << QByteArray(R"({"m":[{"c":101},{"c":102}]})")
            << Got{R"([{"c":101},{"c":102}])"};
        // Got{} expects that the callback is not called at all. The article rows further down
        // answer the same m null with a call that carries no value.
        QTest::newRow("head news with m null: no callback")
            << "head" << 0 << "mbnews/top.html" << QByteArray(R"({"m":null})") << Got{};
        QTest::newRow("head news without m: no callback")
            << "head" << 0 << "mbnews/top.html" << QByteArray(R"({"ms":[1]})") << Got{};
        QTest::newRow("headlines of category 3") << "titles" << 3 << "mbnews/list.html?id=3"
                                                 << QByteArray(R"({"ms":[{"c":5}]})") << Got{R"([{"c":5}])"};
        // The type of ms is not checked on the way: a text arrives as a text, which asJson() shows
        // with its quotes.
        QTest::newRow("headlines, ms of the wrong type, unconverted")
            << "titles" << 3 << "mbnews/list.html?id=3" << QByteArray(R"({"ms":"none today"})")
            << Got{R"("none today")"};
        QTest::newRow("comments on article 57") << "comments" << 57 << "mbnews/reviews.html?id=57"
                                                << QByteArray(R"({"ms":[{"b":"fan88","c":"Yes!"}]})")
                                                << Got{R"([{"b":"fan88","c":"Yes!"}])"};
        // An empty list is a value of its own and must not turn into "null".
        QTest::newRow("comments, empty list") << "comments" << 57 << "mbnews/reviews.html?id=57"
                                              << QByteArray(R"({"ms":[]})") << Got{"[]"};
        QTest::newRow("article 57") << "article" << 57 << "mbnews/info.html?id=57"
                                    << QByteArray(R"({"m":{"c":57,"h":"Text"}})") << Got{R"({"c":57,"h":"Text"})"};
        // Unlike the head news, the article tells its receiver that there is none, so a screen
        // waiting for it can stop waiting.
        QTest::newRow("article with m null: callback with none")
            << "article" << 57 << "mbnews/info.html?id=57" << QByteArray(R"({"m":null})") << Got{"null"};
        QTest::newRow("article without m: callback with none")
            << "article" << 57 << "mbnews/info.html?id=57" << QByteArray("{}") << Got{"null"};
    }
    void memberHandedOn()
    {
        QFETCH(QString, op);
        QFETCH(int, id);
        QFETCH(QString, target);
        QFETCH(QByteArray, reply);
        QFETCH(QList<QByteArray>, received);
        m_http->reply(inLanguage(target, m_language), reply);
        // Set up before the download starts, so that no finished reply is missed.
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        download(op, id);
        // Waiting for the reply instead of the callback lets the rows with Got{} end properly, as
        // nothing would ever be received there.
        QVERIFY(repliesHandled(finished, 1));
        // The whole list is compared, so a second request or a field in another order fails too.
        QCOMPARE(m_http->targets(), QStringList{inLanguage(target, m_language)});
        QCOMPARE(m_received, received);
        // An absent or null member in a proper JSON object is no fault, whether or not the
        // callback ran.
        QCOMPARE(m_faults, 0);
    }

    // Every news download names the language the client reads at that moment, so the
    // service answers in the user's language, also after a switch.
    void downloadsNameTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("simplified Chinese") << "zh_CN";
        QTest::newRow("traditional Chinese") << "zh_TW";
        QTest::newRow("English") << "en_US";
    }
    void downloadsNameTheLanguage()
    {
        QFETCH(QString, language);
        // init() has already built the client with zh_TW, so the test passes only if the language
        // is read anew for each request.
        m_language = language;
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        const QStringList ops{"types", "head", "titles", "comments", "article"};
        for (const QString &op : ops)
            download(op, 8);
        QVERIFY(repliesHandled(finished, int(ops.size())));
        QStringList targets = m_http->targets();
        // The five requests run side by side and may arrive in any order; sorting makes them
        // comparable with the alphabetical list below.
        targets.sort();
        QCOMPARE(targets, (QStringList{inLanguage("mbnews/info.html?id=8", language),
                                       inLanguage("mbnews/list.html?id=8", language),
                                       inLanguage("mbnews/reviews.html?id=8", language),
                                       inLanguage("mbnews/top.html", language),
                                       inLanguage("mbnews/types.html", language)}));
        // A client without a language asks in simplified Chinese.
        StrovaServer plain(m_http->baseUrl());
        // The fault callback is left out here, as it is optional.
        plain.downloadNewsTypes(collect());
        // Both clients send through the same network manager, so the spy goes on from five to six.
        QVERIFY(repliesHandled(finished, int(ops.size()) + 1));
        QCOMPARE(m_http->targets().constLast(), inLanguage("mbnews/types.html", "zh_CN"));
    }

    // A failed request or a reply that is not a JSON object never reaches a callback;
    // only the optional fault hears of it.
    void failureReachesOnlyTheFault_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        // The body alone would be a good reply with both members, so the status has to be what
        // makes this one fail.
        QTest::newRow("not found") << 404 << QByteArray(R"({"ms":[],"m":{}})");
        QTest::newRow("server error") << 500 << QByteArray("failed");
        QTest::newRow("not JSON") << 200 << QByteArray("<html><body>busy</body></html>");
        // The text breaks off inside an object; the part that could be read must not be handed on.
        QTest::newRow("cut off") << 200 << QByteArray(R"({"ms":[{"a":1,)");
        QTest::newRow("empty") << 200 << QByteArray();
        // This is valid JSON with an ms inside, but the top level is an array, and only an object
        // counts as a reply.
        QTest::newRow("a JSON array") << 200 << QByteArray(R"([{"ms":[]}])");
        QTest::newRow("a JSON text") << 200 << QByteArray(R"("ms")");
    }
    void failureReachesOnlyTheFault()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        const QStringList ops{"types", "head", "titles", "comments", "article"};
        // The paths are scripted without a query and so answer whatever id and language the client
        // adds.
        for (const char *path : {"mbnews/types.html", "mbnews/top.html", "mbnews/list.html", "mbnews/reviews.html",
                                 "mbnews/info.html"})
            m_http->reply(path, reply, status);
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        for (const QString &op : ops)
            download(op, 4);
        QVERIFY(repliesHandled(finished, int(ops.size())));
        QCOMPARE(m_received, QList<QByteArray>{});
        // Exactly one fault for each of the five downloads, none reported twice.
        QCOMPARE(m_faults, int(ops.size()));

        // Without a fault callback the same failures pass without a trace.
        m_client->downloadNewsTypes(collect());
        m_client->downloadNewsinfo(4, collect());
        // Five replies from above and two from here make seven.
        QVERIFY(repliesHandled(finished, int(ops.size()) + 2));
        QCOMPARE(m_received, QList<QByteArray>{});
    }

    // Ten thousand headlines pass through as one member.
    void largeArrayHandedOnWhole()
    {
        QByteArray ms = "[";
        // The comma goes before each element but the first, which gives
        // {"c":0,"d":"Headline"},{"c":1,"d":"Headline"} and so on.
        for (int i = 0; i < 10000; ++i)
            ms += (i ? ",{\"c\":" : "{\"c\":") + QByteArray::number(i) + ",\"d\":\"Headline\"}";
        ms += "]";
        m_http->reply("mbnews/list.html", "{\"ms\":" + ms + "}");
        // Minus one stands for a callback that has not run, since zero would be the size of an
        // empty array or of a value that is no array.
        int size = -1;
        m_client->downlaodNewsTitle(1, {this, [&](const QJsonValue &v) { size = int(v.toArray().size()); }});
        QTRY_COMPARE(size, 10000);
    }

    void commitComment_data()
    {
        QTest::addColumn<QString>("petname");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("rtype");
        QTest::newRow("plain") << "fan88" << "What a finish!" << 0;
        // These characters have a meaning inside a query. Sent raw, an ampersand would start a
        // further field, a hash would end the query and a plus could be read as a blank.
        QTest::newRow("form delimiters") << "a&b=c+d" << "1+1=2 & more?x=y#top" << 0;
        QTest::newRow("Chinese and emoji") << QString::fromUtf8("老球迷") << QString::fromUtf8("绝杀！⚽😀 太精彩了") << 0;
        // Outer and double blanks and the line break have to arrive unchanged: the client does not
        // trim. The percent sign must be encoded itself, or it would look like the start of an
        // escape.
        QTest::newRow("blanks and percent") << " two  words " << "100% sure\nline two" << 0;
        QTest::newRow("rtype of the record not sent") << "fan" << "Hi" << 7;
        // A null nickname still sends its field, with an empty value.
        QTest::newRow("no nickname") << QString() << "Hi" << 0;
    }
    void commitComment()
    {
        QFETCH(QString, petname);
        QFETCH(QString, content);
        QFETCH(int, rtype);
        // An empty body is a success here; unlike the downloads, a post needs no JSON in its
        // answer.
        m_http->reply("mbnews/review.html", "");
        Comment comment;
        comment.setNewsinfoid(57);
        comment.setPetname(petname);
        comment.setContent(content);
        comment.setRtype(rtype);
        // A list instead of a flag, so that a missing call and a false result can be told apart.
        QList<bool> done;
        m_client->commitComment(comment, {this, [&](bool ok) { done.append(ok); }});
        QTRY_COMPARE(done, QList<bool>{true});
        QCOMPARE(m_http->requests().size(), 1);
        const StrovaTestServer::Request &r = m_http->requests().constFirst();
        QCOMPARE(r.path, QStringLiteral("mbnews/review.html"));
        QCOMPARE(r.query.queryItems().size(), 4);
        QCOMPARE(r.query.queryItemValue("m.newsinfoid"), QStringLiteral("57"));
        // FullyDecoded undoes all percent-encoding, so the value can be compared with what was
        // typed.
        QCOMPARE(r.query.queryItemValue("m.petname", QUrl::FullyDecoded), petname.isNull() ? QString("") : petname);
        QCOMPARE(r.query.queryItemValue("m.content", QUrl::FullyDecoded), content);
        // The same "1" is expected in all rows, also where the record's own rtype is 7.
        QCOMPARE(r.query.queryItemValue("m.rtype"), QStringLiteral("1"));
        // Only the three separators between the four fields are raw.
        QCOMPARE(r.rawQuery.count(QLatin1Char('&')), 3);
        // In the row with form delimiters the texts hold two ampersands and three equals signs.
        // Left raw they would raise the counts from 3 and 4 to 5 and 7.
        QCOMPARE(r.rawQuery.count(QLatin1Char('=')), 4);
        // Blanks must not be written as a plus, and a typed plus must be encoded, so no raw one
        // may remain.
        QVERIFY(!r.rawQuery.contains(QLatin1Char('+')));
    }

    void commitCommentFailureIsReported()
    {
        m_http->fail("mbnews/review.html", 503);
        Comment comment;
        comment.setNewsinfoid(57);
        comment.setContent(QStringLiteral("Hi"));
        QList<bool> done;
        m_client->commitComment(comment, {this, [&](bool ok) { done.append(ok); }});
        QTRY_COMPARE(done, QList<bool>{false});
        // Without a callback a failure is silent.
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        // The spy above is new, so this post is the first reply it counts.
        m_client->commitComment(comment);
        QVERIFY(repliesHandled(finished, 1));
        // Both posts reached the service, with and without a callback.
        QCOMPARE(m_http->count("mbnews/review.html"), 2);
    }

    // A reply that comes after its receiver, or its client, is gone changes nothing.
    void lateRepliesAreDropped()
    {
        // Held requests stay unanswered until release(), which gives the test time to destroy
        // their receivers in between.
        m_http->hold("mbnews/info.html");
        m_http->hold("mbnews/review.html");
        int calls = 0;
        auto receiver = std::make_unique<QObject>();
        // The same object is the receiver of both callbacks, so its end has to silence the result
        // and the fault alike.
        m_client->downloadNewsinfo(1, {receiver.get(), [&](const QJsonValue &) { ++calls; }},
                                   {receiver.get(), [&] { ++calls; }});
        Comment comment;
        m_client->commitComment(comment, {receiver.get(), [&](bool) { ++calls; }});
        auto otherClient = std::make_unique<StrovaServer>(m_http->baseUrl());
        // The opposite case: the receiver stays alive and the client goes away.
        otherClient->downloadNewsinfo(2, {this, [&](const QJsonValue &) { ++calls; }});
        // All requests must have arrived before anything is destroyed, otherwise the replies would
        // not be late ones. Two articles are held, one from each client.
        QTRY_COMPARE(m_http->heldCount("mbnews/info.html"), 2);
        QTRY_COMPARE(m_http->heldCount("mbnews/review.html"), 1);
        receiver.reset();
        otherClient.reset();
        // The spy starts before the release and so sees all three replies end, including the one
        // asked by the destroyed client.
        QSignalSpy finished(StrovaHTTPServer::network(), &QNetworkAccessManager::finished);
        m_http->reply("mbnews/info.html", R"({"m":{"c":1}})");
        m_http->release("mbnews/info.html");
        m_http->release("mbnews/review.html");
        QVERIFY(repliesHandled(finished, 3));
        QCOMPARE(calls, 0);
    }
};

// Runs with an event loop for the network but without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestNewsServer)
#include "tst_newsserver.moc"
