/*
 * Random bytes are handed out from one shared state guarded by a single mutex. fill takes the test
 * source while one is set. Otherwise requests of a full block or more are drawn straight from the
 * system, and smaller ones are served from a 256-byte buffered block that is refilled when
 * exhausted. next32, below and coin are all built on fill, so the test source reaches them too.
 */
#include "securerandom.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <openssl/rand.h>

#include <cstring>

namespace {

// Bytes drawn ahead, handed out in order and zeroed once used.
constexpr std::size_t kBlockSize = 256;

struct State
{
    QBasicMutex mutex;
    unsigned char block[kBlockSize];
    // Starting at kBlockSize marks the block as used up, so the first small request fills it
    // before copying.
    std::size_t used = kBlockSize;
    SecureRandom::Source testSource = nullptr;
    void *testContext = nullptr;
};

State &state()
{
    static State s;
    return s;
}

void drawFromSystem(unsigned char *buffer, std::size_t size)
{
    while (size > 0) {
        // Chunks are capped at 1 MiB (1 << 20), so each count passed to RAND_bytes fits its int
        // parameter.
        const int chunk = size > 1u << 20 ? 1 << 20 : static_cast<int>(size);
        if (RAND_bytes(buffer, chunk) != 1) {
            // OpenSSL could not produce secure bytes: take the kernel's.
            for (int k = 0; k < chunk; k += 4) {
                const quint32 word = QRandomGenerator::system()->generate();
                std::memcpy(buffer + k, &word, static_cast<std::size_t>(qMin(4, chunk - k)));
            }
        }
        buffer += chunk;
        size -= static_cast<std::size_t>(chunk);
    }
}

} // namespace

void SecureRandom::fill(void *buffer, std::size_t size)
{
    auto *out = static_cast<unsigned char *>(buffer);
    State &s = state();
    QMutexLocker locker(&s.mutex);
    if (s.testSource) {
        s.testSource(out, size, s.testContext);
        return;
    }
    // Large requests skip the block and leave its unused bytes for later small ones.
    if (size >= kBlockSize) {
        drawFromSystem(out, size);
        return;
    }
    while (size > 0) {
        if (s.used == kBlockSize) {
            drawFromSystem(s.block, kBlockSize);
            s.used = 0;
        }
        const std::size_t take = qMin(size, kBlockSize - s.used);
        std::memcpy(out, s.block + s.used, take);
        // Bytes are zeroed right after being copied out, so none is handed out twice and no used
        // value stays in the block.
        std::memset(s.block + s.used, 0, take);
        s.used += take;
        out += take;
        size -= take;
    }
}

quint32 SecureRandom::next32()
{
    unsigned char bytes[4];
    fill(bytes, sizeof bytes);
    // Little-endian assembly: bytes[0] is the lowest byte.
    const quint32 value = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16
        | quint32(bytes[3]) << 24;
    std::memset(bytes, 0, sizeof bytes);
    return value;
}

quint32 SecureRandom::below(quint32 n)
{
    if (n <= 1)
        return 0;
    // The largest multiple of n that 32 bits hold; values from there up
    // would make the low results more likely.
    const quint64 range = quint64(1) << 32;
    // For n = 3, 2^32 mod 3 is 1, so limit is 4294967295 and only the single top value 4294967295
    // is redrawn.
    const quint64 limit = range - range % n;
    for (;;) {
        const quint32 value = next32();
        if (value < limit)
            return value % n;
    }
}

bool SecureRandom::coin()
{
    return below(2) == 1;
}

void SecureRandom::setSourceForTesting(Source source, void *context)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    s.testSource = source;
    // The context is dropped along with the source, so a later source never receives an old
    // context.
    s.testContext = source ? context : nullptr;
}
