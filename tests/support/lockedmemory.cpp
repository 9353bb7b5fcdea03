/*
 * Reads VmLck from the process's status file, and tests whether locking one page raises that
 * count.
 */
#include "lockedmemory.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace LockedMemory {

long kilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmLck:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool isObservable()
{
    const long before = kilobytes();
    if (before < 0)
        return false;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void *probe = std::aligned_alloc(page, page);
    if (!probe)
        return false;
    bool changed = false;
    // When mlock fails, the count is not read again and the probe reports false.
    if (::mlock(probe, page) == 0) {
        changed = kilobytes() > before;
        ::munlock(probe, page);
    }
    std::free(probe);
    return changed;
}

} // namespace LockedMemory
