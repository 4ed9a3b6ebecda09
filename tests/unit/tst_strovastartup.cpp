// The strova program against a scripted service on 127.0.0.1, offscreen: where the
// service address comes from, the start-up requests, today's download in three parts,
// one version poll a second and the missing increments fetched in order; its logging
// categories follow QT_LOGGING_RULES; --language is stored, a bad one or a bad density
// refused.

#include "globe/StrovaConstant.h"
#include "StrovaTestServer.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QString kPoll = QStringLiteral("js/newlive/mnb.js");
}

class TestStrovaStartup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StrovaTestServer> m_http;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_app;

    // With loggingRules set (even empty), the program's error output is kept, not forwarded.
    void start(const QStringList &args, const QString &envUrl = {}, const QString &loggingRules = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
        env.insert("XDG_DATA_HOME", m_home->filePath("data"));
        env.insert("XDG_RUNTIME_DIR", m_home->path());
        env.remove("STROVA_SERVICE_URL");
        if (!envUrl.isEmpty())
            env.insert("STROVA_SERVICE_URL", envUrl);
        env.remove("QT_LOGGING_RULES");
        if (!loggingRules.isNull()) {
            env.insert("QT_LOGGING_RULES", loggingRules);
            env.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
        }
        m_app = std::make_unique<QProcess>();
        m_app->setProcessEnvironment(env);
        m_app->setProcessChannelMode(loggingRules.isNull() ? QProcess::ForwardedErrorChannel
                                                           : QProcess::SeparateChannels);
        m_app->start(QStringLiteral(STROVA_BINARY_DIR "/bin/strova"), args);
        QVERIFY(m_app->waitForStarted());
    }
    QList<qint64> arrivals(const QString &path) const
    {
        QList<qint64> out;
        for (const auto &r : m_http->requests())
            if (r.path == path)
                out.append(r.atMs);
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_http = std::make_unique<StrovaTestServer>();
        m_home = std::make_unique<QTemporaryDir>();
        m_http->reply("mb/mbsysdate.html", QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        m_http->reply("mb/mbinfo.html", "");
        m_http->reply("mb/mblstoday.html", "");
        m_http->reply("mb/mblstoday.html?id=1", "");
        m_http->reply("mb/mblstoday.html?id=2", "");
        m_http->replySequence(kPoll, {"{\"fileid\":100}", "{\"fileid\":100}", "{\"fileid\":103}"});
        for (int v = 101; v <= 103; ++v)
            m_http->reply(QStringLiteral("js/newlive/%1.js").arg(v), "[]");
    }
    void cleanup()
    {
        if (m_app) {
            m_app->kill();
            m_app->waitForFinished();
            m_app.reset();
        }
        m_http.reset();
        m_home.reset();
    }

    void liveFeedFromTheCommandLineService()
    {
        // Without the final "/": the program adds it.
        start({"--service-url", m_http->baseUrl().chopped(1), "--window"});
        QTRY_COMPARE_WITH_TIMEOUT(m_http->count("js/newlive/103.js"), 1, 15000);
        QCOMPARE(m_http->count("mb/mbsysdate.html"), 1);
        QCOMPARE(m_http->count("mb/mbinfo.html"), 1);

        QTRY_COMPARE_WITH_TIMEOUT(m_http->count("mb/mblstoday.html?id=2"), 1, 5000);
        QStringList today;
        for (const auto &r : m_http->requests())
            if (r.path == "mb/mblstoday.html")
                today.append(r.target());
        QCOMPARE(today, (QStringList{"mb/mblstoday.html", "mb/mblstoday.html?id=1", "mb/mblstoday.html?id=2"}));
        const QList<qint64> parts = arrivals("mb/mblstoday.html");
        QVERIFY(parts.at(1) - parts.at(0) >= 600);
        QVERIFY(parts.at(2) - parts.at(1) >= 600);

        // The increments come once each, in ascending order, after the third poll.
        QStringList increments;
        for (const auto &r : m_http->requests())
            if (r.path.startsWith("js/newlive/") && r.path != kPoll)
                increments.append(r.path);
        QCOMPARE(increments, (QStringList{"js/newlive/101.js", "js/newlive/102.js", "js/newlive/103.js"}));

        // One poll a second: the refresh timer is never early.
        QTRY_VERIFY_WITH_TIMEOUT(arrivals(kPoll).size() >= 4, 5000);
        const QList<qint64> polls = arrivals(kPoll);
        for (int i = 1; i < polls.size(); ++i)
            QVERIFY2(polls.at(i) - polls.at(i - 1) >= 900,
                     qPrintable(QStringLiteral("polls %1 and %2: %3 ms").arg(i).arg(i + 1).arg(polls.at(i) - polls.at(i - 1))));
    }

    void serviceFromTheEnvironment()
    {
        start({}, m_http->baseUrl());
        QTRY_VERIFY_WITH_TIMEOUT(m_http->count(kPoll) >= 1, 15000);
        QCOMPARE(m_http->count("mb/mbsysdate.html"), 1);
    }

    // The version printed is the one the update check compares with the service's newest.
    void versionWithoutDisplayOrService()
    {
        start({"--version"});
        QVERIFY(m_app->waitForFinished(15000));
        QCOMPARE(m_app->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(m_app->readAllStandardOutput()).trimmed(),
                 QStringLiteral("Strova ") + StrovaConstant::CURRENTVERSION);
        QVERIFY(m_http->requests().isEmpty());
    }

    void loggingFollowsTheRules_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("model");
        QTest::newRow("nothing switched on") << "" << false << false;
        QTest::newRow("network debug") << "strova.network.debug=true" << true << false;
        QTest::newRow("every category") << "strova.*.debug=true" << true << true;
    }
    void loggingFollowsTheRules()
    {
        QFETCH(QString, rules);
        QFETCH(bool, network);
        QFETCH(bool, model);
        start({"--service-url", m_http->baseUrl()}, {}, rules);
        // By the second poll the start-up step has long run; its lines were written before
        // its requests went out.
        QTRY_VERIFY_WITH_TIMEOUT(m_http->count(kPoll) >= 2, 15000);
        m_app->kill();
        m_app->waitForFinished();
        const QString errors = QString::fromUtf8(m_app->readAllStandardError());
        QCOMPARE(errors.contains("strova.network: GET " + m_http->baseUrl() + "mb/mbsysdate.html"), network);
        QCOMPARE(errors.contains("strova.network: GET " + m_http->baseUrl() + kPoll), network);
        QCOMPARE(errors.contains("strova.model: settings from "), model);
    }

    // --language on a fresh home: the choice is in the settings file as the settings
    // screen writes it.
    void languageFromTheCommandLineIsStored()
    {
        start({"--language", "en_US", "--service-url", m_http->baseUrl()});
        QTRY_VERIFY_WITH_TIMEOUT(m_http->count(kPoll) >= 1, 15000);
        const QSettings stored(m_home->filePath("config/Strova/Strova.ini"), QSettings::IniFormat);
        QCOMPARE(stored.value("language").toString(), QStringLiteral("en_US"));
    }

    void badLanguageIsRefused_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("unknown") << "fr_FR";
        QTest::newRow("lower case") << "en_us";
        QTest::newRow("empty") << "";
    }
    void badLanguageIsRefused()
    {
        QFETCH(QString, language);
        start({"--language", language, "--service-url", m_http->baseUrl()});
        QVERIFY(m_app->waitForFinished(15000));
        QCOMPARE(m_app->exitCode(), 2);
        QVERIFY(m_http->requests().isEmpty());
        QVERIFY(!QFile::exists(m_home->filePath("config/Strova/Strova.ini")));
    }

    void badDensityIsRefused()
    {
        start({"--dpi", "abc", "--service-url", m_http->baseUrl()});
        QVERIFY(m_app->waitForFinished(15000));
        QCOMPARE(m_app->exitCode(), 2);
        QVERIFY(m_http->requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStrovaStartup)
#include "tst_strovastartup.moc"
