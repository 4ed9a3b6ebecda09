#include "platform/sound/StrovaSoundBackend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {
// A player that neither ends nor fails (no audio device answering) is dropped after this.
constexpr int kLongestSoundMs = 30000;
// The next sound's player is set up this long after a sound starts.
constexpr int kPrepareDelayMs = 1000;
}

int StrovaSoundBackend::activeCount() const
{
    const auto players = findChildren<QMediaPlayer *>(QString(), Qt::FindDirectChildrenOnly);
    return int(players.size()) - (m_ready && players.contains(m_ready.data()) ? 1 : 0);
}

QMediaPlayer *StrovaSoundBackend::makePlayer(const QUrl &source)
{
    // Without an audio device there is nothing to play on (and Qt's players misbehave).
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    auto *player = new QMediaPlayer(this);
    auto *output = new QAudioOutput(device, player);
    player->setAudioOutput(output);
    player->setSource(source);
    return player;
}

void StrovaSoundBackend::prepare(const QUrl &source)
{
    if (m_ready && m_ready->source() == source)
        return;
    delete m_ready.data();
    m_ready = makePlayer(source);
}

void StrovaSoundBackend::start(const QUrl &source)
{
    QMediaPlayer *player = nullptr;
    if (m_ready && m_ready->source() == source && m_ready->error() == QMediaPlayer::NoError) {
        player = m_ready.data();
        m_ready.clear();
    } else {
        player = makePlayer(source);
    }
    if (!player)
        return;

    auto release = [player] { player->deleteLater(); };
    connect(player, &QMediaPlayer::mediaStatusChanged, player, [release](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            release();
    });
    connect(player, &QMediaPlayer::errorOccurred, player, release);
    QTimer::singleShot(kLongestSoundMs, player, release);
    player->play();
    QTimer::singleShot(kPrepareDelayMs, this, [this, source] { prepare(source); });
}
