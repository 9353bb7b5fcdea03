#ifndef TESTWINDOW_H
#define TESTWINDOW_H

#include <QFile>
#include <QMainWindow>
#include <QString>

namespace Ui {
class TestWindow;
}

// A developer's log window: collects log lines in a text browser, mirrors
// them into "extension_debug.log" in the user's Documents folder and saves
// its contents to a file of the user's choice. The helper never creates one,
// so in normal operation there is neither a log window nor a log file.
//
// Whatever a caller hands it, the window keeps secrets out of the log: a
// JSON body, a value given for a password, PIN, key, secret or token, and
// any run that looks like base64 or hex key material (channel frames, the
// channel secret, encrypted strings) are masked before the line is shown or
// written.
class TestWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit TestWindow(QWidget *parent = nullptr);
    ~TestWindow() override;

    // The one log window, null while there is none.
    static TestWindow *instance();

    // Appends a line to the window and the log file, unless it is one of
    // the toolkit's known harmless warnings or starts with "asa".
    static void logLine(const QString &text);
    // Appends the text to the text browser as it is.
    void appendText(const QString &text);

    // The line with every part that may carry a secret masked.
    static QString withoutSecrets(const QString &text);

    // Writes the browser's text to the file and tells the user how it went.
    void saveLogTo(const QString &fileName);
    QString logFilePath() const { return m_logFile.fileName(); }

private slots:
    void on_savePushbutton_clicked();

private:
    void writeLine(const QString &text);

    Ui::TestWindow *ui = nullptr;
    QFile m_logFile;
    static TestWindow *s_instance;
};

#endif
