#include "stdinworker.h"

#include "securememory.h"

#include <cerrno>
#include <unistd.h>

namespace {
// Room for any secret line of usual length (a few dozen bytes) without
// growing: growing copies the line through the processor's vector
// registers, and the system's lazy binding of library functions later
// saves those registers on this thread's stack, which outlives the line.
const int kInitialCapacity = 4096;

// Makes room for one more byte. Growing moves the line into a buffer twice
// the size and zeroes the one it leaves, so that no copy of the secret is
// left behind in freed memory.
void reserveOneMore(QByteArray &line)
{
    if (line.size() < line.capacity())
        return;
    QByteArray larger;
    larger.reserve(2 * line.capacity());
    larger.append(line);
    wipeBuffer(line.data(), static_cast<std::size_t>(line.size()));
    line = larger;
}
} // namespace

void StdinWorker::run()
{
    // One byte at a time straight from the descriptor, so that no buffer
    // but this line ever holds the secret and the line can be wiped: the
    // receiver zeroes it once the channel cipher is set up. Blocks until a
    // line terminator or the end of input; at the end of input the text read
    // so far (possibly empty) is the line. A carriage return before the
    // terminator is not part of the line. The line is base64 text, so its
    // bytes need no conversion.
    QByteArray line;
    line.reserve(kInitialCapacity);
    char byte = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || byte == '\n')
            break;
        reserveOneMore(line);
        line.append(byte);
    }
    wipeBuffer(&byte, 1);
    if (line.endsWith('\r')) {
        line[line.size() - 1] = '\0';
        line.chop(1);
    }
    emit incomingData(line);
}
