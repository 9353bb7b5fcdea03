/*
 * Creates every Match record through one factory per pattern kind, each starting from baseMatch,
 * which puts the record and its shared-pointer count in one allocation made through
 * MatchAllocator. That allocator draws single records from a per-thread free list (MatchBlocks),
 * so the memory freed when an estimate drops its matches is handed to the next estimate on that
 * thread instead of going back to the general heap. The reverse and l33t factories build on the
 * dictionary factory and then set their own flags.
 */
#include "match.h"

#include <utility>

namespace {

// The memory of the matches (each with its shared pointer's count), kept
// for reuse. An estimate makes thousands of matches and frees them all at
// its end; the general allocator then merges the freed blocks and splits
// them again on the next estimate. The blocks freed on a thread are kept in
// that thread's list, up to a bound, and handed out again there: every
// block has the same size, so any thread's list can take any block.
class MatchBlocks
{
public:
    // Runs when the thread's list is destroyed at the end of the thread, and returns every kept
    // block to the heap.
    ~MatchBlocks()
    {
        while (head) {
            Block *next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
    void *take(std::size_t size)
    {
        // With nothing kept, the block comes from the heap at the requested size; it later returns
        // through give() like any other.
        if (!head)
            return ::operator new(size);
        Block *block = head;
        head = block->next;
        // count follows the list's length so that give() can bound it.
        --count;
        return block;
    }
    void give(void *memory)
    {
        // Beyond maximumKept (8192) blocks the memory goes back to the heap, so a thread keeps at
        // most that many.
        if (count >= maximumKept) {
            ::operator delete(memory);
            return;
        }
        // The freed memory itself holds the link to the next block, so the list needs no storage
        // of its own.
        Block *block = static_cast<Block *>(memory);
        block->next = head;
        head = block;
        ++count;
    }

    // About 4 MB of matches.
    static constexpr std::size_t maximumKept = 8192;

private:
    struct Block
    {
        Block *next;
    };
    Block *head = nullptr;
    std::size_t count = 0;
};

MatchBlocks &matchBlocks()
{
    // thread_local gives each thread its own list, so take() and give() need no locking.
    thread_local MatchBlocks blocks;
    return blocks;
}

// Allocates single records of one type (the shared pointer's block that
// holds a Match) from matchBlocks(); anything else from the heap.
template<typename T> struct MatchAllocator
{
    using value_type = T;
    MatchAllocator() = default;
    template<typename U> MatchAllocator(const MatchAllocator<U> &) {}
    T *allocate(std::size_t n)
    {
        // allocate_shared asks for one record (the block holding the count and the Match), which
        // takes the kept-block path; any other count goes to the heap and back to the heap in
        // deallocate(), so both paths stay paired.
        if (n == 1)
            return static_cast<T *>(matchBlocks().take(sizeof(T)));
        return static_cast<T *>(::operator new(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n)
    {
        if (n == 1)
            matchBlocks().give(p);
        else
            ::operator delete(p);
    }
    // Every instance draws on the same per-thread list, so memory taken by one may be returned
    // through another; hence all compare equal.
    template<typename U> bool operator==(const MatchAllocator<U> &) const { return true; }
    template<typename U> bool operator!=(const MatchAllocator<U> &) const { return false; }
};

std::shared_ptr<Match> baseMatch(uint32_t pattern, int32_t i, int32_t j, std::string token)
{
    // The Match and its reference count share this one block, so a match costs a single take()
    // from the list.
    auto match = std::allocate_shared<Match>(MatchAllocator<Match>());
    match->pattern = pattern;
    match->i = i;
    match->j = j;
    match->token = std::move(token);
    return match;
}

} // namespace

std::shared_ptr<Match> createBruteforceMatch(int32_t i, int32_t j, std::string token)
{
    return baseMatch(BruteforcePattern, i, j, std::move(token));
}

std::shared_ptr<Match> createDictionaryMatch(int32_t i, int32_t j, std::string token,
                                             std::string matchedWord, int32_t rank,
                                             const std::string &dictionaryName)
{
    // The dictionary name is copied, while the matched word and token are moved in.
    auto match = baseMatch(DictionaryPattern, i, j, std::move(token));
    match->matchedWord = std::move(matchedWord);
    match->rank = rank;
    match->dictionaryName = dictionaryName;
    return match;
}

std::shared_ptr<Match> createReverseDictionaryMatch(int32_t i, int32_t j, std::string token,
                                                    std::string matchedWord, int32_t rank,
                                                    const std::string &dictionaryName)
{
    // A reverse dictionary match is a dictionary match whose reversed flag is set afterwards.
    auto match = createDictionaryMatch(i, j, std::move(token), std::move(matchedWord), rank, dictionaryName);
    match->reversed = true;
    return match;
}

std::shared_ptr<Match> createL33tMatch(int32_t i, int32_t j, std::string token,
                                       std::string matchedWord, int32_t rank,
                                       const std::string &dictionaryName, bool reversed,
                                       std::map<char, char> sub, std::string subDisplay)
{
    // A l33t match is a dictionary match as well; reversed is taken from the caller instead of
    // being forced true.
    auto match = createDictionaryMatch(i, j, std::move(token), std::move(matchedWord), rank, dictionaryName);
    match->reversed = reversed;
    match->l33t = true;
    match->sub = std::move(sub);
    match->subDisplay = std::move(subDisplay);
    return match;
}

std::shared_ptr<Match> createSpatialMatch(int32_t i, int32_t j, std::string token,
                                          const std::string &graph, int32_t turns, int32_t shiftedCount)
{
    auto match = baseMatch(SpatialPattern, i, j, std::move(token));
    match->graph = graph;
    match->turns = turns;
    match->shiftedCount = shiftedCount;
    return match;
}

std::shared_ptr<Match> createRepeatMatch(int32_t i, int32_t j, std::string token,
                                         const std::string &baseToken, const MatchList &baseMatches,
                                         int32_t repeatCount, double baseGuesses)
{
    auto match = baseMatch(RepeatPattern, i, j, std::move(token));
    match->baseToken = baseToken;
    // Copying the list copies shared pointers, so the repeat match shares its base matches'
    // records and any guesses cached in them.
    match->baseMatches = baseMatches;
    match->repeatCount = repeatCount;
    match->baseGuesses = baseGuesses;
    return match;
}

std::shared_ptr<Match> createSequenceMatch(int32_t i, int32_t j, std::string token,
                                           const std::string &sequenceName, int32_t sequenceSpace,
                                           bool ascending)
{
    auto match = baseMatch(SequencePattern, i, j, std::move(token));
    match->sequenceName = sequenceName;
    match->sequenceSpace = sequenceSpace;
    match->ascending = ascending;
    return match;
}

std::shared_ptr<Match> createRegexMatch(int32_t i, int32_t j, std::string token,
                                        const std::string &regexName, const std::regex &regex)
{
    auto match = baseMatch(RegexPattern, i, j, std::move(token));
    match->regexName = regexName;
    match->regex = regex;
    return match;
}

std::shared_ptr<Match> createDateMatch(int32_t i, int32_t j, std::string token,
                                       const std::string &separator, int32_t year, int32_t month,
                                       int32_t day)
{
    auto match = baseMatch(DatePattern, i, j, std::move(token));
    // separator is the one field shared by date and Diceware matches.
    match->separator = separator;
    match->year = year;
    match->month = month;
    match->day = day;
    return match;
}

std::shared_ptr<Match> createDicewareMatch(int32_t i, int32_t j, std::string token,
                                           int32_t wordCount, const std::string &separator)
{
    auto match = baseMatch(DicewarePattern, i, j, std::move(token));
    match->wordCount = wordCount;
    match->separator = separator;
    return match;
}
