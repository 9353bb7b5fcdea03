#include "standinmain.h"

#include "crypto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QThread>

namespace {
// The action of the stand-in's own marker frames; the helper has no such
// action.
const QLatin1String kMarkerAction("standin.marker");
} // namespace
#include <QWebSocket>
#include <QWebSocketServer>

StandInMain::StandInMain(const QString &secret, QObject *parent)
    : QObject(parent)
    , m_secret(secret)
    , m_crypto(Crypto::forChannel(secret))
{
    // The helper's standard error goes straight to this process's standard error. Only its
    // standard output stays inside the QProcess, and nothing here reads it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

StandInMain::~StandInMain()
{
    delete m_client;
    m_client = nullptr;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool StandInMain::listen(quint16 port)
{
    // Each call makes a new server parented to this object. Port 0 asks the system for a free
    // port, which port() reads back.
    m_server = new QWebSocketServer(QStringLiteral("Ostrel"), QWebSocketServer::NonSecureMode, this);
    connect(m_server, &QWebSocketServer::newConnection, this, &StandInMain::handleNewConnection);
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 StandInMain::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool StandInMain::startHelper(const QString &program, const QStringList &arguments, const QString &wrapper,
                              const QStringList &wrapperArguments)
{
    QStringList args = arguments;
    // The port is appended after the caller's arguments, so the helper finds it as its last
    // argument. port() gives 0 if listen was not called first.
    args << QString::number(port());
    if (wrapper.isEmpty()) {
        m_process.start(program, args);
    } else {
        // The order is wrapper arguments, program, arguments, port. For example, wrapper "env"
        // with {"A=1"} runs: env A=1 program ... port.
        m_process.start(wrapper, wrapperArguments + QStringList{program} + args);
    }
    if (!m_process.waitForStarted(10000))
        return false;
    // The secret is written only once the start is confirmed: base64 of its UTF-8 bytes and a
    // newline, as one line that the child reads from standard input.
    writeToHelperStdin(m_secret.toUtf8().toBase64() + '\n');
    return true;
}

void StandInMain::writeToHelperStdin(const QByteArray &bytes)
{
    m_process.write(bytes);
    // Waits up to 1 s for the bytes to reach the pipe; the outcome is not checked.
    m_process.waitForBytesWritten(1000);
}

bool StandInMain::waitForHelperFinished(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The event loop keeps running meanwhile: messages still being written to
    // the helper go out, and the process's end is noticed.
    while (m_process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
        pump(10);
    return m_process.state() == QProcess::NotRunning;
}

void StandInMain::handleNewConnection()
{
    QWebSocket *socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    // A second connection is closed and scheduled for deletion. The first stays m_client until it
    // disconnects.
    if (m_client) {
        // The main application speaks with one helper at a time.
        socket->close();
        socket->deleteLater();
        return;
    }
    m_client = socket;
    socket->setParent(this);
    m_clientOrigin = socket->origin();
    m_clientUrl = socket->requestUrl().toString();
    connect(socket, &QWebSocket::textMessageReceived, this, &StandInMain::handleFrame);
    connect(socket, &QWebSocket::pong, this, [this](quint64, const QByteArray &payload) { emit pongArrived(payload); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        // m_client is cleared only if this socket is still the current client; the socket is
        // deleted later in either case.
        if (m_client == socket)
            m_client = nullptr;
        socket->deleteLater();
    });
    emit helperConnected();
}

void StandInMain::handleFrame(const QString &frame)
{
    // Emitted before decrypting, so timing listeners also see frames that fail to decrypt or
    // parse.
    emit frameArrived();
    const QJsonDocument document = QJsonDocument::fromJson(decrypt(frame));
    // A failed decryption or invalid JSON gives a null document. Such a frame is counted only: it
    // is not recorded and causes no messageReceived.
    if (document.isNull()) {
        ++m_undecodable;
        return;
    }
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // A list frame's toObject() is empty, so only object frames can be markers. A marker is
    // neither recorded nor announced through messageReceived.
    if (value.toObject().value(QStringLiteral("action")).toString() == kMarkerAction) {
        m_lastMarker = value.toObject().value(QStringLiteral("serial")).toInt();
        return;
    }
    m_frames.append(value);
    emit messageReceived(value);
}

QList<QJsonObject> StandInMain::messages() const
{
    QList<QJsonObject> out;
    // Frames [{a}, [{b}, {c}]] flatten to messages a, b, c at indexes 0, 1, 2. The `from` argument
    // of waitForMessage counts in this index space.
    for (const QJsonValue &frame : m_frames) {
        if (frame.isArray()) {
            for (const QJsonValue &element : frame.toArray())
                out.append(element.toObject());
        } else {
            out.append(frame.toObject());
        }
    }
    return out;
}

QStringList StandInMain::actions() const
{
    QStringList out;
    for (const QJsonObject &message : messages())
        out << message.value(QStringLiteral("action")).toString();
    return out;
}

QString StandInMain::markerFrame(int serial) const
{
    const QJsonObject marker{{QStringLiteral("action"), kMarkerAction}, {QStringLiteral("serial"), serial}};
    return encrypt(QJsonDocument(marker).toJson(QJsonDocument::Compact));
}

void StandInMain::clearMessages()
{
    m_frames.clear();
    // The undecodable count is reset, but lastMarker is left as it was.
    m_undecodable = 0;
}

int StandInMain::waitForMessage(const std::function<bool(const QJsonObject &)> &accept, int timeoutMs, int from)
{
    QElapsedTimer timer;
    timer.start();
    // `checked` persists across polling rounds, so each message is tested once. The list is
    // rebuilt every round to take in new frames.
    int checked = from;
    forever {
        const QList<QJsonObject> all = messages();
        for (; checked < all.size(); ++checked) {
            if (accept(all.at(checked)))
                return checked;
        }
        if (timer.elapsed() >= timeoutMs)
            return -1;
        pump(10);
    }
}

int StandInMain::waitForAction(const QString &action, int timeoutMs, int from)
{
    return waitForMessage([&action](const QJsonObject &m) {
        return m.value(QStringLiteral("action")).toString() == action;
    }, timeoutMs, from);
}

void StandInMain::pump(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        // Events are processed for at most 5 ms per pass, with 1 ms sleeps between passes. The
        // do-while makes pump(0) still process events once.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (timer.elapsed() < ms)
            QThread::msleep(1);
    } while (timer.elapsed() < ms);
}

void StandInMain::send(const QJsonObject &message)
{
    sendEncrypted(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void StandInMain::send(const QJsonArray &messages)
{
    sendEncrypted(QJsonDocument(messages).toJson(QJsonDocument::Compact));
}

void StandInMain::sendPaced(const QList<QJsonObject> &messages, int intervalMs)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < messages.size(); ++i) {
        // On a fixed schedule, so that a slow turn does not stretch the
        // stream.
        while (clock.elapsed() < qint64(i) * intervalMs)
            pump(1);
        // Message i is due at i × intervalMs from the start: with an interval of 50 the sends fall
        // at 0, 50 and 100 ms.
        send(messages.at(i));
    }
}

void StandInMain::sendEncrypted(const QByteArray &plain)
{
    sendRaw(encrypt(plain));
}

void StandInMain::sendRaw(const QString &frame)
{
    // Without a client the frame is dropped without notice.
    if (m_client) {
        m_client->sendTextMessage(frame);
        // flush pushes the frame to the socket now instead of when the event loop next writes.
        m_client->flush();
    }
}

void StandInMain::ping(const QByteArray &payload)
{
    if (m_client) {
        m_client->ping(payload);
        m_client->flush();
    }
}

qint64 StandInMain::bytesToWrite() const
{
    return m_client ? m_client->bytesToWrite() : 0;
}

void StandInMain::abortConnection()
{
    if (m_client)
        m_client->abort();
}

void StandInMain::closeConnection()
{
    if (m_client)
        m_client->close(QWebSocketProtocol::CloseCodeNormal);
}

QString StandInMain::encrypt(const QByteArray &plain) const
{
    // Frame text is Latin-1 base64 of the ciphertext. decrypt reverses these steps in the opposite
    // order.
    return QString::fromLatin1(m_crypto->encrypt(plain).toBase64());
}

QByteArray StandInMain::decrypt(const QString &frame) const
{
    return m_crypto->decrypt(QByteArray::fromBase64(frame.toLatin1()));
}
