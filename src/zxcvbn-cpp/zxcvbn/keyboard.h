#ifndef ZXCVBN_KEYBOARD_H
#define ZXCVBN_KEYBOARD_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One keyboard layout as an adjacency graph: for every character of every
// key, the keys around its key in a fixed direction order ("" where there is
// no key). The spatial matcher walks these graphs; the spatial guess model
// reads the number of characters and their average connectivity.
class Keyboard
{
public:
    using Graph = std::unordered_map<char, std::vector<std::string>>;
    using Position = std::pair<int32_t, int32_t>;
    struct PositionHash
    {
        std::size_t operator()(const Position &p) const
        {
            return std::hash<int64_t>()(31 * int64_t(p.first) + p.second);
        }
    };
    using PositionTable = std::unordered_map<Position, std::string, PositionHash>;

    // Reads a layout drawn as text: rows of key tokens, each token the
    // characters of one key (unshifted first, then shifted).
    class AdjacentGraphBuilder
    {
    public:
        class SplitMatcher
        {
        public:
            virtual bool isSeparator(char c) const = 0;

        protected:
            virtual ~SplitMatcher() = default;
        };
        class WhitespaceSplitMatcher : public SplitMatcher
        {
        public:
            bool isSeparator(char c) const override;
        };
        class NewlineSplitMatcher : public SplitMatcher
        {
        public:
            bool isSeparator(char c) const override;
        };

        explicit AdjacentGraphBuilder(std::string layout);
        virtual ~AdjacentGraphBuilder() = default;

        // How many bytes row y is shifted to the right of a straight grid.
        virtual int32_t calcSlant(int32_t y) const = 0;
        // The positions around a key, in direction order.
        virtual std::vector<Position> getAdjacentCoords(const Position &position) const = 0;
        virtual bool isSlanted() const = 0;

        Graph buildGraph() const;
        // The key token at every grid position. fits, when given, is set to
        // false if a token's column does not fall on the grid.
        PositionTable buildPositionTable(const std::string &text, bool *fits = nullptr) const;
        // True when the layout holds at least one token and every token
        // falls on the grid.
        bool isValidLayout() const;

    protected:
        WhitespaceSplitMatcher whitespaceMatcher;
        NewlineSplitMatcher newlineMatcher;
        std::string layout;
    };

    // Typing keyboards: each row starts one byte further right; six
    // neighbours.
    class SlantedAdjacentGraphBuilder : public AdjacentGraphBuilder
    {
    public:
        using AdjacentGraphBuilder::AdjacentGraphBuilder;
        int32_t calcSlant(int32_t y) const override;
        std::vector<Position> getAdjacentCoords(const Position &position) const override;
        bool isSlanted() const override;
    };

    // Keypads: a straight grid; eight neighbours.
    class AlignedAdjacentAdjacentGraphBuilder : public AdjacentGraphBuilder
    {
    public:
        using AdjacentGraphBuilder::AdjacentGraphBuilder;
        int32_t calcSlant(int32_t y) const override;
        std::vector<Position> getAdjacentCoords(const Position &position) const override;
        bool isSlanted() const override;
    };

    Keyboard(std::string name, const AdjacentGraphBuilder &builder);

    // The first keyboard of keyboardList with that name, or null.
    static std::shared_ptr<Keyboard> findByName(const std::string &name);
    int32_t calcAverageDegree() const;

    std::string name;
    Graph graph;
    bool isSlanted = false;
    int32_t startingPositions = 0;
    int32_t averageDegree = 0;
};

// The loaded keyboards: "qwerty", "dvorak", "jis", "keypad", "mac_keypad"
// (those whose layout file could be read and fits its grid).
extern std::vector<std::shared_ptr<Keyboard>> keyboardList;

// Rebuilds keyboardList from the layout files named in dataFilePaths.
void loadKeyboards();
// Rebuilds keyboardList from the five layout files given, in the order
// qwerty, dvorak, jis, keypad, mac_keypad.
void loadKeyboardsFromFiles(const std::vector<std::string> &paths);

// The file's lines, each followed by a line feed; empty when it cannot be
// opened.
std::string readTextFile(const std::string &path);
// The maximal runs of non-separator bytes, in order.
std::vector<std::string> splitText(const std::string &text,
                                   const Keyboard::AdjacentGraphBuilder::SplitMatcher &matcher);

#endif // ZXCVBN_KEYBOARD_H
