#pragma once
// A real nginx for the strova-feed tests, running one site file of feed/nginx in a prefix
// folder of the test's own:
//
//   FeedNginx nginx;
//   const QString base = nginx.start(nam, tmp.path(), "strova-feed.conf", { { "@ROOT@", root } });
//   // "http://127.0.0.1:PORT/", empty when nginx did not come up. @PORT@ (also where a
//   // replacement writes it) becomes the port it listens on, chosen here. nginx is stopped
//   // by stop() or the destructor.

#include "FeedHttp.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>
#include <unistd.h>

class FeedNginx
{
public:
    static constexpr const char *kProgram = "/usr/sbin/nginx";
    static bool installed() { return QFile::exists(QString::fromLatin1(kProgram)); }

    FeedNginx() = default;
    FeedNginx(const FeedNginx &) = delete;
    FeedNginx &operator=(const FeedNginx &) = delete;
    ~FeedNginx() { stop(); }

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    // Starts nginx on feed/nginx/<site> with the placeholders replaced; the base URL once
    // it answers download/apk/i.html, empty when it did not start (its log is warned).
    QString start(QNetworkAccessManager &nam, const QString &prefix, const QString &site,
                  const QHash<QByteArray, QByteArray> &replacements = {})
    {
        QFile siteFile(QStringLiteral(STROVA_SOURCE_DIR "/feed/nginx/") + site);
        if (!siteFile.open(QIODevice::ReadOnly))
            return {};
        const quint16 port = freePort();
        QByteArray conf = siteFile.readAll();
        for (auto it = replacements.begin(); it != replacements.end(); ++it)
            conf.replace(it.key(), it.value());
        conf.replace("@PORT@", QByteArray::number(port));
        m_prefix = prefix;
        QFile out(prefix + QStringLiteral("/site.conf"));
        out.open(QIODevice::WriteOnly);
        out.write(conf);
        out.close();
        const QByteArray p = prefix.toUtf8();
        QByteArray main;
        if (::geteuid() == 0)
            main += "user root;\n"; // or the workers drop to nobody, who cannot read the temp dir
        main += "daemon off;\nworker_processes 1;\npid " + p + "/nginx.pid;\nerror_log " + p + "/error.log;\n"
                "events { worker_connections 512; }\n"
                "http {\n  access_log off;\n"
                "  client_body_temp_path " + p + "/body;\n  proxy_temp_path " + p + "/proxy;\n"
                "  fastcgi_temp_path " + p + "/fastcgi;\n  uwsgi_temp_path " + p + "/uwsgi;\n"
                "  scgi_temp_path " + p + "/scgi;\n  include " + p + "/site.conf;\n}\n";
        QFile mainFile(prefix + QStringLiteral("/nginx.conf"));
        mainFile.open(QIODevice::WriteOnly);
        mainFile.write(main);
        mainFile.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QString::fromLatin1(kProgram),
                        { QStringLiteral("-p"), prefix, QStringLiteral("-e"), prefix + QStringLiteral("/error.log"),
                          QStringLiteral("-c"), prefix + QStringLiteral("/nginx.conf") });
        if (!m_process.waitForStarted(5000))
            return {};
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        for (int i = 0; i < 100; ++i) {
            if (m_process.state() != QProcess::Running)
                break;
            if (feedGet(nam, QUrl(base + QStringLiteral("download/apk/i.html")), 500).status == 200)
                return base;
            QTest::qWait(50);
        }
        qWarning() << m_process.readAll();
        qWarning() << errorLog();
        return {};
    }

    QByteArray errorLog() const
    {
        QFile log(m_prefix + QStringLiteral("/error.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }

private:
    QProcess m_process;
    QString m_prefix;
};
