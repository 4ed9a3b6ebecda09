#include "platform/StrovaSecondClock.h"

#include <QTimer>

StrovaSecondClock::StrovaSecondClock(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_elapsed.start();
    // Precise: a coarse timer may drift by up to 5 % per tick, and a marker that blinks
    // unevenly looks broken.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(INTERVAL_MS);
    connect(m_timer, &QTimer::timeout, this, &StrovaSecondClock::tick);
    m_timer->start();
}

qint64 StrovaSecondClock::monotonicMsecs()
{
    static QElapsedTimer monotonic;
    if (!monotonic.isValid())
        monotonic.start();
    return monotonic.elapsed();
}

qint64 StrovaSecondClock::steadyMsecs() const
{
    return m_steady ? m_steady() : m_elapsed.elapsed();
}

void StrovaSecondClock::setSteady(Steady source)
{
    m_steady = std::move(source);
    emit steadyChanged();
}

void StrovaSecondClock::tick()
{
    m_phase = !m_phase;
    emit ticked();
}
