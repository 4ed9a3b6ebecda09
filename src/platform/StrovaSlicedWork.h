#pragma once
// Long lists read on the GUI thread a slice at a time: at most a slice of items a turn of
// the event loop, so a large day never holds the window still for more than a frame or
// two. Jobs run in the order they were added; a job short enough runs at once, within the
// call that adds it, when nothing is queued before it. The same goes for letting go of
// long lists (release), whose records would otherwise all be destroyed in one turn.

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class QTimer;

class StrovaSlicedWork : public QObject
{
    Q_OBJECT

public:
    // Reads items from..from+count-1 of its job and says how many it took; fewer than
    // asked ends the job there (a row it cannot read ends its list).
    using Range = std::function<qsizetype(qsizetype from, qsizetype count)>;
    // Runs once the job has ended.
    using Done = std::function<void()>;

    explicit StrovaSlicedWork(int sliceItems, QObject *parent = nullptr);

    int sliceItems() const { return m_sliceItems; }
    void add(qsizetype items, Range range, Done done = {});
    // Takes items and lets go of them a slice at a time (from the back), after the jobs
    // before it. A list whose elements another list still shares frees nothing when it
    // goes, so it goes at once. Whatever is still held goes with clear() or this object.
    template <typename T>
    void release(QList<T> items)
    {
        if (items.isEmpty() || !items.isDetached())
            return;
        auto held = std::make_shared<QList<T>>(std::move(items));
        add(held->size(), [held](qsizetype, qsizetype count) {
            held->resize(held->size() - count);
            return count;
        });
    }
    // Drops every job not yet ended, without their Done.
    void clear();
    bool busy() const { return !m_jobs.isEmpty(); }
    // The pause before the next slice (0 ms), so tests can see and fire it.
    QTimer *nextSlice() const { return m_timer; }

private:
    void run();

    struct Job
    {
        qsizetype items;
        qsizetype next;
        Range range;
        Done done;
    };
    int m_sliceItems;
    QList<Job> m_jobs;
    QTimer *m_timer;
    bool m_running = false;
    // Bumped by clear(), so a run that a callback cleared stops at once.
    quint64 m_generation = 0;
};
