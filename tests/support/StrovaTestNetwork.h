#pragma once
// What Strova's client has under way with one service, so a test can wait until everything
// it sent there has been answered and handled, then check that nothing more happened,
// without sleeping. Every request runs on the one network access, whose replies are its
// children. Requests to other addresses (left over from an earlier test, whose server is
// gone) do not count.
// Header-only: it needs the app core, which the feed's own tests do not link.

#include "globe/StrovaHTTPServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>

namespace StrovaTestNetwork {

// The requests to the service at baseUrl sent and not answered yet.
inline QStringList open(const QString &baseUrl)
{
    QStringList addresses;
    for (const QNetworkReply *reply : StrovaHTTPServer::network()->findChildren<QNetworkReply *>()) {
        const QString address = reply->url().toString();
        if (reply->isRunning() && address.startsWith(baseUrl))
            addresses.append(address);
    }
    return addresses;
}

inline int openRequests(const QString &baseUrl)
{
    return int(open(baseUrl).size());
}

// True once every request to the service at baseUrl has been answered and its reply handled.
inline bool idle(const QString &baseUrl)
{
    return open(baseUrl).isEmpty();
}

// For a failure message.
inline QByteArray stillOpen(const QString &baseUrl)
{
    return "still open: " + open(baseUrl).join(QLatin1String(", ")).toUtf8();
}

} // namespace StrovaTestNetwork

// Waits (as QTRY_VERIFY does) until every request to the service at baseUrl is answered
// and handled: STROVA_TRY_IDLE(m_http->baseUrl());
#define STROVA_TRY_IDLE(baseUrl) \
    QTRY_VERIFY2(StrovaTestNetwork::idle(baseUrl), StrovaTestNetwork::stillOpen(baseUrl))
