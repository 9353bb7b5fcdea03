#ifndef PROCESSORTIME_H
#define PROCESSORTIME_H

// The processor time a process has used so far (user and system), in
// seconds, read from its /proc stat file; -1 when it cannot be read.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

inline double processorSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may
    // hold spaces; utime and stime are the 14th and 15th fields.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(ticks);
}

#endif
