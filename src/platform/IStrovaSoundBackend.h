#pragma once
// What the sound module (libstrovasound, loaded at the first sound) does for
// StrovaSoundPlayer: the media players themselves. The module carries Qt Multimedia and
// the audio libraries under it, so a run without a sound never loads them.

#include <QtPlugin>

class QUrl;

class IStrovaSoundBackend
{
public:
    virtual ~IStrovaSoundBackend() = default;
    // Plays the sound once now; a player of its own per call, released when it ends.
    virtual void start(const QUrl &source) = 0;
    // Players still alive (started and not yet ended).
    virtual int activeCount() const = 0;
    // Whether a player stands ready for the next sound.
    virtual bool hasReadyPlayer() const = 0;
};

#define IStrovaSoundBackend_iid "io.github.strova.SoundBackend/1"
Q_DECLARE_INTERFACE(IStrovaSoundBackend, IStrovaSoundBackend_iid)
