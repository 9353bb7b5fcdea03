#include "textpatterns.h"

#include <algorithm>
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

// Whether a unit of some length up to half is followed by a copy of itself
// at position s, where lengths[unit] is the length of the common prefix of
// the text from s and the text from s + unit; if so, result is filled in.
template<typename Length>
bool repeatsAt(std::size_t s, std::size_t half, const Length *lengths, TextPatterns::RepeatSearch &result)
{
    std::size_t lazy = 1;
    while (lazy <= half && lengths[lazy] < lazy)
        ++lazy;
    if (lazy > half)
        return false;
    std::size_t greedy = half;
    while (lengths[greedy] < greedy)
        --greedy;
    // The back-reference repeats as often as the text stays periodic.
    auto copies = [lengths](std::size_t unit) { return (unit + lengths[unit]) / unit; };
    result.found = true;
    result.position = static_cast<int>(s);
    result.lazyUnit = static_cast<int>(lazy);
    result.lazyLength = static_cast<int>(lazy * copies(lazy));
    result.greedyUnit = static_cast<int>(greedy);
    result.greedyLength = static_cast<int>(greedy * copies(greedy));
    return true;
}

// The first position from "from" on, and before "to", where a unit is
// followed by a copy of itself; lengthsAt(s, m) gives the common prefix
// lengths of position s for the units up to m / 2, m being the length of
// the run of bytes other than line terminators that starts at s.
template<typename LengthsAt>
TextPatterns::RepeatSearch firstRepeat(const std::string &text, std::size_t from, std::size_t to, LengthsAt lengthsAt)
{
    TextPatterns::RepeatSearch result;
    const std::size_t n = text.size();
    std::size_t runEnd = from; // first line terminator at or after s
    for (std::size_t s = from; s + 1 < n && s < to; ++s) {
        if (runEnd < s)
            runEnd = s;
        while (runEnd < n && !TextPatterns::isLineTerminator(text[runEnd]))
            ++runEnd;
        const std::size_t m = runEnd - s;
        if (m < 2)
            continue;
        // A unit of length L at s is followed by a copy exactly when the
        // text from s agrees with the text from s + L for L bytes. "."
        // excludes line terminators, so the unit and its copies lie in the
        // run of other bytes that starts at s.
        if (repeatsAt(s, m / 2, lengthsAt(s, m), result))
            return result;
    }
    return result;
}

// The search from "from" up to "to" that finds each position's lengths
// with the Z-function.
TextPatterns::RepeatSearch searchWithPrefixMatches(const std::string &text, std::size_t from, std::size_t to)
{
    std::vector<std::size_t> z;
    return firstRepeat(text, from, to, [&text, &z](std::size_t s, std::size_t m) {
        prefixMatchLengths(text.data() + s, m, z);
        return z.data();
    });
}

} // namespace

TextPatterns::RepeatSearch TextPatterns::searchRepeats(const std::string &text, std::size_t from)
{
    return searchWithPrefixMatches(text, from, text.size());
}

TextPatterns::RepeatTable::RepeatTable(const std::string &text) : text_(text) {}

TextPatterns::RepeatSearch TextPatterns::RepeatTable::search(std::size_t from)
{
    const std::size_t n = text_.size();
    if (n > limit)
        return searchRepeats(text_, from);
    if (!built_) {
        // A search that finds a repeat where it starts reads that one
        // position, which takes no table (a password typed twice is one
        // search).
        const RepeatSearch first = searchWithPrefixMatches(text_, from, from + 1);
        if (first.found)
            return first;
        build();
        ++from;
    }
    return firstRepeat(text_, from, n, [this](std::size_t s, std::size_t) { return shared_.data() + rowOf(s); });
}

void TextPatterns::RepeatTable::build()
{
    static_assert(limit <= 256, "the common prefix lengths are kept in bytes");
    built_ = true;
    const std::size_t n = text_.size();
    if (n < 2)
        return;
    shared_.assign(rowOf(n), 0);
    // From the end back: the common prefix of the texts from s and from
    // s + k is one longer than that from s + 1 and s + 1 + k where the
    // bytes at s and s + k agree, and empty where they do not. Within the
    // run of bytes other than line terminators that starts at s, the
    // prefix of a unit up to half the run ends by the run's end at the
    // latest, where a terminator meets a byte of the run, so these are the
    // lengths the Z-function gives.
    for (std::size_t s = n - 1; s-- > 0;) {
        uint8_t *row = shared_.data() + rowOf(s);
        const uint8_t *next = shared_.data() + rowOf(s + 1);
        const char *rest = text_.data() + s;
        const char c = *rest;
        const std::size_t last = n - 1 - s;
        // Both sides read for every k, so that the loop has no branch.
        for (std::size_t k = 1; k < last; ++k) {
            const auto grown = static_cast<uint8_t>(next[k] + 1);
            row[k] = rest[k] == c ? grown : 0;
        }
        row[last] = rest[last] == c ? 1 : 0;
    }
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
