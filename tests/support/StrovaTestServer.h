#pragma once
// A scripted HTTP service on 127.0.0.1 for Strova's tests.
//
//   StrovaTestServer server;                      // listens on an ephemeral port
//   StrovaServer client(server.baseUrl());        // "http://127.0.0.1:PORT/"
//   server.reply("js/newlive/mnb.js", R"({"fileid":120})");   // every request of a path
//   server.reply("mb/mblstoday.html?id=1", "rows", 200);      // path + exact query wins
//   server.replySequence("js/newlive/mnb.js", {"{\"fileid\":1}", "{\"fileid\":3}"});
//                                                 // one per request, the last repeats
//   server.fail("mb/mbsysdate.html", 500);        // an error status
//   server.hold("js/newlive/102.js");             // never answered until release()
//   server.release("js/newlive/102.js");          // answers the held requests now
//   server.setHeader("js/newlive/mnb.js", "Strova-Hold", "25");   // on every reply of it;
//                                                 // an empty value takes the line away
//   server.replyRaw("a.html", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nab");
//                                                 // bytes as they are; the connection stays open
//   server.stream("a.html");                      // 200 without a length, then a body that
//                                                 // never ends; streamedBytes() says how much went
//   QTRY_COMPARE(server.count("js/newlive/mnb.js"), 1);
//   server.requests()  // every request in arrival order: path (no leading "/"), query,
//                      // time of arrival (ms since the server started), header lines
//
// Paths are written without the leading "/". A request without a script gets 404.
// The server answers from the test's own event loop, so wait with QTRY_* / QSignalSpy.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>
#include <QString>
#include <QUrlQuery>
#include <memory>

class QHttpServerResponder;

class StrovaTestServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QString path;       // "js/newlive/mnb.js"
        QUrlQuery query;    // decoded query items
        QString rawQuery;   // the query as it arrived, percent-encoded
        qint64 atMs = 0;    // arrival, ms since the server started
        QList<QPair<QByteArray, QByteArray>> headers; // as they arrived

        // The value of a request header (names compare in any case); empty when absent.
        QByteArray header(const QByteArray &name) const;

        // "path" or "path?query" (query fully decoded).
        QString target() const;
    };

    struct Reply
    {
        QByteArray body;
        int status = 200;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit StrovaTestServer(QObject *parent = nullptr);
    ~StrovaTestServer() override;

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT/"
    QString baseUrl() const;

    // Scripts for a path ("a/b.html") or a path with its exact query ("a/b.html?id=1").
    void reply(const QString &target, const QByteArray &body, int status = 200);
    void replySequence(const QString &target, const QList<QByteArray> &bodies);
    void fail(const QString &target, int status = 500);
    // Requests of this target are held open, unanswered, until release().
    void hold(const QString &target);
    // Stops holding; held requests are answered by the target's script (404 without one).
    void release(const QString &target);
    // Held requests of the target whose clients still wait.
    int heldCount(const QString &target) const;
    void setHeader(const QString &target, const QByteArray &name, const QByteArray &value);
    void replyRaw(const QString &target, const QByteArray &bytes);
    void stream(const QString &target);
    // Body bytes stream() has written so far, to every request of every streamed target.
    qint64 streamedBytes() const { return m_streamed; }
    // Connections of streamed replies still open.
    int openStreams() const { return m_openStreams; }
    // Removes every script and hold (held requests are answered 404) and the log.
    void reset();

    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Requests of a path (any query), or of "path?query" when the query is given.
    int count(const QString &target) const;
    // Whether a reply has been scripted for the target.
    bool scripted(const QString &target) const { return m_scripts.contains(target); }
    // The paths (or path?query targets) of all requests, in arrival order.
    QStringList targets() const;

Q_SIGNALS:
    void requestArrived(const QString &target);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Script
    {
        QList<Reply> replies; // one per request; the last repeats
        int served = 0;
    };
    QString scriptKey(const Request &request) const;
    Reply nextReply(const QString &key);
    void write(QHttpServerResponder &responder, const QString &key, const Reply &reply) const;
    void startStream(QTcpSocket *socket);

    quint16 m_port = 0;
    QElapsedTimer m_clock;
    QHash<QString, Script> m_scripts;
    QHash<QString, bool> m_holds;
    struct Held
    {
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket; // gone, or unconnected, once the client gave up
        bool open() const;
    };
    QHash<QString, QList<Held>> m_held;
    QHash<QString, Headers> m_headers;
    QHash<QString, QByteArray> m_raw;
    QHash<QString, bool> m_streams;
    qint64 m_streamed = 0;
    int m_openStreams = 0;
    QList<Request> m_requests;
};
