#pragma once
// Plays a sound file once: a player of its own per call, so sounds close together
// overlap; each player is released when it ends or fails. Failures are silent. Nothing of
// the media backend is made before the first sound; after a sound, the player of the next
// one is set up a moment later (off the frame that shows what the sound is for) and kept.

#include <QObject>
#include <QPointer>
#include <QUrl>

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
    bool hasReadyPlayer() const { return !m_ready.isNull(); }

Q_SIGNALS:
    // Emitted for every play(), also when no audio device is there to play it.
    void playStarted(const QUrl &source);

private:
    explicit StrovaSoundPlayer(QObject *parent = nullptr) : QObject(parent) {}
    class QMediaPlayer *makePlayer(const QUrl &source);
    void prepare(const QUrl &source);
    void start(const QUrl &source);

    QPointer<class QMediaPlayer> m_ready;
};
