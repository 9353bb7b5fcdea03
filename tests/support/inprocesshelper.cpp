#include "inprocesshelper.h"

#include "helperapplication.h"
#include "securememory.h"
#include "standinmain.h"
#include "testmessages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTest>
#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {
InProcessHelper *s_instance = nullptr;

// A port of 127.0.0.1 that was free a moment ago.
quint16 pickFreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    quint16 port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The command line handed to the application: the test's own arguments
// followed by the port. Qt Test parses its options from the original argv.
std::vector<QByteArray> &storedArguments()
{
    static std::vector<QByteArray> arguments;
    return arguments;
}
} // namespace

InProcessHelper::InProcessHelper(int &argc, char **argv, const QString &secret)
    : m_secret(secret)
{
    s_instance = this;
    qputenv("OPENSSL_CONF", QByteArray(""));

    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[0], STDIN_FILENO) < 0)
        qFatal("cannot replace standard input with a pipe");
    ::close(fds[0]);
    m_stdinWriteFd = fds[1];

    m_port = pickFreePort();
    if (m_port == 0)
        qFatal("no free port on 127.0.0.1");

    auto &arguments = storedArguments();
    arguments.clear();
    arguments.emplace_back(argc > 0 ? argv[0] : "test");
    arguments.emplace_back(QByteArray::number(m_port));
    static std::vector<char *> pointers;
    pointers.clear();
    for (QByteArray &a : arguments)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    m_argc = static_cast<int>(arguments.size());
    m_argv = pointers.data();
    m_app = std::make_unique<HelperApplication>(m_argc, m_argv);
}

InProcessHelper::~InProcessHelper()
{
    m_standIn.reset();
    if (m_stdinWriteFd >= 0)
        ::close(m_stdinWriteFd);
    m_app.reset();
    s_instance = nullptr;
}

InProcessHelper *InProcessHelper::instance()
{
    return s_instance;
}

bool InProcessHelper::connectChannel(int timeoutMs)
{
    m_standIn = std::make_unique<StandInMain>(m_secret);
    if (!m_standIn->listen(m_port))
        return false;
    // The secret's UTF-8 form goes no further than the line: tests look for
    // copies of it that the helper left behind.
    QByteArray utf8 = m_secret.toUtf8();
    const QByteArray line = utf8.toBase64() + '\n';
    wipeBuffer(utf8.data(), static_cast<std::size_t>(utf8.size()));
    if (::write(m_stdinWriteFd, line.constData(), static_cast<size_t>(line.size())) != line.size())
        return false;
    ::close(m_stdinWriteFd);
    m_stdinWriteFd = -1;
    return m_standIn->waitForAction(QStringLiteral("ready"), timeoutMs) >= 0;
}

namespace {
// Runs what is posted to the event loop now, and what that posts in turn,
// a few rounds deep.
void runPostedWork()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
} // namespace

void InProcessHelper::send(const QJsonObject &message, int pumpMs)
{
    // The frame the main application would send, handed to the helper's
    // incoming slot: when this returns, the message has been dispatched.
    m_app->processMessageFromOstrel(m_standIn->encrypt(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    runPostedWork();
    if (pumpMs > 0)
        StandInMain::pump(pumpMs);
}

namespace InProcess {

bool flush()
{
    static int serial = 0;
    runPostedWork();
    StandInMain *standIn = InProcessHelper::instance()->standIn();
    // The helper's own socket carries the marker, so that it arrives behind
    // every frame the helper sent before it.
    const int mine = ++serial;
    HelperApplication::instance()->sendRawMessage(standIn->markerFrame(mine));
    return QTest::qWaitFor([standIn, mine] { return standIn->lastMarker() >= mine; }, 30000);
}

void flushOrFail()
{
    if (!flush())
        QTest::qFail("the in-process helper's marker frame did not come back within 30 s", __FILE__, __LINE__);
}

QList<QJsonObject> sentSince(int from)
{
    flushOrFail();
    return InProcessHelper::instance()->standIn()->messages().mid(from);
}

QStringList actionsSince(int from)
{
    QStringList out;
    for (const QJsonObject &message : sentSince(from))
        out << message.value(QStringLiteral("action")).toString();
    return out;
}

int sentCount()
{
    return InProcessHelper::instance()->standIn()->messages().size();
}

int mark()
{
    flushOrFail();
    return sentCount();
}

int frameMark()
{
    flushOrFail();
    return InProcessHelper::instance()->standIn()->frames().size();
}

QList<QJsonObject> stepSent(int from)
{
    return TestMessages::withoutIdleNotices(sentSince(from));
}

QStringList stepActions(int from)
{
    return TestMessages::withoutIdleNotices(actionsSince(from));
}

PluginWindow *popup()
{
    return HelperApplication::instance()->popup();
}

StandInMain *standIn()
{
    return InProcessHelper::instance()->standIn();
}

} // namespace InProcess
