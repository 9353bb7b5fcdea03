#include "rankeddictionary.h"

#include <algorithm>
#include <cstring>

namespace {

// Compares the words as unsigned bytes (the order of std::string).
int compareBytes(const char *a, size_t aLength, const char *b, size_t bLength)
{
    const int result = std::memcmp(a, b, std::min(aLength, bLength));
    if (result != 0)
        return result;
    return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

} // namespace

void RankedDictionary::insert(const std::string &word, int32_t rank)
{
    pending_.emplace_back(word, rank);
}

void RankedDictionary::clear()
{
    text_.clear();
    offsets_.assign(1, 0);
    ranks_.clear();
    pending_.clear();
}

void RankedDictionary::build() const
{
    if (pending_.empty())
        return;

    // Words already in the block were inserted before every pending one, so
    // they come first; a stable sort then keeps the first insertion of every
    // word at the front of its group of equals.
    std::vector<std::pair<std::string, int32_t>> entries;
    entries.reserve(ranks_.size() + pending_.size());
    for (uint32_t k = 0; k < ranks_.size(); ++k)
        entries.emplace_back(std::string(wordData(k), wordLength(k)), ranks_[k]);
    for (auto &entry : pending_)
        entries.push_back(std::move(entry));
    pending_.clear();
    pending_.shrink_to_fit();

    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    text_.clear();
    offsets_.assign(1, 0);
    ranks_.clear();
    size_t totalLength = 0;
    for (const auto &entry : entries)
        totalLength += entry.first.size();
    text_.reserve(totalLength);
    offsets_.reserve(entries.size() + 1);
    ranks_.reserve(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k > 0 && entries[k].first == entries[k - 1].first)
            continue;
        text_ += entries[k].first;
        offsets_.push_back(static_cast<uint32_t>(text_.size()));
        ranks_.push_back(entries[k].second);
    }
    text_.shrink_to_fit();
    offsets_.shrink_to_fit();
    ranks_.shrink_to_fit();
}

size_t RankedDictionary::size() const
{
    build();
    return ranks_.size();
}

size_t RankedDictionary::memoryUsage() const
{
    build();
    return text_.capacity() + offsets_.capacity() * sizeof(uint32_t) + ranks_.capacity() * sizeof(int32_t);
}

int32_t RankedDictionary::rank(const std::string &word) const
{
    build();
    uint32_t low = 0;
    uint32_t high = static_cast<uint32_t>(ranks_.size());
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const int order = compareBytes(wordData(middle), wordLength(middle), word.data(), word.size());
        if (order == 0)
            return ranks_[middle];
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return 0;
}

RankedDictionary::Range RankedDictionary::all() const
{
    build();
    return Range{0, static_cast<uint32_t>(ranks_.size())};
}

RankedDictionary::Range RankedDictionary::narrow(Range range, size_t depth, unsigned char next) const
{
    // Within the range every word shares its first `depth` bytes; a word of
    // exactly that length sorts first and cannot continue.
    uint32_t low = range.begin;
    if (low < range.end && wordLength(low) == depth)
        ++low;
    const auto byteAt = [this, depth](uint32_t index) {
        return static_cast<unsigned char>(wordData(index)[depth]);
    };
    // First word whose byte at depth is not below `next`.
    uint32_t first = low;
    uint32_t count = range.end - low;
    while (count > 0) {
        const uint32_t step = count / 2;
        if (byteAt(first + step) < next) {
            first += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    // First word whose byte at depth is above `next`.
    uint32_t last = first;
    count = range.end - first;
    while (count > 0) {
        const uint32_t step = count / 2;
        if (byteAt(last + step) <= next) {
            last += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return Range{first, last};
}

int32_t RankedDictionary::exactRank(Range range, size_t length) const
{
    if (range.empty() || wordLength(range.begin) != length)
        return 0;
    return ranks_[range.begin];
}
