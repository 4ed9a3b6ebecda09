#include "globe/StrovaHTTPServer.h"

#include "platform/StrovaLog.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

QByteArray StrovaHTTPServer::Reply::header(const QByteArray &name) const
{
    for (const auto &line : headers)
        if (line.first.compare(name, Qt::CaseInsensitive) == 0)
            return line.second;
    return {};
}

StrovaHTTPServer::StrovaHTTPServer(const QString &address, StrovaCallback<const QString &> okCallback,
                                   StrovaCallback<> falutCallBack)
    : m_address(address), m_okCallback(std::move(okCallback)), m_falutCallBack(std::move(falutCallBack))
{
}

StrovaHTTPServer::StrovaHTTPServer(const QString &address, StrovaCallback<const Reply &> replyCallback,
                                   StrovaCallback<> falutCallBack)
    : m_address(address), m_replyCallback(std::move(replyCallback)), m_falutCallBack(std::move(falutCallBack))
{
}

QNetworkAccessManager *StrovaHTTPServer::network(Channel channel)
{
    // One manager per channel: Qt keeps six connections per host and manager, and queues
    // what is beyond them.
    static QNetworkAccessManager *managers[3] = {};
    QNetworkAccessManager *&manager = managers[int(channel)];
    if (!manager) {
        manager = new QNetworkAccessManager;
        // Deleted first thing as the application object goes, while it is whole: a
        // manager stops its HTTP thread when deleted, and as a child of the application
        // it was deleted after the application had been taken down, with that thread
        // still delivering its last events through it.
        static const bool cleanUp = [] {
            qAddPostRoutine([] {
                for (QNetworkAccessManager *&m : managers) {
                    if (!m)
                        continue;
                    // Requests still open go in order, while the manager and its HTTP
                    // thread are whole: first ours, so no result or fault reaches a
                    // caller on the way out, then each reply, which aborts its transfer
                    // in that thread; then the manager, which stops the thread.
                    qDeleteAll(m->findChildren<StrovaHTTPServer *>(Qt::FindDirectChildrenOnly));
                    qDeleteAll(m->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly));
                    delete m;
                    m = nullptr;
                }
            });
            return true;
        }();
        Q_UNUSED(cleanUp);
    }
    return manager;
}

void StrovaHTTPServer::send(const QVariantMap &fields)
{
    QUrl url(m_address);
    if (!fields.isEmpty()) {
        // Names and values are percent-encoded one by one, so "&", "=", "+", blanks and
        // non-ASCII text arrive as they were given.
        QStringList pairs;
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
    setParent(network(m_channel));
    QNetworkRequest request(url);
    for (const auto &[name, value] : std::as_const(m_requestHeaders))
        request.setRawHeader(name, value);
    // A service request is answered by the service itself: a redirect is not followed (to
    // another host or port it would take the device description and the user's fields
    // along), and a redirected reply counts as a failed one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = network(m_channel)->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StrovaHTTPServer::metaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &StrovaHTTPServer::readyRead);
    connect(m_reply, &QNetworkReply::finished, this, &StrovaHTTPServer::finished);
    // The clock runs from now, time spent queued for a connection included.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &StrovaHTTPServer::timedOut);
    m_timer->start(m_timeoutMs);
}

void StrovaHTTPServer::metaDataChanged()
{
    // A length announced beyond the limit is refused before any of the body is read.
    bool known = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || announced <= m_maxBytes || m_givenUp || m_ended)
        return;
    // Nothing more of it is read; the reply is ended once this notice has returned, since
    // the network access does not take an abort from inside its own header notice.
    m_givenUp = "announced a reply beyond its size limit";
    QMetaObject::invokeMethod(this, [this] { abortReply(); }, Qt::QueuedConnection);
}

void StrovaHTTPServer::readyRead()
{
    if (m_givenUp || m_ended)
        return;
    // What has arrived, and never more than one byte beyond the limit: a read of the whole
    // limit would set aside a buffer of that size at every call.
    const qint64 wanted = qMin(m_reply->bytesAvailable(), m_maxBytes + 1 - m_body.size());
    if (wanted > 0)
        m_body += m_reply->read(wanted);
    if (m_body.size() > m_maxBytes)
        giveUp("sent a reply beyond its size limit");
}

void StrovaHTTPServer::timedOut()
{
    giveUp("did not end in time");
}

void StrovaHTTPServer::giveUp(const char *why)
{
    if (m_givenUp || m_ended)
        return;
    m_givenUp = why;
    abortReply();
}

void StrovaHTTPServer::abortReply()
{
    if (m_ended)
        return;
    m_body.clear();
    m_body.squeeze();
    // abort() ends the reply at once; finished() takes the fault path.
    m_reply->abort();
}

void StrovaHTTPServer::finished()
{
    if (m_ended)
        return;
    readyRead(); // what is left in the reply's buffer; may give up (and so come back here)
    if (m_ended)
        return;
    m_ended = true;
    m_timer->stop();
    m_reply->deleteLater();
    deleteLater();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400 && !m_givenUp)
        m_givenUp = "redirected the request, which is not followed";
    const bool answerStatus = m_answerStatus != 0 && status == m_answerStatus && !m_givenUp;
    if (!answerStatus && (m_givenUp || m_reply->error() != QNetworkReply::NoError || status >= 400)) {
        if (m_givenUp)
            qCInfo(lcNetwork).noquote() << "GET" << m_address << "failed: the service" << m_givenUp;
        else
            qCInfo(lcNetwork).noquote() << "GET" << m_address << "failed:"
                                        << (status >= 400 ? QStringLiteral("HTTP %1").arg(status) : m_reply->errorString());
        const StrovaCallback<> fault = std::move(m_falutCallBack);
        m_falutCallBack = {};
        fault();
        return;
    }
    Reply reply{QString::fromUtf8(m_body), m_reply->rawHeaderPairs(), status};
    m_body.clear();
    qCDebug(lcNetwork).noquote() << "GET" << m_address << "answered" << status << "with" << reply.body.size()
                                 << "characters";
    const StrovaCallback<const QString &> ok = std::move(m_okCallback);
    const StrovaCallback<const Reply &> withHeaders = std::move(m_replyCallback);
    m_okCallback = {};
    m_replyCallback = {};
    ok(reply.body);
    withHeaders(reply);
}
