#ifndef STDINWORKER_H
#define STDINWORKER_H

#include <QByteArray>
#include <QObject>

// Reads the one start-up line (the channel secret in base64) from standard
// input on its own thread and hands it over as a queued signal.
class StdinWorker : public QObject
{
    Q_OBJECT
signals:
    void incomingData(QByteArray data);

public slots:
    void run();
};

#endif
