#ifndef HELPERAPPLICATION_H
#define HELPERAPPLICATION_H

#include "channelcodec.h"

#include <QAbstractSocket>
#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

class AutoSavePluginDialog;
class FrameReader;
class GeneratedPasswordMeta;
class OstrelRequest;
class PluginWindow;
class QEventLoop;
class QKeyEvent;
class QThread;
class QWebSocket;
class StdinWorker;

// The application object and hub of the helper: it reads the channel secret,
// holds the encrypted WebSocket to the main application, routes every
// incoming request to the popup or the save dialog, and offers the other
// windows the services they need (sending, encrypting a secret, the current
// tab URL, the password history).
class HelperApplication : public QApplication
{
    Q_OBJECT
public:
    HelperApplication(int &argc, char **argv);
    ~HelperApplication() override;

    static HelperApplication *instance();

    // The tray flag: the last "isWindowOnTrayIcon" value received.
    bool isWindowOnTrayIcon = false;

    // Sending. Both take ownership of what they are given and release it
    // whether or not anything could be sent.
    void sendMessageToOstrel(OstrelRequest *request);
    void sendMessagesToOstrel(const QList<OstrelRequest *> &requests);
    // Sends the text as one frame, unencrypted. Nothing calls it.
    void sendRawMessage(const QString &text);
    // Asks the main application to copy the text to the clipboard.
    void sendTextCopy(const QString &text);
    // The channel encryption of the text's UTF-8 bytes, in base64, through
    // the channel's own cipher; the plain copy is held in locked memory and
    // wiped. Empty before the channel cipher exists.
    QString encryptString(const QString &text);
    QString currentTabUrl() const;

    // The password history, newest first.
    QList<GeneratedPasswordMeta *> &passwordHistory();
    void addPasswordHistory(const QString &password, int updatetime, const QString &domain);

    // Installs the helper's and the toolkit's catalogue for the language (a
    // catalogue code, or "default" for the system's locale) in place of the
    // ones installed before; true when that changed the catalogues in force,
    // false when they were already the language's.
    bool loadTranslation(const QString &language);
    // The path of the catalogue built in under ":/translation" that the
    // toolkit's catalogue search would load for the file name (the name,
    // then shorter names cut at a "_" or "." from the right, each with and
    // without ".qm"); empty when it would load none. Found in a time that
    // grows with the name's length, whatever the name.
    static QString catalogueFor(const QString &fileName);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The clock behind the idle notice; tests replace it.
    void setClock(std::function<QDateTime()> clock);

    PluginWindow *popup() const { return m_popup; }
    AutoSavePluginDialog *autoSaveDialog() const { return m_autoSaveDialog; }

signals:
    void notifyToLockApp();

public slots:
    void on_aboutToQuit();
    void processInputData(QByteArray encryptData);
    void processMessageFromOstrel(QString message);
    void handleSocketError(QAbstractSocket::SocketError aSocketError);
    void handleAutoSaveDialogClosed();
    void handleOnConnected();
    void handletimeout();
    void handleEdgeTimeOut();

private slots:
    void handleSocketDisconnected();
    void handleCloseBoundReached();

public:
    // Builds the request for one incoming message object and dispatches it.
    void parseRequest(const QJsonObject &object);
    // Dispatches a built request, its tray flag taken first.
    void parseRequest(const ChannelCodec::Incoming &incoming);
    // Routes one incoming request; the request belongs to the dispatcher
    // until it returns unless a receiver keeps it (OstrelRequest::keep).
    void dispatchRequest(OstrelRequest *request);

    // For a step of a window that must be seen for a while before the
    // requests behind it take effect (the unlock view's second of
    // "Unlocked"): lets the event loop run for `ms` milliseconds, in slices
    // of at most `slice`, while every incoming request is held back in
    // arrival order; the held requests are dispatched once the step is over.
    // The wait ends early when the helper quits or when a request arrives,
    // or is held already, whose action is one of `endingActions` (it would
    // undo what the step shows). True when the whole time has passed.
    bool waitHoldingRequests(int ms, int slice, const QStringList &endingActions);

protected:
    void startStdinReader();
    void setupChannelCrypto(const QString &secret);
    void connectToOstrel();
    void showAutoSaveDialog(OstrelRequest *request);
    void showItemsWindow(OstrelRequest *request);

private:
    void replacePasswordHistory(const QVariant &data);
    void showSetupMessageBox();
    void loadSettings(OstrelRequest *request);
    void dismissAutoSaveDialog();
    void hideAsAsked(QWidget *window);
    bool isNewEscapeRelease(const QKeyEvent *key);
    void hideWindowsAsAsked();

    StdinWorker *m_stdinWorker = nullptr;
    QThread *m_stdinThread = nullptr;
    QTimer m_idleTimer;
    // The Escape release last seen, until the next key press.
    const QKeyEvent *m_escapeRelease = nullptr;
    ulong m_escapeTimestamp = 0;
    PluginWindow *m_popup = nullptr;
    AutoSavePluginDialog *m_autoSaveDialog = nullptr;
    std::unique_ptr<ChannelCodec> m_codec;
    QList<GeneratedPasswordMeta *> m_passwordHistory;
    QWebSocket *m_socket = nullptr;
    QString m_currentTabUrl;
    QString m_port;
    QDateTime m_lastSendTime;
    std::function<QDateTime()> m_clock;

    // Incoming requests are dispatched one after another from this queue,
    // in arrival order, never from inside another dispatch or during a
    // held step; a burst is spread over several turns of the event loop.
    void dispatchPendingRequests();
    void startNextDispatchTurn();
    void scheduleDispatchTurn();
    bool holdEndsOn(const OstrelRequest *request) const;
    void handleSetupMessageBoxFinished();
    // The requests of a frame in arrival order, to be dispatched from the
    // queue: as a turn of their own when the frame came from the socket,
    // at once when it was handed over directly.
    void takeRequests(QList<ChannelCodec::Incoming> requests, bool fromSocket);
    // Takes what the frame reader has read, in arrival order.
    void takeFramesRead();
    // Releases every request that waits for its turn or for a frame before
    // it to be read.
    void dropWaitingRequests();
    QQueue<ChannelCodec::Incoming> m_pendingRequests;
    // Long frames are read off the GUI thread. A frame that comes behind
    // one still being read is read at once (so that "QuitHelper" is obeyed
    // at once) but waits here, in arrival order, for the frames before it;
    // a frame being read has no requests yet.
    struct FrameInOrder
    {
        bool read = false;
        QList<ChannelCodec::Incoming> requests;
    };
    QList<FrameInOrder> m_framesInOrder;
    // Set while the requests of a long frame wait: once they have been
    // dispatched, the memory the frame took goes back to the system.
    bool m_relieveWhenDispatched = false;
    std::unique_ptr<FrameReader> m_frameReader;
    // Set when the channel closed, or was cut by a socket error, while
    // frames received before were still being read: the close takes effect
    // once they are read, or when the bound runs out.
    bool m_closedBehindFrames = false;
    QTimer m_closeBound;
    bool m_dispatching = false;
    bool m_turnScheduled = false;
    int m_dispatchedThisTurn = 0;
    bool m_quitting = false;
    // The running held step, if any.
    QEventLoop *m_holdLoop = nullptr;
    QStringList m_holdEndingActions;
    bool m_holdEnded = false;
    int m_holds = 0;
    // The setup message box while it is up; one at a time.
    QPointer<QMessageBox> m_setupMessageBox;

    // The catalogues in force, the helper's and the toolkit's: the file
    // asked for (empty for none), whether it loaded, and the translator,
    // which whoever removes translators from the application may delete.
    struct Catalogue
    {
        QString file;
        bool loaded = false;
        QPointer<QTranslator> translator;
    };
    Catalogue m_catalogues[2];

    static HelperApplication *s_instance;
};

#endif
