#include "textpatterns.h"

#include <vector>

namespace {

// z[k] for 1 <= k <= m/2: the length of the longest common prefix of
// s[0..m) and s[k..m) (the Z-function, limited to the shifts a square can
// have).
void prefixMatchLengths(const char *s, std::size_t m, std::vector<std::size_t> &z)
{
    const std::size_t half = m / 2;
    z.assign(half + 1, 0);
    std::size_t left = 0, right = 0; // s[left..right) matches s[0..right-left)
    for (std::size_t k = 1; k <= half; ++k) {
        std::size_t length = 0;
        if (k < right)
            length = std::min(right - k, z[k - left]);
        while (k + length < m && s[length] == s[k + length])
            ++length;
        z[k] = length;
        if (k + length > right) {
            left = k;
            right = k + length;
        }
    }
}

} // namespace

TextPatterns::RepeatSearch TextPatterns::searchRepeats(const std::string &text, std::size_t from)
{
    RepeatSearch result;
    const std::size_t n = text.size();
    std::vector<std::size_t> z;
    std::size_t runEnd = from; // first line terminator at or after s
    for (std::size_t s = from; s + 1 < n; ++s) {
        if (runEnd < s)
            runEnd = s;
        while (runEnd < n && !isLineTerminator(text[runEnd]))
            ++runEnd;
        const std::size_t m = runEnd - s;
        if (m < 2) {
            continue;
        }
        // A unit of length L at s is followed by a copy exactly when the
        // text from s agrees with the text from s + L for L bytes. "."
        // excludes line terminators, so the unit and its copies lie in the
        // run of other bytes that starts at s.
        prefixMatchLengths(text.data() + s, m, z);
        std::size_t lazy = 0, greedy = 0;
        for (std::size_t unit = 1; unit < z.size(); ++unit) {
            if (z[unit] >= unit) {
                if (!lazy)
                    lazy = unit;
                greedy = unit;
            }
        }
        if (!lazy)
            continue;
        // The back-reference repeats as often as the text stays periodic.
        auto copies = [&](std::size_t unit) { return (unit + z[unit]) / unit; };
        result.found = true;
        result.position = static_cast<int>(s);
        result.lazyUnit = static_cast<int>(lazy);
        result.lazyLength = static_cast<int>(lazy * copies(lazy));
        result.greedyUnit = static_cast<int>(greedy);
        result.greedyLength = static_cast<int>(greedy * copies(greedy));
        return result;
    }
    return result;
}

int TextPatterns::anchoredRepeatUnit(const std::string &text)
{
    const std::size_t n = text.size();
    for (char c : text) {
        if (isLineTerminator(c))
            return 0;
    }
    for (std::size_t unit = 1; unit <= n / 2; ++unit) {
        if (n % unit)
            continue;
        bool periodic = true;
        for (std::size_t k = unit; k < n && periodic; ++k)
            periodic = text[k] == text[k - unit];
        if (periodic)
            return static_cast<int>(unit);
    }
    return 0;
}

bool TextPatterns::isDigits(const std::string &text, std::size_t minCount, std::size_t maxCount)
{
    if (text.size() < minCount || text.size() > maxCount)
        return false;
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

bool TextPatterns::matchSeparatedDate(const std::string &text, std::string &first, char &separator,
                                      std::string &second, std::string &third)
{
    // Digits and separators are disjoint, so every digit group is the whole
    // run of digits where it starts; backtracking cannot find another split.
    const std::size_t n = text.size();
    auto digitRun = [&](std::size_t at) {
        std::size_t end = at;
        while (end < n && isDigit(text[end]))
            ++end;
        return end - at;
    };
    auto isSeparator = [](char c) {
        return isSpace(c) || c == '/' || c == '\\' || c == '_' || c == '.' || c == '-';
    };
    const std::size_t a = digitRun(0);
    if (a < 1 || a > 4 || a >= n || !isSeparator(text[a]))
        return false;
    const char sep = text[a];
    const std::size_t b = digitRun(a + 1);
    if (b < 1 || b > 2)
        return false;
    const std::size_t secondSep = a + 1 + b;
    if (secondSep >= n || text[secondSep] != sep)
        return false;
    const std::size_t c = digitRun(secondSep + 1);
    if (c < 1 || c > 4 || secondSep + 1 + c != n)
        return false;
    first = text.substr(0, a);
    separator = sep;
    second = text.substr(a + 1, b);
    third = text.substr(secondSep + 1);
    return true;
}

bool TextPatterns::isRecentYearAt(const std::string &text, std::size_t pos)
{
    if (pos + 4 > text.size())
        return false;
    const char *p = text.data() + pos;
    if (!isDigit(p[3]))
        return false;
    if (p[0] == '1' && p[1] == '9')
        return isDigit(p[2]);
    return p[0] == '2' && p[1] == '0' && (p[2] == '0' || p[2] == '1');
}

bool TextPatterns::isLowerRun(const std::string &text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

bool TextPatterns::isUpperRun(const std::string &text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

bool TextPatterns::isDigitRun(const std::string &text)
{
    return isDigits(text, 1, text.size());
}

bool TextPatterns::isShiftedKey(char c)
{
    static const std::string shifted = "~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?";
    return c != '\0' && shifted.find(c) != std::string::npos;
}
