#include "platform/StrovaSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QQuickWindow>
#include <QTimer>

namespace {
// A player that neither ends nor fails (no audio device answering) is dropped after this.
constexpr int kLongestSoundMs = 30000;
// The next sound's player is set up this long after a sound starts.
constexpr int kPrepareDelayMs = 1000;
// A sound waits for the next frame of a shown window, at most this long.
constexpr int kFrameWaitMs = 100;

// The window on the display whose next frame shows what the sound is for, if any.
QQuickWindow *shownWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isExposed())
            return quick;
    }
    return nullptr;
}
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
    const auto players = findChildren<QMediaPlayer *>(QString(), Qt::FindDirectChildrenOnly);
    return int(players.size()) - (m_ready && players.contains(m_ready.data()) ? 1 : 0);
}

QMediaPlayer *StrovaSoundPlayer::makePlayer(const QUrl &source)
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

void StrovaSoundPlayer::prepare(const QUrl &source)
{
    if (m_ready && m_ready->source() == source)
        return;
    delete m_ready.data();
    m_ready = makePlayer(source);
}

void StrovaSoundPlayer::play(const QUrl &source)
{
    emit playStarted(source);
    // Qt's media backends need a GUI application; a windowless program plays nothing.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Setting up the player takes the GUI thread for a while: the frame that shows the
    // goal goes first, the sound right after it.
    QQuickWindow *window = shownWindow();
    if (!window) {
        start(source);
        return;
    }
    // Whichever comes first, the frame or the end of the wait, starts the sound; the
    // wait's timer goes with it and takes the frame's connection along.
    auto *wait = new QTimer(this);
    wait->setSingleShot(true);
    auto go = [this, wait, source] {
        if (wait->property("done").toBool())
            return;
        wait->setProperty("done", true);
        wait->deleteLater();
        start(source);
    };
    connect(window, &QQuickWindow::frameSwapped, wait, go, Qt::QueuedConnection);
    connect(wait, &QTimer::timeout, this, go);
    wait->start(kFrameWaitMs);
}

void StrovaSoundPlayer::start(const QUrl &source)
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
    connect(player, &QMediaPlayer::mediaStatusChanged, player, [player, release](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            release();
    });
    connect(player, &QMediaPlayer::errorOccurred, player, release);
    QTimer::singleShot(kLongestSoundMs, player, release);
    player->play();
    QTimer::singleShot(kPrepareDelayMs, this, [this, source] { prepare(source); });
}
