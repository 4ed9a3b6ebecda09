#pragma once
// Small helpers of the strova-feed tests: a blocking GET or POST over a real QNetworkAccessManager
// and the record splitting of the text replies.

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

struct FeedHttpReply
{
    bool finished = false;
    int status = 0;
    QByteArray type; // Content-Type
    QByteArray body;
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
