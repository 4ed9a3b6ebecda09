#pragma once
// One GET request to the match data service: fields form-encoded into the query
// string, then the result callback or the fault callback, each at most once. Redirects
// are not followed: a redirected reply is a failure. Every
// request is bounded: a reply larger than its limit is dropped as a failure before it
// is read whole, and a request that has not ended within its timeout is given up (a
// failure too).

#include "platform/StrovaCallback.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class StrovaHTTPServer : public QObject
{
    Q_OBJECT

public:
    // What a request waits behind. Each channel has connections of its own, so the
    // version polls and increments never queue behind hanging look-ups, and a held poll
    // never keeps one of them busy.
    enum class Channel { General, Feed, Held };

    // The reply of a request: its body as text, its header lines and its HTTP status.
    struct Reply
    {
        QString body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int status = 0;
        // The value of a header line (names compare in any case); empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    static constexpr int DEFAULT_TIMEOUT_MS = 10000;
    static constexpr qint64 DEFAULT_MAX_BYTES = 1024 * 1024;

    StrovaHTTPServer(const QString &address, StrovaCallback<const QString &> okCallback,
                     StrovaCallback<> falutCallBack = {});
    // The same with a result callback that also sees the reply's headers.
    StrovaHTTPServer(const QString &address, StrovaCallback<const Reply &> replyCallback,
                     StrovaCallback<> falutCallBack);

    // Limits, set before send(): the largest reply body in bytes, and the time from
    // send() to the end of the reply in milliseconds.
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    qint64 maxBytes() const { return m_maxBytes; }
    void setTimeout(int msecs) { m_timeoutMs = msecs; }
    int timeout() const { return m_timeoutMs; }
    void setChannel(Channel channel) { m_channel = channel; }
    // A header line sent with the request, set before send().
    void setRequestHeader(const QByteArray &name, const QByteArray &value) { m_requestHeaders.append({ name, value }); }
    // An error status that is an answer of this request, not a failure: such a reply
    // reaches the result callback with its status (set before send()).
    void setAnswerStatus(int status) { m_answerStatus = status; }

    // Sends the request; the object deletes itself once the request has ended.
    void send(const QVariantMap &fields = {});

    QString address() const { return m_address; }

    // The network access of a channel, shared by every request of the process on it.
    static QNetworkAccessManager *network(Channel channel = Channel::General);

private:
    void metaDataChanged();
    void readyRead();
    void timedOut();
    void finished();
    // Gives the request up; finished() then takes the fault path.
    void giveUp(const char *why);
    void abortReply();

    QString m_address;
    StrovaCallback<const QString &> m_okCallback;
    StrovaCallback<const Reply &> m_replyCallback;
    StrovaCallback<> m_falutCallBack;
    qint64 m_maxBytes = DEFAULT_MAX_BYTES;
    int m_timeoutMs = DEFAULT_TIMEOUT_MS;
    Channel m_channel = Channel::General;
    QList<QPair<QByteArray, QByteArray>> m_requestHeaders;
    int m_answerStatus = 0;

    QNetworkReply *m_reply = nullptr;
    QTimer *m_timer = nullptr;
    QByteArray m_body;
    const char *m_givenUp = nullptr;
    bool m_ended = false;
};
