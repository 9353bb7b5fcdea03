/*
 * Loads a Diceware word list into a shared map from word to entry number, and reports a password
 * as one Diceware match when at least two of its words are in that map. To find the words, digits
 * are dropped, ASCII capitals are folded to lower case and separator characters become spaces.
 * loadDicewareWords must run before matching, since with an empty map every match call returns
 * nothing. The separators it removes are kept in order and passed on with the match.
 */
#include "dicewarematcher.h"

#include "estimatordata.h"

#include <cctype>
#include <fstream>
#include <vector>

// Filled only by loadDicewareWords; a word that occurs twice keeps the number of its first entry,
// because emplace does not overwrite.
std::unordered_map<std::string, int32_t> dicewareWordIndex;

namespace {

bool isWhitespace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Splits on runs of whitespace and yields no empty words: "  ab  c " gives "ab" and "c".
std::vector<std::string> splitWords(const std::string &text)
{
    std::vector<std::string> words;
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && isWhitespace(text[k]))
            ++k;
        const std::size_t start = k;
        while (k < text.size() && !isWhitespace(text[k]))
            ++k;
        if (k > start)
            words.push_back(text.substr(start, k - start));
    }
    return words;
}

bool isDicewareSeparator(char c)
{
    switch (c) {
    case ' ':
    case '#':
    case '$':
    case ',':
    case '-':
    case '.':
    case '_':
        return true;
    default:
        return false;
    }
}

} // namespace

void loadDicewareWords()
{
    // Cleared first, so a missing path or unreadable file leaves an empty map rather than the
    // previous list.
    dicewareWordIndex.clear();
    const std::string &path = dataFilePaths[DicewareFile];
    if (path.empty())
        return;
    std::ifstream file(path);
    if (!file)
        return;
    std::string line;
    int32_t count = 0;
    while (std::getline(file, line)) {
        // A line is a dice number and a word; lines without both are not
        // entries and are not counted.
        const std::vector<std::string> tokens = splitWords(line);
        if (tokens.size() < 2)
            continue;
        // The count advances for every entry line, duplicates included, so numbers follow entry
        // order.
        dicewareWordIndex.emplace(tokens[1], count);
        ++count;
    }
}

MatchList DicewareMatcher::match(std::string password)
{
    MatchList matches;
    if (dicewareWordIndex.empty())
        return matches;
    std::string words;
    std::string separators;
    words.reserve(password.size());
    for (char c : password) {
        // Digits are dropped without leaving a space, so "cat1dog" becomes the single word
        // "catdog".
        if (c >= '0' && c <= '9')
            continue;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        // Each separator is recorded and then becomes a space: "Correct-Horse.battery" gives the
        // words correct, horse and battery and the separators "-.".
        if (isDicewareSeparator(c)) {
            separators += c;
            c = ' ';
        }
        words += c;
    }
    const std::vector<std::string> split = splitWords(words);
    int known = 0;
    for (const std::string &word : split)
        known += dicewareWordIndex.count(word) ? 1 : 0;
    // Two known words are needed, but the word count passed on includes unknown words too, and the
    // match always spans the whole password from 0 to its last byte.
    if (known < 2)
        return matches;
    matches.push_back(createDicewareMatch(0, static_cast<int32_t>(password.size()) - 1, password,
                                          static_cast<int32_t>(split.size()), separators));
    return matches;
}
