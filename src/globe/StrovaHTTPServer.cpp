/*
 * Sends the GET and hands its outcome to one of two callbacks. A request owns itself and must be
 * created with new: send() ties it to the shared network access and to the reply's finished
 * signal, and finished() schedules reply and request for deletion before calling back. One object
 * serves one send().
 */
#include "globe/StrovaHTTPServer.h"

#include "platform/StrovaLog.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

StrovaHTTPServer::StrovaHTTPServer(const QString &address, StrovaCallback<const QString &> okCallback,
                                   StrovaCallback<> falutCallBack)
    : m_address(address), m_okCallback(std::move(okCallback)), m_falutCallBack(std::move(falutCallBack))
{
}

QNetworkAccessManager *StrovaHTTPServer::network()
{
    // Created on first use and owned by the application object, which must therefore exist before
    // the first request.
    static QNetworkAccessManager *manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

void StrovaHTTPServer::send(const QVariantMap &fields)
{
    QUrl url(m_address);
    if (!fields.isEmpty()) {
        // Names and values are percent-encoded one by one, so "&", "=", "+", blanks and
        // non-ASCII text arrive as they were given.
        QStringList pairs;
        // A query already in the address stays in front: "x=1" with field a=2 becomes "x=1&a=2".
        const QString existing = url.query(QUrl::FullyEncoded);
        if (!existing.isEmpty())
            pairs.append(existing);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + QLatin1Char('=')
                         + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
        }
        url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    }
    // The address without the form fields, which may carry what the user wrote.
    if (fields.isEmpty())
        qCDebug(lcNetwork).noquote() << "GET" << m_address;
    else
        qCDebug(lcNetwork).noquote() << "GET" << m_address << "with" << fields.size() << "fields";
    // Held by the network access too, so a request still open when the program ends is
    // freed with it.
    setParent(network());
    QNetworkReply *reply = network()->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void StrovaHTTPServer::finished(QNetworkReply *reply)
{
    // Deferred because this runs inside the reply's own signal; doing it first covers both ways
    // out.
    reply->deleteLater();
    deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer the status is 0, and the log shows the network error instead.
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        qCInfo(lcNetwork).noquote() << "GET" << m_address << "failed:"
                                    << (status >= 400 ? QStringLiteral("HTTP %1").arg(status) : reply->errorString());
        // Moved out and cleared before the call, so it cannot run twice and what it captured is
        // released on return.
        const StrovaCallback<> fault = std::move(m_falutCallBack);
        m_falutCallBack = {};
        fault();
        return;
    }
    const QString body = QString::fromUtf8(reply->readAll());
    qCDebug(lcNetwork).noquote() << "GET" << m_address << "answered" << status << "with" << body.size() << "characters";
    const StrovaCallback<const QString &> ok = std::move(m_okCallback);
    m_okCallback = {};
    ok(body);
}
