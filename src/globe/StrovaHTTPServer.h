#pragma once
// One GET request to the match data service: fields form-encoded into the query
// string, then the result callback or the fault callback, each at most once.

#include "platform/StrovaCallback.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;

class StrovaHTTPServer : public QObject
{
    Q_OBJECT

public:
    StrovaHTTPServer(const QString &address, StrovaCallback<const QString &> okCallback,
                     StrovaCallback<> falutCallBack = {});

    // Sends the request; the object deletes itself once the request has ended.
    void send(const QVariantMap &fields = {});

    QString address() const { return m_address; }

    // The network access every request of the process shares.
    static QNetworkAccessManager *network();

private:
    void finished(QNetworkReply *reply);

    QString m_address;
    StrovaCallback<const QString &> m_okCallback;
    StrovaCallback<> m_falutCallBack;
};
