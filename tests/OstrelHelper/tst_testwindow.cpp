// The debug log window, and that the helper never creates it or the native
// search field. The process runs with a home folder of its own, so the log
// file lands in a Documents folder that only this test sees.
#include "helperapplication.h"
#include "inprocesshelper.h"
#include "pluginwindow.h"
#include "qsearchfield.h"
#include "standinmain.h"
#include "testmessages.h"
#include "testwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TestMessages;

namespace {

// Points at the temporary home folder that main creates; it is set before any test runs and stays
// valid until qExec returns, because the folder lives on main's stack.
QTemporaryDir *g_home = nullptr;

// The Documents folder under the temporary home; initTestCase checks that the platform's Documents
// location resolves to exactly this path.
QString documentsDir()
{
    return g_home->filePath(QStringLiteral("Documents"));
}

// Where the window is expected to write its log; formAndLogFile compares this with logFilePath()
// in native separators.
QString logPath()
{
    return QDir(documentsDir()).filePath(QStringLiteral("extension_debug.log"));
}

// A file that cannot be opened reads as an empty string, so a missing log and an empty one look
// the same here; cases that must tell them apart use QFile::exists.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Answers the modal windows that come up while it lives: a file dialog gets
// the file name and is accepted, a message box is recorded and closed.
class ModalAnswerer : public QObject
{
public:
    // Polls every 20 ms, so a dialog opened by a blocking exec() is answered from inside that
    // dialog's own event loop. The default empty file name suits cases where no file dialog is
    // expected.
    explicit ModalAnswerer(const QString &fileName = QString())
        : m_fileName(fileName)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(20);
    }

    // Appended in the order the boxes appear, so a case can compare the whole sequence with one
    // QCOMPARE.
    QStringList boxes; // "title: text" of every message box seen

private:
    // Does nothing while no modal widget is up or the modal is of another kind. A failing QVERIFY
    // or QCOMPARE here returns from answer() only and marks the running test as failed.
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Typed as the user would: selectFile() races with the
            // dialog's listing of the folder.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(m_fileName);
            // Accepting hands the typed name back to the dialog's caller, which then writes to
            // that path.
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            // Every message box the window shows must offer a single OK button and nothing else.
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().at(0)), QMessageBox::Ok);
            box->accept();
        }
    }

    QString m_fileName;
    // A member of the answerer, so polling stops when the answerer goes out of scope at the end of
    // a case.
    QTimer m_timer;
};

} // namespace

class TestTestWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingCreatesEitherInNormalOperation();
    void formAndLogFile();
    void anEarlierLogIsReplaced();
    void logLineFilters_data();
    void logLineFilters();
    void logLineWithoutAWindow();
    void secretsNeverReachTheLog_data();
    void secretsNeverReachTheLog();
    void helperTrafficNeverReachesTheLog();
    void clearAll();
    void saveThroughTheFileDialog();
    void saveFailures_data();
    void saveFailures();

private:
    // Owned here and reset in cleanup, so each case starts with no window and no static instance.
    std::unique_ptr<TestWindow> m_window;
};

void TestTestWindow::initTestCase()
{
    // Confirms that the HOME redirection done in main reached the standard paths before any case
    // relies on the log location.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documentsDir());
}

void TestTestWindow::init()
{
    // Recreated before every case, since the window writes its log into this folder.
    QVERIFY(QDir().mkpath(documentsDir()));
}

void TestTestWindow::cleanup()
{
    // The window goes first so that the static instance can be checked as cleared; the log is
    // removed last so the next case starts with no file.
    m_window.reset();
    QVERIFY(!TestWindow::instance());
    QFile::remove(logPath());
}

void TestTestWindow::nothingCreatesEitherInNormalOperation()
{
    // A session of everyday traffic: settings with a language, a list, a
    // search, locking, unlocking and hiding.
    InProcessHelper *helper = InProcessHelper::instance();
    // The German language setting installs translators, which this case removes at its end.
    helper->send(settings(QJsonObject{{"language", "de"}, {"RecentItemsCount", 2}}));
    helper->send(showItems(QStringLiteral("domain"), QJsonArray{item("Mail", "u-1"), item("Bank", "u-2")},
                           QStringLiteral("example.com")));
    helper->send(showItems(QStringLiteral("search"), QJsonArray{item("Mail", "u-1")}));
    helper->send(action(QStringLiteral("lockApp"), QJsonObject{{"type", "LOCKTYPEMASTERPASSWORD"}}));
    helper->send(action(QStringLiteral("unlockApp")));
    helper->send(showItems(QStringLiteral("recent"), QJsonArray{}));
    helper->send(action(QStringLiteral("hideWindow")));

    QCOMPARE(TestWindow::instance(), nullptr);
    int windows = 0;
    int searchFields = 0;
    // Counts every widget rather than trusting instance(), so a window or search field that never
    // registered itself would still be caught.
    for (QWidget *widget : QApplication::allWidgets()) {
        windows += qobject_cast<TestWindow *>(widget) ? 1 : 0;
        searchFields += qobject_cast<QSearchField *>(widget) ? 1 : 0;
    }
    QCOMPARE(windows, 0);
    QCOMPARE(searchFields, 0);
    QVERIFY(!QFile::exists(logPath()));
    // The popup that did all this is real.
    QVERIFY(HelperApplication::instance()->popup()->findChild<QWidget *>(QStringLiteral("cardListWidget")));

    // The other cases read the English texts.
    const auto translators = qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    // The language setting must have installed at least one translator as a direct child of the
    // application. Removing them all brings back the English texts that later cases compare, such
    // as "Save " and "Clear All". Slots run in declaration order, so this case runs first.
    QVERIFY(!translators.isEmpty());
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestTestWindow::formAndLogFile()
{
    // Constructing the window registers it as the instance and writes the log header.
    m_window = std::make_unique<TestWindow>();
    QCOMPARE(TestWindow::instance(), m_window.get());
    QCOMPARE(m_window->objectName(), QStringLiteral("TestWindow"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(m_window->size(), QSize(740, 415));
    QCOMPARE(m_window->minimumWidth(), 740);
    QCOMPARE(m_window->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(m_window->windowType(), Qt::Window);
    QVERIFY(!(m_window->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)));
    auto *browser = m_window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QVERIFY(browser);
    QCOMPARE(browser->minimumSize(), QSize(560, 316));
    QCOMPARE(browser->sizeIncrement(), QSize(2, 2));
    QCOMPARE(browser->sizePolicy().horizontalStretch(), 2);
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("savePushbutton"))->text(), QStringLiteral("Save "));
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("pushButton"))->text(), QStringLiteral("Clear All"));

    // The header, shown and written, then each line followed by a line feed.
    QCOMPARE(m_window->logFilePath(), QDir::toNativeSeparators(logPath()));
    // Matches 26 '=' signs, "Ostrel log " and a quoted timestamp made of day and month
    // abbreviations, a space-padded day, the time and a four-digit year, then 26 '=' signs and a
    // blank line. The '$' requires the file to hold nothing but the header at this point.
    const QRegularExpression header(
        QStringLiteral("^={26}Ostrel log \"[A-Z][a-z]{2} [A-Z][a-z]{2} +\\d+ \\d\\d:\\d\\d:\\d\\d \\d{4}\"={26}\n\n$"));
    QVERIFY2(header.match(readFile(logPath())).hasMatch(), qPrintable(readFile(logPath())));
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("==========================Ostrel log \"")));
    TestWindow::logLine(QStringLiteral("first line"));
    QVERIFY(readFile(logPath()).endsWith(QStringLiteral("==========================\n\nfirst line\n")));
    QVERIFY(browser->toPlainText().endsWith(QStringLiteral("first line")));

    // Destroying the window must clear the static instance.
    m_window.reset();
    QCOMPARE(TestWindow::instance(), nullptr);
}

void TestTestWindow::anEarlierLogIsReplaced()
{
    {
        // Leaves a log from an earlier run in place. The window must truncate the file rather than
        // append to it, so none of the old text survives.
        QFile old(logPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("a much longer line from an earlier run that must not survive\n");
    }
    m_window = std::make_unique<TestWindow>();
    const QString text = readFile(logPath());
    QVERIFY(text.startsWith(QStringLiteral("==========================Ostrel log")));
    QVERIFY(!text.contains(QStringLiteral("earlier run")));
}

void TestTestWindow::logLineFilters_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    // libpng warnings are dropped in any letter case and at any position. The QLayout warning is
    // dropped only in its exact case. A leading "asa" is dropped in any case, but only at the
    // start of the line.
    QTest::newRow("libpng warning") << "libpng warning: iCCP: known incorrect sRGB profile" << false;
    QTest::newRow("libpng warning, other case, inside a line")
        << "x: LIBPNG WARNING: iCCP: Known Incorrect sRGB Profile (y)" << false;
    QTest::newRow("layout warning")
        << "QLayout: Attempting to add QLayout  to QPasswordEdit , which already has a layout" << false;
    QTest::newRow("layout warning in another case is kept")
        << "qlayout: attempting to add qlayout  to qpasswordedit , which already has a layout" << true;
    QTest::newRow("asa at the start") << "asa something" << false;
    QTest::newRow("ASA at the start") << "ASAP" << false;
    QTest::newRow("asa further in") << "ok asa" << true;
    QTest::newRow("ordinary") << "QWidget::setGeometry: Unable to set geometry" << true;
}

void TestTestWindow::logLineFilters()
{
    QFETCH(QString, line);
    QFETCH(bool, kept);
    m_window = std::make_unique<TestWindow>();
    const QString before = readFile(logPath());
    TestWindow::logLine(line);
    // Only what logLine appended, cut after the header's length. A kept line adds exactly itself
    // and '\n'; a filtered one adds nothing.
    const QString added = readFile(logPath()).mid(before.size());
    QCOMPARE(added, kept ? line + QLatin1Char('\n') : QString());
    auto *browser = m_window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // The browser gets the same filtering as the file.
    QCOMPARE(browser->toPlainText().endsWith(line), kept);
}

void TestTestWindow::logLineWithoutAWindow()
{
    // With no window, logLine writes nothing and no log file is created.
    TestWindow::logLine(QStringLiteral("nobody listens"));
    QVERIFY(!QFile::exists(logPath()));
}

void TestTestWindow::secretsNeverReachTheLog_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("secrets"); // none of these may be written
    QTest::addColumn<QStringList>("kept");    // these must be

    StandInMain *standIn = InProcessHelper::instance()->standIn();
    const QByteArray body = QJsonDocument(QJsonObject{{"action", "unlock"},
                                                      {"data", QJsonObject{{"masterPassword", "hunter2!x"}}}})
                                .toJson(QJsonDocument::Compact);
    const QString frame = standIn->encrypt(body);
    // Long enough that its first 16 characters form a distinct check that no prefix of the frame
    // survives.
    QVERIFY(frame.size() > 20);

    QTest::newRow("message body") << QStringLiteral("incoming: ") + QString::fromUtf8(body)
                                  << QStringList{"hunter2!x", "masterPassword", "unlock"} << QStringList{"incoming:"};
    QTest::newRow("nested body") << R"(sent {"data":{"password":"p{a}ss"},"x":{"y":1}} done)"
                                 << QStringList{"p{a}ss", "password"} << QStringList{"sent ", " done"};
    QTest::newRow("unclosed body") << R"(partial {"data":"secret-value)" << QStringList{"secret-value"}
                                   << QStringList{"partial "};
    QTest::newRow("encrypted frame") << QStringLiteral("frame ") + frame << QStringList{frame, frame.left(16)}
                                     << QStringList{"frame "};
    QTest::newRow("channel secret in base64")
        << QStringLiteral("secret line: ") + QString::fromLatin1(QByteArray("in-process test secret").toBase64())
        << QStringList{QString::fromLatin1(QByteArray("in-process test secret").toBase64())} << QStringList{};
    QTest::newRow("hex key") << "key material 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"
                             << QStringList{"9f86d081884c7d659a2feaa0c55ad015"} << QStringList{"key material "};
    QTest::newRow("named values") << "masterPassword=hunter2 PIN: 4711, channelKey='k-1' totp \"JBSWY3DPEHPK3PXP\""
                                  << QStringList{"hunter2", "4711", "k-1", "JBSWY3DPEHPK3PXP"}
                                  << QStringList{"masterPassword=", "PIN: ", "channelKey="};
    // A line with nothing secret-like in it must reach both the file and the browser unchanged.
    QTest::newRow("ordinary lines stay whole")
        << "QWidget::setGeometry: Unable to set geometry 300x306+10+20 on OstrelHelper_zh_TW" << QStringList{}
        << QStringList{"QWidget::setGeometry: Unable to set geometry 300x306+10+20 on OstrelHelper_zh_TW"};
}

void TestTestWindow::secretsNeverReachTheLog()
{
    QFETCH(QString, line);
    QFETCH(QStringList, secrets);
    QFETCH(QStringList, kept);
    m_window = std::make_unique<TestWindow>();
    TestWindow::logLine(line);
    const QString file = readFile(logPath());
    const QString shown = m_window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
    for (const QString &secret : secrets) {
        QVERIFY2(!file.contains(secret), qPrintable(file));
        QVERIFY2(!shown.contains(secret), qPrintable(shown));
    }
    for (const QString &part : kept) {
        QVERIFY2(file.contains(part), qPrintable(file));
        QVERIFY2(shown.contains(part), qPrintable(shown));
    }
    // A line is never dropped whole: the reader sees that something was there.
    QVERIFY(file.count(QLatin1Char('\n')) == 3);
}

void TestTestWindow::helperTrafficNeverReachesTheLog()
{
    m_window = std::make_unique<TestWindow>();
    const QString header = readFile(logPath());
    InProcessHelper *helper = InProcessHelper::instance();
    // The traffic carries titles, user names, a copied password and an encryption request, and
    // none of it may appear in the log.
    helper->send(showItems(QStringLiteral("domain"), QJsonArray{item("Secret Bank", "uuid-secret", 3, "jane.doe")},
                           QStringLiteral("bank.example.com")));
    HelperApplication::instance()->sendTextCopy(QStringLiteral("copied-password-1"));
    const QString encrypted = HelperApplication::instance()->encryptString(QStringLiteral("typed-master-password"));
    helper->send(action(QStringLiteral("lockApp")));
    helper->send(action(QStringLiteral("hideWindow")));
    // Everything the helper sent has gone out and arrived.
    QVERIFY(InProcess::flush());
    QCOMPARE(readFile(logPath()), header);
    QVERIFY(!encrypted.isEmpty());
}

void TestTestWindow::clearAll()
{
    m_window = std::make_unique<TestWindow>();
    auto *browser = m_window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    TestWindow::logLine(QStringLiteral("something"));
    QVERIFY(!browser->toPlainText().isEmpty());
    // Clear All empties only the browser.
    m_window->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(browser->toPlainText(), QString());
    // The file keeps what was written.
    QVERIFY(readFile(logPath()).contains(QStringLiteral("something")));
}

void TestTestWindow::saveThroughTheFileDialog()
{
    m_window = std::make_unique<TestWindow>();
    TestWindow::logLine(QStringLiteral("line to keep"));
    // The target lies in the temporary home, outside Documents, so it cannot be confused with the
    // log itself.
    const QString target = g_home->filePath(QStringLiteral("saved.log"));
    // Created before the click, because the click blocks in the file dialog's exec() and only the
    // answerer's timer can end it.
    ModalAnswerer answerer(target);
    m_window->findChild<QPushButton *>(QStringLiteral("savePushbutton"))->click();
    // Exactly one box, the success message, and no error box.
    QCOMPARE(answerer.boxes, QStringList{"Saved: Ostrel log file successfully saved."});
    const auto *browser = m_window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // The saved file matches the browser's plain text, not the log file on disk.
    QCOMPARE(readFile(target), browser->toPlainText());
    QVERIFY(readFile(target).contains(QStringLiteral("line to keep")));
}

void TestTestWindow::saveFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("boxes");
    // The folder does not exist, so opening fails and the error box names the full path.
    const QString missingFolder = QStringLiteral("/nonexistent-folder-of-this-test/x.log");
    QTest::newRow("cannot open") << missingFolder
                                 << QStringList{"Error: Unable to get write permissions for " + missingFolder};
    // The device takes the open but no byte: nothing is reported as saved.
    QTest::newRow("write fails") << "/dev/full" << QStringList{};
}

void TestTestWindow::saveFailures()
{
    QFETCH(QString, path);
    QFETCH(QStringList, boxes);
    m_window = std::make_unique<TestWindow>();
    // No file name is given because saveLogTo takes the path directly; only message boxes come up
    // to be answered.
    ModalAnswerer answerer;
    m_window->saveLogTo(path);
    QCOMPARE(answerer.boxes, boxes);
}

int main(int argc, char **argv)
{
    // Removed when main returns, after every case has run.
    QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder");
    g_home = &home;
    // Set before InProcessHelper creates the application, so the standard paths and settings
    // resolve under the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    InProcessHelper helper(argc, argv);
    if (!helper.connectChannel())
        qFatal("the in-process helper did not connect");
    TestTestWindow test;
    // Runs the private slots in declaration order, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testwindow.moc"
