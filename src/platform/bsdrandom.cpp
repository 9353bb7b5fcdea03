#include "bsdrandom.h"

BsdRandom::BsdRandom(quint32 seed)
    : m_state(seed)
{
}

void BsdRandom::seed(quint32 seed)
{
    m_state = seed;
}

int BsdRandom::next()
{
    // state = 16807 * state mod (2^31 - 1), without overflow (Schrage).
    // A state of 0 would stay 0 for ever, so it is replaced first.
    qint64 x = m_state;
    if (x == 0)
        x = 123459876;
    const qint64 hi = x / 127773;
    const qint64 lo = x % 127773;
    x = 16807 * lo - 2836 * hi;
    if (x < 0)
        x += 0x7fffffff;
    m_state = static_cast<quint32>(x);
    return static_cast<int>(x);
}
