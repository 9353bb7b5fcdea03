/*
 * Holds the data-file paths and the loaded ranked dictionaries, and drives the load of every
 * estimator table. setDataFolder sets the paths first. loadEstimatorData then reads the word
 * lists, keyboards and Diceware list from those paths and fills the computed tables.
 * loadRankedList turns one file into a RankedDictionary whose ranks are line numbers, and
 * loadRankedFrequencyLists stores the six lists under their names in rankedDictionaries.
 */
#include "estimatordata.h"

#include "datematcher.h"
#include "dicewarematcher.h"
#include "keyboard.h"
#include "l33tmatcher.h"
#include "regexguess.h"
#include "sequenceguess.h"

#include <algorithm>
#include <fstream>
#include <utility>

// Indexed by DataFileSlot, so the order of these names must match the enum's values.
const std::array<const char *, DataFileCount> dataFileNames = {
    "dictionarys/us_tv_and_film.txt",
    "dictionarys/english_wikipedia.txt",
    "dictionarys/passwords.txt",
    "dictionarys/surnames.txt",
    "dictionarys/male_names.txt",
    "dictionarys/female_names.txt",
    "keyboards/qwerty.txt",
    "keyboards/dvorak.txt",
    "keyboards/jis.txt",
    "keyboards/keypad.txt",
    "keyboards/mac_keypad.txt",
    "diceware_wordlist.txt",
};

std::array<std::string, DataFileCount> dataFilePaths;
RankedDictionaryMap rankedDictionaries;
bool estimatorDataLoaded = false;

void setDataFolder(const std::string &folder)
{
    std::string prefix = folder;
    // A slash is added only when missing, so "data" and "data/" both give
    // "data/keyboards/qwerty.txt"; an empty folder leaves the names relative.
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    for (size_t slot = 0; slot < dataFilePaths.size(); ++slot)
        dataFilePaths[slot] = prefix + dataFileNames[slot];
}

void loadEstimatorData()
{
    loadRankedFrequencyLists();
    loadKeyboards();
    DateMatcher::fillDateSplits();
    fillL33tTable();
    fillObviousSequenceStarts();
    fillCharClassBases();
    loadDicewareWords();
}

RankedDictionary loadRankedList(const std::string &path)
{
    RankedDictionary dictionary;
    if (path.empty())
        return dictionary;
    // Binary mode: a line is taken byte for byte up to its line feed, so a
    // carriage return before it stays part of the word.
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file)
        return dictionary;
    // Read in blocks until the end rather than trusting a size from seeking,
    // which means nothing for a path that is not a regular file.
    std::string content;
    char block[65536];
    // Loops while a full block was read or a last partial block came back; gcount gives the byte
    // count of the latest read.
    while (file.read(block, sizeof block) || file.gcount() > 0)
        content.append(block, static_cast<size_t>(file.gcount()));
    // Reserves one entry per line feed, plus one for a last line without it, and the total byte
    // count for the words.
    dictionary.reserve(static_cast<size_t>(std::count(content.begin(), content.end(), '\n')) + 1, content.size());
    int32_t lineNumber = 1;
    size_t start = 0;
    // A trailing line feed ends the loop without an empty last line, but an empty line inside the
    // file is still inserted and uses up a rank: "a\n\nb\n" ranks a as 1 and b as 3.
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        dictionary.insert(content.data() + start, end - start, lineNumber);
        ++lineNumber;
        start = end + 1;
    }
    // Called after every insert and before the dictionary is returned.
    dictionary.build();
    return dictionary;
}

void loadRankedFrequencyLists()
{
    rankedDictionaries.clear();
    const std::pair<const char *, DataFileSlot> lists[] = {
        {"english_wikipedia", EnglishWikipediaFile},
        {"female_names", FemaleNamesFile},
        {"male_names", MaleNamesFile},
        {"passwords", PasswordsFile},
        {"surnames", SurnamesFile},
        {"us_tv_and_film", UsTvAndFilmFile},
    };
    // Assignment replaces any entry of that name, and a missing file still puts an empty
    // dictionary under its name.
    for (const auto &list : lists)
        rankedDictionaries[list.first] = loadRankedList(dataFilePaths[list.second]);
}
