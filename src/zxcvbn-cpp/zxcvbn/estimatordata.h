#ifndef ZXCVBN_ESTIMATORDATA_H
#define ZXCVBN_ESTIMATORDATA_H

#include "rankeddictionary.h"

#include <array>
#include <map>
#include <string>

// Slots of dataFilePaths.
enum DataFileSlot {
    UsTvAndFilmFile = 0,      // "dictionarys/us_tv_and_film.txt"
    EnglishWikipediaFile = 1, // "dictionarys/english_wikipedia.txt"
    PasswordsFile = 2,        // "dictionarys/passwords.txt"
    SurnamesFile = 3,         // "dictionarys/surnames.txt"
    MaleNamesFile = 4,        // "dictionarys/male_names.txt"
    FemaleNamesFile = 5,      // "dictionarys/female_names.txt"
    QwertyFile = 6,           // "keyboards/qwerty.txt"
    DvorakFile = 7,           // "keyboards/dvorak.txt"
    JisFile = 8,              // "keyboards/jis.txt"
    KeypadFile = 9,           // "keyboards/keypad.txt"
    MacKeypadFile = 10,       // "keyboards/mac_keypad.txt"
    DicewareFile = 11,        // "diceware_wordlist.txt"
    DataFileCount = 12
};

// The relative file name of every slot, in slot order.
extern const std::array<const char *, DataFileCount> dataFileNames;

// The paths (UTF-8) of the estimator's data files, empty at start-up; the
// caller sets them before the first Zxcvbn is constructed.
extern std::array<std::string, DataFileCount> dataFilePaths;
// Sets every path to the folder followed by the slot's relative file name.
void setDataFolder(const std::string &folder);

// The ranked-dictionary map: dictionary name to word list, in name order.
using RankedDictionaryMap = std::map<std::string, RankedDictionary>;
// The six loaded word lists and the "user_inputs" dictionary of the current
// estimate.
extern RankedDictionaryMap rankedDictionaries;

// Set after the first construction of Zxcvbn has loaded the data.
extern bool estimatorDataLoaded;

// Fills every estimator table: word lists, keyboards, date splits, l33t
// table, sequence starts, character-class bases, Diceware words.
void loadEstimatorData();
// Empties rankedDictionaries and loads the six ranked word lists.
void loadRankedFrequencyLists();
// Reads one ranked list file: each line is a word ranked by its line number
// (from 1); a word that occurs again keeps its first rank. A missing file
// gives an empty dictionary.
RankedDictionary loadRankedList(const std::string &path);

#endif
