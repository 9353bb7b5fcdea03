#ifndef ZXCVBN_RANKEDDICTIONARY_H
#define ZXCVBN_RANKEDDICTIONARY_H

#include <cstdint>
#include <string>
#include <vector>

// A ranked word list: word (byte string) to rank (1 = most common).
//
// The words are kept sorted by byte value in one block of memory, which
// serves both the rank lookup and the prefix search of the dictionary
// matcher: the words that begin with a given prefix form one contiguous
// range, and narrowing that range by one more byte tells at once whether any
// word can continue a span of the password. Words added by insert() are
// merged into the sorted block on the next lookup (or by build()); the first
// insertion of a word fixes its rank.
class RankedDictionary
{
public:
    // A contiguous range of the sorted words, [begin, end).
    struct Range
    {
        uint32_t begin = 0;
        uint32_t end = 0;
        bool empty() const { return begin >= end; }
    };

    // Adds the word with the rank unless the word is already present.
    void insert(const std::string &word, int32_t rank);
    // The rank of the word, or 0 when the dictionary does not hold it.
    int32_t rank(const std::string &word) const;
    bool contains(const std::string &word) const { return rank(word) != 0; }
    size_t size() const;
    bool empty() const { return size() == 0; }
    void clear();
    // Merges the pending insertions into the sorted block now.
    void build() const;
    // Bytes of memory held by the dictionary's tables.
    size_t memoryUsage() const;

    // Prefix search. all() is the range of every word; narrow() keeps the
    // words of a range (all sharing their first `depth` bytes) whose byte at
    // `depth` is `next`; exactRank() is the rank of the word of a range that
    // is exactly `length` bytes long (the range's common prefix), or 0.
    Range all() const;
    Range narrow(Range range, size_t depth, unsigned char next) const;
    int32_t exactRank(Range range, size_t length) const;

private:
    size_t wordLength(uint32_t index) const { return offsets_[index + 1] - offsets_[index]; }
    const char *wordData(uint32_t index) const { return text_.data() + offsets_[index]; }

    // Sorted, distinct words: word k is text_[offsets_[k], offsets_[k + 1]).
    mutable std::string text_;
    mutable std::vector<uint32_t> offsets_{0};
    mutable std::vector<int32_t> ranks_;
    // Insertions not yet merged, in insertion order.
    mutable std::vector<std::pair<std::string, int32_t>> pending_;
};

#endif
