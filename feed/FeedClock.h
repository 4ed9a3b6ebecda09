#pragma once
// The service clock of strova-feed: service time in seconds since the epoch, running at a
// chosen speed from a start instant, or moved only by hand (tests).

#include <QElapsedTimer>
#include <QtGlobal>

class FeedClock
{
public:
    FeedClock(qint64 startMsecs, double speed, bool manual);

    qint64 nowMsecs() const;
    qint64 nowSecs() const { return nowMsecs() / 1000; }
    bool isManual() const { return m_manual; }
    double speed() const { return m_speed; }
    // Manual mode only: moves the clock forward (never back).
    void advance(qint64 seconds);

private:
    qint64 m_startMsecs;
    double m_speed;
    bool m_manual;
    qint64 m_manualOffsetMsecs = 0;
    QElapsedTimer m_elapsed;
};
