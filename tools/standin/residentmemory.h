#ifndef RESIDENTMEMORY_H
#define RESIDENTMEMORY_H

// The memory of a process as its /proc status file gives it ("self" for this
// process), in MB (10^6 bytes): a field such as "VmRSS:" (resident now) or
// "VmHWM:" (resident at its peak); -1 when it cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

inline double statusMegabytes(const QString &process, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    }
    return -1;
}

inline double residentMegabytes(const QString &process = QStringLiteral("self"))
{
    return statusMegabytes(process, "VmRSS:");
}

#endif
