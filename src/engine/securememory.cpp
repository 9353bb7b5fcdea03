#include "securememory.h"

#include "systemversion.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

bool lockedMemoryAvailable()
{
    return SystemVersion::macVersion() >= SystemVersion::MV_10_11;
}

// The storage behind a text or byte array, used in place: writing through it
// must not detach the object, so the constness of the accessors is cast away.
void *storageOf(const QString &text)
{
    return const_cast<QChar *>(text.constData());
}

void *storageOf(const QByteArray &bytes)
{
    return const_cast<char *>(bytes.constData());
}

// Literals live in read-only memory; writing zeros there would crash, and
// they hold no secret typed at run time.
bool isReadOnlyLiteral(const QString &text)
{
    return const_cast<QString &>(text).data_ptr()->ref.isStatic();
}

bool isReadOnlyLiteral(const QByteArray &bytes)
{
    return const_cast<QByteArray &>(bytes).data_ptr()->ref.isStatic();
}

} // namespace

void wipeBuffer(void *address, std::size_t length)
{
    if (!address || length == 0)
        return;
    // Volatile stores: the optimiser may not drop them even though the
    // memory is never read again. The first length % 8 bytes go one by one,
    // the rest in 8-byte groups where the address allows it.
    volatile unsigned char *p = static_cast<volatile unsigned char *>(address);
    std::size_t head = length % 8;
    for (std::size_t i = 0; i < head; ++i)
        p[i] = 0;
    volatile unsigned char *rest = p + head;
    std::size_t groups = (length - head) / 8;
    if (reinterpret_cast<std::uintptr_t>(rest) % alignof(std::uint64_t) == 0) {
        volatile std::uint64_t *q = reinterpret_cast<volatile std::uint64_t *>(rest);
        for (std::size_t i = 0; i < groups; ++i)
            q[i] = 0;
    } else {
        for (std::size_t i = 0; i < groups * 8; ++i)
            rest[i] = 0;
    }
}

bool isBufferNonZero(const void *address, int length)
{
    if (!address || length < 1)
        return false;
    const unsigned char *p = static_cast<const unsigned char *>(address);
    for (int i = 0; i < length; ++i) {
        if (p[i] != 0)
            return true;
    }
    return false;
}

int lockBuffer(void *address, std::size_t length)
{
    return address ? ::mlock(address, length) : 0;
}

int unlockBuffer(void *address, std::size_t length)
{
    return address ? ::munlock(address, length) : 0;
}

int secureLock(void *address, std::size_t length)
{
    if (!lockedMemoryAvailable() || !address)
        return 0;
    return ::mlock(address, length);
}

int secureLock(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return secureLock(storageOf(text), static_cast<std::size_t>(text.size()) * 2);
}

int secureLock(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return 0;
    return secureLock(storageOf(bytes), static_cast<std::size_t>(bytes.size()));
}

int secureWipeUnlock(void *address, std::size_t length)
{
    if (!lockedMemoryAvailable() || !address)
        return 0;
    wipeBuffer(address, length);
    return ::munlock(address, length);
}

int secureWipeUnlock(const QString &text)
{
    if (text.isEmpty() || isReadOnlyLiteral(text))
        return 0;
    return secureWipeUnlock(storageOf(text), static_cast<std::size_t>(text.size()) * 2);
}

int secureWipeUnlock(const QByteArray &bytes)
{
    if (bytes.isEmpty() || isReadOnlyLiteral(bytes))
        return 0;
    return secureWipeUnlock(storageOf(bytes), static_cast<std::size_t>(bytes.size()));
}
