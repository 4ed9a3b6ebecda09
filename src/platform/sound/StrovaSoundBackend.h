#pragma once
// The media players behind StrovaSoundPlayer, in a module of their own (libstrovasound)
// that is loaded at the first sound: a player per sound, so sounds close together
// overlap, each released when it ends or fails; after a sound, the player of the next one
// is set up a moment later and kept. Failures are silent.

#include "platform/IStrovaSoundBackend.h"

#include <QObject>
#include <QPointer>

class QMediaPlayer;

class StrovaSoundBackend : public QObject, public IStrovaSoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IStrovaSoundBackend_iid)
    Q_INTERFACES(IStrovaSoundBackend)

public:
    explicit StrovaSoundBackend(QObject *parent = nullptr) : QObject(parent) {}

    void start(const QUrl &source) override;
    int activeCount() const override;
    bool hasReadyPlayer() const override { return !m_ready.isNull(); }

private:
    QMediaPlayer *makePlayer(const QUrl &source);
    void prepare(const QUrl &source);

    QPointer<QMediaPlayer> m_ready;
};
