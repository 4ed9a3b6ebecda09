#pragma once
// The HTTP front of strova-feed: every GET (or form POST) goes to FeedEndpoints.

#include <QAbstractHttpServer>

class FeedEndpoints;

class FeedHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    FeedHttpServer(FeedEndpoints &endpoints, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    FeedEndpoints &m_endpoints;
};
