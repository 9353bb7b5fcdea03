#ifndef MEMORYSCAN_H
#define MEMORYSCAN_H

#include <QByteArray>
#include <QString>

// Looks for a byte pattern in the writable memory of a process (heap,
// stacks, anonymous and data mappings, freed blocks included), through
// /proc/<pid>/mem, for tests that a secret leaves no copy behind.
//
// Patterns are handed over masked (every byte XOR kMask): a test that scans
// its own process then holds no plain copy that the scan would find. The
// scan skips its own working buffer.
namespace MemoryScan {

constexpr unsigned char kMask = 0xa5;

// The masked form of bytes (the caller wipes its plain copy), and of a
// text's UTF-8 and UTF-16 (little-endian, as in memory) forms, built without
// a plain copy.
QByteArray masked(const QByteArray &plain);
QByteArray maskedUtf8(const QString &text);
QByteArray maskedUtf16(const QString &text);

// How many times the masked pattern occurs in the process's writable
// memory; -1 when that memory cannot be read (no permission to inspect the
// process). Mappings larger than 4 GiB (a sanitizer's shadow memory) are
// skipped.
int occurrences(qint64 pid, const QByteArray &maskedPattern);
// The same for this process.
int occurrencesHere(const QByteArray &maskedPattern);

} // namespace MemoryScan

#endif
