#include "rankeddictionary.h"

#include <algorithm>
#include <cstring>

namespace {

// One word to be sorted: where its bytes lie, its rank, its insertion order
// and its first eight bytes as a big-endian number, which decides most
// comparisons without touching the bytes themselves.
struct SortEntry
{
    uint64_t key;
    const char *data;
    uint32_t length;
    int32_t rank;
    uint32_t order;
};

uint64_t prefixKey(const char *data, uint32_t length)
{
    uint64_t key = 0;
    for (uint32_t k = 0; k < 8; ++k)
        key = (key << 8) | (k < length ? static_cast<unsigned char>(data[k]) : 0u);
    return key;
}

// Byte order (as std::string compares), then insertion order.
bool before(const SortEntry &a, const SortEntry &b)
{
    if (a.key != b.key)
        return a.key < b.key;
    const int result = std::memcmp(a.data, b.data, std::min(a.length, b.length));
    if (result != 0)
        return result < 0;
    if (a.length != b.length)
        return a.length < b.length;
    return a.order < b.order;
}

bool sameWord(const SortEntry &a, const SortEntry &b)
{
    return a.length == b.length && a.key == b.key && std::memcmp(a.data, b.data, a.length) == 0;
}

} // namespace

void RankedDictionary::insert(const std::string &word, int32_t rank)
{
    insert(word.data(), word.size(), rank);
}

void RankedDictionary::insert(const char *word, size_t length, int32_t rank)
{
    pending_.push_back(Pending{static_cast<uint32_t>(pendingText_.size()), static_cast<uint32_t>(length), rank});
    pendingText_.append(word, length);
    built_ = false;
}

void RankedDictionary::reserve(size_t words, size_t bytes)
{
    pending_.reserve(pending_.size() + words);
    pendingText_.reserve(pendingText_.size() + bytes);
}

void RankedDictionary::build() const
{
    if (built_)
        return;

    if (!pending_.empty()) {
        // Words already held were inserted before every pending one, so they
        // come first in insertion order; the first of a group of equal words
        // is the one that keeps its rank.
        std::vector<SortEntry> entries;
        entries.reserve(ranks_.size() + pending_.size());
        uint32_t order = 0;
        for (uint32_t k = 0; k < ranks_.size(); ++k) {
            const auto length = static_cast<uint32_t>(wordLength(k));
            entries.push_back(SortEntry{prefixKey(wordData(k), length), wordData(k), length, ranks_[k], order++});
        }
        for (const Pending &item : pending_) {
            const char *data = pendingText_.data() + item.offset;
            entries.push_back(SortEntry{prefixKey(data, item.length), data, item.length, item.rank, order++});
        }
        std::sort(entries.begin(), entries.end(), before);

        std::string text;
        std::vector<uint32_t> offsets{0};
        std::vector<int32_t> ranks;
        size_t totalLength = 0;
        for (const SortEntry &entry : entries)
            totalLength += entry.length;
        text.reserve(totalLength);
        offsets.reserve(entries.size() + 1);
        ranks.reserve(entries.size());
        for (size_t k = 0; k < entries.size(); ++k) {
            if (k > 0 && sameWord(entries[k], entries[k - 1]))
                continue;
            text.append(entries[k].data, entries[k].length);
            offsets.push_back(static_cast<uint32_t>(text.size()));
            ranks.push_back(entries[k].rank);
        }
        text_.swap(text);
        offsets_.swap(offsets);
        ranks_.swap(ranks);
        std::string().swap(pendingText_);
        std::vector<Pending>().swap(pending_);
    }
    buildTrie();
    built_ = true;
}

void RankedDictionary::buildTrie() const
{
    // Breadth first over the sorted words: a node stands for the range of
    // words that share its prefix, and its children are the runs of equal
    // bytes that follow the prefix, created together so that they lie side by
    // side in label order.
    // One node per distinct prefix: the root, and for every word the bytes
    // beyond what it shares with the word before it.
    size_t nodes = 1;
    longest_ = 0;
    for (uint32_t k = 0; k < ranks_.size(); ++k) {
        longest_ = std::max(longest_, wordLength(k));
        size_t common = 0;
        if (k > 0) {
            const size_t limit = std::min(wordLength(k), wordLength(k - 1));
            while (common < limit && wordData(k)[common] == wordData(k - 1)[common])
                ++common;
        }
        nodes += wordLength(k) - common;
    }
    nodes_.clear();
    label_.clear();
    nodes_.reserve(nodes + 1);
    label_.reserve(nodes);
    nodes_.push_back(TrieNode{0, 0});
    label_.push_back(0);
    std::vector<uint32_t> rangeBegin;
    std::vector<uint32_t> rangeEnd;
    std::vector<uint32_t> depth;
    rangeBegin.reserve(nodes);
    rangeEnd.reserve(nodes);
    depth.reserve(nodes);
    rangeBegin.push_back(0);
    rangeEnd.push_back(static_cast<uint32_t>(ranks_.size()));
    depth.push_back(0);

    for (uint32_t node = 0; node < nodes_.size(); ++node) {
        uint32_t begin = rangeBegin[node];
        const uint32_t end = rangeEnd[node];
        const uint32_t length = depth[node];
        // The word equal to the prefix sorts first in its range.
        if (begin < end && wordLength(begin) == length) {
            nodes_[node].rank = ranks_[begin];
            ++begin;
        }
        nodes_[node].firstChild = static_cast<uint32_t>(nodes_.size());
        while (begin < end) {
            const char next = wordData(begin)[length];
            uint32_t runEnd = begin + 1;
            while (runEnd < end && wordData(runEnd)[length] == next)
                ++runEnd;
            nodes_.push_back(TrieNode{0, 0});
            label_.push_back(static_cast<unsigned char>(next));
            rangeBegin.push_back(begin);
            rangeEnd.push_back(runEnd);
            depth.push_back(length + 1);
            begin = runEnd;
        }
    }
    // The end of the last node's children.
    nodes_.push_back(TrieNode{static_cast<uint32_t>(nodes_.size()), 0});

    rootChild_.assign(256, noNode);
    for (uint32_t k = nodes_[0].firstChild; k < nodes_[1].firstChild; ++k)
        rootChild_[label_[k]] = k;
}

size_t RankedDictionary::size() const
{
    build();
    return ranks_.size();
}

size_t RankedDictionary::longestWord() const
{
    build();
    return longest_;
}

size_t RankedDictionary::memoryUsage() const
{
    build();
    return text_.capacity() + offsets_.capacity() * sizeof(uint32_t) + ranks_.capacity() * sizeof(int32_t)
           + nodes_.capacity() * sizeof(TrieNode) + label_.capacity() + rootChild_.capacity() * sizeof(Node);
}

RankedDictionary::Node RankedDictionary::root() const
{
    build();
    return 0;
}

RankedDictionary::Node RankedDictionary::child(Node node, unsigned char next) const
{
    if (node == 0)
        return rootChild_[next];
    const uint32_t first = nodes_[node].firstChild;
    const uint32_t count = nodes_[node + 1].firstChild - first;
    const unsigned char *labels = label_.data() + first;
    if (count <= 8) {
        for (uint32_t k = 0; k < count; ++k) {
            if (labels[k] == next)
                return first + k;
            if (labels[k] > next)
                break;
        }
        return noNode;
    }
    const unsigned char *found = std::lower_bound(labels, labels + count, next);
    if (found == labels + count || *found != next)
        return noNode;
    return first + static_cast<uint32_t>(found - labels);
}

int32_t RankedDictionary::rank(const std::string &word) const
{
    Node node = root();
    for (const char c : word) {
        node = child(node, static_cast<unsigned char>(c));
        if (node == noNode)
            return 0;
    }
    return nodes_[node].rank;
}
