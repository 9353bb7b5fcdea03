#ifndef ZXCVBN_TEXTPATTERNS_H
#define ZXCVBN_TEXTPATTERNS_H

#include <cstdint>
#include <string>
#include <vector>

// Hand-written equivalents of the small regular expressions the matchers use.
//
// Each operation gives exactly what std::regex (ECMAScript grammar, default
// flags, "C" locale) gives for the expression named in its comment, on any
// byte string: "." is any byte except line feed and carriage return, "\d" the
// ASCII digits, "\s" space, tab, line feed, vertical tab, form feed and
// carriage return. They run in linear or near-linear time and never recurse,
// so long passwords can neither exhaust the stack nor take seconds.
class TextPatterns
{
public:
    // Leftmost match of "(.+)\1+" (greedy) and of "(.+?)\1+" (lazy) in
    // text[from..]. Both expressions start matching at the same position:
    // the first one where some unit is directly followed by a copy of itself.
    struct RepeatSearch
    {
        bool found = false;
        int position = 0;     // byte index in the whole text
        int greedyLength = 0; // length of the greedy match
        int greedyUnit = 0;   // length of its group 1
        int lazyLength = 0;   // length of the lazy match
        int lazyUnit = 0;     // length of its group 1
    };
    static RepeatSearch searchRepeats(const std::string &text, std::size_t from = 0);

    // The same searches of one text, from any positions. For a text of at
    // most `limit` bytes, once a search has to look past its first
    // position, the common prefix of every two of its suffixes is found,
    // in one pass over the text, and the searches then read the lengths
    // they need; a longer text is searched afresh each time. The text must
    // outlive the table.
    class RepeatTable
    {
    public:
        static constexpr std::size_t limit = 256;

        explicit RepeatTable(const std::string &text);
        RepeatSearch search(std::size_t from);

    private:
        void build();

        // Where the lengths of position s start: s's row holds, at k for
        // 1 <= k < n - s, the length of the common prefix of text[s..] and
        // text[s+k..].
        std::size_t rowOf(std::size_t s) const { return s * text_.size() - s * (s - 1) / 2; }

        const std::string &text_;
        bool built_ = false;
        std::vector<uint8_t> shared_;
    };

    // Length of group 1 of "^(.+?)\1+$" matched against the whole text, or 0
    // when the text is not two or more copies of one unit.
    static int anchoredRepeatUnit(const std::string &text);

    // "^\d{min,max}$" (the date matcher uses 4 to 8).
    static bool isDigits(const std::string &text, std::size_t minCount, std::size_t maxCount);

    // "^(\d{1,4})([\s/\\_.-])(\d{1,2})\2(\d{1,4})$": on success the three
    // numbers' texts and the separator byte are stored.
    static bool matchSeparatedDate(const std::string &text, std::string &first, char &separator,
                                   std::string &second, std::string &third);

    // "19\d\d|200\d|201\d" anchored at byte pos (always four bytes long).
    static bool isRecentYearAt(const std::string &text, std::size_t pos);

    // "^[a-z]+$", "^[A-Z]+$" and "^\d+$".
    static bool isLowerRun(const std::string &text);
    static bool isUpperRun(const std::string &text);
    static bool isDigitRun(const std::string &text);

    // "[~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?]" found in the
    // one-byte text of c: a character of a typing keyboard's shifted layer.
    static bool isShiftedKey(char c);

    static bool isLineTerminator(char c) { return c == '\n' || c == '\r'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
};

#endif // ZXCVBN_TEXTPATTERNS_H
