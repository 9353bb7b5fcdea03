#ifndef SECURERANDOM_H
#define SECURERANDOM_H

#include <QtGlobal>

#include <cstddef>

// The random source of the password generator: OpenSSL's cryptographically
// secure generator (the kernel's as a fallback should OpenSSL ever fail),
// never seeded or reseeded by the program. Draws below n are uniform:
// 32-bit values at or above the largest multiple of n are rejected and drawn
// again, so no value is favoured by a modulo.
//
// Bytes are taken from OpenSSL in blocks and handed out once; a byte is
// zeroed in the block as soon as it is used.
class SecureRandom
{
public:
    // Fills the buffer with random bytes.
    static void fill(void *buffer, std::size_t size);
    // A uniform 32-bit value.
    static quint32 next32();
    // A uniform value from 0 to n - 1; 0 for an n of 0 or 1, which draws
    // nothing.
    static quint32 below(quint32 n);
    // A draw below 2.
    static bool coin();

    // Test seam: while a source is set, every byte comes from it instead,
    // so that tests can replay chosen draws or seed a generator of their
    // own. Nothing in the helper sets it, and no input (environment,
    // settings, files or messages) reaches it. A null source restores the
    // secure one.
    using Source = void (*)(unsigned char *buffer, std::size_t size, void *context);
    static void setSourceForTesting(Source source, void *context);

private:
    SecureRandom() = delete;
};

#endif
