#ifndef BSDRANDOM_H
#define BSDRANDOM_H

#include <QtGlobal>

// The C library generator of the BSD family (srand/rand) as the main
// application's platform has it: a Park-Miller "minimal standard" generator
// computed with Schrage's method. The channel's salt and IV are drawn from it,
// so every build must reproduce its sequence exactly, whatever the local C
// library's rand() does.
class BsdRandom
{
public:
    explicit BsdRandom(quint32 seed = 1);

    // srand(): the state becomes the seed as it is.
    void seed(quint32 seed);
    // rand(): the next value, 1 to 2^31 - 2.
    int next();

private:
    quint32 m_state;
};

#endif
