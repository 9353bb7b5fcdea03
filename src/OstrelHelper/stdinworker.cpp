#include "stdinworker.h"

#include <QTextStream>

#include <cstdio>

void StdinWorker::run()
{
    // Blocks until a line terminator or the end of input; at the end of input
    // the text read so far (possibly empty) is the line.
    QTextStream in(stdin, QIODevice::ReadOnly);
    const QString line = in.readLine();
    emit incomingData(line.toLocal8Bit());
}
