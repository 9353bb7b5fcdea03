#ifndef STANDINMAIN_H
#define STANDINMAIN_H

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Crypto;
class QWebSocket;
class QWebSocketServer;

// A stand-in for the main application: it listens on a free port of
// 127.0.0.1, starts the helper as the main application does (the port as the
// last argument, the base64 secret as one line on standard input), speaks the
// encrypted channel, records every message the helper sends (decrypted) and
// sends scripted messages.
class StandInMain : public QObject
{
    Q_OBJECT
public:
    explicit StandInMain(const QString &secret = QStringLiteral("correct horse battery staple"),
                         QObject *parent = nullptr);
    ~StandInMain() override;

    // Listens on 127.0.0.1 at the port, or at a free one for 0.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString secret() const { return m_secret; }

    // Starts the program with the arguments and the port, then writes the
    // secret line. With a wrapper the helper is started by that program
    // instead (wrapper arguments, then the program, its arguments and the
    // port), so that its parent is the wrapper.
    bool startHelper(const QString &program, const QStringList &arguments = {},
                     const QString &wrapper = QString(), const QStringList &wrapperArguments = {});
    QProcess *process() { return &m_process; }
    // Writes raw bytes to the helper's standard input instead of the line.
    void writeToHelperStdin(const QByteArray &bytes);
    bool waitForHelperFinished(int timeoutMs);

    bool isConnected() const { return m_client != nullptr; }
    QString clientOrigin() const { return m_clientOrigin; }
    QString clientRequestUrl() const { return m_clientUrl; }

    // Each frame the helper sent, decrypted and parsed (an object or an
    // array); frames that did not decrypt or parse are counted apart.
    const QList<QJsonValue> &frames() const { return m_frames; }
    int undecodableFrames() const { return m_undecodable; }
    // Every message object, the elements of list frames flattened in order.
    QList<QJsonObject> messages() const;
    QStringList actions() const;
    void clearMessages();

    // A frame of the test's own, which a test inside the helper's process
    // has the helper send on its socket as it is, behind everything it sent
    // before: the stand-in does not record it, it only notes its serial, so
    // that once lastMarker() has reached it every earlier frame has arrived.
    QString markerFrame(int serial) const;
    int lastMarker() const { return m_lastMarker; }

    // Waits until a message object that the predicate accepts arrives after
    // the first `from` messages; returns its index, or -1 on time-out.
    int waitForMessage(const std::function<bool(const QJsonObject &)> &accept, int timeoutMs, int from = 0);
    int waitForAction(const QString &action, int timeoutMs, int from = 0);
    // Lets the event loop run for a while (to see that nothing arrives).
    static void pump(int ms);

    void send(const QJsonObject &message);
    void send(const QJsonArray &messages);
    // A stream: each message as a frame of its own, one every `intervalMs`,
    // the event loop running in between.
    void sendPaced(const QList<QJsonObject> &messages, int intervalMs);
    void sendEncrypted(const QByteArray &plain);
    void sendRaw(const QString &frame);
    // A WebSocket ping with the payload: the helper's socket answers it
    // with a pong (pongArrived) as soon as its thread gets to it.
    void ping(const QByteArray &payload);
    // The bytes of sent frames not yet handed to the system.
    qint64 bytesToWrite() const;
    // Drops the connection without a closing handshake.
    void abortConnection();
    // Closes the connection with the closing handshake (a normal close).
    void closeConnection();

    QString encrypt(const QByteArray &plain) const;
    QByteArray decrypt(const QString &frame) const;

signals:
    void helperConnected();
    // Every text frame as it arrives, before it is decrypted (also one that
    // does not decrypt).
    void frameArrived();
    void messageReceived(const QJsonValue &frame);
    void pongArrived(const QByteArray &payload);

private:
    void handleNewConnection();
    void handleFrame(const QString &frame);

    QString m_secret;
    std::unique_ptr<Crypto> m_crypto;
    QWebSocketServer *m_server = nullptr;
    QWebSocket *m_client = nullptr;
    QString m_clientOrigin;
    QString m_clientUrl;
    QProcess m_process;
    QList<QJsonValue> m_frames;
    int m_undecodable = 0;
    int m_lastMarker = 0;
};

#endif
