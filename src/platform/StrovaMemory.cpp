#include "platform/StrovaMemory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Arenas beside the main one: the GUI thread and the render or network threads share them.
constexpr int kArenas = 2;
}

void StrovaMemory::tuneAllocator()
{
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, kArenas);
#endif
}

bool StrovaMemory::releaseFreeMemory()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

StrovaMemory::StrovaMemory(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(false);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    m_timer->setInterval(FIRST_RELEASE_MS);
    connect(m_timer, &QTimer::timeout, this, [this] {
        releaseFreeMemory();
        m_timer->setInterval(RELEASE_INTERVAL_MS);
    });
    m_timer->start();
}
