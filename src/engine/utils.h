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
// registrable domain of a URL, the password generator's operations, an
// entropy estimate against a list of the most common passwords, and a
// family of small text helpers.
//
// Every random choice of the generator is a uniform draw from SecureRandom;
// the operations keep no state between calls.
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
    // an entity, so no password can add markup to the label that shows it,
    // and white space is kept as it is (two blanks stay two, a tab a tab),
    // so that what is seen is the password itself. Only the first
    // maximumShownLength code units are rendered, followed by an ellipsis.
    static QString passwordToHtml(const QString &password);

    // --- Texts from the main application, as they are drawn

    // How much of a value, title, note or any other text from the main
    // application is drawn, in UTF-16 code units. Drawing a longer text
    // costs time and memory in proportion to its length, so only this much
    // of it is shown; what is copied, filled or sent is always the whole
    // text.
    static constexpr int maximumShownLength = 4096;
    // The text as it is drawn: whole when it has at most maximumShownLength
    // code units, else its first maximumShownLength code units (one fewer
    // when the last would split a surrogate pair) and an ellipsis.
    static QString shownText(const QString &text);
    // Whether the code unit is one of the characters that set the direction
    // of the text around them: the embeddings and overrides (U+202A to
    // U+202E), the isolates (U+2066 to U+2069) and the marks (U+200E, U+200F,
    // U+061C).
    static bool isBidiControl(QChar c);
    // A domain or URL as it is shown: without those characters, so that it
    // reads in the order it is written and cannot reorder what stands
    // around it.
    static QString withoutBidiControls(const QString &text);
    // A title or note as it is shown beside other text: with all its
    // characters, but when it holds any of those characters, set apart as
    // an isolate of its own (first strong isolate ... pop directional
    // isolate, one pair more for every isolate end it holds without a
    // start, and an end for every isolate it leaves open), so that whatever
    // it starts ends with it and what follows is ordered as if it were
    // not there.
    static QString bidiIsolated(const QString &text);

    // --- Password generation

    // The text's characters in random order (every order equally likely);
    // the text passed in is wiped and left empty.
    Q_INVOKABLE static QString shuffleString(QString &aPassword);
    // aLength characters in random order: aDigits digits, aSpecial symbols,
    // aUppercase capitals and small letters for the rest. When the counts
    // add up to more than aLength the last drawn are dropped (capitals
    // first, then symbols). aIsAbiguous true allows the look-alike
    // characters (0, 1, I, O, l, o), false leaves them out.
    // Symbols listed in aExcludedSymbols never appear and the others keep
    // their relative weights; when every symbol is excluded the symbols'
    // places go to small letters, as with a symbol count of 0.
    Q_INVOKABLE static QString GeneratePassword(int aLength, int aDigits, int aSpecial, int aUppercase,
                                                bool aIsAbiguous, const QString &aExcludedSymbols = QString());
    // aLength digits, not shuffled; empty for aLength below 1.
    Q_INVOKABLE static QString GeneratePin(int aLength);
    // aLength characters of consonant-vowel syllables; with aIsMixed about a
    // third of the positions upper case; aSeparatorType 0 puts "-", 1 a
    // digit and 2 a symbol every 4 to 6 characters (overwriting letters),
    // any other type none.
    Q_INVOKABLE static QString generatePronounceablePassword(int aLength, bool aIsMixed, int aSeparatorType,
                                                             bool aIsAbiguous);

    // Each appends count characters (nothing for a count below 1), every one
    // a uniform draw from its set; aPin takes the PIN digits.
    static void appendRandomDigits(int count, QString &output, bool aPin, bool aIsAbiguous);
    // Returns the number appended: 0 when every symbol is excluded.
    static int appendRandomSymbols(int count, QString &output, const QString &excludedSymbols = QString());
    static void appendRandomUppercase(int count, QString &output, bool aIsAbiguous);
    static void appendRandomLowercase(int count, QString &output, bool aIsAbiguous);

    // The symbols a random-character password draws from (each listed
    // twice, so that each has the weight of its two places), without the
    // excluded ones.
    static QString symbolSet(const QString &excludedSymbols = QString());

    // The registrable domain of the URL's host (mail.example.co.uk gives
    // example.co.uk); an IP address, a host without a known public suffix
    // and a host longer than a DNS name (253 characters in ASCII form, not
    // counting a final dot) are returned whole, an empty URL gives an empty
    // text.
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

    // File helpers. replaceFile removes the target and copies the source
    // there when the source exists, and returns the target path;
    // restoreFile removes an existing target, copies an existing source to
    // it and then removes the source when asked; removeFile removes the file
    // and tells whether it existed; makeSyncCopy copies the file to its path
    // + ".sync" (replacing an earlier copy there) and returns that path.
    static QString replaceFile(const QString &source, const QString &target);
    static void restoreFile(const QString &target, const QString &source, bool removeSource);
    static bool removeFile(const QString &path);
    static QString makeSyncCopy(const QString &path);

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

// A passphrase of count Diceware words (count 1 to 10) joined by the
// separator. With includeDigits, count / 2 + 1 different words get one digit
// directly before or after them; with mixedCase, each word is capitalised
// on a coin toss and at least one always is. A count below 1 gives an
// empty text.
QString generateWordPassword(int count, bool includeDigits, bool mixedCase, const QString &separator);
// One word of the built-in table that is used for passphrases: never one of
// the five retired entries, and only entries of 3 or more small letters.
QString randomDicewareWord();
// Five dice rolled in order, as an index 0 to 7775 into the table.
int rollDicewareIndex();
// Whether passphrases use the table's entry at the index.
bool isUsableDicewareIndex(int index);

// Where a window's top-left corner goes for a point in the toolkit's
// coordinates, in the form MacHelper::showWindowAt takes: x from the left
// edge of the screen holding the point, y upward from that screen's bottom.
// The window is moved in where it would pass an edge of that screen, so it
// lies wholly on it (a window larger than the screen keeps its top-left
// corner on it). A point that no screen holds is placed on the screen
// nearest to it; a point whose y is 0 on the main screen. Any point, up to
// the ends of the integer range, gives a place on a screen.
// showWindowAt adds the origin of the screen under the pointer (the main
// screen's when the pointer is on none). Where that screen is not the one
// the place was found on and is smaller than it, the place is moved in
// within the pointer's screen as well, so that the window still lands
// wholly on one screen; where both are one screen, nothing changes.
QPoint screenPositionForPoint(QWidget *window, const QPoint &point);

// The geometry of the screen that holds the point, or of the screen nearest
// to it when none does; an empty rectangle without screens.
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
