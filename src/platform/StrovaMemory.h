#pragma once
// The process's memory: how the allocator is set up at the start, and the free memory
// it holds handed back to the system once start-up is over and then now and then (the
// start builds and drops much: QML compilation, the software renderer's shaders, the
// first day's replies).

#include <QObject>

class StrovaMemory : public QObject
{
    Q_OBJECT

public:
    // At most this long after start-up, the first hand-back.
    static constexpr int FIRST_RELEASE_MS = 4000;
    // Then one each this long.
    static constexpr int RELEASE_INTERVAL_MS = 60000;

    // Before any thread starts: few allocator arenas (every thread gets one otherwise, and
    // each keeps the free memory of what its thread built).
    static void tuneAllocator();
    // Hands the allocator's free memory back now. Returns whether there was some.
    static bool releaseFreeMemory();

    // Hands free memory back FIRST_RELEASE_MS from now and every RELEASE_INTERVAL_MS after.
    explicit StrovaMemory(QObject *parent = nullptr);
    class QTimer *timer() const { return m_timer; }

private:
    class QTimer *m_timer = nullptr;
};
