#ifndef MEMORYRELIEF_H
#define MEMORYRELIEF_H

// Hands the free memory of the process's allocator back to the system, as
// the helper does once it has read and shown a message of many megabytes:
// the allocator keeps what such a message freed for later use, and a helper
// that sits there would go on holding hundreds of megabytes it no longer
// needs. With the GNU C library this is its trim of every arena; with any
// other C library it does nothing.
class MemoryRelief
{
public:
    static void relieve();
};

#endif
