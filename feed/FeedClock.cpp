#include "FeedClock.h"

FeedClock::FeedClock(qint64 startMsecs, double speed, bool manual)
    : m_startMsecs(startMsecs), m_speed(speed > 0 ? speed : 1.0), m_manual(manual)
{
    m_elapsed.start();
}

qint64 FeedClock::nowMsecs() const
{
    if (m_manual)
        return m_startMsecs + m_manualOffsetMsecs;
    return m_startMsecs + qint64(double(m_elapsed.elapsed()) * m_speed);
}

void FeedClock::advance(qint64 seconds)
{
    if (m_manual && seconds > 0)
        m_manualOffsetMsecs += seconds * 1000;
}
