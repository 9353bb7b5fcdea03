#include "helperapplication.h"

#include "autosaveplugindialog.h"
#include "channelcodec.h"
#include "crypto.h"
#include "framereader.h"
#include "generatedpasswordmeta.h"
#include "machelper.h"
#include "memoryrelief.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "outgoingrequest.h"
#include "ostrelresources.h"
#include "ostrelsettings.h"
#include "pluginwindow.h"
#include "securememory.h"
#include "stdinworker.h"
#include "utils.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTranslator>
#include <QUrl>
#include <QWebSocket>

HelperApplication *HelperApplication::s_instance = nullptr;

namespace {
const char kOriginPrefix[] = "helper:";
const char kSocketUrlTemplate[] = "ws://127.0.0.1:%1?sender=%2";
const char kSenderName[] = "OstrelPortableHelper";

// The port argument must be a decimal port number, so that it can never make
// the URL name another host or path.
bool isValidPort(const QString &port)
{
    if (port.isEmpty() || port.size() > 5)
        return false;
    for (const QChar c : port) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}

} // namespace

HelperApplication::HelperApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    ostrelInitResources();
    setQuitOnLastWindowClosed(false);
    setAttribute(Qt::AA_UseHighDpiPixmaps);
    s_instance = this;
    installEventFilter(this);
    startStdinReader();
    m_popup = PluginWindow::instance();
    MacHelper::setWindowFloating(m_popup->centralWidget());
    MacHelper::watchParentProcess();
    const QStringList args = arguments();
    if (!args.isEmpty())
        m_port = args.last();
    connect(&m_idleTimer, &QTimer::timeout, this, &HelperApplication::handletimeout);
    m_closeBound.setSingleShot(true);
    connect(&m_closeBound, &QTimer::timeout, this, &HelperApplication::handleCloseBoundReached);
    m_lastSendTime = m_clock();
}

HelperApplication::~HelperApplication()
{
    // A setup box still up has no parent to take it along.
    delete m_setupMessageBox;
    qDeleteAll(m_passwordHistory);
    m_passwordHistory.clear();
    // Normally the socket went at quit time; without an event loop (an
    // embedding test) it is still here. Its closing must not end the process.
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        delete m_socket;
        m_socket = nullptr;
    }
    // Waits for the reader's thread, which gives up a frame it is on.
    m_frameReader.reset();
    dropWaitingRequests();
    m_codec.reset();
    if (m_stdinThread && m_stdinThread->isRunning()) {
        m_stdinThread->quit();
        // The reader may still be blocked on standard input; it cannot be
        // woken, so the thread is left to the process's end.
        if (!m_stdinThread->wait(100))
            m_stdinThread->setParent(nullptr);
    }
}

HelperApplication *HelperApplication::instance()
{
    return s_instance;
}

void HelperApplication::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

// ---------------------------------------------------------------------------
// Start-up and lifecycle

void HelperApplication::startStdinReader()
{
    if (m_stdinThread && m_stdinThread->isRunning())
        m_stdinThread->quit();
    m_stdinThread = new QThread(this);
    m_stdinWorker = new StdinWorker();
    m_stdinWorker->moveToThread(m_stdinThread);
    connect(m_stdinThread, &QThread::started, m_stdinWorker, &StdinWorker::run);
    connect(m_stdinWorker, &StdinWorker::incomingData, this, &HelperApplication::processInputData);
    connect(this, &QCoreApplication::aboutToQuit, m_stdinThread, &QThread::quit);
    connect(m_stdinThread, &QThread::finished, m_stdinWorker, &QObject::deleteLater);
    m_stdinThread->start(QThread::InheritPriority);
}

namespace {
// Zeroes the storage of a byte array or text where it lives, also when it
// is shared (the line also sits in the queued signal's copy of it): writing
// through data() would detach and zero a fresh copy instead.
void wipeInPlace(const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        wipeBuffer(const_cast<char *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

void wipeInPlace(const QString &text)
{
    if (!text.isEmpty())
        wipeBuffer(const_cast<QChar *>(text.constData()), static_cast<std::size_t>(text.size()) * sizeof(QChar));
}
} // namespace

void HelperApplication::processInputData(QByteArray encryptData)
{
    if (m_stdinThread)
        m_stdinThread->quit();
    const QByteArray decoded = QByteArray::fromBase64(encryptData);
    wipeInPlace(encryptData);
    const int nul = decoded.indexOf('\0');
    const QString secret = QString::fromUtf8(decoded.constData(), nul >= 0 ? nul : decoded.size());
    wipeInPlace(decoded);
    setupChannelCrypto(secret);
    // The cipher holds the key now; no copy of the secret is kept.
    wipeInPlace(secret);
    connectToOstrel();
}

bool HelperApplication::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key is released after it was pressed: the release delivered
        // last has gone its way.
        m_escapeRelease = nullptr;
        break;
    case QEvent::KeyRelease:
        if (m_popup && isNewEscapeRelease(static_cast<QKeyEvent *>(event)))
            m_popup->hideWindow();
        Q_FALLTHROUGH();
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_idleTimer.stop();
        m_idleTimer.setSingleShot(true);
        m_idleTimer.start(1000);
        break;
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

// A key release goes to the window, then to the focus widget and up through
// its parents, as one event, and the application's filter sees it at every
// stop: only its first sighting counts.
bool HelperApplication::isNewEscapeRelease(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Escape || (key == m_escapeRelease && key->timestamp() == m_escapeTimestamp))
        return false;
    m_escapeRelease = key;
    m_escapeTimestamp = key->timestamp();
    return true;
}

void HelperApplication::handletimeout()
{
    const qint64 elapsed = m_clock().toMSecsSinceEpoch() - m_lastSendTime.toMSecsSinceEpoch();
    if (elapsed >= 3000)
        OutgoingRequest(OstrelAction::event).send();
}

void HelperApplication::handleEdgeTimeOut()
{
    hideWindowsAsAsked();
}

// The plain widget hide, which sends nothing. When the window held the
// focus, the popup learns that losing the activation now is not the user's
// doing.
void HelperApplication::hideAsAsked(QWidget *window)
{
    const bool hadFocus = window->isActiveWindow();
    window->hide();
    if (hadFocus)
        m_popup->expectDeactivationFromHide();
}

void HelperApplication::hideWindowsAsAsked()
{
    if (m_popup && !m_popup->isHidden())
        hideAsAsked(m_popup);
    if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
        hideAsAsked(m_autoSaveDialog);
}

void HelperApplication::on_aboutToQuit()
{
    if (!m_socket)
        return;
    // Quitting releases the socket: its error and its closing, which its
    // deletion brings about, no longer end the helper.
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->deleteLater();
    m_socket = nullptr;
}

// A socket error ends the channel as a close does. When the main
// application quits, it sends "QuitHelper" and its process ends, and the
// system then cuts the connection without a closing handshake: the error
// may come in the same pass of the event loop as the "QuitHelper", or while
// a long frame holding it is still being read, and the helper still ends
// with status 0. Before the channel is open nothing has been received, so a
// connection that is refused or fails ends the helper with status 1 at once.
void HelperApplication::handleSocketError(QAbstractSocket::SocketError)
{
    handleSocketDisconnected();
}

namespace {
// How long frames received before the channel's end may still take to be
// read: a frame of a hundred megabytes takes some seconds.
const int kCloseBoundMs = 30000;
} // namespace

// The channel was closed or cut: by the main application, by its process
// ending, or by the toolkit for a protocol error. The helper never
// reconnects, and its windows would take input that goes nowhere, so it
// ends with status 1. Once "QuitHelper" has been read nothing changes its
// status 0, also when it is in a long frame still being read: the frames
// received before the end are read and dispatched in their order first, as
// the short ones are, unless the reader does not finish within the bound.
void HelperApplication::handleSocketDisconnected()
{
    if (m_quitting)
        return;
    if (!m_framesInOrder.isEmpty()) {
        m_closedBehindFrames = true;
        if (!m_closeBound.isActive())
            m_closeBound.start(kCloseBoundMs);
        return;
    }
    QCoreApplication::exit(1);
}

void HelperApplication::handleCloseBoundReached()
{
    if (!m_quitting)
        QCoreApplication::exit(1);
}

// ---------------------------------------------------------------------------
// Channel cipher

void HelperApplication::setupChannelCrypto(const QString &secret)
{
    // The cipher derives its key, salt and IV from the secret and keeps only
    // its contexts; the application keeps no copy of the secret.
    m_codec = std::make_unique<ChannelCodec>(Crypto::forChannel(secret));
    // The reader of long frames has a cipher of its own on the same key.
    m_frameReader = std::make_unique<FrameReader>(std::make_unique<ChannelCodec>(Crypto::forChannel(secret)), thread(),
                                                  [this] {
                                                      QMetaObject::invokeMethod(
                                                          this, [this] { takeFramesRead(); }, Qt::QueuedConnection);
                                                  });
}

QString HelperApplication::encryptString(const QString &text)
{
    // Without a channel there is no key to encrypt with.
    if (!m_codec)
        return QString();
    // The channel's own cipher: every encryption starts afresh from the
    // channel's IV, so the result is the channel encryption of the bytes.
    QByteArray utf8 = text.toUtf8();
    secureLock(utf8.data(), static_cast<std::size_t>(utf8.size()));
    const QString cipherText = m_codec->encryptToText(utf8);
    secureWipeUnlock(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return cipherText;
}

// ---------------------------------------------------------------------------
// Messages and the WebSocket channel

void HelperApplication::connectToOstrel()
{
    if (m_socket) {
        // The socket it replaces ends nothing as it goes.
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (!isValidPort(m_port)) {
        // Treated like a connection that cannot be opened.
        QCoreApplication::exit(1);
        return;
    }
    m_socket = new QWebSocket(QLatin1String(kOriginPrefix) + QLatin1String(OSTREL_HELPER_BUNDLE_ID),
                              QWebSocketProtocol::Version13, nullptr);
    connect(this, &QCoreApplication::aboutToQuit, this, &HelperApplication::on_aboutToQuit);
    connect(m_socket, &QWebSocket::connected, this, &HelperApplication::handleOnConnected);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &HelperApplication::handleSocketError);
    // Queued: a "QuitHelper" read together with the close ends the event
    // loop first, and quitting keeps its status 0.
    connect(m_socket, &QWebSocket::disconnected, this, &HelperApplication::handleSocketDisconnected,
            Qt::QueuedConnection);
    const QString url = QString::fromLatin1(kSocketUrlTemplate).arg(m_port, QLatin1String(kSenderName));
    m_socket->open(QUrl(url, QUrl::TolerantMode));
}

void HelperApplication::handleOnConnected()
{
    connect(m_socket, &QWebSocket::textMessageReceived, this, &HelperApplication::processMessageFromOstrel);
    OutgoingRequest(OstrelAction::ready).type(OstrelType::status).send();
}

namespace {
// How many incoming requests are dispatched one after another before the
// event loop gets its turn again. Spread over turns, what each request of a
// burst leaves behind (a replaced list, layout and paint requests) is
// carried out as the burst goes instead of piling up until its end.
const int kRequestsPerTurn = 16;
// Frames of this many characters or more are read off the GUI thread: a
// megabyte takes some milliseconds to read, a hundred megabytes a second or
// more.
const int kLongFrameChars = 1 << 20;

bool isQuit(const ChannelCodec::Incoming &incoming)
{
    return incoming.request->action == OstrelAction::quitHelper;
}
} // namespace

void HelperApplication::processMessageFromOstrel(QString message)
{
    if (!m_codec || m_quitting)
        return;
    const bool fromSocket = m_socket && sender() == m_socket;
    if (fromSocket && m_frameReader && message.size() >= kLongFrameChars) {
        m_framesInOrder.append(FrameInOrder());
        m_frameReader->read(message);
        return;
    }
    // A frame that does not decode, decrypt or parse holds no objects and
    // is dropped without a reply.
    const QList<QJsonObject> objects = m_codec->readFrame(message);
    // "QuitHelper" is obeyed as soon as it is read, whatever is still
    // waiting for its turn or running.
    for (const QJsonObject &object : objects) {
        if (object.value(QStringLiteral("action")).toString() == OstrelAction::quitHelper) {
            parseRequest(object);
            return;
        }
    }
    QList<ChannelCodec::Incoming> requests = FrameReader::requestsOf(objects);
    if (!m_framesInOrder.isEmpty()) {
        // Behind a frame still being read.
        m_framesInOrder.append(FrameInOrder{true, requests});
        return;
    }
    takeRequests(requests, fromSocket);
}

void HelperApplication::takeFramesRead()
{
    if (!m_frameReader)
        return;
    QList<FrameReader::Requests> read = m_frameReader->take();
    for (FrameReader::Requests &requests : read) {
        if (m_quitting) {
            FrameReader::release(requests);
            continue;
        }
        // "QuitHelper" is obeyed as soon as it is read; it drops whatever
        // still waits.
        for (int i = 0; i < requests.size(); ++i) {
            if (isQuit(requests.at(i))) {
                parseRequest(requests.takeAt(i));
                break;
            }
        }
        if (m_quitting) {
            FrameReader::release(requests);
            continue;
        }
        // The reader reads in arrival order: this is the first frame still
        // being read.
        for (FrameInOrder &frame : m_framesInOrder) {
            if (!frame.read) {
                frame.read = true;
                frame.requests = requests;
                break;
            }
        }
    }
    while (!m_quitting && !m_framesInOrder.isEmpty() && m_framesInOrder.constFirst().read) {
        m_relieveWhenDispatched = true;
        takeRequests(m_framesInOrder.takeFirst().requests, true);
    }
    if (m_closedBehindFrames && !m_quitting && m_framesInOrder.isEmpty()) {
        // Every frame received before the close has been read: the close
        // comes behind their dispatch turn, as it comes behind short ones.
        m_closedBehindFrames = false;
        m_closeBound.stop();
        QMetaObject::invokeMethod(this, &HelperApplication::handleSocketDisconnected, Qt::QueuedConnection);
    }
}

void HelperApplication::takeRequests(QList<ChannelCodec::Incoming> requests, bool fromSocket)
{
    for (const ChannelCodec::Incoming &incoming : qAsConst(requests)) {
        m_pendingRequests.enqueue(incoming);
        if (m_holdLoop && holdEndsOn(incoming.request)) {
            m_holdEnded = true;
            m_holdLoop->quit();
        }
    }
    if (fromSocket) {
        // The socket hands over the frames of one read one after another;
        // they are dispatched once it has handed over the last of them, so
        // that a request that waits sees what came right behind it (a lock
        // behind an unlock verdict), and frames that come later reach the
        // helper while it waits.
        scheduleDispatchTurn();
        return;
    }
    // A frame handed over directly (by an embedding test) is dispatched at
    // once, as a turn of its own.
    m_dispatchedThisTurn = 0;
    dispatchPendingRequests();
}

void HelperApplication::dropWaitingRequests()
{
    while (!m_pendingRequests.isEmpty())
        delete m_pendingRequests.dequeue().request;
    for (FrameInOrder &frame : m_framesInOrder)
        FrameReader::release(frame.requests);
    m_framesInOrder.clear();
}

void HelperApplication::dispatchPendingRequests()
{
    // Never from inside a dispatch: a window that lets the event loop run
    // while it handles a request sees the requests behind it only after it
    // has returned, one level deep at most.
    if (m_dispatching || m_holds > 0)
        return;
    m_dispatching = true;
    while (!m_pendingRequests.isEmpty() && !m_quitting && m_holds == 0
           && m_dispatchedThisTurn < kRequestsPerTurn) {
        ++m_dispatchedThisTurn;
        parseRequest(m_pendingRequests.dequeue());
    }
    m_dispatching = false;
    if (!m_pendingRequests.isEmpty()) {
        scheduleDispatchTurn();
    } else if (m_relieveWhenDispatched && m_framesInOrder.isEmpty()) {
        // Once what the last request left to the event loop (layout,
        // deferred deletions) has run.
        m_relieveWhenDispatched = false;
        QTimer::singleShot(0, this, [] { MemoryRelief::relieve(); });
    }
}

void HelperApplication::scheduleDispatchTurn()
{
    if (m_turnScheduled || m_quitting)
        return;
    m_turnScheduled = true;
    QMetaObject::invokeMethod(this, &HelperApplication::startNextDispatchTurn, Qt::QueuedConnection);
}

void HelperApplication::startNextDispatchTurn()
{
    m_turnScheduled = false;
    m_dispatchedThisTurn = 0;
    dispatchPendingRequests();
}

bool HelperApplication::holdEndsOn(const OstrelRequest *request) const
{
    const QString &action = request->action;
    for (const QString &ending : m_holdEndingActions) {
        if (OstrelAction::is(action, ending))
            return true;
    }
    return false;
}

bool HelperApplication::waitHoldingRequests(int ms, int slice, const QStringList &endingActions)
{
    if (m_quitting)
        return false;
    // Nothing is dispatched while a step runs, so no dispatch starts a step
    // inside it; one started otherwise (by a timer) leaves the outer step's
    // state as it found it.
    const QStringList outerEndingActions = m_holdEndingActions;
    QEventLoop *const outerLoop = m_holdLoop;
    const bool outerEnded = m_holdEnded;
    m_holdEndingActions = endingActions;
    for (const ChannelCodec::Incoming &incoming : qAsConst(m_pendingRequests)) {
        if (holdEndsOn(incoming.request)) {
            m_holdEndingActions = outerEndingActions;
            return false;
        }
    }
    ++m_holds;
    m_holdEnded = false;
    QEventLoop loop;
    m_holdLoop = &loop;
    QElapsedTimer clock;
    clock.start();
    while (!m_holdEnded && !m_quitting && clock.elapsed() < ms) {
        const int remaining = ms - static_cast<int>(clock.elapsed());
        QTimer::singleShot(qMax(1, qMin(slice, remaining)), &loop, &QEventLoop::quit);
        // A quit of the application ends every event loop for good.
        if (loop.exec() != 0)
            break;
    }
    const bool whole = !m_holdEnded && !m_quitting && clock.elapsed() >= ms;
    m_holdLoop = outerLoop;
    m_holdEndingActions = outerEndingActions;
    m_holdEnded = outerEnded;
    --m_holds;
    // What came meanwhile follows: at once when this step ran inside a
    // dispatch (that dispatch goes on with it), else in the next turn.
    scheduleDispatchTurn();
    return whole;
}

void HelperApplication::parseRequest(const QJsonObject &object)
{
    parseRequest(ChannelCodec::buildRequest(object));
}

void HelperApplication::parseRequest(const ChannelCodec::Incoming &incoming)
{
    if (incoming.hasTrayFlag)
        isWindowOnTrayIcon = incoming.trayFlag;
    dispatchRequest(incoming.request);
}

void HelperApplication::sendMessageToOstrel(OstrelRequest *request)
{
    if (!request)
        return;
    if (m_codec && m_socket) {
        m_socket->sendTextMessage(m_codec->writeFrame(*request));
        m_lastSendTime = m_clock();
    }
    delete request;
}

void HelperApplication::sendMessagesToOstrel(const QList<OstrelRequest *> &requests)
{
    if (m_codec && m_socket)
        m_socket->sendTextMessage(m_codec->writeFrame(requests));
    qDeleteAll(requests);
}

void HelperApplication::sendRawMessage(const QString &text)
{
    if (m_socket)
        m_socket->sendTextMessage(text);
}

void HelperApplication::sendTextCopy(const QString &text)
{
    OutgoingRequest(OstrelAction::textCopy).data(text).send();
}

QString HelperApplication::currentTabUrl() const
{
    return m_currentTabUrl;
}

// ---------------------------------------------------------------------------
// Dispatcher and window orchestration

void HelperApplication::dispatchRequest(OstrelRequest *request)
{
    using OstrelAction::is;
    const QString &action = request->action;
    if (action == OstrelAction::quitHelper) {
        // Nothing that still waits for its turn is dispatched any more.
        m_quitting = true;
        if (m_frameReader)
            m_frameReader->stop();
        dropWaitingRequests();
        if (m_holdLoop)
            m_holdLoop->quit();
        QCoreApplication::quit();
    } else if (is(action, OstrelAction::dbNotFound)) {
        showSetupMessageBox();
    } else if (request->type.compare(OstrelType::settings, Qt::CaseInsensitive) == 0) {
        if (is(action, OstrelAction::initSettings) || is(action, OstrelAction::updateSettingsIncoming))
            loadSettings(request);
    } else if (is(action, OstrelAction::passwordHistoryItems)) {
        replacePasswordHistory(request->data);
    } else if (is(action, OstrelAction::saveDialog) || is(action, OstrelAction::updateOrNew)
               || is(action, OstrelAction::lockAppDialog) || is(action, OstrelAction::updatePassword)
               || is(action, OstrelAction::askToSaveUrl)) {
        showAutoSaveDialog(request);
    } else if (is(action, OstrelAction::lockApp)) {
        if (m_popup->isVisible())
            m_popup->presentLoginView(request);
        else if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
            dismissAutoSaveDialog();
        emit notifyToLockApp();
    } else if (is(action, OstrelAction::passwordMisMatch)) {
        if (m_popup->isVisible())
            m_popup->handleRequestFromOstrel(request);
        else if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
            m_autoSaveDialog->setRequest(request);
    } else if (is(action, OstrelAction::showItems) || is(action, OstrelAction::lockAppWindow)) {
        m_currentTabUrl = request->tabUrl;
        showItemsWindow(request);
        if (is(action, OstrelAction::lockAppWindow))
            m_popup->focusLoginPasswordField();
    } else if (is(action, OstrelAction::hideWindow)) {
        hideWindowsAsAsked();
    } else if (is(action, OstrelAction::edgeBeta)) {
        m_popup->move(-10000, -10000);
        m_popup->show();
        QTimer::singleShot(50, this, &HelperApplication::handleEdgeTimeOut);
    } else if (m_autoSaveDialog && m_autoSaveDialog->isVisible()) {
        m_autoSaveDialog->setRequest(request);
    } else if (m_popup->isVisible()) {
        m_currentTabUrl = request->tabUrl;
        m_popup->handleRequestFromOstrel(request);
    }
    OstrelRequest::releaseUnlessKept(request);
}

void HelperApplication::showSetupMessageBox()
{
    // One box at a time: a further "DBNotFound" while it is up only brings
    // it to the front. The box is shown without an event loop of its own,
    // so that dispatching goes on; its answer comes by signal.
    if (m_setupMessageBox) {
        m_setupMessageBox->raise();
        m_setupMessageBox->activateWindow();
        return;
    }
    auto *box = new QMessageBox();
    m_setupMessageBox = box;
    box->setWindowModality(Qt::ApplicationModal);
    box->setText(tr("Please complete Ostrel setup before using extension."));
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->addButton(tr("Open Ostrel"), QMessageBox::AcceptRole);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Ostrel"));
    connect(box, &QDialog::finished, this, &HelperApplication::handleSetupMessageBoxFinished);
    connect(this, &QCoreApplication::aboutToQuit, box, &QObject::deleteLater);
    box->show();
}

void HelperApplication::handleSetupMessageBoxFinished()
{
    QMessageBox *box = m_setupMessageBox;
    if (!box)
        return;
    m_setupMessageBox = nullptr;
    const QList<QAbstractButton *> buttons = box->buttons();
    if (!buttons.isEmpty() && box->clickedButton() == buttons.first())
        OutgoingRequest(OstrelAction::openOstrel).send();
    box->deleteLater();
}

void HelperApplication::loadSettings(OstrelRequest *request)
{
    const QVariantMap map = request->data.toMap();
    OstrelSettings::instance()->loadFromMap(map);
    // The popup is retranslated when the language changes; the language in
    // force again changes nothing.
    if (map.contains(QStringLiteral("language")) && loadTranslation(OstrelSettings::instance()->language()))
        m_popup->retranslate();
}

void HelperApplication::dismissAutoSaveDialog()
{
    AutoSavePluginDialog *dialog = m_autoSaveDialog;
    dialog->close();
    dialog->deleteLater();
    if (m_autoSaveDialog == dialog)
        m_autoSaveDialog = nullptr;
}

void HelperApplication::handleAutoSaveDialogClosed()
{
    if (m_autoSaveDialog)
        m_autoSaveDialog->deleteLater();
    m_autoSaveDialog = nullptr;
}

void HelperApplication::showAutoSaveDialog(OstrelRequest *request)
{
    if (m_popup->isVisible())
        hideAsAsked(m_popup);
    if (m_autoSaveDialog) {
        m_autoSaveDialog->deleteLater();
        m_autoSaveDialog = nullptr;
    }
    auto *dialog = new AutoSavePluginDialog(m_popup);
    m_autoSaveDialog = dialog;
    connect(dialog, &AutoSavePluginDialog::closed, this, &HelperApplication::handleAutoSaveDialogClosed);
    MacHelper::setWindowFloating(dialog);
    dialog->setRequest(request);
    dialog->setWindowState(Qt::WindowNoState);
    dialog->raise();
    dialog->activateWindow();
    const QRect g = screenGeometryForPoint(request->point);
    dialog->move(g.width() / 2 + g.x() - dialog->width() / 2, g.height() / 2 + g.y() - dialog->height() / 2);
    dialog->show();
    dialog->setWindowState(Qt::WindowActive);
    MacHelper::centerOnMainScreen(dialog);
}

void HelperApplication::showItemsWindow(OstrelRequest *request)
{
    m_popup->handleRequestFromOstrel(request);
    if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
        dismissAutoSaveDialog();
    if (!m_popup->isVisible()) {
        const QPoint position = screenPositionForPoint(m_popup, request->point);
        if (position.x() != 0 && position.y() != 0)
            m_popup->move(position);
        m_popup->setVisible(true);
        MacHelper::showWindowAt(m_popup->centralWidget(), position);
    }
}

// ---------------------------------------------------------------------------
// Password history

QList<GeneratedPasswordMeta *> &HelperApplication::passwordHistory()
{
    return m_passwordHistory;
}

void HelperApplication::addPasswordHistory(const QString &password, int updatetime, const QString &domain)
{
    if (m_passwordHistory.size() >= 5)
        delete m_passwordHistory.takeLast();
    m_passwordHistory.prepend(new GeneratedPasswordMeta(password, updatetime, domain));
}

void HelperApplication::replacePasswordHistory(const QVariant &data)
{
    qDeleteAll(m_passwordHistory);
    m_passwordHistory.clear();
    const QVariantList list = data.toList();
    for (const QVariant &element : list) {
        const QVariantMap entry = element.toMap();
        const qint64 time = entry.value(OstrelKey::updateTime).toLongLong();
        m_passwordHistory.append(new GeneratedPasswordMeta(entry.value(OstrelKey::password).toString(),
                                                           static_cast<int>(static_cast<quint32>(time)),
                                                           entry.value(OstrelKey::domain).toString()));
    }
}

// ---------------------------------------------------------------------------
// Translations

namespace {
// The toolkit lays the windows out right to left while the newest catalogue
// that translates this text says "RTL". Every helper catalogue answers it,
// so that a language without a toolkit catalogue of its own ("da", "th")
// does not keep the direction of a language loaded before it.
Q_DECL_UNUSED const struct {
    const char *source;
    const char *comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                        "Translate this string to the string 'LTR' in left-to-right languages or to "
                                        "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                        "widget layout.");
} // namespace

QString HelperApplication::catalogueFor(const QString &fileName)
{
    // The toolkit's own search tries the name and then every shorter name
    // cut at a delimiter, one cut at a time, and so takes a time that grows
    // with the square of the name's length. The catalogues are few and
    // known: each one is tested as the name a cut may leave, the longest
    // such name winning, and at equal length the form with ".qm" added.
    static const QStringList names = QDir(QStringLiteral(":/translation")).entryList(QDir::Files);
    const QString suffix = QStringLiteral(".qm");
    const auto leftByCut = [&fileName](const QStringRef &candidate) {
        const int length = candidate.size();
        if (length == 0 || !fileName.startsWith(candidate))
            return false;
        if (length == fileName.size())
            return true;
        const QChar next = fileName.at(length);
        return next == QLatin1Char('_') || next == QLatin1Char('.');
    };
    QString best;
    int bestLength = -1;
    bool bestAddsSuffix = false;
    for (const QString &name : names) {
        const bool hasSuffix = name.endsWith(suffix);
        const QStringRef forms[2] = {name.leftRef(hasSuffix ? name.size() - suffix.size() : -1), name.leftRef(-1)};
        for (int f = 0; f < 2; ++f) {
            const bool addsSuffix = f == 0;
            if ((addsSuffix && !hasSuffix) || !leftByCut(forms[f]))
                continue;
            const int length = forms[f].size();
            if (length > bestLength || (length == bestLength && addsSuffix && !bestAddsSuffix)) {
                best = name;
                bestLength = length;
                bestAddsSuffix = addsSuffix;
            }
        }
    }
    return best.isEmpty() ? QString() : QStringLiteral(":/translation/") + best;
}

bool HelperApplication::loadTranslation(const QString &language)
{
    const QString dir = QStringLiteral(":/translation");
    const QString helperPattern = QStringLiteral("OstrelHelper_%1.qm");
    const QString toolkitPattern = QStringLiteral("qt_%1.qm");
    QString helperFile;
    QString toolkitFile;
    if (language != QLatin1String("default")) {
        helperFile = helperPattern.arg(language);
        toolkitFile = toolkitPattern.arg(language);
    } else {
        const QString name = QLocale().name();
        helperFile = helperPattern.arg(name);
        toolkitFile = toolkitPattern.arg(name);
        if (!QFile::exists(dir + QLatin1Char('/') + helperFile) && name.contains(QLatin1Char('_'))) {
            const QString lang = name.section(QLatin1Char('_'), 0, 0);
            helperFile = QFile::exists(dir + QLatin1Char('/') + helperPattern.arg(lang)) ? helperPattern.arg(lang) : QString();
            toolkitFile = QFile::exists(dir + QLatin1Char('/') + toolkitPattern.arg(lang)) ? toolkitPattern.arg(lang) : QString();
        }
    }

    // The same files, each still installed as it was: the language is the
    // one in force and nothing changes.
    const QString files[2] = {helperFile, toolkitFile};
    bool same = true;
    for (int i = 0; i < 2; ++i) {
        const Catalogue &current = m_catalogues[i];
        same = same && current.file == files[i] && current.loaded == !current.translator.isNull();
    }
    if (same)
        return false;

    // One catalogue of each kind at a time: those of the language before go
    // before the new ones come, the toolkit's last so that it is consulted
    // first.
    for (Catalogue &current : m_catalogues) {
        if (current.translator) {
            removeTranslator(current.translator);
            delete current.translator;
        }
    }
    for (int i = 0; i < 2; ++i) {
        Catalogue &current = m_catalogues[i];
        current = Catalogue{files[i], false, nullptr};
        if (files[i].isEmpty())
            continue;
        // The file the toolkit's search would find, loaded by its path.
        const QString path = catalogueFor(files[i]);
        auto *translator = new QTranslator(this);
        if (!path.isEmpty() && translator->load(path)) {
            installTranslator(translator);
            current.loaded = true;
            current.translator = translator;
        } else {
            delete translator;
        }
    }
    return true;
}
