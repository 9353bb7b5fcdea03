#include "helperapplication.h"

#include "autosaveplugindialog.h"
#include "crypto.h"
#include "generatedpasswordmeta.h"
#include "machelper.h"
#include "ostrelrequest.h"
#include "ostrelresources.h"
#include "ostrelsettings.h"
#include "pluginwindow.h"
#include "securememory.h"
#include "stdinworker.h"
#include "utils.h"

#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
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
const char kSenderId[] = "OstrelHelper";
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

QJsonObject outgoingObject(const OstrelRequest *request, bool withExtra)
{
    QJsonObject object;
    if (!request->type.isEmpty())
        object.insert(QStringLiteral("type"), request->type);
    if (!request->action.isEmpty())
        object.insert(QStringLiteral("action"), request->action);
    object.insert(QStringLiteral("senderId"), QLatin1String(kSenderId));
    if (!request->data.isNull())
        object.insert(QStringLiteral("data"), QJsonValue::fromVariant(request->data));
    if (withExtra && !request->extra.isNull())
        object.insert(QStringLiteral("extra"), QJsonValue::fromVariant(request->extra));
    return object;
}

bool sameAction(const QString &action, const char *name)
{
    return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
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
    m_lastSendTime = m_clock();
}

HelperApplication::~HelperApplication()
{
    qDeleteAll(m_passwordHistory);
    m_passwordHistory.clear();
    // Normally the socket went at quit time; without an event loop (an
    // embedding test) it is still here. Its closing must not end the process.
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        delete m_socket;
        m_socket = nullptr;
    }
    delete m_crypto;
    m_crypto = nullptr;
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

void HelperApplication::processInputData(QByteArray encryptData)
{
    if (m_stdinThread)
        m_stdinThread->quit();
    QByteArray decoded = QByteArray::fromBase64(encryptData);
    const int nul = decoded.indexOf('\0');
    const QString secret = QString::fromUtf8(nul >= 0 ? decoded.left(nul) : decoded);
    wipeBuffer(decoded.data(), static_cast<std::size_t>(decoded.size()));
    wipeBuffer(encryptData.data(), static_cast<std::size_t>(encryptData.size()));
    setupChannelCrypto(secret);
    connectToOstrel();
}

bool HelperApplication::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_popup)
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

void HelperApplication::handletimeout()
{
    const qint64 elapsed = m_clock().toMSecsSinceEpoch() - m_lastSendTime.toMSecsSinceEpoch();
    if (elapsed >= 3000) {
        auto *request = new OstrelRequest();
        request->setAction(QStringLiteral("event"));
        sendMessageToOstrel(request);
    }
}

void HelperApplication::handleEdgeTimeOut()
{
    if (m_popup && !m_popup->isHidden())
        m_popup->hide();
    if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
        m_autoSaveDialog->hide();
}

void HelperApplication::on_aboutToQuit()
{
    if (!m_socket)
        return;
    disconnect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
               &HelperApplication::handleSocketError);
    m_socket->deleteLater();
    m_socket = nullptr;
}

void HelperApplication::handleSocketError(QAbstractSocket::SocketError)
{
    QCoreApplication::exit(1);
}

// ---------------------------------------------------------------------------
// Channel cipher

void HelperApplication::setupChannelCrypto(const QString &secret)
{
    m_secret = secret;
    const QByteArray material = Crypto::channelKeyMaterial(secret);
    m_salt = material.left(16);
    m_iv = material.mid(16, 16);
    m_crypto = new Crypto(m_secret, m_salt, m_iv, 5);
}

QByteArray HelperApplication::encryptForChannel(const QByteArray &plain)
{
    return m_crypto->encrypt(plain).toBase64();
}

QString HelperApplication::encryptString(const QString &text)
{
    Crypto temporary(m_secret, m_salt, m_iv, 5);
    QByteArray utf8 = text.toUtf8();
    secureLock(utf8.data(), static_cast<std::size_t>(utf8.size()));
    const QByteArray cipherText = temporary.encrypt(utf8);
    temporary.freeContexts();
    secureWipeUnlock(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return QString::fromLatin1(cipherText.toBase64());
}

// ---------------------------------------------------------------------------
// Messages and the WebSocket channel

void HelperApplication::connectToOstrel()
{
    if (m_socket) {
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
    const QString url = QString::fromLatin1(kSocketUrlTemplate).arg(m_port, QLatin1String(kSenderName));
    m_socket->open(QUrl(url, QUrl::TolerantMode));
}

void HelperApplication::handleOnConnected()
{
    connect(m_socket, &QWebSocket::textMessageReceived, this, &HelperApplication::processMessageFromOstrel);
    auto *ready = new OstrelRequest();
    ready->setType(QStringLiteral("status"));
    ready->setAction(QStringLiteral("ready"));
    sendMessageToOstrel(ready);
}

void HelperApplication::processMessageFromOstrel(QString message)
{
    if (!m_crypto)
        return;
    const QByteArray cipherText = decodeBase64(message);
    QByteArray plain = m_crypto->decrypt(cipherText);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    wipeBuffer(plain.data(), static_cast<std::size_t>(plain.size()));
    if (error.error != QJsonParseError::NoError || document.isNull())
        return;
    if (document.isArray()) {
        const QJsonArray array = document.array();
        for (const QJsonValue &element : array)
            parseRequest(element.toObject());
    } else {
        parseRequest(document.object());
    }
}

void HelperApplication::parseRequest(const QJsonObject &object)
{
    auto *request = new OstrelRequest();
    request->setType(object.value(QStringLiteral("type")).toString());
    request->setAction(object.value(QStringLiteral("action")).toString());
    request->setSenderId(object.value(QStringLiteral("senderId")).toString());
    request->setTabUrl(object.value(QStringLiteral("tabUrl")).toString());
    if (object.contains(QStringLiteral("isWindowOnTrayIcon")))
        isWindowOnTrayIcon = object.value(QStringLiteral("isWindowOnTrayIcon")).toBool();
    const QJsonObject point = object.value(QStringLiteral("point")).toObject();
    request->setMousePoint(QPoint(point.value(QStringLiteral("x")).toInt(), point.value(QStringLiteral("y")).toInt()));
    request->setData(object.value(QStringLiteral("data")).toVariant());

    QJsonObject flags;
    const auto takeBool = [&](const char *key) {
        const QString name = QLatin1String(key);
        if (object.contains(name))
            flags.insert(name, object.value(name).toBool());
        return object.contains(name);
    };
    takeBool("IsCardFavorite");
    if (takeBool("isShowButtonShown"))
        flags.insert(QStringLiteral("url"), object.value(QStringLiteral("url")).toString());
    takeBool("isCreditCard");
    takeBool("isLogin");
    takeBool("isIdentity");
    if (takeBool("isHttpAuthentication"))
        flags.insert(QStringLiteral("tabID"), object.value(QStringLiteral("tabID")).toInt());

    if (object.contains(QStringLiteral("extra")))
        request->setExtra(object.value(QStringLiteral("extra")).toVariant());
    if (!flags.isEmpty())
        request->setExtra(QVariant::fromValue(flags));
    dispatchRequest(request);
}

void HelperApplication::sendMessageToOstrel(OstrelRequest *request)
{
    if (!request)
        return;
    if (m_crypto && m_socket) {
        QByteArray json = QJsonDocument(outgoingObject(request, true)).toJson(QJsonDocument::Compact);
        m_socket->sendTextMessage(QString::fromLatin1(encryptForChannel(json)));
        wipeBuffer(json.data(), static_cast<std::size_t>(json.size()));
        m_lastSendTime = m_clock();
    }
    delete request;
}

void HelperApplication::sendMessagesToOstrel(const QList<OstrelRequest *> &requests)
{
    if (m_crypto && m_socket) {
        QJsonArray array;
        for (const OstrelRequest *request : requests) {
            if (request)
                array.append(outgoingObject(request, false));
        }
        QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
        m_socket->sendTextMessage(QString::fromLatin1(encryptForChannel(json)));
        wipeBuffer(json.data(), static_cast<std::size_t>(json.size()));
    }
    qDeleteAll(requests);
}

void HelperApplication::sendRawMessage(const QString &text)
{
    if (m_socket)
        m_socket->sendTextMessage(text);
}

void HelperApplication::sendTextCopy(const QString &text)
{
    auto *request = new OstrelRequest();
    request->setAction(QStringLiteral("textCopy"));
    request->setData(text);
    sendMessageToOstrel(request);
}

QString HelperApplication::currentTabUrl() const
{
    return m_currentTabUrl;
}

// ---------------------------------------------------------------------------
// Dispatcher and window orchestration

void HelperApplication::dispatchRequest(OstrelRequest *request)
{
    const QString &action = request->action;
    // Which rows take the request for keeps: a receiver that keeps it makes
    // itself the request's parent.
    if (action == QLatin1String("QuitHelper")) {
        QCoreApplication::quit();
    } else if (sameAction(action, "DBNotFound")) {
        showSetupMessageBox();
    } else if (request->type.compare(QLatin1String("Settings"), Qt::CaseInsensitive) == 0) {
        if (sameAction(action, "InitSettings") || sameAction(action, "UpdateSettings"))
            loadSettings(request);
    } else if (sameAction(action, "passwordhistoryitems")) {
        replacePasswordHistory(request->data);
    } else if (sameAction(action, "Save") || sameAction(action, "UpdateOrNew")
               || sameAction(action, "lockAppDialog") || sameAction(action, "updatePassword")
               || sameAction(action, "askToSaveUrl")) {
        showAutoSaveDialog(request);
    } else if (sameAction(action, "lockApp")) {
        if (m_popup->isVisible())
            m_popup->presentLoginView(request);
        else if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
            dismissAutoSaveDialog();
        emit notifyToLockApp();
    } else if (sameAction(action, "PasswordMisMatch")) {
        if (m_popup->isVisible())
            m_popup->handleRequestFromOstrel(request);
        else if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
            m_autoSaveDialog->setRequest(request);
    } else if (sameAction(action, "showItems") || sameAction(action, "lockAppWindow")) {
        m_currentTabUrl = request->tabUrl;
        showItemsWindow(request);
        if (sameAction(action, "lockAppWindow"))
            m_popup->focusLoginPasswordField();
    } else if (sameAction(action, "hideWindow")) {
        if (!m_popup->isHidden())
            m_popup->hide();
        if (m_autoSaveDialog && m_autoSaveDialog->isVisible())
            m_autoSaveDialog->hide();
    } else if (sameAction(action, "EdgeBeta")) {
        m_popup->move(-10000, -10000);
        m_popup->show();
        QTimer::singleShot(50, this, &HelperApplication::handleEdgeTimeOut);
    } else if (m_autoSaveDialog && m_autoSaveDialog->isVisible()) {
        m_autoSaveDialog->setRequest(request);
    } else if (m_popup->isVisible()) {
        m_currentTabUrl = request->tabUrl;
        m_popup->handleRequestFromOstrel(request);
    }
    if (!request->parent())
        delete request;
}

void HelperApplication::showSetupMessageBox()
{
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(tr("Please complete Ostrel setup before using extension."));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    QPushButton *open = box.addButton(tr("Open Ostrel"), QMessageBox::AcceptRole);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Ostrel"));
    box.exec();
    if (box.clickedButton() == open) {
        auto *request = new OstrelRequest();
        request->setAction(QStringLiteral("openOstrel"));
        sendMessageToOstrel(request);
    }
}

void HelperApplication::loadSettings(OstrelRequest *request)
{
    const QVariantMap map = request->data.toMap();
    OstrelSettings::instance()->loadFromMap(map);
    if (map.contains(QStringLiteral("language"))) {
        loadTranslation(OstrelSettings::instance()->language());
        m_popup->retranslate();
    }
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
        m_popup->hide();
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
        const qint64 time = entry.value(QStringLiteral("updatetime")).toLongLong();
        m_passwordHistory.append(new GeneratedPasswordMeta(entry.value(QStringLiteral("password")).toString(),
                                                           static_cast<int>(static_cast<quint32>(time)),
                                                           entry.value(QStringLiteral("domain")).toString()));
    }
}

// ---------------------------------------------------------------------------
// Translations

void HelperApplication::loadTranslation(const QString &language)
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
    for (const QString &file : {helperFile, toolkitFile}) {
        if (file.isEmpty())
            continue;
        auto *translator = new QTranslator(this);
        if (translator->load(file, dir))
            installTranslator(translator);
        else
            delete translator;
    }
}
