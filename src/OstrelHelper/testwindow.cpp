/*
 * Keeps a debug log window that mirrors each logged line to a log file in the user's documents
 * folder. logLine is static and reaches the window through the single registered instance; without
 * that instance it does nothing. Before a line reaches either the window or the file,
 * withoutSecrets masks JSON object bodies, values following secret-sounding names, and long
 * encoded runs. The save button writes the window's text to a file the user chooses.
 */
#include "testwindow.h"

#include "ui_testwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

// The window that logLine writes to; it is set by the constructor and cleared by the destructor.
TestWindow *TestWindow::s_instance = nullptr;

namespace {
const QString kMask = QStringLiteral("[redacted]");

// A {...} span, outermost braces balanced: message bodies travel as JSON
// objects, and everything inside one may be a secret.
QString maskJsonObjects(const QString &text)
{
    QString result;
    result.reserve(text.size());
    int depth = 0;
    // Braces nest: "a {b {c} d} e" becomes "a [redacted] e". A '}' with no open brace is kept as
    // text, and an unclosed '{' masks everything after it.
    for (const QChar c : text) {
        if (c == QLatin1Char('{')) {
            if (depth++ == 0)
                result += kMask;
        } else if (c == QLatin1Char('}') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            result += c;
        }
    }
    return result;
}
} // namespace

TestWindow::TestWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
    , ui(new Ui::TestWindow)
{
    s_instance = this;
    ui->setupUi(this);

    const QString path = QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/extension_debug.log"));
    m_logFile.setFileName(path);
    // The old log is removed so each run starts with an empty file. If opening fails, writeLine
    // finds the file closed and skips it.
    if (m_logFile.exists())
        m_logFile.remove();
    m_logFile.open(QIODevice::ReadWrite);

    logLine(QStringLiteral("==========================Ostrel log \"%1\"==========================\n")
                .arg(QDateTime::currentDateTime().toString(Qt::TextDate)));
}

TestWindow::~TestWindow()
{
    delete ui;
    ui = nullptr;
    // Only the registered window clears the pointer, so a second window's destruction cannot
    // unhook the live one.
    if (s_instance == this)
        s_instance = nullptr;
    m_logFile.close();
}

TestWindow *TestWindow::instance()
{
    return s_instance;
}

void TestWindow::logLine(const QString &text)
{
    // Lines matching these known noise texts are dropped before anything else is checked.
    if (text.contains(QLatin1String("libpng warning: iCCP: known incorrect sRGB profile"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("QLayout: Attempting to add QLayout  to QPasswordEdit , which already has a layout"))
        || text.startsWith(QLatin1String("asa"), Qt::CaseInsensitive))
        return;
    if (!s_instance)
        return;
    // Masked once, so the window and the file hold the same redacted text.
    const QString line = withoutSecrets(text);
    s_instance->appendText(line);
    s_instance->writeLine(line);
}

void TestWindow::appendText(const QString &text)
{
    if (ui)
        ui->textBrowser->append(text);
}

void TestWindow::writeLine(const QString &text)
{
    if (!m_logFile.isOpen())
        return;
    m_logFile.write((text + QLatin1Char('\n')).toUtf8());
    m_logFile.flush();
}

QString TestWindow::withoutSecrets(const QString &text)
{
    // The value given for a name that says it is secret: "password=...",
    // "PIN: ...", "\"channelKey\": \"...\"".
    static const QRegularExpression namedValue(
        QStringLiteral("([A-Za-z_]*(?:password|passphrase|pin|secret|key|token|totp|otp)[A-Za-z_]*[\"']?\\s*[:=]\\s*)"
                       "(\"[^\"]*\"?|'[^']*'?|[^\\s,;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Base64, base64url or hex runs: long enough to be key material, a
    // frame or an encrypted string, with a digit, a "+" or padding in them
    // (ordinary words and identifiers have none).
    static const QRegularExpression encoded(QStringLiteral("[A-Za-z0-9+/_-]{16,}={0,2}"));

    // Object bodies are masked first, then named values, then encoded runs over what remains.
    QString line = maskJsonObjects(text);
    // Group 1 keeps the name and separator: "password=abc123" becomes "password=[redacted]".
    line.replace(namedValue, QStringLiteral("\\1") + kMask);
    QString result;
    int last = 0;
    auto it = encoded.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString run = match.captured();
        // A run counts as encoded data only with '=' padding, a '+' or a digit. For example,
        // "abcdefghijklmnop1" is masked, while "ThisIsAVeryLongName" is kept.
        bool material = run.endsWith(QLatin1Char('=')) || run.contains(QLatin1Char('+'));
        for (int i = 0; !material && i < run.size(); ++i)
            material = run.at(i).isDigit();
        if (!material)
            continue;
        // The text between the previous masked run and this one is copied unchanged.
        result += line.midRef(last, match.capturedStart() - last);
        result += kMask;
        last = match.capturedEnd();
    }
    result += line.midRef(last);
    return result;
}

void TestWindow::on_savePushbutton_clicked()
{
    // An empty name means the dialog was cancelled.
    const QString fileName =
        QFileDialog::getSaveFileName(nullptr, tr("Save log file"), QDir::homePath(), QStringLiteral("*.log"));
    if (fileName.isEmpty())
        return;
    saveLogTo(fileName);
}

void TestWindow::saveLogTo(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::information(nullptr, tr("Error"), tr("Unable to get write permissions for %1").arg(fileName));
        return;
    }
    // The window's text is already masked, since every line passed through withoutSecrets.
    const QByteArray bytes = ui->textBrowser->toPlainText().toUtf8();
    // Only what reached the file counts as saved.
    if (file.write(bytes) == bytes.size() && file.flush())
        QMessageBox::information(nullptr, tr("Saved"), tr("Ostrel log file successfully saved."));
}
