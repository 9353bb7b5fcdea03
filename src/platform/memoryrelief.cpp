#include "memoryrelief.h"

// Any header of the C library says which one it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void MemoryRelief::relieve()
{
#if defined(__GLIBC__)
    // Gives back the free pages of every arena, not only those at the top
    // of the heap: some tens of milliseconds after a message of a hundred
    // megabytes.
    malloc_trim(0);
#endif
}
