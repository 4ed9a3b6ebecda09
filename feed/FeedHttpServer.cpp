#include "FeedHttpServer.h"

#include "FeedEndpoints.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

FeedHttpServer::FeedHttpServer(FeedEndpoints &endpoints, QObject *parent)
    : QAbstractHttpServer(parent), m_endpoints(endpoints)
{
}

bool FeedHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QUrl url = request.url();
    const bool loopback = request.remoteAddress().isLoopback();
    const QByteArray body = request.method() == QHttpServerRequest::Method::Post ? request.body() : QByteArray();
    // "." and ".." segments are resolved, as any web server in front of an export does
    const QString path = url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyDecoded);
    const FeedReply reply = m_endpoints.answer(path, url.query(QUrl::FullyEncoded), body, loopback);
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.write(reply.body, reply.mime, QHttpServerResponder::StatusCode(reply.status));
    }
    // a client that asks to close after the reply (or reads to the end) gets it closed
    if (request.value("connection").compare("close", Qt::CaseInsensitive) == 0)
        socket->disconnectFromHost();
    return true;
}

void FeedHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
