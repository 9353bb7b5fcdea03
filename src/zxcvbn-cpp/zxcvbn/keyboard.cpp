/*
 * Builds keyboard adjacency graphs from text layouts and keeps the loaded keyboards in
 * keyboardList. A layout is split into lines and whitespace-separated key tokens. Each token's
 * column minus its row's slant, divided by the first token's width plus one, gives its grid
 * position. buildGraph then maps each character of every key to the tokens at the neighbouring
 * positions, in a fixed direction order, with an empty string where no key sits. Slanted builders
 * shift each row one column further and use six neighbours, aligned builders use no shift and
 * eight.
 */
#include "keyboard.h"

#include "estimatordata.h"

#include <cctype>
#include <fstream>

// Filled by loadKeyboardsFromFiles in file order, leaving out layouts that fail isValidLayout;
// findByName searches it.
std::vector<std::shared_ptr<Keyboard>> keyboardList;

bool Keyboard::AdjacentGraphBuilder::WhitespaceSplitMatcher::isSeparator(char c) const
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool Keyboard::AdjacentGraphBuilder::NewlineSplitMatcher::isSeparator(char c) const
{
    return c == '\n';
}

std::vector<std::string> splitText(const std::string &text,
                                   const Keyboard::AdjacentGraphBuilder::SplitMatcher &matcher)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Running k up to size flushes the last part; empty parts between adjacent separators are
    // dropped, so "a  b" gives "a" and "b".
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k == text.size() || matcher.isSeparator(text[k])) {
            if (k > start)
                parts.push_back(text.substr(start, k - start));
            start = k + 1;
        }
    }
    return parts;
}

std::string readTextFile(const std::string &path)
{
    // A missing file gives empty text, which yields an empty table and so an invalid layout.
    std::ifstream in(path);
    std::string text;
    if (!in)
        return text;
    std::string line;
    // Adds a line feed after every line, the last one included, so text that is not empty always
    // ends with one.
    while (std::getline(in, line)) {
        text += line;
        text += '\n';
    }
    return text;
}

Keyboard::AdjacentGraphBuilder::AdjacentGraphBuilder(std::string text)
    : layout(std::move(text))
{
}

Keyboard::PositionTable Keyboard::AdjacentGraphBuilder::buildPositionTable(const std::string &text,
                                                                           bool *fits) const
{
    PositionTable table;
    if (fits)
        *fits = true;
    const std::vector<std::string> tokens = splitText(text, whitespaceMatcher);
    if (tokens.empty())
        return table;
    // Key width comes from the first token: for two-character tokens the unit is 3, so a key at
    // column 6 of an unshifted row gets x 2.
    const int32_t unit = static_cast<int32_t>(tokens.front().size()) + 1; // a key and a space
    int32_t y = 0;
    for (const std::string &line : splitText(text, newlineMatcher)) {
        ++y;
        const int32_t slant = calcSlant(y);
        for (const std::string &token : splitText(line, whitespaceMatcher)) {
            // find returns the first occurrence, so a token repeated on one line takes the
            // position of its first copy.
            const int32_t offset = static_cast<int32_t>(line.find(token)) - slant;
            // A remainder means the key is off the grid; it is still tabled, but the layout is
            // reported as not fitting.
            if (offset % unit != 0 && fits)
                *fits = false;
            // emplace keeps the first token at a position and ignores later ones at the same spot.
            table.emplace(Position(offset / unit, y), token);
        }
    }
    return table;
}

bool Keyboard::AdjacentGraphBuilder::isValidLayout() const
{
    bool fits = true;
    const PositionTable table = buildPositionTable(layout, &fits);
    // Valid only when every key sits on the grid and at least one key was found.
    return fits && !table.empty();
}

Keyboard::Graph Keyboard::AdjacentGraphBuilder::buildGraph() const
{
    Graph adjacency;
    const PositionTable table = buildPositionTable(layout);
    for (const auto &entry : table) {
        for (char c : entry.second) {
            // A character on several keys keeps the neighbours of the first key that holds it in
            // the table's iteration order.
            if (adjacency.count(c))
                continue;
            std::vector<std::string> neighbours;
            for (const Position &p : getAdjacentCoords(entry.first)) {
                const auto it = table.find(p);
                // A missing neighbour is kept as an empty string, so each list has one slot per
                // direction, in getAdjacentCoords order.
                neighbours.push_back(it == table.end() ? std::string() : it->second);
            }
            adjacency.emplace(c, std::move(neighbours));
        }
    }
    return adjacency;
}

int32_t Keyboard::SlantedAdjacentGraphBuilder::calcSlant(int32_t y) const
{
    // Rows are numbered from 1: row 1 has no shift, row 2 is shifted one column, and so on.
    return y - 1;
}

std::vector<Keyboard::Position> Keyboard::SlantedAdjacentGraphBuilder::getAdjacentCoords(const Position &p) const
{
    const int32_t x = p.first, y = p.second;
    // Six neighbours with y growing downward: left, up, up-right, right, down and down-left.
    return {{x - 1, y}, {x, y - 1}, {x + 1, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y + 1}};
}

bool Keyboard::SlantedAdjacentGraphBuilder::isSlanted() const
{
    return true;
}

int32_t Keyboard::AlignedAdjacentAdjacentGraphBuilder::calcSlant(int32_t) const
{
    return 0;
}

std::vector<Keyboard::Position> Keyboard::AlignedAdjacentAdjacentGraphBuilder::getAdjacentCoords(const Position &p) const
{
    const int32_t x = p.first, y = p.second;
    // All eight surrounding cells, clockwise from the left with y growing downward.
    return {{x - 1, y},     {x - 1, y - 1}, {x, y - 1},     {x + 1, y - 1},
            {x + 1, y},     {x + 1, y + 1}, {x, y + 1},     {x - 1, y + 1}};
}

bool Keyboard::AlignedAdjacentAdjacentGraphBuilder::isSlanted() const
{
    return false;
}

// calcAverageDegree reads graph, so graph must be declared before averageDegree for this
// initialization to see a built graph.
Keyboard::Keyboard(std::string keyboardName, const AdjacentGraphBuilder &builder)
    : name(std::move(keyboardName))
    , graph(builder.buildGraph())
    , isSlanted(builder.isSlanted())
    , startingPositions(static_cast<int32_t>(graph.size()))
    , averageDegree(calcAverageDegree())
{
}

// Sums the lengths of all neighbour strings and divides by the number of characters, with integer
// division. Example: neighbour lengths 2, 2, 0 and 2, 0, 0 for two characters give 6 / 2 = 3.
int32_t Keyboard::calcAverageDegree() const
{
    if (graph.empty())
        return 0;
    int64_t total = 0;
    for (const auto &entry : graph) {
        for (const std::string &neighbour : entry.second)
            total += static_cast<int64_t>(neighbour.size());
    }
    return static_cast<int32_t>(total / static_cast<int64_t>(graph.size()));
}

std::shared_ptr<Keyboard> Keyboard::findByName(const std::string &name)
{
    for (const auto &keyboard : keyboardList) {
        if (keyboard->name == name)
            return keyboard;
    }
    // Null for a name that is unknown or whose layout was not loaded.
    return nullptr;
}

void loadKeyboardsFromFiles(const std::vector<std::string> &paths)
{
    keyboardList.clear();
    static const char *const names[] = {"qwerty", "dvorak", "jis", "keypad", "mac_keypad"};
    // Name k pairs with path k; with fewer than five paths only that many are loaded, and extra
    // paths are ignored.
    for (std::size_t k = 0; k < 5 && k < paths.size(); ++k) {
        const std::string layout = readTextFile(paths[k]);
        std::shared_ptr<Keyboard> keyboard;
        // qwerty, dvorak and jis use the slanted builder; keypad and mac_keypad use the aligned
        // one.
        if (k < 3) {
            const Keyboard::SlantedAdjacentGraphBuilder builder(layout);
            if (builder.isValidLayout())
                keyboard = std::make_shared<Keyboard>(names[k], builder);
        } else {
            const Keyboard::AlignedAdjacentAdjacentGraphBuilder builder(layout);
            if (builder.isValidLayout())
                keyboard = std::make_shared<Keyboard>(names[k], builder);
        }
        // An invalid layout is left out without error, so the keyboards after it move up in the
        // list.
        if (keyboard)
            keyboardList.push_back(keyboard);
    }
}

void loadKeyboards()
{
    // The path order here must match the names array in loadKeyboardsFromFiles.
    loadKeyboardsFromFiles({dataFilePaths[QwertyFile], dataFilePaths[DvorakFile], dataFilePaths[JisFile],
                            dataFilePaths[KeypadFile], dataFilePaths[MacKeypadFile]});
}
