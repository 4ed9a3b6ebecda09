// The feedback screen's model against a scripted service on 127.0.0.1: the newest-version
// reply and the update address, when the form may be sent, the five fields as they
// arrive, a send that counts only once the service took it, a failed send that keeps the
// form, the comment's limit and replies that come after the model is gone.

#include "globe/StrovaConstant.h"
#include "globe/StrovaServer.h"
#include "model/UserFeedBackModel.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaDesktop.h"
#include "platform/StrovaLocale.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestServer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
const QString kVersionPath = QStringLiteral("download/apk/i.html");
const QString kFeedbackPath = QStringLiteral("mbbf.html");

void fillForm(UserFeedBackModel &m, const QString &email = QStringLiteral("fan@example.com"))
{
    m.setViewfd(QStringLiteral("1"));
    m.setFunctionfd(QStringLiteral("2"));
    m.setSpeedfd(QStringLiteral("3"));
    m.setUserEmail(email);
}
}

class TestUserFeedBackModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<StrovaServer> m_server;
    QString m_language = StrovaConstant::EN_US;

    // The feedback requests that reached the service.
    QList<StrovaTestServer::Request> feedbackRequests() const
    {
        QList<StrovaTestServer::Request> out;
        for (const StrovaTestServer::Request &r : m_http->requests())
            if (r.path == kFeedbackPath)
                out.append(r);
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        m_http->reply(kFeedbackPath, "");
        m_language = StrovaConstant::EN_US;
        m_server = std::make_unique<StrovaServer>(m_http->baseUrl(), [this] { return m_language; });
    }
    void cleanup()
    {
        StrovaDesktop::instance()->setUrlOpener({});
        m_server.reset();
        m_http.reset();
    }

    // What the service says is the newest version, and whether that offers an update.
    void versionReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<bool>("needUpdate");
        QTest::newRow("running version") << QByteArray(STROVA_VERSION) << STROVA_VERSION << false;
        QTest::newRow("running version and line end") << QByteArray(STROVA_VERSION "\n") << STROVA_VERSION << false;
        QTest::newRow("empty") << QByteArray("") << "" << false;
        QTest::newRow("white space only") << QByteArray(" \r\n") << "" << false;
        QTest::newRow("newer") << QByteArray("1.1.2") << "1.1.2" << true;
        QTest::newRow("newer in white space") << QByteArray("  1.1.2-rc_1\r\n") << "1.1.2-rc_1" << true;
        QTest::newRow("html page") << QByteArray("<html><body><b>1.1.2</b></body></html>") << "" << false;
        QTest::newRow("two words") << QByteArray("1.1.2 beta") << "" << false;
        QTest::newRow("33 characters") << QByteArray(33, '1') << "" << false;
        QTest::newRow("32 characters") << QByteArray(32, '1') << QString(32, QLatin1Char('1')) << true;
        QTest::newRow("5 MB") << QByteArray(5 * 1024 * 1024, '1') << "" << false;
    }
    void versionReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, newest);
        QFETCH(bool, needUpdate);
        m_http->reply(kVersionPath, reply);
        UserFeedBackModel m(m_server.get());
        QCOMPARE(m.currentVersion(), QStringLiteral(STROVA_VERSION));
        QSignalSpy versions(&m, &UserFeedBackModel::versionChanged);
        m.init();
        QTRY_COMPARE(m_http->count(kVersionPath), 1);
        if (!newest.isEmpty())
            QTRY_COMPARE(versions.count(), 1);
        else
            STROVA_TRY_IDLE(m_http->baseUrl()); // the reply has come and changed nothing
        QCOMPARE(m.newestVersion(), newest);
        QCOMPARE(m.needUpdate(), needUpdate);
    }

    void failedVersionCheckOffersNothing()
    {
        m_http->fail(kVersionPath, 500);
        UserFeedBackModel m(m_server.get());
        m.init();
        QTRY_COMPARE(m_http->count(kVersionPath), 1);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(m.newestVersion(), QString());
        QVERIFY(!m.needUpdate());
    }

    // The update opens the download of the reported version in the user's language; when
    // no browser starts, an alert in that language shows the address to copy.
    void updateOpensTheDownload_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("browserStarts");
        QTest::addColumn<QString>("noBrowserTitle");
        QTest::newRow("en_US") << StrovaConstant::EN_US << true << QString();
        QTest::newRow("zh_TW") << StrovaConstant::FT_CH << true << QString();
        QTest::newRow("en_US, no browser") << StrovaConstant::EN_US << false << QStringLiteral("No browser could be opened");
        QTest::newRow("zh_CN, no browser") << StrovaConstant::ZH_CN << false << QStringLiteral("无法打开浏览器");
        QTest::newRow("zh_TW, no browser") << StrovaConstant::FT_CH << false << QStringLiteral("無法開啟瀏覽器");
    }
    void updateOpensTheDownload()
    {
        QFETCH(QString, language);
        QFETCH(bool, browserStarts);
        QFETCH(QString, noBrowserTitle);
        m_language = language;
        StrovaLocale::setLocale(language);
        QList<QUrl> opened;
        StrovaDesktop::instance()->setUrlOpener([&](const QUrl &url) {
            opened.append(url);
            return browserStarts;
        });
        QSignalSpy alerts(StrovaAlert::instance(), &StrovaAlert::alertRequested);
        m_http->reply(kVersionPath, "1.1.2\n");
        UserFeedBackModel m(m_server.get());
        // Nothing to download before the service has named a version.
        m.updateVersion();
        QVERIFY(opened.isEmpty());
        m.init();
        QTRY_VERIFY(m.needUpdate());
        m.updateVersion();
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        const QString address = m_http->baseUrl() + "download/apk/" + language + "/strova_1.1.2.apk";
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(), address);
        if (browserStarts) {
            QCOMPARE(alerts.count(), 0);
            return;
        }
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(1).toString(), noBrowserTitle);
        QVERIFY(!alerts.first().at(2).toString().isEmpty());
        QCOMPARE(alerts.first().at(3).toStringList().size(), 1);
        QCOMPARE(alerts.first().at(4).toString(), address);
    }

    // The copy button's text reaches the clipboard.
    void copyTextPutsItOnTheClipboard()
    {
        QGuiApplication::clipboard()->clear();
        StrovaDesktop::instance()->copyText(QStringLiteral("http://127.0.0.1:1/download/apk/en_US/strova_1.1.2.apk"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://127.0.0.1:1/download/apk/en_US/strova_1.1.2.apk"));
    }

    // The send button waits for the three answers and an e-mail address.
    void canSend_data()
    {
        QTest::addColumn<QString>("viewfd");
        QTest::addColumn<QString>("functionfd");
        QTest::addColumn<QString>("speedfd");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("canSend");
        QTest::newRow("complete") << "1" << "2" << "3" << "a@b.cn" << true;
        QTest::newRow("first question open") << "" << "2" << "3" << "a@b.cn" << false;
        QTest::newRow("second question open") << "1" << "" << "3" << "a@b.cn" << false;
        QTest::newRow("third question open") << "1" << "2" << "" << "a@b.cn" << false;
        QTest::newRow("no e-mail") << "1" << "2" << "3" << "" << false;
        QTest::newRow("blank e-mail") << "1" << "2" << "3" << "   " << false;
        // An address must look like one.
        QTest::newRow("the field's own word") << "1" << "2" << "3" << "Email" << false;
        QTest::newRow("no @") << "1" << "2" << "3" << "abc" << false;
        QTest::newRow("no domain") << "1" << "2" << "3" << "abc@" << false;
        QTest::newRow("no name") << "1" << "2" << "3" << "@b.cn" << false;
        QTest::newRow("domain without a dot") << "1" << "2" << "3" << "a@localhost" << false;
        QTest::newRow("empty label") << "1" << "2" << "3" << "a@b..cn" << false;
        QTest::newRow("two @") << "1" << "2" << "3" << "a@b@c.cn" << false;
        QTest::newRow("blank inside") << "1" << "2" << "3" << "a b@c.cn" << false;
        QTest::newRow("blanks around") << "1" << "2" << "3" << " li.wei+strova@mail.example.com " << true;
    }
    // The form says so only when there is text that is not an address.
    void emailLooksWrong_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("abc") << "abc" << true;
        QTest::newRow("address") << "a@b.cn" << false;
    }
    void emailLooksWrong()
    {
        QFETCH(QString, email);
        QFETCH(bool, wrong);
        UserFeedBackModel m(m_server.get());
        m.setUserEmail(email);
        QCOMPARE(m.emailLooksWrong(), wrong);
    }
    void canSend()
    {
        QFETCH(QString, viewfd);
        QFETCH(QString, functionfd);
        QFETCH(QString, speedfd);
        QFETCH(QString, email);
        QFETCH(bool, canSend);
        UserFeedBackModel m(m_server.get());
        m.setViewfd(viewfd);
        m.setFunctionfd(functionfd);
        m.setSpeedfd(speedfd);
        m.setUserEmail(email);
        QCOMPARE(m.canSend(), canSend);
        QCOMPARE(m.handInFeedBack(), canSend);
        QTRY_COMPARE(m.hasFeedback(), canSend);
        QCOMPARE(feedbackRequests().size(), canSend ? 1 : 0);
    }

    // Exactly the five fields, as typed; an empty comment is an empty "m.userfd".
    void fieldsAsTheyArrive_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("empty comment") << QString();
        QTest::newRow("comment") << QStringLiteral("Works well");
    }
    void fieldsAsTheyArrive()
    {
        QFETCH(QString, comment);
        UserFeedBackModel m(m_server.get());
        fillForm(m);
        m.setUserInfo(comment);
        QVERIFY(m.handInFeedBack());
        QTRY_COMPARE(feedbackRequests().size(), 1);
        const QUrlQuery query = feedbackRequests().first().query;
        QStringList names;
        for (const auto &item : query.queryItems())
            names.append(item.first);
        names.sort();
        QCOMPARE(names, QStringList({"m.functionfd", "m.speedfd", "m.useremail", "m.userfd", "m.viewfd"}));
        QCOMPARE(query.queryItemValue("m.viewfd"), QStringLiteral("1"));
        QCOMPARE(query.queryItemValue("m.functionfd"), QStringLiteral("2"));
        QCOMPARE(query.queryItemValue("m.speedfd"), QStringLiteral("3"));
        QCOMPARE(query.queryItemValue("m.useremail", QUrl::FullyDecoded), QStringLiteral("fan@example.com"));
        QVERIFY(query.hasQueryItem("m.userfd"));
        QCOMPARE(query.queryItemValue("m.userfd", QUrl::FullyDecoded), comment);
    }

    // A send counts once the service took it; until then the form stays as it is and
    // another tap sends nothing.
    void sendCountsOnlyWhenTaken()
    {
        m_http->hold(kFeedbackPath);
        UserFeedBackModel m(m_server.get());
        fillForm(m);
        m.setUserInfo(QStringLiteral("first"));
        QVERIFY(m.handInFeedBack());
        QVERIFY(m.sending());
        QVERIFY(!m.canSend());
        QVERIFY(!m.hasFeedback());
        QVERIFY(!m.handInFeedBack());
        m.setUserInfo(QStringLiteral("changed while sending"));
        m.setViewfd(QStringLiteral("3"));
        QCOMPARE(m.userInfo(), QStringLiteral("first"));
        QCOMPARE(m.viewfd(), QStringLiteral("1"));
        QTRY_COMPARE(m_http->heldCount(kFeedbackPath), 1);
        QVERIFY(!m.hasFeedback());

        m_http->release(kFeedbackPath);
        QTRY_VERIFY(m.hasFeedback());
        QVERIFY(!m.sending());
        QVERIFY(!m.sendFailed());
        // Taken once: the form sends no more.
        QVERIFY(!m.canSend());
        QVERIFY(!m.handInFeedBack());
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(feedbackRequests().size(), 1);
    }

    // A failed send is said, keeps everything typed and can be tried again.
    void failedSendKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("not found") << 404;
        QTest::newRow("no service") << 0;
    }
    void failedSendKeepsTheForm()
    {
        QFETCH(int, status);
        if (status > 0) {
            m_http->fail(kFeedbackPath, status);
        } else {
            // A service that is not there any more.
            const QString url = m_http->baseUrl();
            m_http.reset();
            m_server->setBaseUrl(url);
        }
        UserFeedBackModel m(m_server.get());
        fillForm(m, QStringLiteral("a&b=c@x.cn"));
        m.setUserInfo(QStringLiteral("keep me"));
        QVERIFY(m.handInFeedBack());
        QTRY_VERIFY(m.sendFailed());
        QVERIFY(!m.hasFeedback());
        QVERIFY(!m.sending());
        QCOMPARE(m.viewfd(), QStringLiteral("1"));
        QCOMPARE(m.functionfd(), QStringLiteral("2"));
        QCOMPARE(m.speedfd(), QStringLiteral("3"));
        QCOMPARE(m.userEmail(), QStringLiteral("a&b=c@x.cn"));
        QCOMPARE(m.userInfo(), QStringLiteral("keep me"));
        QVERIFY(m.canSend());

        if (!m_http)
            return;
        m_http->reply(kFeedbackPath, "");
        QVERIFY(m.handInFeedBack());
        QVERIFY(!m.sendFailed());
        QTRY_VERIFY(m.hasFeedback());
        QVERIFY(!m.sendFailed());
    }

    // The comment keeps at most 500 characters; one outside the BMP counts once and is
    // never cut in half.
    void commentLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("length");
        const QString a499(499, QLatin1Char('a'));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
        QTest::newRow("short") << "ok" << "ok" << 2;
        QTest::newRow("500") << QString(500, QLatin1Char('x')) << QString(500, QLatin1Char('x')) << 500;
        QTest::newRow("600") << QString(600, QLatin1Char('x')) << QString(500, QLatin1Char('x')) << 500;
        QTest::newRow("emoji last") << a499 + emoji + "b" << a499 + emoji << 500;
        QTest::newRow("emoji over the limit") << a499 + "b" + emoji << a499 + "b" << 500;
        QTest::newRow("250 emoji") << emoji.repeated(250) << emoji.repeated(250) << 250;
        QTest::newRow("600 Chinese") << QStringLiteral("好").repeated(600) << QStringLiteral("好").repeated(500) << 500;
    }
    void commentLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, length);
        UserFeedBackModel m(m_server.get());
        m.setUserInfo(typed);
        QCOMPARE(m.userInfo(), kept);
        QCOMPARE(m.userInfoLength(), length);
        QCOMPARE(m.feedbackFields().value("m.userfd").toString(), kept);
    }

    // Replies after the screen's model is gone change nothing and reach no freed memory.
    void repliesAfterTheModelIsGone()
    {
        m_http->reply(kVersionPath, "1.1.2");
        m_http->hold(kVersionPath);
        m_http->hold(kFeedbackPath);
        QList<QUrl> opened;
        StrovaDesktop::instance()->setUrlOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        auto m = std::make_unique<UserFeedBackModel>(m_server.get());
        QSignalSpy versions(m.get(), &UserFeedBackModel::versionChanged);
        QSignalSpy sendStates(m.get(), &UserFeedBackModel::sendStateChanged);
        m->init();
        fillForm(*m);
        QVERIFY(m->handInFeedBack());
        QTRY_COMPARE(m_http->heldCount(kVersionPath), 1);
        QTRY_COMPARE(m_http->heldCount(kFeedbackPath), 1);
        const qsizetype statesBefore = sendStates.count();
        m.reset();
        m_http->release(kVersionPath);
        m_http->release(kFeedbackPath);
        STROVA_TRY_IDLE(m_http->baseUrl());
        QCOMPARE(versions.count(), 0);
        QCOMPARE(sendStates.count(), statesBefore);
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestUserFeedBackModel)
#include "tst_userfeedbackmodel.moc"
