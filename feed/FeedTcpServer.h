#pragma once
// The listening socket of strova-feed, handed to the HTTP server's bind(). Qt's HTTP
// server keeps every connection for as long as the client likes; this one keeps at most
// maxConnections() open, closes a connection at once when that many are open already, and
// closes a connection on which nothing has moved for idleTimeout().
//
// When the process runs out of descriptors anyway, Qt's accept fails and is tried again on
// every turn of the event loop: one core spins and the waiting clients are never served.
// So the server keeps one spare descriptor and watches the listener itself (through a copy
// of its descriptor): when no descriptor is free it stops accepting, takes the waiting
// connections off the queue with the spare and closes them, and accepts again.

#include <QSet>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>
#include <climits>
#include <memory>

class QTcpSocket;

class FeedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 1000;
    static constexpr int kIdleTimeoutMsecs = 30000;
    // Descriptors left for everything else (files of the export, the spare).
    static constexpr int kOtherDescriptors = 64;

    // Raises the process's descriptor limit to its hard limit, and starts with
    // kMaxConnections or what that limit leaves room for, whichever is less.
    explicit FeedTcpServer(QObject *parent = nullptr);
    ~FeedTcpServer() override;

    // QTcpServer::listen(), and the watch on the listener; use this one.
    bool open(const QHostAddress &address, quint16 port);

    int maxConnections() const { return m_maxConnections; }
    // At most what the descriptor limit left room for when the server was made.
    void setMaxConnections(int n) { m_maxConnections = qBound(1, n, m_room); }
    int idleTimeout() const { return m_idleTimeoutMsecs; } // ms
    // Applies to connections accepted from now on.
    void setIdleTimeout(int msecs) { m_idleTimeoutMsecs = qMax(1, msecs); }

    int openConnections() const { return int(m_open.size()); }
    // Connections closed at once because too many were open or descriptors ran out.
    int turnedAway() const { return m_turnedAway; }
    // The idle clock of a connection waiting for a reply the server holds back: it starts
    // again with the next bytes written or read.
    void pauseIdleClock(QTcpSocket *socket);
    // The back-off before accepting again when descriptors ran out and the listen queue
    // could not be emptied.
    const QTimer &resumeTimer() const { return m_resume; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    void listenerReadable();
    void descriptorsRanOut();
    bool descriptorFree() const;
    bool shedListenQueue();
    void reopenSpare();
    void forget(QObject *socket);

    int m_room = INT_MAX;
    int m_maxConnections = kMaxConnections;
    int m_idleTimeoutMsecs = kIdleTimeoutMsecs;
    int m_turnedAway = 0;
    int m_spare = -1;
    int m_watchCopy = -1;
    QSet<QObject *> m_open;
    std::unique_ptr<QSocketNotifier> m_watch;
    QTimer m_resume;
};
