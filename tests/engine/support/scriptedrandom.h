#ifndef SCRIPTEDRANDOM_H
#define SCRIPTEDRANDOM_H

// Test helpers for code that draws from SecureRandom: a source that replays
// chosen 32-bit draws, and chi-square limits for frequency tests.
#include "securerandom.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <vector>

// While it lives, every draw of SecureRandom::next32 (and so of below and
// coin) returns the next scripted value; past the end of the script it
// returns 0 and notes the overrun.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::vector<quint32> draws) : m_draws(std::move(draws))
    {
        SecureRandom::setSourceForTesting(&ScriptedRandom::source, this);
    }
    ~ScriptedRandom() { SecureRandom::setSourceForTesting(nullptr, nullptr); }
    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;

    // Draws taken so far, and whether more were taken than scripted.
    size_t used() const { return m_next; }
    bool overrun() const { return m_overrun; }

private:
    static void source(unsigned char *buffer, std::size_t size, void *context)
    {
        auto *self = static_cast<ScriptedRandom *>(context);
        for (std::size_t at = 0; at < size; at += 4) {
            quint32 value = 0;
            if (self->m_next < self->m_draws.size())
                value = self->m_draws[self->m_next];
            else
                self->m_overrun = true;
            ++self->m_next;
            std::memcpy(buffer + at, &value, size - at < 4 ? size - at : 4);
        }
    }

    std::vector<quint32> m_draws;
    size_t m_next = 0;
    bool m_overrun = false;
};

// While it lives, the k-th 32-bit draw (from 0) returns k times the step:
// a reproducible source that never repeats a small draw the way a constant
// one does, so loops that wait for distinct draws end.
class CountingRandom
{
public:
    explicit CountingRandom(quint32 step = 1) : m_step(step)
    {
        SecureRandom::setSourceForTesting(&CountingRandom::source, this);
    }
    ~CountingRandom() { SecureRandom::setSourceForTesting(nullptr, nullptr); }
    CountingRandom(const CountingRandom &) = delete;
    CountingRandom &operator=(const CountingRandom &) = delete;

    quint32 used() const { return m_next; }

private:
    static void source(unsigned char *buffer, std::size_t size, void *context)
    {
        auto *self = static_cast<CountingRandom *>(context);
        for (std::size_t at = 0; at < size; at += 4) {
            const quint32 value = self->m_next++ * self->m_step;
            std::memcpy(buffer + at, &value, size - at < 4 ? size - at : 4);
        }
    }

    quint32 m_step;
    quint32 m_next = 0;
};

// A value that a chi-square statistic with df degrees of freedom exceeds
// with a probability of at most p, from the Chernoff bound
// P(X >= x) <= (x / df)^(df / 2) * exp((df - x) / 2) for x > df.
inline double chiSquareLimit(int df, double p)
{
    const double k = df;
    const auto logBound = [k](double x) { return k / 2 * std::log(x / k) + (k - x) / 2; };
    double low = k, high = k + 10;
    while (logBound(high) > std::log(p))
        high *= 2;
    for (int step = 0; step < 100; ++step) {
        const double middle = (low + high) / 2;
        (logBound(middle) > std::log(p) ? low : high) = middle;
    }
    return high;
}

// The chi-square statistic of observed counts against expected ones.
inline double chiSquare(const std::vector<double> &observed, const std::vector<double> &expected)
{
    double sum = 0;
    for (size_t k = 0; k < observed.size(); ++k)
        sum += (observed[k] - expected[k]) * (observed[k] - expected[k]) / expected[k];
    return sum;
}

#endif
