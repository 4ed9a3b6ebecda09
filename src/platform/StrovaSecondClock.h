#pragma once
// The one second clock of Strova's screens: a single 1 s timer whose ticks every match
// row follows (running minute, blinking marker, all on one phase) and on which the
// server time advances between two replies. It also tells elapsed time on a steady
// clock, so the server time moves by what really passed, not by the ticks counted.

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QTimer;

class StrovaSecondClock : public QObject
{
    Q_OBJECT
    // Flips at every tick: the blinking markers of all rows show it.
    Q_PROPERTY(bool phase READ phase NOTIFY ticked)

public:
    static constexpr int INTERVAL_MS = 1000;
    // Milliseconds on a steady clock; only differences between two reads mean something.
    using Steady = std::function<qint64()>;

    explicit StrovaSecondClock(QObject *parent = nullptr);

    bool phase() const { return m_phase; }
    qint64 steadyMsecs() const;
    // Milliseconds since the first call, on the system's monotonic clock.
    static qint64 monotonicMsecs();
    // Another steady time source (a manual clock, when time is simulated); empty: the
    // system's monotonic clock.
    void setSteady(Steady source);

    // The 1 s timer, so tests can check and fire it.
    QTimer *timer() const { return m_timer; }

Q_SIGNALS:
    void ticked();
    // The steady source was replaced: times read before are not comparable with later ones.
    void steadyChanged();

private:
    void tick();

    QTimer *m_timer = nullptr;
    bool m_phase = false;
    QElapsedTimer m_elapsed;
    Steady m_steady;
};
