#ifndef ZXCVBN_RANKEDDICTIONARY_H
#define ZXCVBN_RANKEDDICTIONARY_H

#include <cstdint>
#include <string>
#include <vector>

// A ranked word list: word (byte string) to rank (1 = most common).
//
// Besides the words themselves (sorted by byte value in one block of memory)
// the dictionary keeps a trie of them, built once when the words are loaded.
// The dictionary matcher walks the trie along the password one byte at a
// time: a span that no word begins with ends the walk, so spans that cannot
// hold a word are never looked at. Words added by insert() are merged on the
// next lookup (or by build()); the first insertion of a word fixes its rank.
class RankedDictionary
{
public:
    // A node of the trie; noNode stands for "no such prefix".
    using Node = uint32_t;
    static constexpr Node noNode = 0xffffffffu;

    // Adds the word with the rank unless the word is already present.
    void insert(const std::string &word, int32_t rank);
    void insert(const char *word, size_t length, int32_t rank);
    // Room for that many more insertions of that many bytes in all.
    void reserve(size_t words, size_t bytes);
    // The rank of the word, or 0 when the dictionary does not hold it.
    int32_t rank(const std::string &word) const;
    size_t size() const;
    bool empty() const { return size() == 0; }
    // Merges the pending insertions and builds the trie now.
    void build() const;
    // The length in bytes of the longest word.
    size_t longestWord() const;
    // Bytes of memory held by the dictionary's tables.
    size_t memoryUsage() const;

    // The trie: root() is the empty prefix; child() extends a prefix by one
    // byte (noNode when no word begins with the longer prefix); rankAt() is
    // the rank of the word that equals the node's prefix, or 0.
    Node root() const;
    Node child(Node node, unsigned char next) const;
    int32_t rankAt(Node node) const { return nodes_[node].rank; }

private:
    struct Pending
    {
        uint32_t offset;
        uint32_t length;
        int32_t rank;
    };

    void buildTrie() const;
    size_t wordLength(uint32_t index) const { return offsets_[index + 1] - offsets_[index]; }
    const char *wordData(uint32_t index) const { return text_.data() + offsets_[index]; }

    // Sorted, distinct words: word k is text_[offsets_[k], offsets_[k + 1]).
    mutable std::string text_;
    mutable std::vector<uint32_t> offsets_{0};
    mutable std::vector<int32_t> ranks_;
    // Insertions not yet merged, in insertion order.
    mutable std::string pendingText_;
    mutable std::vector<Pending> pending_;
    mutable bool built_ = false;
    // The trie, one entry per node in breadth-first order, and one more
    // entry at the end: the children of node n are the nodes
    // nodes_[n].firstChild to nodes_[n + 1].firstChild - 1, sorted by their
    // label_ (breadth-first, the children of one node directly follow
    // those of the node before it).
    struct TrieNode
    {
        uint32_t firstChild;
        int32_t rank;
    };
    mutable std::vector<TrieNode> nodes_;
    mutable std::vector<unsigned char> label_;
    // The children of the root by their byte, noNode where there is none.
    mutable std::vector<Node> rootChild_;
    mutable size_t longest_ = 0;
};

#endif
