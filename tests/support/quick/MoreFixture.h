#pragma once
// MoreFixture of the StrovaTest QML module, for the tests of the favourites, More, settings
// and feedback screens: Strova's parts on a scripted service on 127.0.0.1 with a settings
// file of their own; it builds the records the screens show, reads the settings file as
// another reader would, fires the refresh timer and scripts the service. One for the whole
// run, provided by the test program before any QML asks for the shared model, so that
// StrovaModel in QML is the model of these parts; reset() brings it back between tests.

#include "vo/Livesource.h"
#include "StrovaTestInstance.h"
#include "StrovaTestServer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class StrovaCore;
class StrovaModel;

class MoreFixture : public QObject, public StrovaTestInstance<MoreFixture>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int exits READ exits NOTIFY exitsChanged)
    Q_PROPERTY(QString openedUrl READ openedUrl NOTIFY openedUrlChanged)
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)

public:
    explicit MoreFixture(QObject *parent);
    ~MoreFixture() override;

    StrovaModel *model() const;
    int exits() const { return m_exits; }
    QString openedUrl() const { return m_openedUrl; }
    QString baseUrl() const { return m_http.baseUrl(); }

    // 2026-03-05 20:00 in the service's zone.
    static double serverNowMs();

    // The shared model back to a known state: settings at their defaults (sound off,
    // English), nothing followed, the store written anew, the service's usual answers.
    Q_INVOKABLE void reset();

    // A match kicking off at a service time ("2026-03-05 19:30:00"), with its names.
    Q_INVOKABLE Livesource *match(const QString &home, const QString &guest, const QString &start = QStringLiteral("2026-03-05 19:30:00"),
                                  int state = 0);
    Q_INVOKABLE void follow(Livesource *record);

    // The settings file as another reader sees it now.
    Q_INVOKABLE QVariant stored(const QString &key) const;
    Q_INVOKABLE QStringList storedKeys() const;
    // The whole file's text, to see that nothing touched it.
    Q_INVOKABLE QString storedText() const;

    // The alerts shown so far, and the text of the last.
    Q_INVOKABLE int alerts() const;
    Q_INVOKABLE QString lastAlert() const;
    // Whether the stand-in browser starts (until the next reset).
    Q_INVOKABLE void setBrowserStarts(bool starts);
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void clearClipboard() const;
    // The refresh timer: its period, whether it runs, and one tick of it.
    Q_INVOKABLE int timerInterval() const;
    Q_INVOKABLE bool timerActive() const;
    Q_INVOKABLE QObject *timer() const;
    Q_INVOKABLE bool fireTimer() const;

    // The service.
    // The product's version as the build sets it (1.1.1_Beta).
    Q_INVOKABLE QString productVersion() const;
    // True once every request to the scripted service is answered and handled.
    Q_INVOKABLE bool idle() const;
    // The requests to it sent and not answered yet.
    Q_INVOKABLE int openRequests() const;
    Q_INVOKABLE int requests(const QString &path) const { return m_http.count(path); }
    Q_INVOKABLE void replyVersion(const QString &text);
    Q_INVOKABLE void holdFeedback();
    Q_INVOKABLE int heldFeedback() const;
    Q_INVOKABLE void releaseFeedback();
    Q_INVOKABLE void failFeedback(int status);
    Q_INVOKABLE void acceptFeedback();
    // The fields of the last feedback request, decoded.
    Q_INVOKABLE QVariantMap lastFeedback() const;

Q_SIGNALS:
    void exitsChanged();
    void openedUrlChanged();

private:
    // The service's answers to what the parts ask at their start and on a refresh.
    void scriptUsualAnswers();
    static QList<LivesourcePtr> &keep();
    QTemporaryDir m_dir;
    StrovaTestServer m_http;
    std::unique_ptr<StrovaCore> m_core;
    int m_nextId = 5000;
    int m_exits = 0;
    QString m_openedUrl;
    bool m_browserStarts = true;
};
