// Preloaded into a helper whose memory a test searches for copies of a
// secret: the C library's free() is replaced by one that keeps every block,
// so that no freed block is handed out again. A copy that was freed without
// being wiped then stays whole where it was, however much the helper
// allocates before the search, instead of being written over by chance.
// Nothing includes the C library's headers here, so that this definition
// is the only one in sight.

extern "C" void free(void *block);

extern "C" void free(void *block)
{
    static_cast<void>(block);
}
