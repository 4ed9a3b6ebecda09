#include "FeedSimulator.h"

#include "FeedRandom.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QTimeZone>
#include <cmath>

FeedSimulator::FeedSimulator(const FeedReference &reference, quint64 seed, int matchesPerDay)
    : m_builder(reference, seed, matchesPerDay)
{
}

QDate FeedSimulator::serviceDate(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, QTimeZone(8 * 3600)).date();
}

bool FeedSimulator::hasDay(const QDate &d, qint64 t) const
{
    if (!d.isValid())
        return false;
    const qint64 diff = serviceDate(t).daysTo(d);
    return diff >= -kDaysAround && diff <= kDaysAround;
}

const QList<FeedMatch> &FeedSimulator::day(const QDate &d)
{
    auto it = m_days.find(d);
    if (it == m_days.end())
        it = m_days.insert(d, m_builder.build(d));
    return *it;
}

void FeedSimulator::forgetOldDays(qint64 t)
{
    for (auto it = m_days.begin(); it != m_days.end();)
        it = hasDay(it.key(), t) ? std::next(it) : m_days.erase(it);
}

QList<const FeedMatch *> FeedSimulator::todayList(qint64 t)
{
    const QDate today = serviceDate(t);
    QList<const FeedMatch *> list;
    const qint64 evening = FeedMatchDay::dayStart(today) - 3 * 3600;
    for (const FeedMatch &m : day(today.addDays(-1)))
        if (m.planned >= evening)
            list << &m;
    for (const FeedMatch &m : day(today))
        list << &m;
    return list;
}

FeedMatch *FeedSimulator::find(int id, bool live, qint64 t)
{
    const QDate d = FeedMatchDay::dayOfId(id, live);
    if (!hasDay(d, t))
        return nullptr;
    day(d);
    for (FeedMatch &m : m_days[d])
        if ((live ? m.livesourceid : m.scheduleid) == id)
            return &m;
    return nullptr;
}

const FeedMatch *FeedSimulator::bySchedule(int scheduleid, qint64 t) { return find(scheduleid, false, t); }

FeedMatchStatus FeedSimulator::statusAt(const FeedMatch &m, qint64 t) const
{
    FeedMatchStatus s;
    if (m.fixedState >= 0) {
        s.state = m.fixedState;
        return s;
    }
    if (t < m.kickoff) {
        s.state = m.preState;
        return s;
    }
    s.fact = m.kickoff;
    if (t < m.firstHalfEnd)
        s.state = 1;
    else if (t < m.secondHalfStart)
        s.state = 2;
    else if (t < m.secondHalfEnd)
        s.state = 3;
    else if (m.extraTime && t < m.extraBreak)
        s.state = 7;
    else if (m.extraTime && t < m.extraSecond)
        s.state = 8;
    else if (m.extraTime && t < m.end)
        s.state = 9;
    else
        s.state = 4;
    if (m.abandonAt > 0 && t >= m.abandonAt)
        s.state = 13;
    const bool secondHalfReached = t >= m.secondHalfStart && !(m.abandonAt > 0 && m.abandonAt <= m.secondHalfStart);
    if (secondHalfReached)
        s.half = m.secondHalfStart;
    const bool halfTimeReached = t >= m.firstHalfEnd && !(m.abandonAt > 0 && m.abandonAt <= m.firstHalfEnd);
    for (const FeedEvent &e : m.events) {
        if (e.at > t)
            break;
        const bool home = e.side == 0;
        switch (e.type) {
        case FeedEvent::Goal:
        case FeedEvent::OwnGoal:
        case FeedEvent::Penalty:
            (home ? s.homeScore : s.guestScore)++;
            if (e.half == 1 && halfTimeReached)
                (home ? s.homeHalf : s.guestHalf)++;
            break;
        case FeedEvent::Yellow:
            (home ? s.homeYellow : s.guestYellow)++;
            break;
        case FeedEvent::Red:
        case FeedEvent::SecondYellow:
            (home ? s.homeRed : s.guestRed)++;
            break;
        default:
            break;
        }
    }
    return s;
}

QList<FeedEvent> FeedSimulator::eventsAt(const FeedMatch &m, qint64 t) const
{
    QList<FeedEvent> list;
    for (const FeedEvent &e : m.events) {
        if (e.at > t)
            break;
        list << e;
    }
    return list;
}

bool FeedSimulator::lineupsAt(const FeedMatch &m, qint64 t) const
{
    // teams are named an hour before kick-off; a match that is not played has none
    return m.fixedState < 0 && t >= m.planned - 3600;
}

double FeedSimulator::playedMinutes(const FeedMatch &m, qint64 t)
{
    if (m.fixedState >= 0 || t < m.kickoff)
        return 0;
    if (m.abandonAt > 0)
        t = qMin(t, m.abandonAt);
    double secs = double(qMin(t, m.firstHalfEnd) - m.kickoff);
    if (t > m.secondHalfStart)
        secs += double(qMin(t, m.secondHalfEnd) - m.secondHalfStart);
    if (m.extraTime && t > m.secondHalfEnd + 5 * 60)
        secs += double(qMin(t, m.extraBreak) - (m.secondHalfEnd + 5 * 60));
    if (m.extraTime && t > m.extraSecond)
        secs += double(qMin(t, m.end) - m.extraSecond);
    return secs / 60.0;
}

bool FeedSimulator::shareSurvivesCut(int percent)
{
    // the app reads "0.29" and cuts 0.29 * 100 to a whole number: only send shares that survive
    const double x = QString::asprintf("%.2f", percent / 100.0).toDouble();
    return int(x * 100) == percent;
}

FeedStatistics FeedSimulator::statisticsAt(const FeedMatch &m, qint64 t) const
{
    FeedStatistics st;
    if (m.fixedState >= 0 || t < m.kickoff)
        return st;
    // whole minutes only: the statistics change once a minute, like the published files
    const double played = std::floor(playedMinutes(m, t));
    const double f = qMin(1.0, played / 90.0);
    for (int i = 0; i < 12; ++i) {
        st.home[i] = int(std::floor(m.stat[i][0] * f));
        st.guest[i] = int(std::floor(m.stat[i][1] * f));
    }
    int goals[2] = {}, own[2] = {}, yellow[2] = {}, red[2] = {}, subs[2] = {};
    for (const FeedEvent &e : m.events) {
        if (e.at > t)
            break;
        const int s = e.side == 0 ? 0 : 1;
        if (e.isGoal())
            goals[s]++;
        if (e.type == FeedEvent::OwnGoal)
            own[s]++;
        if (e.type == FeedEvent::Yellow)
            yellow[s]++;
        if (e.type == FeedEvent::Red || e.type == FeedEvent::SecondYellow)
            red[s]++;
        if (e.type == FeedEvent::Substitution)
            subs[s]++;
    }
    int *sides[2] = { st.home, st.guest };
    for (int s = 0; s < 2; ++s) {
        int *v = sides[s];
        v[2] = goals[s];
        v[5] = yellow[s];
        v[6] = red[s];
        v[9] = subs[s];
        v[4] = qMax(v[4], yellow[s] + red[s]); // every card is for a foul
    }
    // Each count only grows, so what depends on the other side stays a maximum: the shots on
    // target are at least the goals scored from them and the shots the other keeper saved,
    // a side's free kicks at least the other side's fouls and offsides.
    for (int s = 0; s < 2; ++s) {
        int *v = sides[s];
        const int *other = sides[1 - s];
        v[1] = qMax(v[1], goals[s] - own[s] + other[8]);
        v[0] = qMax(v[0], v[1]);
        v[10] = qMax(v[10], other[4] + other[7]);
    }
    // possession drifts a little through the match
    int p = m.possession + int(std::lround(4.0 * std::sin(played / 9.0 + m.scheduleid % 7)));
    p = qBound(25, p, 75);
    while (!(shareSurvivesCut(p) && shareSurvivesCut(100 - p)))
        ++p;
    st.homeShare = p;
    st.guestShare = 100 - p;
    return st;
}

QByteArray FeedSimulator::revision(const FeedMatch &m, qint64 t) const
{
    const FeedMatchStatus s = statusAt(m, t);
    int visible = 0;
    for (const FeedEvent &e : m.events)
        if (e.at <= t)
            ++visible;
    // statistics move with each minute played
    return QByteArray::number(s.state) + ',' + QByteArray::number(visible) + ',' + QByteArray::number(m.events.size())
        + ',' + QByteArray::number(int(playedMinutes(m, t))) + ',' + (lineupsAt(m, t) ? '1' : '0');
}

bool FeedSimulator::injectGoal(int livesourceid, bool home, qint64 t)
{
    FeedMatch *m = find(livesourceid, true, t);
    if (!m)
        return false;
    const FeedMatchStatus s = statusAt(*m, t);
    int minute = 0, half = 1;
    switch (s.state) {
    case 1:
        minute = int(qMin<qint64>(45, (t - m->kickoff) / 60 + 1));
        break;
    case 3:
        minute = int(qMin<qint64>(90, 46 + (t - m->secondHalfStart) / 60));
        half = 2;
        break;
    case 7:
        minute = int(qBound(qint64(91), 91 + (t - m->secondHalfEnd - 5 * 60) / 60, qint64(105)));
        half = 3;
        break;
    case 9:
        minute = int(qMin<qint64>(120, 106 + (t - m->extraSecond) / 60));
        half = 3;
        break;
    default:
        return false;
    }
    const int side = home ? 0 : 1;
    const QList<FeedPlayer> &sq = home ? m->homeSquad : m->guestSquad;
    FeedEvent e;
    e.minute = minute;
    e.type = FeedEvent::Goal;
    e.side = side;
    e.half = half;
    e.at = t;
    // the scorer: a starting forward who has not left the field
    for (const FeedPlayer &p : sq) {
        if (!p.starter || p.position == 1)
            continue;
        bool gone = false;
        for (const FeedEvent &o : m->events)
            if (o.at <= t && o.side == side
                && ((o.type == FeedEvent::Substitution && o.exchange == p.name)
                    || ((o.type == FeedEvent::Red || o.type == FeedEvent::SecondYellow) && o.player == p.name)))
                gone = true;
        if (!gone)
            e.player = p.name;
    }
    auto pos = std::upper_bound(m->events.begin(), m->events.end(), e,
                                [](const FeedEvent &a, const FeedEvent &b) { return a.at < b.at; });
    m->events.insert(pos, e);
    return true;
}
