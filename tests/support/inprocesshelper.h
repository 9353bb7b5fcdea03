#ifndef INPROCESSHELPER_H
#define INPROCESSHELPER_H

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class HelperApplication;
class PluginWindow;
class StandInMain;

// A real HelperApplication inside the test process, connected over the
// encrypted channel to an in-process StandInMain, so that widget tests can
// drive the helper's windows directly and check every message they send.
//
// Construct it first in main() (it constructs the application), then call
// connectChannel(): standard input is replaced by a pipe before the
// application exists, the application is given a free port, and the stand-in
// listens there and the secret line is written into the pipe as the main
// application would.
class InProcessHelper
{
public:
    InProcessHelper(int &argc, char **argv, const QString &secret = QStringLiteral("in-process test secret"));
    ~InProcessHelper();

    // Writes the secret line and waits until the helper has connected and
    // said "ready". False on time-out.
    bool connectChannel(int timeoutMs = 30000);

    HelperApplication *app() const { return m_app.get(); }
    StandInMain *standIn() const { return m_standIn.get(); }

    // Hands a message to the helper as a frame from the main application and
    // returns once it has been dispatched and the work it posted (showing,
    // deferred deletions, queued signals) has run; with pumpMs, the event
    // loop then runs for that long as well.
    void send(const QJsonObject &message, int pumpMs = 0);

    static InProcessHelper *instance();

private:
    std::unique_ptr<HelperApplication> m_app;
    std::unique_ptr<StandInMain> m_standIn;
    QString m_secret;
    int m_stdinWriteFd = -1;
    quint16 m_port = 0;
    int m_argc = 0;
    char **m_argv = nullptr;
};

// What the in-process helper has sent, as the stand-in received it.
namespace InProcess {
// Runs the work already posted to the event loop (deferred deletions,
// queued signals, timers that are due), then has the helper send a marker
// frame behind everything it has sent and waits (30 s at most) until the
// stand-in has it: from then on, every message the helper sent before is
// among the stand-in's. False when the marker did not come back.
bool flush();
// flush(), failing the running test when the marker did not come back (the
// test function goes on, as after any failed check outside its own body).
void flushOrFail();
// The messages the helper sent since index `from`, once flushed: a count
// taken now is not cut short by a frame still on its way.
QList<QJsonObject> sentSince(int from);
QStringList actionsSince(int from);
// How many messages the stand-in has seen so far.
int sentCount();

// Marks, taken once flushed, so that a frame the helper sent before the
// mark and that is still on its way is not counted as the step's: the
// index from which a step's messages are counted (into the stand-in's
// messages()), and the index from which its frames are (into frames(),
// where a batch the helper sent at once is one frame).
int mark();
int frameMark();
// What a step sent since the mark `from`, read once flushed, with the idle
// notices left out: the helper sends them on its own clock, and a slow run
// may meet one between any two steps. stepActions() gives each message's
// action.
QList<QJsonObject> stepSent(int from);
QStringList stepActions(int from);

// The in-process helper's popup, and the stand-in it talks to.
PluginWindow *popup();
StandInMain *standIn();
} // namespace InProcess

// A test main for Qt Test classes that need the in-process helper: the
// helper's application replaces the one QTEST_MAIN would make.
#define OSTREL_INPROCESS_TEST_MAIN(TestObject)                                  \
    int main(int argc, char *argv[])                                           \
    {                                                                          \
        InProcessHelper helper(argc, argv);                                    \
        if (!helper.connectChannel())                                          \
            qFatal("the in-process helper did not connect");                   \
        TestObject tc;                                                         \
        return QTest::qExec(&tc, argc, argv);                                  \
    }

#endif
