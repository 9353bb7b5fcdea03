#ifndef ZXCVBN_OMNIBUSMATCHER_H
#define ZXCVBN_OMNIBUSMATCHER_H

#include "basematcher.h"
#include "estimatordata.h"
#include "l33tmatcher.h"

#include <cstdint>
#include <string>
#include <vector>

// Runs the eight general matchers on one password and merges what they find
// into one list sorted by span.
// What the matchers find in one password, as the scoring takes it: the
// words of the dictionary, reverse dictionary and l33t matchers (most of
// the matches of a password, few of which are chosen) are kept as spans
// and made into matches only when chosen; the other matchers' matches are
// kept as they are.
struct Candidates
{
    // The lists of words, in the omnibus matcher's order.
    enum Source : uint32_t { DictionaryWords = 0, ReversedWords = 1, L33tWordList = 2, Matches = 3 };

    // A word of a dictionary (an index into dictionaryNames) at a span of
    // the password; for a reversed word the span is where it stands in the
    // password, backwards.
    struct Word
    {
        int32_t i;
        int32_t j;
        int32_t rank;
        uint32_t dictionary;
    };

    // The password lower-cased (ASCII), and that reversed byte by byte.
    std::string lower;
    std::string reversedLower;
    std::vector<std::string> dictionaryNames;
    // As the dictionary and reverse dictionary matchers list them.
    std::vector<Word> dictionaryWords;
    std::vector<Word> reversedWords;
    // As L33tMatcher::distinctMatches() lists them.
    L33tWords l33tWords;
    // The lists of the spatial, repeat, sequence, regex and date matchers,
    // each ordered by span.
    std::vector<MatchList> others;
    // The Diceware match; when there is one it is the only candidate.
    MatchList diceware;
};

class OmnibusMatcher : public BaseMatcher
{
public:
    explicit OmnibusMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;
    // What match() finds, as candidates: the scoring of these gives what
    // the scoring of match()'s list gives.
    // With outer, the password stands in the password outer was found in,
    // at the offset: the dictionary words are taken from outer, and so are
    // the l33t words when the two passwords hold the same look-alikes.
    Candidates candidates(const std::string &password, const Candidates *outer = nullptr, int32_t offset = 0);

    RankedDictionaryMap *dictionaries;
};

#endif
