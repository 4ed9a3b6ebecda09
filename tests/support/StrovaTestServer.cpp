#include "StrovaTestServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

QString StrovaTestServer::Request::target() const
{
    const QString q = query.toString(QUrl::FullyDecoded);
    return q.isEmpty() ? path : path + QLatin1Char('?') + q;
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
    const QList<std::shared_ptr<QHttpServerResponder>> held = m_held.take(target);
    for (const auto &responder : held)
        write(*responder, nextReply(target));
}

int StrovaTestServer::heldCount(const QString &target) const
{
    return int(m_held.value(target).size());
}

void StrovaTestServer::reset()
{
    m_scripts.clear();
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
    if (m_scripts.contains(full) || m_holds.contains(full))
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

void StrovaTestServer::write(QHttpServerResponder &responder, const Reply &reply)
{
    responder.write(reply.body, QByteArray("text/plain; charset=utf-8"),
                    QHttpServerResponder::StatusCode(reply.status));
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
    m_requests.append(r);
    const QString key = scriptKey(r);

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (m_holds.contains(key)) {
        m_held[key].append(responder);
    } else {
        write(*responder, nextReply(key));
    }
    emit requestArrived(r.target());
    return true;
}

void StrovaTestServer::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
}
