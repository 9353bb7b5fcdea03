/*
 * Searches a process's readable and writable mappings for a byte pattern by reading its /proc mem
 * file in chunks into an anonymous mapping. Patterns are built and compared in XOR-masked form, so
 * the pattern bytes this process holds do not match what is searched for. When it scans itself,
 * the working buffer is cut out of the ranges. It returns -1 when the file or buffer cannot be
 * had, or when no range was read.
 */
#include "memoryscan.h"

#include <QFile>
#include <QList>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace MemoryScan {

namespace {

constexpr std::size_t kChunk = 1 << 20;
// Mappings larger than this (4 GiB) are skipped.
constexpr quint64 kLargestMapping = quint64(4) << 30;

struct Range
{
    quint64 start;
    quint64 end;
};

// The readable and writable mappings of the process.
QList<Range> writableMappings(qint64 pid)
{
    QList<Range> ranges;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return ranges;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The second field is the permission string; only mappings whose string starts with 'r'
        // then 'w' are kept.
        if (fields.size() < 2 || fields.at(1).size() < 2 || fields.at(1).at(0) != 'r' || fields.at(1).at(1) != 'w')
            continue;
        const QList<QByteArray> bounds = fields.at(0).split('-');
        if (bounds.size() != 2)
            continue;
        bool okStart = false;
        bool okEnd = false;
        const quint64 start = bounds.at(0).toULongLong(&okStart, 16);
        const quint64 end = bounds.at(1).toULongLong(&okEnd, 16);
        if (okStart && okEnd && end > start && end - start <= kLargestMapping)
            ranges.append({start, end});
    }
    return ranges;
}

// Places in the first `limit` bytes of the buffer where the pattern starts;
// the buffer may run on past `limit` by up to the pattern's length - 1.
int countIn(const unsigned char *buffer, std::size_t limit, std::size_t size, const QByteArray &pattern)
{
    const auto *want = reinterpret_cast<const unsigned char *>(pattern.constData());
    const std::size_t length = static_cast<std::size_t>(pattern.size());
    // The pattern is stored masked, so the XOR gives the plain first byte for memchr to find; the
    // remaining bytes are unmasked one by one while comparing.
    const unsigned char first = static_cast<unsigned char>(want[0] ^ kMask);
    int found = 0;
    std::size_t i = 0;
    while (i < limit) {
        const void *hit = std::memchr(buffer + i, first, limit - i);
        if (!hit)
            break;
        i = static_cast<std::size_t>(static_cast<const unsigned char *>(hit) - buffer);
        // A start whose pattern would run past the bytes read is not counted; because of the
        // overlap, this happens only at the very end of a range.
        if (i + length <= size) {
            std::size_t j = 1;
            while (j < length && static_cast<unsigned char>(buffer[i + j] ^ kMask) == want[j])
                ++j;
            if (j == length)
                ++found;
        }
        ++i;
    }
    return found;
}

int scanRange(int fd, Range range, unsigned char *buffer, const QByteArray &pattern)
{
    // Each read takes pattern length - 1 bytes past the step. A match that straddles two steps is
    // then read whole, but counted only in the step where it starts.
    const std::size_t overlap = static_cast<std::size_t>(pattern.size()) - 1;
    const quint64 page = static_cast<quint64>(::sysconf(_SC_PAGESIZE));
    int found = 0;
    quint64 at = range.start;
    while (at < range.end) {
        const std::size_t step = static_cast<std::size_t>(std::min<quint64>(kChunk, range.end - at));
        const std::size_t wanted = static_cast<std::size_t>(std::min<quint64>(step + overlap, range.end - at));
        const ssize_t got = ::pread(fd, buffer, wanted, static_cast<off_t>(at));
        if (got <= 0) {
            // An unreadable page (a guard page): go on after it.
            at = (at / page + 1) * page;
            continue;
        }
        const std::size_t size = static_cast<std::size_t>(got);
        found += countIn(buffer, std::min(size, step), size, pattern);
        // Advances only by the span that was counted, so a short read resumes where it stopped.
        at += std::min(size, step);
    }
    return found;
}

int scan(qint64 pid, const QByteArray &pattern, bool self)
{
    if (pattern.isEmpty())
        return 0;
    const int fd = ::open(QStringLiteral("/proc/%1/mem").arg(pid).toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0)
        return -1;
    // Room for a full chunk plus the overlap, which is at most pattern length - 1.
    const std::size_t bufferSize = kChunk + static_cast<std::size_t>(pattern.size());
    void *mapped = ::mmap(nullptr, bufferSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        ::close(fd);
        return -1;
    }
    auto *buffer = static_cast<unsigned char *>(mapped);
    const auto ownStart = reinterpret_cast<quint64>(buffer);
    const quint64 ownEnd = ownStart + bufferSize;

    int found = 0;
    bool readAny = false;
    for (const Range &range : writableMappings(pid)) {
        QList<Range> parts{range};
        // The buffer can lie inside a mapping only when the scan is of this process; the parts on
        // both sides of it are still scanned.
        if (self && range.start < ownEnd && ownStart < range.end) {
            // The working buffer holds what was read last: leave it out.
            parts.clear();
            if (range.start < ownStart)
                parts.append({range.start, ownStart});
            if (ownEnd < range.end)
                parts.append({ownEnd, range.end});
        }
        for (const Range &part : parts) {
            found += scanRange(fd, part, buffer, pattern);
            readAny = true;
        }
    }
    // Wiped before unmapping, since it holds the last bytes read.
    std::memset(buffer, 0, bufferSize);
    ::munmap(mapped, bufferSize);
    ::close(fd);
    // With no range read, a count of 0 would look like a miss, so -1 is returned instead.
    return readAny ? found : -1;
}

} // namespace

QByteArray masked(const QByteArray &plain)
{
    QByteArray out(plain.size(), Qt::Uninitialized);
    for (int i = 0; i < plain.size(); ++i)
        out[i] = static_cast<char>(plain.at(i) ^ static_cast<char>(kMask));
    return out;
}

QByteArray maskedUtf8(const QString &text)
{
    QByteArray out;
    const auto put = [&out](unsigned value) { out.append(static_cast<char>((value & 0xff) ^ kMask)); };
    for (int i = 0; i < text.size(); ++i) {
        unsigned code = text.at(i).unicode();
        // A valid surrogate pair is combined into one code point; a lone surrogate is encoded on
        // its own in three bytes.
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(static_cast<ushort>(code), text.at(++i).unicode());
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xc0 | (code >> 6));
            put(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            put(0xe0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3f));
            put(0x80 | (code & 0x3f));
        } else {
            put(0xf0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3f));
            put(0x80 | ((code >> 6) & 0x3f));
            put(0x80 | (code & 0x3f));
        }
    }
    return out;
}

QByteArray maskedUtf16(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        // Low byte first, each byte masked on its own.
        out.append(static_cast<char>((c.unicode() & 0xff) ^ kMask));
        out.append(static_cast<char>((c.unicode() >> 8) ^ kMask));
    }
    return out;
}

int occurrences(qint64 pid, const QByteArray &maskedPattern)
{
    // Passing this process's own pid also cuts the working buffer out of the scan.
    return scan(pid, maskedPattern, pid == ::getpid());
}

int occurrencesHere(const QByteArray &maskedPattern)
{
    return scan(::getpid(), maskedPattern, true);
}

} // namespace MemoryScan
