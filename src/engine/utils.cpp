#include "utils.h"

#include "dicewarewords.h"
#include "machelper.h"
#include "securerandom.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QInputMethod>
#include <QLocale>
#include <QScreen>
#include <QScroller>
#include <QScrollerProperties>
#include <QUuid>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

Utils *s_instance = nullptr;
// Read by the constructor; empty until the instance exists.
QStringList s_mostCommonPasswords;
bool s_upgradable = false;
int s_connectionCounter = 0;

const char kMostCommonPasswordsFile[] = "/app/native/assets/js/MostCommonPasswords.txt";

// Digits and capitals appear twice, so they are drawn twice as often as the
// small letters.
const char kLettersAndDigits[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The generator's character sets. A character listed more often than
// another is drawn proportionally more often.
const char kDigits[] = "01234567892345678923456789";
const char kDigitsNoLookAlikes[] = "234567892345678923456789";
const char kPinDigits[] = "012345678901234567890123456789";
const char kSymbols[] = "~!@#$%^&*()_-+={[}]\\;:<,>.?/~!@#$%^&*()_-+={[}]\\;:<,>.?/";
const char kCapitals[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kCapitalsNoLookAlikes[] = "ABCDEFGHJKLMNPQRSTUVWXYZABCDEFGHJKLMNPQRSTUVWXYZ";
const char kSmallLetters[] = "abcdefghijkmnopqrstuvwxyzabcdefghijkmnopqrstuvwxyz";
const char kSmallLettersNoLookAlikes[] = "abcdefghijkmnpqrstuvwxyzabcdefghijkmnpqrstuvwxyz";

// Syllables of the pronounceable passwords, comma-separated.
const char kVowels[] = "a,ai,au,e,ea,ee,i,ia,io,o,oa,oi,oo,ou,u";
const char kVowelsNoLookAlikes[] = "a,ai,au,e,ea,ee,i,ia,i,u";
const char kConsonants[] = "b,bh,c,ch,chh,cl,d,dh,f,ff,g,gh,gl,j,jh,k,kh,l,ll,m,mn,n,p,ph,ps,r,rh,s,sc,sh,sk,st,t,th,v,w,x,y,z";
const char kConsonantsNoLookAlikes[] = "b,bh,c,ch,chh,d,dh,f,ff,g,gh,j,jh,k,kh,m,mn,n,p,ph,ps,r,rh,s,sc,sh,sk,st,t,th,v,w,x,y,z";
const char kSeparatorDigits[] = "0,1,2,3,4,5,6,7,8,9";
const char kSeparatorDigitsNoLookAlikes[] = "2,3,4,5,6,7,8,9";
const char kSeparatorSymbols[] = "~,!,@,#,$,%,^,&,*,(,),_,+,=,{,[,},],;,:,<,>,.,?,/";

// Entries of the Diceware table that passphrases never use.
const int kRetiredDicewareIndexes[] = {384, 1727, 4664, 4694, 5142};

// count uniform draws from the set, appended.
void appendFrom(QString &output, const QString &set, int count)
{
    if (count < 1 || set.isEmpty())
        return;
    const auto size = static_cast<quint32>(set.size());
    for (int k = 0; k < count; ++k)
        output += set.at(static_cast<int>(SecureRandom::below(size)));
}

void appendFrom(QString &output, const char *set, int count)
{
    appendFrom(output, QString::fromLatin1(set), count);
}

QString drawSyllable(const QStringList &list)
{
    return list.at(static_cast<int>(SecureRandom::below(static_cast<quint32>(list.size()))));
}

QStringList syllables(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','));
}

// One code unit of a password as rich-text content. Applied to every
// character whatever its colour class, so that markup characters can never
// reach the label raw.
void appendEscaped(QString &out, QChar c)
{
    switch (c.unicode()) {
    case '&':
        out += QLatin1String("&amp;");
        break;
    case '"':
        out += QLatin1String("&quot;");
        break;
    case '<':
        out += QLatin1String("&lt;");
        break;
    case '>':
        out += QLatin1String("&gt;");
        break;
    default:
        out += c;
        break;
    }
}

const QChar kEllipsis(0x2026);

// How many code units of the text are drawn: at most maximumShownLength,
// and never half of a surrogate pair.
int shownLength(const QString &text)
{
    if (text.size() <= Utils::maximumShownLength)
        return text.size();
    int length = Utils::maximumShownLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return length;
}

// The longest name DNS has room for, in its ASCII form and without the
// root's final dot.
constexpr int kLongestDnsName = 253;

// Whether the host, counted in characters (a surrogate pair is one), is no
// longer than a DNS name.
bool fitsDnsName(const QString &host)
{
    int length = host.endsWith(QLatin1Char('.')) ? -1 : 0;
    for (const QChar c : host) {
        if (!c.isLowSurrogate() && ++length > kLongestDnsName)
            return false;
    }
    return true;
}

// The public suffix of the URL's host, empty when it has none on the list.
// A host longer than any DNS name is not looked up: it cannot be a
// registrable domain name, so it has no suffix to reduce it by, and the
// lookup's time grows with the square of the host's length. The decoded
// host is measured first: its ASCII form has at least as many characters,
// so a host already too long is not encoded.
QString publicSuffix(const QUrl &url)
{
    if (!fitsDnsName(url.host(QUrl::FullyDecoded)) || !fitsDnsName(url.host(QUrl::EncodeUnicode)))
        return QString();
    // QUrl's public-suffix lookup is deprecated but is the toolkit's own
    // list of suffixes, which is what the domains are matched against.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return url.topLevelDomain(QUrl::FullyDecoded);
    QT_WARNING_POP
}

bool isIpAddress(const QString &host)
{
    QHostAddress address;
    return !host.isEmpty() && address.setAddress(host);
}

QString lastLabel(const QString &text)
{
    return text.section(QLatin1Char('.'), -1);
}

QString titleFromUrl(const QUrl &url, bool retry)
{
    if (url.isEmpty())
        return QString();
    const QString host = url.host(QUrl::FullyDecoded);
    const QString suffix = publicSuffix(url);
    if (!suffix.isEmpty()) {
        if (!host.contains(suffix))
            return host;
        const QString before = host.split(suffix).constFirst();
        return lastLabel(before) + suffix;
    }
    if (isIpAddress(host))
        return host;
    if (retry) {
        const QString again = titleFromUrl(QUrl(url.toString().toLower()), false);
        if (!again.isEmpty())
            return again;
    }
    return host;
}

} // namespace

// ---------------------------------------------------------------------------
// The instance

Utils *Utils::instance()
{
    if (!s_instance)
        new Utils();
    return s_instance;
}

Utils::Utils(QObject *parent)
    : QObject(parent)
{
    s_instance = this;
    s_mostCommonPasswords = readMostCommonPasswords(mostCommonPasswordsPath());
}

QString Utils::mostCommonPasswordsPath()
{
    return QDir::currentPath() + QLatin1String(kMostCommonPasswordsFile);
}

QStringList Utils::readMostCommonPasswords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList(QString());
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QStringList Utils::getMostCommonPassword() const
{
    return s_mostCommonPasswords;
}

// ---------------------------------------------------------------------------
// Passwords as rich text

QString Utils::passwordToHtml(const QString &password)
{
    // The body keeps white space as it is: rich text would otherwise run
    // blanks, tabs and line breaks together into one blank.
    static const QString frameOpen = QStringLiteral("<html><body style='white-space: pre-wrap'>");
    static const QString frameClose = QStringLiteral("</body></html>");
    static const QString digitOpen = QStringLiteral("<span style='color: #1867C4'>");
    static const QString letterOpen = QStringLiteral("<span style='color: black'>");
    static const QString otherOpen = QStringLiteral("<span style='color: #CD0A0A'>");
    static const QString close = QStringLiteral("</span>");
    // The longest span: the longest opening, an entity of six characters
    // and the closing.
    static const int longestSpan = otherOpen.size() + 6 + close.size();

    // The length is bounded, so the size below is small whatever the
    // password's length.
    const int length = shownLength(password);
    QString html;
    html.reserve(frameOpen.size() + length * longestSpan + 1 + frameClose.size());
    html += frameOpen;
    for (int i = 0; i < length; ++i) {
        const QChar c = password.at(i);
        if (c.isDigit())
            html += digitOpen;
        else if (c.isLower() || c.isUpper())
            html += letterOpen;
        else
            html += otherOpen;
        appendEscaped(html, c);
        html += close;
    }
    if (length < password.size())
        html += kEllipsis;
    html += frameClose;
    return html;
}

// ---------------------------------------------------------------------------
// Texts from the main application, as they are drawn

QString Utils::shownText(const QString &text)
{
    const int length = shownLength(text);
    if (length == text.size())
        return text;
    return text.left(length) + kEllipsis;
}

bool Utils::isBidiControl(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F
        || u == 0x061C;
}

QString Utils::withoutBidiControls(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), isBidiControl))
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!isBidiControl(c))
            result += c;
    }
    return result;
}

QString Utils::bidiIsolated(const QString &text)
{
    // Isolate ends that close nothing the text opened would close the
    // isolate around it: each gets an isolate start of its own in front.
    // Isolates the text opens and leaves open are closed after it; the last
    // end closes the isolate around the text, and with it every embedding
    // and override begun inside.
    const QChar firstStrongIsolate(0x2068);
    const QChar popDirectionalIsolate(0x2069);
    bool controls = false;
    int unopenedEnds = 0;
    int openIsolates = 0;
    for (const QChar c : text) {
        if (!isBidiControl(c))
            continue;
        controls = true;
        const ushort u = c.unicode();
        if (u >= 0x2066 && u <= 0x2068) {
            ++openIsolates;
        } else if (c == popDirectionalIsolate) {
            if (openIsolates > 0)
                --openIsolates;
            else
                ++unopenedEnds;
        }
    }
    if (!controls)
        return text;
    return QString(unopenedEnds + 1, firstStrongIsolate) + text + QString(openIsolates + 1, popDirectionalIsolate);
}

// ---------------------------------------------------------------------------
// Password generation

QString Utils::shuffleString(QString &aPassword)
{
    std::vector<QChar> remaining(aPassword.cbegin(), aPassword.cend());
    wipeString(aPassword);
    aPassword.clear();
    QString result;
    result.reserve(static_cast<int>(remaining.size()));
    // Take a uniformly drawn character of what remains, every time, so
    // that every order is equally likely.
    for (std::size_t left = remaining.size(); left > 0; --left) {
        const std::size_t k = SecureRandom::below(static_cast<quint32>(left));
        result += remaining[k];
        std::move(remaining.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                  remaining.begin() + static_cast<std::ptrdiff_t>(left),
                  remaining.begin() + static_cast<std::ptrdiff_t>(k));
    }
    std::fill(remaining.begin(), remaining.end(), QChar(0));
    return result;
}

QString Utils::symbolSet(const QString &excludedSymbols)
{
    QString set = QString::fromLatin1(kSymbols);
    for (const QChar c : excludedSymbols)
        set.remove(c);
    return set;
}

void Utils::appendRandomDigits(int count, QString &output, bool aPin, bool aIsAbiguous)
{
    appendFrom(output, aPin ? kPinDigits : aIsAbiguous ? kDigits : kDigitsNoLookAlikes, count);
}

int Utils::appendRandomSymbols(int count, QString &output, const QString &excludedSymbols)
{
    const QString set = symbolSet(excludedSymbols);
    if (count < 1 || set.isEmpty())
        return 0;
    appendFrom(output, set, count);
    return count;
}

void Utils::appendRandomUppercase(int count, QString &output, bool aIsAbiguous)
{
    appendFrom(output, aIsAbiguous ? kCapitals : kCapitalsNoLookAlikes, count);
}

void Utils::appendRandomLowercase(int count, QString &output, bool aIsAbiguous)
{
    appendFrom(output, aIsAbiguous ? kSmallLetters : kSmallLettersNoLookAlikes, count);
}

QString Utils::GeneratePassword(int aLength, int aDigits, int aSpecial, int aUppercase, bool aIsAbiguous,
                                const QString &aExcludedSymbols)
{
    if (aLength < 1)
        return QString();
    QString text;
    appendRandomDigits(aDigits, text, false, aIsAbiguous);
    // With every symbol excluded no symbol is appended, and the small
    // letters below fill the places the symbols would have taken.
    const int symbols = appendRandomSymbols(aSpecial, text, aExcludedSymbols);
    appendRandomUppercase(aUppercase, text, aIsAbiguous);
    const int rest = aLength - qMax(aDigits, 0) - symbols - qMax(aUppercase, 0);
    if (rest > 0)
        appendRandomLowercase(rest, text, aIsAbiguous);
    if (text.size() > aLength) {
        // The characters cut are wiped, not just dropped.
        for (int k = aLength; k < text.size(); ++k)
            text[k] = QChar(0);
        text.truncate(aLength);
    }
    return shuffleString(text);
}

QString Utils::GeneratePin(int aLength)
{
    QString pin;
    appendRandomDigits(aLength, pin, true, true);
    return pin;
}

QString Utils::generatePronounceablePassword(int aLength, bool aIsMixed, int aSeparatorType, bool aIsAbiguous)
{
    if (aLength < 1)
        return QString();
    const QStringList vowels = syllables(aIsAbiguous ? kVowels : kVowelsNoLookAlikes);
    const QStringList consonants = syllables(aIsAbiguous ? kConsonants : kConsonantsNoLookAlikes);

    // Consonant then vowel, syllable after syllable, cut at aLength.
    QString result;
    result.reserve(aLength + 4);
    while (result.size() < aLength) {
        const QString vowel = drawSyllable(vowels);
        const QString consonant = drawSyllable(consonants);
        result += consonant;
        result += vowel;
    }
    result.truncate(aLength);

    if (aIsMixed) {
        // A position may be drawn twice, so up to this many become capitals.
        for (int k = 0; k < aLength / 3 + 1; ++k) {
            const int at = static_cast<int>(SecureRandom::below(static_cast<quint32>(aLength)));
            result[at] = result.at(at).toUpper();
        }
    }

    if (aSeparatorType >= 0 && aSeparatorType <= 2) {
        const QStringList digits = syllables(aIsAbiguous ? kSeparatorDigits : kSeparatorDigitsNoLookAlikes);
        const QStringList symbols = syllables(kSeparatorSymbols);
        bool first = true;
        for (int q = 0; q < aLength;) {
            QString separator = QStringLiteral("-");
            if (aSeparatorType == 1)
                separator = drawSyllable(digits);
            else if (aSeparatorType == 2)
                separator = drawSyllable(symbols);
            q += (first ? 3 : 4) + static_cast<int>(SecureRandom::below(3));
            first = false;
            if (q < aLength - 1)
                result[q] = separator.at(0);
        }
    }
    return result;
}

int rollDicewareIndex()
{
    int index = 0;
    for (int die = 0; die < 5; ++die)
        index = index * 6 + static_cast<int>(SecureRandom::below(6));
    return index;
}

bool isUsableDicewareIndex(int index)
{
    if (index < 0 || index >= dicewareWordCount)
        return false;
    if (std::find(std::begin(kRetiredDicewareIndexes), std::end(kRetiredDicewareIndexes), index)
        != std::end(kRetiredDicewareIndexes))
        return false;
    // Words of three or more small letters a to z and nothing else.
    const char *word = dicewareWords[index];
    int length = 0;
    for (; word[length]; ++length) {
        if (word[length] < 'a' || word[length] > 'z')
            return false;
    }
    return length > 2;
}

QString randomDicewareWord()
{
    for (;;) {
        const int index = rollDicewareIndex();
        if (isUsableDicewareIndex(index))
            return QString::fromLatin1(dicewareWords[index]);
    }
}

QString generateWordPassword(int count, bool includeDigits, bool mixedCase, const QString &separator)
{
    if (count < 1)
        return QString();
    // count / 2 + 1 different word positions get a digit.
    std::vector<bool> withDigit(static_cast<std::size_t>(count), false);
    for (int chosen = 0; chosen <= count / 2;) {
        const auto position = SecureRandom::below(static_cast<quint32>(count));
        if (!withDigit[position]) {
            withDigit[position] = true;
            ++chosen;
        }
    }
    QString result;
    bool capitalised = false;
    for (int i = 0; i < count; ++i) {
        const bool digitAfter = SecureRandom::coin();
        QString word = randomDicewareWord();
        if (mixedCase) {
            const bool keep = SecureRandom::coin();
            if (!keep || (i == count - 1 && !capitalised)) {
                word[0] = word.at(0).toUpper();
                capitalised = true;
            }
        }
        const bool digit = includeDigits && withDigit[static_cast<std::size_t>(i)];
        if (digit && !digitAfter)
            result += QChar('0' + static_cast<int>(SecureRandom::below(10)));
        result += word;
        if (digit && digitAfter)
            result += QChar('0' + static_cast<int>(SecureRandom::below(10)));
        if (i < count - 1)
            result += separator;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Domains

QString Utils::getDomainFromURL(const QUrl &aUrl)
{
    if (aUrl.isEmpty())
        return QString();
    const QString host = aUrl.host(QUrl::FullyDecoded);
    const QString suffix = publicSuffix(aUrl);
    QString result;
    if (!suffix.isEmpty()) {
        // A host that is itself a public suffix (co.uk) has no registrable
        // domain; it falls back to the host below.
        const int at = host.lastIndexOf(suffix);
        if (at >= 0)
            result = lastLabel(host.left(at)) + suffix;
    } else if (isIpAddress(host)) {
        result = host;
    }
    if (result.isEmpty())
        result = host;
    return result;
}

QString Utils::extractTitleFromURL(const QUrl &aUrl)
{
    return titleFromUrl(aUrl, true);
}

// ---------------------------------------------------------------------------
// Entropy

int Utils::calculateAlphabetSize(const QString &aPassword)
{
    bool lower = false;
    bool upper = false;
    bool digit = false;
    bool symbol = false;
    bool punct = false;
    QChar previousOther = QLatin1Char(' ');
    int size = 0;
    for (const QChar c : aPassword) {
        if (!lower && c.isLower()) {
            lower = true;
            size += 26;
        } else if (!upper && c.isUpper()) {
            upper = true;
            size += 26;
        } else if (!digit && c.isDigit()) {
            digit = true;
            size += 10;
        } else if (!symbol && c.isSymbol()) {
            symbol = true;
            size += 10;
        } else if (!punct && c.isPunct()) {
            punct = true;
            size += 22;
        } else {
            if (c != previousOther)
                size += 1;
            previousOther = c;
        }
    }
    return size;
}

double Utils::calculateEntropy(const QString &aPassword)
{
    if (aPassword.isEmpty())
        return 0;
    if (s_mostCommonPasswords.contains(aPassword, Qt::CaseSensitive))
        return 20;
    const int alphabet = calculateAlphabetSize(aPassword);
    // A password of spaces alone counts an alphabet of 0; it has no entropy
    // rather than minus infinity.
    if (alphabet < 1)
        return 0;
    const double bits = aPassword.size() * std::log2(static_cast<double>(alphabet));
    return std::round(bits * 100.0) / 100.0;
}

// ---------------------------------------------------------------------------
// The upgradable flag

bool Utils::isUpgradable()
{
    return s_upgradable;
}

void Utils::setIsUpgradable(bool aIsUpgradable)
{
    if (s_upgradable == aIsUpgradable)
        return;
    s_upgradable = aIsUpgradable;
    emit instance()->upgradable(aIsUpgradable);
}

// ---------------------------------------------------------------------------
// Small text helpers

QString Utils::fileName() const
{
    return QStringLiteral("Ostrel_backup_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QByteArray Utils::EncodeQString(const QString &toEncode) const
{
    return toEncode.toUtf8();
}

void Utils::fillWithHash(QString &text)
{
    if (!text.isEmpty())
        text.fill(QLatin1Char('#'));
}

void Utils::wipeString(QString &text)
{
    if (!text.isEmpty())
        text.fill(QChar(0));
}

QString Utils::uuidWithoutBraces()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

double Utils::toTimeT(const QDateTime &dateTime)
{
    return static_cast<double>(dateTime.toSecsSinceEpoch());
}

QDateTime Utils::currentDateTime()
{
    return QDateTime::currentDateTime();
}

QString Utils::removeTabs(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\t'));
    return result;
}

QString Utils::newlinesToSpaces(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return result;
}

QString Utils::replaceFile(const QString &source, const QString &target)
{
    QFile::remove(target);
    if (QFile::exists(source))
        QFile::copy(source, target);
    return target;
}

void Utils::restoreFile(const QString &target, const QString &source, bool removeSource)
{
    if (QFile::exists(target))
        QFile::remove(target);
    if (QFile::exists(source))
        QFile::copy(source, target);
    if (removeSource)
        QFile::remove(source);
}

bool Utils::removeFile(const QString &path)
{
    const bool existed = QFile::exists(path);
    QFile::remove(path);
    return existed;
}

QString Utils::makeSyncCopy(const QString &path)
{
    const QString copy = path + QStringLiteral(".sync");
    if (QFile::exists(copy))
        QFile::remove(copy);
    if (QFile::exists(path))
        QFile::copy(path, copy);
    return copy;
}

QString Utils::padTo100(const QString &text)
{
    if (text.size() > 99)
        return text;
    return randomLettersAndDigits(99 - text.size()) + QLatin1Char(',') + text;
}

QString Utils::unpad(const QString &text)
{
    if (!text.contains(QLatin1Char(',')))
        return text;
    // Everything after the padding's comma, so that a text that holds commas
    // of its own comes back whole.
    return text.section(QLatin1Char(','), 1);
}

QString Utils::randomLettersAndDigits(int count)
{
    QString result;
    if (count < 1)
        return result;
    const int alphabet = static_cast<int>(sizeof(kLettersAndDigits) - 1);
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result += QLatin1Char(kLettersAndDigits[SecureRandom::below(static_cast<quint32>(alphabet))]);
    return result;
}

int Utils::random()
{
    return static_cast<int>(SecureRandom::below(quint32(0x80000000u)));
}

QString Utils::nextConnectionName()
{
    ++s_connectionCounter;
    return QStringLiteral("Connection%1").arg(s_connectionCounter);
}

QString Utils::valueForKey(const QString &key, const QList<QPair<QString, QString>> &pairs) const
{
    for (const auto &pair : pairs) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}

QString Utils::keyForValue(const QString &value, const QList<QPair<QString, QString>> &pairs) const
{
    for (const auto &pair : pairs) {
        if (pair.second == value)
            return pair.first;
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Screens and windows

QPoint screenPositionForPoint(QWidget *window, const QPoint &point)
{
    // In 64 bits: a point may lie anywhere in the integer range, and its
    // distance from a screen's edge does not always fit in 32 bits.
    QRect screen = screenGeometryForPoint(point);
    qint64 relativeY = qint64(point.y()) - screen.top();
    if (point.y() == 0) {
        screen = MacHelper::mainScreenRect();
        relativeY = 0;
    }
    const qint64 relativeX = qint64(point.x()) - screen.left();
    const qint64 w = window ? window->width() : 0;
    const qint64 h = window ? window->height() : 0;
    // Moved in at the right and bottom edges, then at the left and top
    // ones, which win for a window larger than the screen.
    const qint64 x = qMax<qint64>(0, qMin<qint64>(relativeX, screen.width() - w));
    const qint64 y = qMax<qint64>(0, qMin<qint64>(relativeY, screen.height() - h));
    // The window lands on the screen under the pointer: within its size too,
    // the left and top edges winning again.
    QRect landing = MacHelper::mouseScreenRect();
    if (landing.isNull())
        landing = MacHelper::mainScreenRect();
    const qint64 landedX = qMax<qint64>(0, qMin<qint64>(x, landing.width() - w));
    const qint64 top = qMin<qint64>(landing.height(), qMax<qint64>(screen.height() - y, h));
    return QPoint(static_cast<int>(landedX), static_cast<int>(top));
}

namespace {

// How far the point lies from the rectangle, squared; 0 inside it.
double squaredDistance(const QPoint &point, const QRect &rect)
{
    const auto along = [](qint64 p, qint64 low, qint64 high) -> double {
        if (p < low)
            return static_cast<double>(low - p);
        if (p > high)
            return static_cast<double>(p - high);
        return 0;
    };
    const double dx = along(point.x(), rect.left(), rect.right());
    const double dy = along(point.y(), rect.top(), rect.bottom());
    return dx * dx + dy * dy;
}

} // namespace

QRect screenGeometryForPoint(const QPoint &point)
{
    if (const QScreen *screen = QGuiApplication::screenAt(point))
        return screen->geometry();
    // No screen holds it: the nearest one, the first of equally near ones.
    const QScreen *nearest = nullptr;
    double best = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const double distance = squaredDistance(point, screen->geometry());
        if (!nearest || distance < best) {
            nearest = screen;
            best = distance;
        }
    }
    return nearest ? nearest->geometry() : QRect();
}

int sumOfScreenLefts(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = screens.indexOf(QGuiApplication::screenAt(point));
    if (index < 0)
        return 0;
    int sum = 0;
    for (int i = 0; i <= index; ++i)
        sum += screens.at(i)->geometry().left();
    return sum;
}

void enableKineticScrolling(QWidget *viewport, bool overshootOff)
{
    if (!viewport)
        return;
    if (overshootOff) {
        QScroller *scroller = QScroller::scroller(viewport);
        QScrollerProperties properties = scroller->scrollerProperties();
        const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
        properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
        properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
        scroller->setScrollerProperties(properties);
    }
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
}

QString inputMethodLanguageName()
{
    const QInputMethod *inputMethod = QGuiApplication::inputMethod();
    const QLocale locale = inputMethod ? inputMethod->locale() : QLocale();
    return QLocale::languageToString(locale.language());
}
