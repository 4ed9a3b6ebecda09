#include "platform/StrovaSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>

namespace {
// A player that neither ends nor fails (no audio device answering) is dropped after this.
constexpr int kLongestSoundMs = 30000;
}

void StrovaSoundPlayer::chooseBackend()
{
    // Qt's GStreamer backend crashes when GStreamer's playback plugins are not installed;
    // the FFmpeg backend plays MP3 on its own. A backend chosen by the user stays.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

StrovaSoundPlayer *StrovaSoundPlayer::instance()
{
    static StrovaSoundPlayer *player = new StrovaSoundPlayer;
    return player;
}

int StrovaSoundPlayer::activeCount() const
{
    return int(findChildren<QMediaPlayer *>(QString(), Qt::FindDirectChildrenOnly).size());
}

void StrovaSoundPlayer::play(const QUrl &source)
{
    emit playStarted(source);
    // Qt's media backends need a GUI application; a windowless program plays nothing.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Without an audio device there is nothing to play on (and Qt's players misbehave).
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    auto *player = new QMediaPlayer(this);
    auto *output = new QAudioOutput(device, player);
    player->setAudioOutput(output);

    auto release = [player] { player->deleteLater(); };
    connect(player, &QMediaPlayer::mediaStatusChanged, player, [player, release](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            release();
    });
    connect(player, &QMediaPlayer::errorOccurred, player, release);
    QTimer::singleShot(kLongestSoundMs, player, release);

    player->setSource(source);
    player->play();
}
