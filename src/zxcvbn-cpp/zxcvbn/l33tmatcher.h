#ifndef ZXCVBN_L33TMATCHER_H
#define ZXCVBN_L33TMATCHER_H

#include "basematcher.h"

#include "estimatordata.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Letter to its look-alike characters, in key order.
extern std::map<char, std::vector<char>> l33tTable;
// Fills l33tTable (a step of the one-time data loading); letters already
// present are left unchanged.
void fillL33tTable();

// Dictionary words written with look-alike characters (4 for a, 0 for o, ...).
//
// Every consistent reading of the password's look-alikes (a substitution
// map, L33tSubEnumerator) translates the password, and every dictionary word
// of the translation that holds a substituted character is reported, once
// per map. Rather than running a dictionary pass per map (up to 736 of
// them), the matcher walks the dictionaries once from every start, following
// at each look-alike every letter some map reads it as, and carries the set
// of maps that agree with the path so far; a word found that way is reported
// for each map of its set, in the order the per-map passes would give.
// The records of L33tMatcher::distinctMatches() before they are made into
// matches: each word with its span, rank and dictionary (an index into
// dictionaryNames) and its (look-alike, letter) pairs (in subs, subCount
// from subBegin), in the order of that list. The word itself is the span
// of the lower-cased password with those look-alikes read as their letters.
struct L33tWords
{
    struct Word
    {
        int32_t i;
        int32_t j;
        int32_t rank;
        uint32_t dictionary;
        uint32_t subBegin;
        uint32_t subCount;
    };
    std::vector<Word> listed;
    std::vector<std::pair<char, char>> subs;
    std::vector<std::string> dictionaryNames;

    // The match distinctMatches() makes of a word of the list.
    std::shared_ptr<Match> makeMatch(const std::string &password, const Word &word) const;
};

class L33tMatcher : public BaseMatcher
{
public:
    explicit L33tMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;
    // The records of match() each once, at the place where match() lists
    // it first, the later places dropped. The scoring gains nothing from a
    // record offered again, and a password full of look-alikes makes
    // match() list a thousand records half a million times.
    MatchList distinctMatches(const std::string &password);
    // What distinctMatches() lists, as words not yet made into matches.
    L33tWords distinctWords(const std::string &password);

    // The entries of table restricted to the look-alikes in the password.
    static std::map<char, std::vector<char>> relevantL33tSubtable(const std::string &password,
                                                                  const std::map<char, std::vector<char>> &table);
    static std::map<char, std::vector<char>> relevantL33tSubtable(const std::string &password);

    RankedDictionaryMap *dictionaries;

private:
    // The records, each once or once per map that reads it; with words
    // (each once only) they are listed there rather than made.
    MatchList collect(const std::string &password, bool eachRecordOnce, L33tWords *words = nullptr);
};

#endif
