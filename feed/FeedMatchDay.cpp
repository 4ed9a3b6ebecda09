#include "FeedMatchDay.h"

#include "FeedRandom.h"
#include "FeedReference.h"

#include <QSet>
#include <QTimeZone>
#include <algorithm>

namespace {
const char *const kFirst[] = { "Adam", "Bruno", "Carlos", "Dario", "Emil", "Felix", "Goran", "Hugo", "Ivan", "Jonas",
                               "Kai", "Luca", "Marco", "Nico", "Oscar", "Pablo", "Rafael", "Sami", "Tomas", "Victor",
                               "Wei", "Yuto", "Zoran", "Hao", "Jun", "Min", "Leon", "Timo", "Andre", "Diego" };
const char *const kLast[] = { "Almeida", "Berg", "Costa", "Dahl", "Eriksen", "Ferreira", "Gallo", "Horvat", "Ito",
                              "Jansen", "Kovac", "Lindqvist", "Moreau", "Novak", "Okafor", "Petrov", "Quinn", "Rossi",
                              "Santos", "Tanaka", "Ueda", "Varga", "Weber", "Xu", "Yilmaz", "Zhang", "Li", "Chen",
                              "Mendes", "Nilsson", "Silva", "Kim", "Park", "Wang", "Haas", "Ortega" };
constexpr int kHalfBreak = 15 * 60;
constexpr int kSlots = 96; // one kick-off every 15 minutes, all day
// The European cups (country "Europe" in the reference data) draw their clubs from the
// leagues of these countries: England, Spain, Italy, Germany, France, the Netherlands,
// Portugal and Scotland.
constexpr int kEurope = 12;
constexpr int kEuropeanCountries[] = { 1, 2, 3, 4, 5, 6, 7, 13 };
}

FeedMatchDay::FeedMatchDay(const FeedReference &reference, quint64 seed, int matches)
    : m_reference(reference), m_seed(seed), m_matches(qBound(0, matches, kMaxMatches))
{
    for (const FeedName &l : reference.leagues()) {
        const int n = int(reference.teamsOfLeague(l.id).size());
        if (n >= 2) {
            m_domestic << l.id;
            if (std::find(std::begin(kEuropeanCountries), std::end(kEuropeanCountries), l.parent)
                != std::end(kEuropeanCountries))
                m_european << l.id;
        } else if (n == 0) {
            m_international << l.id;
        }
    }
}

qint64 FeedMatchDay::dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), QTimeZone(8 * 3600)).toSecsSinceEpoch();
}

int FeedMatchDay::dayIndex(const QDate &day)
{
    return int(QDate(2020, 1, 1).daysTo(day));
}

QDate FeedMatchDay::dayOfId(int id, bool live)
{
    const int base = live ? kLiveBase : kScheduleBase;
    if (id <= base)
        return QDate();
    return QDate(2020, 1, 1).addDays((id - base - 1) / kIdsPerDay);
}

QList<FeedPlayer> FeedMatchDay::squad(int teamid) const
{
    if (const auto it = m_squads.constFind(teamid); it != m_squads.constEnd())
        return *it;
    FeedRandom rnd(FeedRandom::mix(m_seed ^ 0x5157ull, quint64(teamid)));
    static const int positions[18] = { 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2, 2, 3, 3, 4, 4 };
    QList<FeedPlayer> list;
    QSet<int> numbers { 1 };
    QSet<QString> names;
    for (int i = 0; i < 18; ++i) {
        FeedPlayer p;
        p.position = positions[i];
        p.starter = i < 11;
        if (i == 0) {
            p.number = 1;
        } else {
            do {
                p.number = rnd.range(2, 40);
            } while (numbers.contains(p.number));
            numbers.insert(p.number);
        }
        do {
            p.name = QString::fromLatin1(kFirst[rnd.range(0, int(std::size(kFirst)) - 1)]) + u' '
                + QString::fromLatin1(kLast[rnd.range(0, int(std::size(kLast)) - 1)]);
        } while (names.contains(p.name));
        names.insert(p.name);
        list << p;
    }
    m_squads.insert(teamid, list);
    return list;
}

bool FeedMatchDay::pickTeams(FeedRandom &rnd, bool international, QSet<int> &used, int &league, int &home,
                             int &guest) const
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        const bool relaxed = attempt >= 30; // a small set of teams: someone plays twice
        if (international && !m_international.isEmpty() && m_domestic.size() >= 2) {
            league = m_international.at(rnd.range(0, int(m_international.size()) - 1));
            const FeedName *cup = m_reference.league(league);
            const QList<int> &pool = cup && cup->parent == kEurope && m_european.size() >= 2 ? m_european : m_domestic;
            const int la = pool.at(rnd.range(0, int(pool.size()) - 1));
            const int lb = pool.at(rnd.range(0, int(pool.size()) - 1));
            if (la == lb)
                continue;
            const QList<int> ta = m_reference.teamsOfLeague(la), tb = m_reference.teamsOfLeague(lb);
            home = ta.at(rnd.range(0, int(ta.size()) - 1));
            guest = tb.at(rnd.range(0, int(tb.size()) - 1));
        } else {
            if (m_domestic.isEmpty())
                return false;
            league = m_domestic.at(rnd.range(0, int(m_domestic.size()) - 1));
            const QList<int> teams = m_reference.teamsOfLeague(league);
            home = teams.at(rnd.range(0, int(teams.size()) - 1));
            guest = teams.at(rnd.range(0, int(teams.size()) - 1));
            if (home == guest)
                continue;
        }
        if (!relaxed && (used.contains(home) || used.contains(guest)))
            continue;
        used.insert(home);
        used.insert(guest);
        return true;
    }
    return false;
}

qint64 FeedMatchDay::eventTime(const FeedMatch &m, int minute, int half, bool stoppage, int second)
{
    switch (half) {
    case 1:
        if (stoppage)
            return m.kickoff + 45 * 60 + qMin<qint64>(second, m.firstHalfEnd - m.kickoff - 45 * 60 - 1);
        return m.kickoff + (minute - 1) * 60 + second;
    case 2:
        if (minute == 46 && second < 0)
            return m.secondHalfStart; // a change at half-time
        if (stoppage)
            return m.secondHalfStart + 45 * 60 + qMin<qint64>(second, m.secondHalfEnd - m.secondHalfStart - 45 * 60 - 1);
        return m.secondHalfStart + (minute - 46) * 60 + second;
    default:
        if (minute <= 105)
            return m.secondHalfEnd + 5 * 60 + (minute - 91) * 60 + second;
        return m.extraSecond + (minute - 106) * 60 + second;
    }
}

namespace {
struct Pitch
{
    // who is on the field of one side at a minute
    const QList<FeedPlayer> *squad = nullptr;
    QList<FeedEvent> *events = nullptr;
    int side = 0;

    bool on(const QString &name, int minute) const
    {
        bool present = false;
        for (const FeedPlayer &p : *squad)
            if (p.name == name)
                present = p.starter;
        for (const FeedEvent &e : *events) {
            if (e.type == FeedEvent::Substitution && e.side == side) {
                if (e.player == name && e.minute <= minute)
                    present = true;
                if (e.exchange == name && e.minute <= minute)
                    present = false;
            }
            if ((e.type == FeedEvent::Red || e.type == FeedEvent::SecondYellow) && e.side == side && e.player == name
                && e.minute < minute)
                present = false;
        }
        return present;
    }
    bool leavesLater(const QString &name, int minute) const
    {
        for (const FeedEvent &e : *events)
            if (e.side == side && e.minute >= minute
                && ((e.type == FeedEvent::Substitution && e.exchange == name) || e.type == FeedEvent::Red
                    || e.type == FeedEvent::SecondYellow)
                && (e.exchange == name || e.player == name))
                return true;
        return false;
    }
    QStringList onField(int minute, bool outfieldOnly) const
    {
        QStringList names;
        for (const FeedPlayer &p : *squad)
            if ((!outfieldOnly || p.position != 1) && on(p.name, minute))
                names << p.name;
        return names;
    }
};
}

void FeedMatchDay::nameSquads(FeedMatch &m) const
{
    m.homeSquad = squad(m.homeid);
    m.guestSquad = squad(m.guestid);
    // two players of the same name on one pitch would make the events ambiguous
    QSet<QString> taken;
    for (const FeedPlayer &p : std::as_const(m.homeSquad))
        taken.insert(p.name);
    for (FeedPlayer &p : m.guestSquad) {
        for (int k = 0; taken.contains(p.name); ++k)
            p.name = QString::fromLatin1(kFirst[k % int(std::size(kFirst))]) + p.name.mid(p.name.indexOf(u' '));
        taken.insert(p.name);
    }
}

void FeedMatchDay::playMatch(FeedMatch &m, FeedRandom &rnd, bool international) const
{
    nameSquads(m);
    QList<FeedEvent> ev;
    Pitch pitch[2] = { { &m.homeSquad, &ev, 0 }, { &m.guestSquad, &ev, 1 } };

    auto add = [&](int minute, int type, int side, const QString &player, const QString &exchange, int half,
                   bool stoppage, int second) {
        FeedEvent e;
        e.minute = minute;
        e.type = type;
        e.side = side;
        e.player = player;
        e.exchange = exchange;
        e.half = half;
        e.at = eventTime(m, minute, half, stoppage, second);
        ev << e;
    };

    for (int side = 0; side < 2; ++side) {
        const QList<FeedPlayer> &sq = side == 0 ? m.homeSquad : m.guestSquad;
        // substitutions
        QList<int> minutes;
        const int changes = rnd.range(3, 5);
        for (int i = 0; i < changes; ++i)
            minutes << (rnd.chance(0.15) ? 46 : rnd.range(55, 88));
        std::sort(minutes.begin(), minutes.end());
        int bench = 12; // first outfield substitute
        for (int minute : std::as_const(minutes)) {
            if (bench >= sq.size())
                break;
            const QStringList field = pitch[side].onField(minute, true);
            QStringList candidates; // a starter leaves; one who came on stays
            for (const QString &n : field)
                for (const FeedPlayer &p : sq)
                    if (p.name == n && p.starter && !pitch[side].leavesLater(n, minute))
                        candidates << n;
            if (candidates.isEmpty())
                continue;
            const QString off = candidates.at(rnd.range(0, int(candidates.size()) - 1));
            add(minute, FeedEvent::Substitution, side, sq.at(bench++).name, off, 2, false, minute == 46 ? -1 : rnd.range(0, 59));
        }
        // a straight red card, or a second yellow
        if (rnd.chance(0.06)) {
            const int minute = rnd.range(20, 89);
            QStringList cand;
            for (const QString &n : pitch[side].onField(minute, true))
                if (!pitch[side].leavesLater(n, minute))
                    cand << n;
            if (!cand.isEmpty())
                add(minute, FeedEvent::Red, side, cand.at(rnd.range(0, int(cand.size()) - 1)), QString(),
                    minute <= 45 ? 1 : 2, false, rnd.range(0, 59));
        }
        if (rnd.chance(0.05)) {
            const int first = rnd.range(10, 60), second = rnd.range(first + 5, 89);
            QStringList cand;
            for (const QString &n : pitch[side].onField(first, true))
                if (pitch[side].on(n, second) && !pitch[side].leavesLater(n, first))
                    cand << n;
            if (!cand.isEmpty()) {
                const QString who = cand.at(rnd.range(0, int(cand.size()) - 1));
                add(first, FeedEvent::Yellow, side, who, QString(), first <= 45 ? 1 : 2, false, rnd.range(0, 29));
                add(second, FeedEvent::SecondYellow, side, who, QString(), second <= 45 ? 1 : 2, false, rnd.range(30, 59));
            }
        }
    }
    // yellow cards and goals, with whoever is on the field at that minute
    for (int side = 0; side < 2; ++side) {
        const int yellows = rnd.poisson(1.8, 5);
        for (int i = 0; i < yellows; ++i) {
            const int minute = rnd.range(5, 90);
            QStringList cand;
            for (const QString &n : pitch[side].onField(minute, false)) {
                bool booked = false;
                for (const FeedEvent &e : std::as_const(ev))
                    if (e.side == side && e.player == n && e.type != FeedEvent::Substitution && e.type != FeedEvent::Goal
                        && e.type != FeedEvent::Penalty && e.type != FeedEvent::OwnGoal)
                        booked = true;
                if (!booked && !pitch[side].leavesLater(n, minute))
                    cand << n;
            }
            if (!cand.isEmpty())
                add(minute, FeedEvent::Yellow, side, cand.at(rnd.range(0, int(cand.size()) - 1)), QString(),
                    minute <= 45 ? 1 : 2, false, rnd.range(0, 59));
        }
    }
    for (int side = 0; side < 2; ++side) {
        const int goals = rnd.poisson(side == 0 ? 1.45 : 1.15, 6);
        for (int i = 0; i < goals; ++i) {
            int minute = rnd.range(1, 90);
            bool stoppage = false;
            if (rnd.chance(0.06)) {
                stoppage = true;
                minute = rnd.chance(0.5) ? 45 : 90;
            }
            const int half = minute <= 45 ? 1 : 2;
            const int roll = rnd.range(0, 99);
            const int type = roll < 82 ? FeedEvent::Goal : (roll < 93 ? FeedEvent::Penalty : FeedEvent::OwnGoal);
            const int playerSide = type == FeedEvent::OwnGoal ? 1 - side : side;
            const QStringList cand = pitch[playerSide].onField(minute, true);
            if (cand.isEmpty())
                continue;
            add(minute, type, side, cand.at(rnd.range(0, int(cand.size()) - 1)), QString(), half, stoppage,
                rnd.range(0, 59));
        }
    }
    int hs = 0, gs = 0;
    for (const FeedEvent &e : std::as_const(ev))
        if (e.isGoal())
            (e.side == 0 ? hs : gs)++;
    if (international && hs == gs && rnd.chance(0.5)) {
        m.extraTime = true;
        m.extraBreak = m.secondHalfEnd + 20 * 60;
        m.extraSecond = m.secondHalfEnd + 25 * 60;
        m.end = m.secondHalfEnd + 41 * 60;
        if (rnd.chance(0.4)) {
            const int side = rnd.range(0, 1);
            const int minute = rnd.range(91, 120);
            const QStringList cand = pitch[side].onField(minute, true);
            if (!cand.isEmpty())
                add(minute, FeedEvent::Goal, side, cand.at(rnd.range(0, int(cand.size()) - 1)), QString(), 3, false,
                    rnd.range(0, 59));
        }
    }
    std::stable_sort(ev.begin(), ev.end(), [](const FeedEvent &a, const FeedEvent &b) { return a.at < b.at; });
    if (m.abandonAt > 0) {
        ev.erase(std::remove_if(ev.begin(), ev.end(), [&](const FeedEvent &e) { return e.at >= m.abandonAt; }), ev.end());
    }
    m.events = ev;

    // full-time statistics: the counted ones come from the events at the time asked
    for (int side = 0; side < 2; ++side) {
        m.stat[0][side] = rnd.range(6, 20);  // shots
        m.stat[1][side] = rnd.range(2, 9);   // shots on target
        m.stat[3][side] = rnd.range(1, 11);  // corners
        m.stat[4][side] = rnd.range(7, 19);  // fouls
        m.stat[7][side] = rnd.range(0, 5);   // offsides
        m.stat[8][side] = rnd.range(1, 7);   // saves
        m.stat[10][side] = rnd.range(8, 22); // free kicks
        m.stat[11][side] = rnd.range(50, 130); // attacks
    }
    m.possession = rnd.range(35, 65);
}

QList<FeedMatch> FeedMatchDay::build(const QDate &day) const
{
    QList<FeedMatch> matches;
    if (!day.isValid() || m_domestic.isEmpty())
        return matches;
    FeedRandom rnd(FeedRandom::mix(m_seed, quint64(dayIndex(day))));
    const qint64 start = dayStart(day);
    QSet<int> used;
    struct Slot { qint64 planned; bool extra; bool late = false; };
    QList<Slot> fixtures;
    if (m_matches == 0) {
        for (int s = 0; s < kSlots; ++s) {
            fixtures << Slot { start + s * 15 * 60, false };
            if (s >= 48 && rnd.chance(0.45))
                fixtures << Slot { start + s * 15 * 60, true };
            if (s >= 72 && rnd.chance(0.35))
                fixtures << Slot { start + s * 15 * 60, true };
        }
    } else {
        // a day of a chosen size: the fixtures spread evenly over the quarter hours, the
        // second and later of a slot may be a special one
        const int regular = m_matches - 1;
        for (int k = 0; k < regular; ++k) {
            const int s = int(qint64(k) * kSlots / regular);
            const bool extra = !fixtures.isEmpty() && fixtures.last().planned == start + s * 15 * 60;
            fixtures << Slot { start + s * 15 * 60, extra };
        }
    }
    // the day's last fixture starts late, after midnight: until then something of today is
    // always about to begin
    fixtures << Slot { start + (23 * 60 + 50) * 60, false, true };
    const int base = dayIndex(day) * kIdsPerDay;
    for (int i = 0; i < fixtures.size(); ++i) {
        FeedMatch m;
        m.scheduleid = kScheduleBase + base + i + 1;
        m.livesourceid = kLiveBase + base + i + 1;
        m.planned = fixtures.at(i).planned;
        const bool international = !m_international.isEmpty() && rnd.chance(0.12);
        if (!pickTeams(rnd, international, used, m.leagueid, m.homeid, m.guestid))
            continue;
        m.featured = rnd.chance(0.7);
        m.kickoff = m.planned + (rnd.chance(0.2) ? rnd.range(1, 3) * 60 : 0);
        if (fixtures.at(i).late)
            m.kickoff = m.planned + 15 * 60;
        m.firstHalfEnd = m.kickoff + (45 + rnd.range(1, 4)) * 60;
        m.secondHalfStart = m.firstHalfEnd + kHalfBreak;
        m.secondHalfEnd = m.secondHalfStart + (45 + rnd.range(2, 6)) * 60;
        m.end = m.secondHalfEnd;
        if (rnd.chance(0.04)) {
            static const int codes[5] = { 10, 11, 12, 16, 17 };
            m.preState = codes[rnd.range(0, 4)];
        }
        // the rare special matches are only among the extra fixtures, so that the
        // all-day grid keeps at least five matches in play at every moment
        if (fixtures.at(i).extra) {
            const int roll = rnd.range(0, 99);
            if (roll < 3)
                m.fixedState = 5;
            else if (roll < 7)
                m.fixedState = 6;
            else if (roll < 9)
                m.abandonAt = m.kickoff + rnd.range(10, 40) * 60;
        }
        if (m.fixedState >= 0) {
            nameSquads(m);
        } else {
            playMatch(m, rnd, international);
        }
        matches << m;
    }
    return matches;
}
