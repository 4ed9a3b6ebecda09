#pragma once
// Plays a sound file once: a player of its own per call, so sounds close together
// overlap; each player is released when it ends or fails. Failures are silent. The media
// players live in the sound module (libstrovasound with Qt Multimedia and the audio
// libraries), which is loaded at the first sound, after the frame that shows what the
// sound is for; after a sound, the player of the next one is set up a moment later.

#include <QObject>
#include <QUrl>

class IStrovaSoundBackend;

class StrovaSoundPlayer : public QObject
{
    Q_OBJECT

public:
    // Sets the process's media backend (FFmpeg, unless QT_MEDIA_BACKEND names one). Qt
    // reads it at the first player, so the program calls this at its start.
    static void chooseBackend();
    static StrovaSoundPlayer *instance();

    void play(const QUrl &source);
    // Players still alive (started and not yet ended).
    int activeCount() const;
    // Whether a player stands ready for the next sound.
    bool hasReadyPlayer() const;
    // Whether the sound module has been loaded (it is, from the first sound on, if found).
    bool backendLoaded() const { return m_backend != nullptr; }

Q_SIGNALS:
    // Emitted for every play(), also when no audio device is there to play it.
    void playStarted(const QUrl &source);

private:
    explicit StrovaSoundPlayer(QObject *parent = nullptr) : QObject(parent) {}
    IStrovaSoundBackend *backend();
    void start(const QUrl &source);

    IStrovaSoundBackend *m_backend = nullptr;
    bool m_backendTried = false;
};
