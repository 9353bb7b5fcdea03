/*
 * Drives the helper binary through an owned StandInMain, whose list collects what the helper
 * sends. sentCount() gives an index that messagesSince() and messagesToTheEnd() later read from.
 * start() must succeed before the other calls are of use.
 */
#include "realhelper.h"

#include "standinmain.h"
#include "testmessages.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

RealHelper::RealHelper(const QString &secret)
    : m_standIn(std::make_unique<StandInMain>(secret))
{
}

RealHelper::~RealHelper() = default;

bool RealHelper::start(const QProcessEnvironment &environment, const QJsonObject &settings)
{
    // Set before startHelper so that the helper process starts in this environment.
    m_standIn->process()->setProcessEnvironment(environment);
    if (!m_standIn->listen() || !m_standIn->startHelper(QStringLiteral(OSTREL_HELPER_BINARY)))
        return false;
    // waitForAction gives a message index, negative when nothing came in time, as the marker check
    // below also relies on.
    if (m_standIn->waitForAction(QStringLiteral("ready"), 30000) < 0)
        return false;
    if (!settings.isEmpty())
        m_standIn->send(TestMessages::settings(settings));
    return true;
}

void RealHelper::send(const QJsonObject &message)
{
    m_standIn->send(message);
}

int RealHelper::sentCount() const
{
    return m_standIn->messages().size();
}

QList<QJsonObject> RealHelper::messagesSince(int from, int count, int timeoutMs) const
{
    // The wait's outcome is ignored: on timeout whatever arrived is returned, and the caller
    // checks the count.
    static_cast<void>(QTest::qWaitFor(
        [&] { return TestMessages::withoutIdleNotices(m_standIn->messages().mid(from)).size() >= count; },
        timeoutMs));
    return m_standIn->messages().mid(from);
}

QStringList RealHelper::actionsSince(int from, int count, int timeoutMs) const
{
    QStringList actions;
    for (const QJsonObject &message : messagesSince(from, count, timeoutMs))
        actions << message.value(QStringLiteral("action")).toString();
    return actions;
}

QList<QJsonObject> RealHelper::messagesToTheEnd(int from, int timeoutMs)
{
    // The answer is looked for only from here, so an earlier "ApplicationInactive" is not taken
    // for the marker's.
    const int marker = m_standIn->messages().size();
    m_standIn->send(QJsonArray{TestMessages::action(QStringLiteral("lockAppDialog"), {{"type", "LOCKTYPEMASTERPASSWORD"}}),
                               TestMessages::action(QStringLiteral("lockApp"), {{"type", "LOCKTYPEMASTERPASSWORD"}})});
    const int answer = m_standIn->waitForAction(QStringLiteral("ApplicationInactive"), timeoutMs, marker);
    if (answer < 0)
        return {TestMessages::action(QStringLiteral("(no answer to the marker)"))};
    // The length stops just before the answer; e.g. from 3 with the answer at 10 gives messages 3
    // to 9.
    return TestMessages::withoutIdleNotices(m_standIn->messages().mid(from, answer - from));
}

QStringList RealHelper::actionsToTheEnd(int from, int timeoutMs)
{
    QStringList actions;
    for (const QJsonObject &message : messagesToTheEnd(from, timeoutMs))
        actions << message.value(QStringLiteral("action")).toString();
    return actions;
}

bool RealHelper::quit(int timeoutMs)
{
    m_standIn->send(TestMessages::action(QStringLiteral("QuitHelper")));
    return m_standIn->waitForHelperFinished(timeoutMs) && m_standIn->process()->exitStatus() == QProcess::NormalExit
        && m_standIn->process()->exitCode() == 0;
}

qint64 RealHelper::statusKilobytes(const char *field) const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_standIn->process()->processId()));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
