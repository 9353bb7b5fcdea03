#ifndef SECUREMEMORY_H
#define SECUREMEMORY_H

#include <QByteArray>
#include <QString>

#include <cstddef>

// Locking plain-text secrets into memory (so their pages are never written
// to swap) and zeroing them before they are unlocked. The storage of a text
// is its UTF-16 buffer (2 bytes per code unit), of a byte array its data;
// both are used in place, never detached or reallocated. The lock and wipe
// functions act only where the system provides locked memory; results of a
// refused lock are handed back and may be ignored.

int secureLock(void *address, std::size_t length);
int secureLock(const QString &text);
int secureLock(const QByteArray &bytes);

int secureWipeUnlock(void *address, std::size_t length);
int secureWipeUnlock(const QString &text);
int secureWipeUnlock(const QByteArray &bytes);

// Ungated helpers: zero a range, tell whether a range holds a non-zero byte,
// and lock or unlock a range on every system.
void wipeBuffer(void *address, std::size_t length);
bool isBufferNonZero(const void *address, int length);
int lockBuffer(void *address, std::size_t length);
int unlockBuffer(void *address, std::size_t length);

#endif
