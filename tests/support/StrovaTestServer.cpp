#include "StrovaTestServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

bool StrovaTestServer::Held::open() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

QString StrovaTestServer::Request::target() const
{
    const QString q = query.toString(QUrl::FullyDecoded);
    return q.isEmpty() ? path : path + QLatin1Char('?') + q;
}

QByteArray StrovaTestServer::Request::header(const QByteArray &name) const
{
    for (const auto &line : headers)
        if (line.first.compare(name, Qt::CaseInsensitive) == 0)
            return line.second;
    return {};
}

StrovaTestServer::StrovaTestServer(QObject *parent) : QAbstractHttpServer(parent)
{
    m_port = listen(QHostAddress::LocalHost, 0);
    m_clock.start();
}

StrovaTestServer::~StrovaTestServer()
{
    m_held.clear();
}

QString StrovaTestServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

void StrovaTestServer::reply(const QString &target, const QByteArray &body, int status)
{
    m_scripts.insert(target, Script{{Reply{body, status}}, 0});
}

void StrovaTestServer::replySequence(const QString &target, const QList<QByteArray> &bodies)
{
    Script script;
    for (const QByteArray &body : bodies)
        script.replies.append(Reply{body, 200});
    m_scripts.insert(target, script);
}

void StrovaTestServer::fail(const QString &target, int status)
{
    reply(target, QByteArray("failed"), status);
}

void StrovaTestServer::hold(const QString &target)
{
    m_holds.insert(target, true);
}

void StrovaTestServer::release(const QString &target)
{
    m_holds.remove(target);
    const QList<Held> held = m_held.take(target);
    for (const Held &h : held) {
        const Reply r = nextReply(target);
        if (h.open())
            write(*h.responder, target, r);
    }
}

void StrovaTestServer::setHeader(const QString &target, const QByteArray &name, const QByteArray &value)
{
    Headers &headers = m_headers[target];
    headers.erase(std::remove_if(headers.begin(), headers.end(), [&](const auto &h) { return h.first == name; }),
                  headers.end());
    if (!value.isEmpty())
        headers.append({name, value});
}

void StrovaTestServer::replyRaw(const QString &target, const QByteArray &bytes)
{
    m_raw.insert(target, bytes);
}

void StrovaTestServer::stream(const QString &target)
{
    m_streams.insert(target, true);
}

void StrovaTestServer::startStream(QTcpSocket *socket)
{
    ++m_openStreams;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    // Refilled whenever the socket has sent what it held, until the client goes away
    // (or a gigabyte has gone, so a client that reads on for ever still ends the test).
    const QByteArray chunk(64 * 1024, 'x');
    auto refill = [this, socket, chunk] {
        while (socket->bytesToWrite() < 4 * chunk.size() && m_streamed < (qint64(1) << 30)) {
            socket->write(chunk);
            m_streamed += chunk.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, this, refill);
    connect(socket, &QTcpSocket::disconnected, this, [this] { --m_openStreams; });
    refill();
}

int StrovaTestServer::heldCount(const QString &target) const
{
    const QList<Held> held = m_held.value(target);
    return int(std::count_if(held.cbegin(), held.cend(), [](const Held &h) { return h.open(); }));
}

void StrovaTestServer::reset()
{
    m_scripts.clear();
    m_headers.clear();
    m_raw.clear();
    m_streams.clear();
    const QStringList keys = m_held.keys();
    m_holds.clear();
    for (const QString &key : keys)
        release(key);
    m_requests.clear();
}

int StrovaTestServer::count(const QString &target) const
{
    const bool withQuery = target.contains(QLatin1Char('?'));
    int n = 0;
    for (const Request &r : m_requests)
        if ((withQuery ? r.target() : r.path) == target)
            ++n;
    return n;
}

QStringList StrovaTestServer::targets() const
{
    QStringList out;
    for (const Request &r : m_requests)
        out.append(r.target());
    return out;
}

QString StrovaTestServer::scriptKey(const Request &request) const
{
    const QString full = request.target();
    if (m_scripts.contains(full) || m_holds.contains(full) || m_raw.contains(full) || m_streams.contains(full))
        return full;
    return request.path;
}

StrovaTestServer::Reply StrovaTestServer::nextReply(const QString &key)
{
    auto it = m_scripts.find(key);
    if (it == m_scripts.end() || it->replies.isEmpty())
        return Reply{QByteArray("not found"), 404};
    const Reply r = it->replies.at(qMin(it->served, int(it->replies.size()) - 1));
    ++it->served;
    return r;
}

void StrovaTestServer::write(QHttpServerResponder &responder, const QString &key, const Reply &reply) const
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", "text/plain; charset=utf-8");
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto &header : m_headers.value(key))
        responder.writeHeader(header.first, header.second);
    responder.writeBody(reply.body);
}

bool StrovaTestServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request r;
    r.path = request.url().path();
    if (r.path.startsWith(QLatin1Char('/')))
        r.path.remove(0, 1);
    r.rawQuery = request.url().query(QUrl::FullyEncoded);
    r.query = QUrlQuery(request.url());
    r.atMs = m_clock.elapsed();
    r.headers = request.headers();
    m_requests.append(r);
    const QString key = scriptKey(r);

    if (m_raw.contains(key)) {
        socket->write(m_raw.value(key));
        emit requestArrived(r.target());
        return true;
    }
    if (m_streams.contains(key)) {
        startStream(socket);
        emit requestArrived(r.target());
        return true;
    }
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (m_holds.contains(key)) {
        m_held[key].append(Held{responder, QPointer<QTcpSocket>(socket)});
    } else {
        write(*responder, key, nextReply(key));
    }
    emit requestArrived(r.target());
    return true;
}

void StrovaTestServer::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
}
