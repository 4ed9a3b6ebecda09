#pragma once
// Small helpers of the strova-feed tests: a blocking GET or POST over a real QNetworkAccessManager,
// the record splitting of the text replies, the replies read off a raw connection, and a
// raw connection of its own.

#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

struct FeedHttpReply
{
    bool finished = false;
    int status = 0;
    QByteArray type; // Content-Type
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

inline FeedHttpReply feedWait(QNetworkReply *reply, int timeoutMs)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    FeedHttpReply r;
    r.finished = reply->isFinished();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.type = reply->rawHeader("Content-Type");
    for (const auto &[name, value] : reply->rawHeaderPairs())
        r.headers.insert(name.toLower(), value);
    r.body = reply->readAll();
    reply->abort();
    reply->deleteLater();
    return r;
}

inline FeedHttpReply feedGet(QNetworkAccessManager &nam, const QUrl &url, int timeoutMs = 10000)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return feedWait(nam.get(request), timeoutMs);
}

inline FeedHttpReply feedGet(QNetworkAccessManager &nam, const QString &base, const QByteArray &encodedPath)
{
    return feedGet(nam, QUrl::fromEncoded(base.toUtf8() + encodedPath));
}

// A form POST (application/x-www-form-urlencoded).
inline FeedHttpReply feedPost(QNetworkAccessManager &nam, const QString &base, const QByteArray &encodedPath,
                              const QByteArray &form)
{
    QNetworkRequest request(QUrl::fromEncoded(base.toUtf8() + encodedPath));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return feedWait(nam.post(request, form), 10000);
}

// The fileid of a version file's reply; -1 when there is none.
inline int feedFileId(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("fileid")).toInt(-1);
}

// Records of a text reply; an empty reply has none.
inline QList<QStringList> feedRecords(const QByteArray &body)
{
    QList<QStringList> records;
    if (body.isEmpty())
        return records;
    for (const QString &r : QString::fromUtf8(body).split(u'_'))
        records << r.split(u',');
    return records;
}

// One HTTP/1.1 response read off a raw connection (header names in lower case).
struct FeedRawResponse
{
    int status = 0;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

// The complete responses at the start of what a connection received (each needs a
// Content-Length, which the feed always sends); what follows them is left out.
inline QList<FeedRawResponse> feedRawResponses(const QByteArray &received)
{
    QList<FeedRawResponse> out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype end = received.indexOf("\r\n\r\n", at);
        if (end < 0)
            return out;
        const QList<QByteArray> lines = received.mid(at, end - at).split('\n');
        FeedRawResponse r;
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        r.status = statusLine.value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                r.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        const qsizetype length = r.headers.value("content-length").toLongLong();
        if (received.size() < end + 4 + length)
            return out;
        r.body = received.mid(end + 4, length);
        out << r;
        at = end + 4 + length;
    }
}

// A connection of its own to 127.0.0.1 that sends requests as written (for requests
// QNetworkAccessManager would not send) and collects what comes back.
struct FeedRawClient
{
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    QByteArray received;
    bool open(quint16 port)
    {
        socket->connectToHost(QHostAddress::LocalHost, port);
        return socket->waitForConnected(5000);
    }
    void get(const QByteArray &target, const QByteArray &extraHeaders = QByteArray())
    {
        socket->write("GET /" + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n");
    }
    QList<FeedRawResponse> responses()
    {
        received += socket->readAll();
        return feedRawResponses(received);
    }
};
