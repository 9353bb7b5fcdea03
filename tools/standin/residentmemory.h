#ifndef RESIDENTMEMORY_H
#define RESIDENTMEMORY_H

// The resident memory (VmRSS) of a process, in MB (10^6 bytes), read from
// its /proc status file ("self" for this process); -1 when it cannot be
// read.
#include <QByteArray>
#include <QFile>
#include <QString>

inline double residentMegabytes(const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    }
    return -1;
}

#endif
