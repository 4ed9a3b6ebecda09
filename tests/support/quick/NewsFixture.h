#pragma once
// NewsFixture of the StrovaTest QML module, for the tests of the news screens: the
// scripted service on 127.0.0.1 as the QML tests see it, and the user's language and zone.
// Provided by the test program, which owns the service and Strova's parts on it.

#include "StrovaTestInstance.h"
#include "StrovaTestServer.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class NewsFixture : public QObject, public StrovaTestInstance<NewsFixture>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)

public:
    explicit NewsFixture(StrovaTestServer *http) : m_http(http) {}

    QString baseUrl() const { return m_http->baseUrl(); }

    // Scripts a target ("mbnews/types.html", or with its exact query) with a body.
    Q_INVOKABLE void reply(const QString &target, const QString &body, int status = 200);
    Q_INVOKABLE void fail(const QString &target, int status) { m_http->fail(target, status); }
    Q_INVOKABLE void hold(const QString &target) { m_http->hold(target); }
    Q_INVOKABLE void release(const QString &target) { m_http->release(target); }
    // A PNG picture of the given size for a target.
    Q_INVOKABLE void replyPicture(const QString &target, int width, int height);
    // Forgets every script, hold and request, and the pictures the screens' engine kept
    // or took as missing: a fresh service.
    Q_INVOKABLE void reset();
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    Q_INVOKABLE int count(const QString &target) const { return m_http->count(target); }
    // The decoded query fields of the last request of a path; empty when there was none.
    Q_INVOKABLE QVariantMap lastQuery(const QString &path) const;
    // The user's language, as the settings screen sets it: texts and news requests follow.
    Q_INVOKABLE void setLanguage(const QString &language);
    Q_INVOKABLE void setZone(const QByteArray &zone);

private:
    StrovaTestServer *m_http;
    QQmlEngine *m_engine = nullptr;
};
