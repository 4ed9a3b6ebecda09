#pragma once
// A small deterministic random source (splitmix64) so that a seed gives the same match day
// on every machine and Qt version.

#include <QtGlobal>
#include <cmath>

class FeedRandom
{
public:
    explicit FeedRandom(quint64 seed) : m_state(seed) {}
    static quint64 mix(quint64 a, quint64 b) { FeedRandom r(a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull)); r.next(); return r.next(); }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // uniform in [lo, hi]
    int range(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % quint64(hi - lo + 1)); }
    bool chance(double p) { return double(next() >> 11) / double(1ull << 53) < p; }
    int poisson(double lambda, int cap)
    {
        const double l = std::exp(-lambda);
        int k = 0;
        double p = 1.0;
        do {
            ++k;
            p *= double(next() >> 11) / double(1ull << 53);
        } while (p > l && k <= cap);
        return qMin(k - 1, cap);
    }

private:
    quint64 m_state;
};
