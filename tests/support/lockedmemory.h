#ifndef LOCKEDMEMORY_H
#define LOCKEDMEMORY_H

// The kernel's view of this process's locked memory, for tests of what the
// helper locks and unlocks.
namespace LockedMemory {

// The kernel's count of locked memory (VmLck), in kB; -1 when it cannot be
// read.
long kilobytes();

// Whether locking shows in that count at all: the sanitizers replace mlock
// with a no-op, and a process may have no locking allowance.
bool isObservable();

} // namespace LockedMemory

#endif
