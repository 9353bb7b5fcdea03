#ifndef UTILS_H
#define UTILS_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// The process-wide helper object of the core: coloured password text, the
// registrable domain of a URL, an entropy estimate against a list of the most
// common passwords, and a family of small text helpers.
class Utils : public QObject
{
    Q_OBJECT
public:
    // The single instance, created without a parent on first use. Creating
    // it reads the most-common-password list.
    static Utils *instance();

    // The password as rich text, one span per UTF-16 code unit: decimal
    // digits in blue, letters (lower or upper case) in black, everything else
    // in red. Every character that rich text treats as markup is written as
    // an entity, so no password can add markup to the label that shows it.
    static QString passwordToHtml(const QString &password);

    // The registrable domain of the URL's host (mail.example.co.uk gives
    // example.co.uk); an IP address or a host without a known public suffix
    // is returned whole, an empty URL gives an empty text.
    Q_INVOKABLE static QString getDomainFromURL(const QUrl &aUrl);
    // Like getDomainFromURL, but a host without a public suffix that is no
    // IP address is tried once more on the whole URL text in lower case.
    Q_INVOKABLE static QString extractTitleFromURL(const QUrl &aUrl);

    // 0 for an empty password, 20 for one of the most common passwords, else
    // length x log2(alphabet size), rounded to two decimals.
    Q_INVOKABLE static double calculateEntropy(const QString &aPassword);
    // The size of the alphabet the password seems drawn from (see the
    // definition for the exact counting rule).
    Q_INVOKABLE static int calculateAlphabetSize(const QString &aPassword);

    // "Ostrel_backup_" followed by the current local date and time.
    Q_INVOKABLE QString fileName() const;
    // The text's UTF-8 bytes.
    Q_INVOKABLE QByteArray EncodeQString(const QString &toEncode) const;
    // A copy of the most-common-password list.
    Q_INVOKABLE QStringList getMostCommonPassword() const;

    // The upgradable flag; a change emits upgradable() from the instance.
    Q_INVOKABLE static bool isUpgradable();
    Q_INVOKABLE static void setIsUpgradable(bool aIsUpgradable);

    // The most-common-password list as the constructor reads it from a file:
    // the bytes up to the first NUL, as Latin-1, split at every line feed
    // with empty pieces kept; a missing or unreadable file gives one empty
    // entry.
    static QStringList readMostCommonPasswords(const QString &path);
    // Where the constructor looks for that file: below the current directory.
    static QString mostCommonPasswordsPath();

    // In-place overwrites that keep the text's length.
    static void fillWithHash(QString &text);
    static void wipeString(QString &text);

    static QString uuidWithoutBraces();
    static double toTimeT(const QDateTime &dateTime);
    static QDateTime currentDateTime();
    static QString removeTabs(const QString &text);
    static QString newlinesToSpaces(const QString &text);

    // padTo100 prefixes a text of up to 99 characters with random letters and
    // digits and a comma to 100 characters; unpad gives the text back.
    static QString padTo100(const QString &text);
    static QString unpad(const QString &text);
    // n characters from "0-9A-Z a-z 0-9A-Z" (digits and capitals twice as
    // likely as small letters), drawn from the system's secure random source.
    static QString randomLettersAndDigits(int count);
    // 0 to 2^31 - 1 from the system's secure random source.
    static int random();
    // "Connection1", "Connection2", ...
    static QString nextConnectionName();

    QString valueForKey(const QString &key, const QList<QPair<QString, QString>> &pairs) const;
    QString keyForValue(const QString &value, const QList<QPair<QString, QString>> &pairs) const;

signals:
    void upgradable(bool);

private:
    explicit Utils(QObject *parent = nullptr);
};

// Where a window's top-left corner goes for a point in the toolkit's
// coordinates, in the form MacHelper::showWindowAt takes: x from the left
// edge of the screen holding the point, y upward from that screen's bottom.
// Only the right and bottom edges are enforced. A point whose y is 0 is
// placed on the main screen.
QPoint screenPositionForPoint(QWidget *window, const QPoint &point);

// The geometry of the screen that holds the point, or of the primary screen
// when none does; an empty rectangle without screens.
QRect screenGeometryForPoint(const QPoint &point);

// The sum of the left edges of the screens up to and including the one that
// holds the point; 0 when no screen holds it.
int sumOfScreenLefts(const QPoint &point);

// Lets the scroll area's viewport scroll by dragging with the mouse; with
// overshootOff the content never overshoots its ends.
void enableKineticScrolling(QWidget *viewport, bool overshootOff);

// The English name of the language of the current keyboard input, such as
// "English".
QString inputMethodLanguageName();

#endif
