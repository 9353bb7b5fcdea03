/*
 * Checks how keyboard layout text files become adjacency graphs in the global keyboardList; each
 * graph maps a character to its neighbour tokens in a fixed direction order. Tests load the five
 * shipped layouts and check names, slant, starting positions, average degree and neighbour lists,
 * then build small layouts in memory to check grid positions and row numbering. Other tests write
 * broken or unusual files to a temporary directory. They check that a layout that fails to load is
 * left out while the rest keep their order, and that loading again replaces the list instead of
 * extending it.
 */
#include <QtTest>

#include <fstream>

#include "zxcvbn/keyboard.h"

namespace {

// Relies on OSTREL_SOURCE_DIR expanding to a string literal, which is joined with the suffix at
// compile time.
const std::string dataDir = OSTREL_SOURCE_DIR "/data/keyboards/";

// The order matters: names() is compared against it, and layoutsThatDoNotLoad replaces index 2,
// the jis file.
std::vector<std::string> shippedLayouts()
{
    return {dataDir + "qwerty.txt", dataDir + "dvorak.txt", dataDir + "jis.txt", dataDir + "keypad.txt",
            dataDir + "mac_keypad.txt"};
}

// Lists keyboardList in its own order, which the tests expect to follow the order of the loaded
// paths.
std::vector<std::string> names()
{
    std::vector<std::string> result;
    for (const auto &keyboard : keyboardList)
        result.push_back(keyboard->name);
    return result;
}

} // namespace

using Neighbours = std::vector<std::string>;
// Registers the vector of neighbour tokens as a QTest column type.
Q_DECLARE_METATYPE(Neighbours)

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void shippedLayouts_data();
    void shippedLayouts();
    void neighbourLists_data();
    void neighbourLists();
    void slantedPositions();
    void rowNumbering();
    void layoutsThatDoNotLoad_data();
    void layoutsThatDoNotLoad();
    void reloadReplacesTheList();

private:
    // Files written here last until the test object is destroyed, when QTemporaryDir removes its
    // directory.
    QTemporaryDir dir;
    std::string writeFile(const std::string &name, const std::string &content)
    {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        // Binary mode writes "\r\n" unchanged on every platform, and the temporary stream is
        // closed at the end of this statement, before the path is returned and read.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

void TestKeyboard::shippedLayouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("slanted");
    QTest::addColumn<int>("startingPositions");
    // averageDegree is a whole number: 864 / 94 is about 9.2 and is stored as 9; slantedPositions
    // shows that the fraction is dropped.
    QTest::addColumn<int>("averageDegree");
    // 47 keys of two characters; 864 bytes of neighbour tokens over 94
    // characters (each key touches 4.6 keys on average).
    QTest::newRow("qwerty") << "qwerty" << true << 94 << 9;
    QTest::newRow("dvorak") << "dvorak" << true << 94 << 9;
    // 48 keys, two of them with one character only (0 and the ro key).
    QTest::newRow("jis") << "jis" << true << 94 << 9;
    // 15 and 16 single-character keys: 76 / 15 and 84 / 16.
    QTest::newRow("keypad") << "keypad" << false << 15 << 5;
    QTest::newRow("mac_keypad") << "mac_keypad" << false << 16 << 5;
}

void TestKeyboard::shippedLayouts()
{
    QFETCH(QString, name);
    QFETCH(bool, slanted);
    QFETCH(int, startingPositions);
    QFETCH(int, averageDegree);
    // Each row loads the files again, so it does not depend on the list an earlier test left.
    loadKeyboardsFromFiles(::shippedLayouts());
    QCOMPARE(names(), (std::vector<std::string>{"qwerty", "dvorak", "jis", "keypad", "mac_keypad"}));
    const auto keyboard = Keyboard::findByName(name.toStdString());
    QVERIFY(keyboard);
    QCOMPARE(keyboard->isSlanted, slanted);
    QCOMPARE(keyboard->startingPositions, startingPositions);
    QCOMPARE(keyboard->averageDegree, averageDegree);
    // The stored degree must equal a fresh calcAverageDegree() on the same graph.
    QCOMPARE(keyboard->calcAverageDegree(), averageDegree);
    // Every entry holds one token per direction, empty where there is no key: 6 for slanted and 8
    // for aligned layouts.
    for (const auto &entry : keyboard->graph)
        QCOMPARE(int(entry.second.size()), slanted ? 6 : 8);
}

void TestKeyboard::neighbourLists_data()
{
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<char>("key");
    QTest::addColumn<Neighbours>("expected");
    // Directions: left, up, up-right, right, down, down-left (slanted);
    // left, up-left, up, up-right, right, down-right, down, down-left.
    QTest::newRow("qwerty g") << "qwerty" << 'g' << Neighbours{"fF", "tT", "yY", "hH", "bB", "vV"};
    // Both characters of a key map to the same list, so 'G' finds the same neighbours as 'g'.
    QTest::newRow("qwerty G, shifted") << "qwerty" << 'G' << Neighbours{"fF", "tT", "yY", "hH", "bB", "vV"};
    // Missing neighbours at the edges stay as empty strings in their slots, which keeps each
    // direction at a fixed index.
    QTest::newRow("qwerty q, row edge") << "qwerty" << 'q' << Neighbours{"", "1!", "2@", "wW", "aA", ""};
    QTest::newRow("qwerty 5, top row") << "qwerty" << '5' << Neighbours{"4$", "", "", "6^", "tT", "rR"};
    QTest::newRow("qwerty /") << "qwerty" << '/' << Neighbours{".>", ";:", "'\"", "", "", ""};
    QTest::newRow("dvorak e") << "dvorak" << 'e' << Neighbours{"oO", ".>", "pP", "uU", "jJ", "qQ"};
    QTest::newRow("jis @") << "jis" << '@' << Neighbours{"pP", "-=", "^~", "[{", ":*", ";+"};
    QTest::newRow("jis 0") << "jis" << '0' << Neighbours{"9)", "", "", "-=", "pP", "oO"};
    QTest::newRow("keypad 5") << "keypad" << '5' << Neighbours{"4", "7", "8", "9", "6", "3", "2", "1"};
    QTest::newRow("keypad 0") << "keypad" << '0' << Neighbours{"", "1", "2", "3", ".", "", "", ""};
    QTest::newRow("keypad +") << "keypad" << '+' << Neighbours{"9", "*", "-", "", "", "", "", "6"};
    QTest::newRow("mac_keypad =") << "mac_keypad" << '=' << Neighbours{"", "", "", "", "/", "9", "8", "7"};
}

void TestKeyboard::neighbourLists()
{
    QFETCH(QString, keyboard);
    QFETCH(char, key);
    QFETCH(Neighbours, expected);
    loadKeyboardsFromFiles(::shippedLayouts());
    const auto board = Keyboard::findByName(keyboard.toStdString());
    QVERIFY(board);
    const auto it = board->graph.find(key);
    QVERIFY(it != board->graph.end());
    QCOMPARE(it->second, expected);
}

void TestKeyboard::slantedPositions()
{
    // Row 2 starts four bytes in: (4 - slant 1) / 3 puts its first key at x 1.
    const Keyboard::SlantedAdjacentGraphBuilder builder("qQ wW\n    aA\n");
    bool fits = false;
    const auto table = builder.buildPositionTable("qQ wW\n    aA\n", &fits);
    QVERIFY(fits);
    QCOMPARE(table.size(), std::size_t(3));
    // Position takes x and then the row, and rows count from 1: "qQ" is at x 0 and "wW" at x 1 in
    // row 1.
    QCOMPARE(table.at(Keyboard::Position(0, 1)), std::string("qQ"));
    QCOMPARE(table.at(Keyboard::Position(1, 1)), std::string("wW"));
    QCOMPARE(table.at(Keyboard::Position(1, 2)), std::string("aA"));
    const Keyboard keyboard("test", builder);
    // 'a' at (1, 2) sits below "wW", which it reaches in its up slot; 'w' has "qQ" on its left and
    // "aA" below it.
    QCOMPARE(keyboard.graph.at('a'), (Neighbours{"", "wW", "", "", "", ""}));
    QCOMPARE(keyboard.graph.at('w'), (Neighbours{"qQ", "", "", "", "aA", ""}));
    // There is one starting position per character: q, Q, w, W, a and A.
    QCOMPARE(keyboard.startingPositions, 6);
    // The degree counts bytes of neighbour tokens per character: q and Q have 2 ("wW"), w and W
    // have 4, and a and A have 2. That is 16 bytes over 6 characters, which integer division
    // truncates to 2.
    QCOMPARE(keyboard.averageDegree, (2 * 2 + 2 * 4 + 2 * 2) / 6);
}

void TestKeyboard::rowNumbering()
{
    // An empty line does not count as a row; a line of spaces does.
    const Keyboard::AlignedAdjacentAdjacentGraphBuilder skipped("1 2\n\n3 4\n");
    // "3" lands in row 2 because the empty line is skipped.
    const auto table = skipped.buildPositionTable("1 2\n\n3 4\n");
    QCOMPARE(table.at(Keyboard::Position(0, 2)), std::string("3"));
    const auto spaced = skipped.buildPositionTable("1 2\n \n3 4\n");
    // With a line of spaces as row 2, "3" moves to row 3 and row 2 holds no key.
    QCOMPARE(spaced.count(Keyboard::Position(0, 2)), std::size_t(0));
    QCOMPARE(spaced.at(Keyboard::Position(0, 3)), std::string("3"));
}

void TestKeyboard::layoutsThatDoNotLoad_data()
{
    QTest::addColumn<QString>("jisContent");
    QTest::addColumn<bool>("missing");
    // The first two rows both have empty content; missing makes the test use a path with no file
    // instead of writing an empty one.
    QTest::newRow("missing file") << "" << true;
    QTest::newRow("empty file") << "" << false;
    QTest::newRow("white space only") << " \n\t\n" << false;
    // Row 2 must start at 1 + 3k bytes; 3 does not fit the grid.
    QTest::newRow("off the grid") << "qQ wW\n   aA\n" << false;
}

void TestKeyboard::layoutsThatDoNotLoad()
{
    QFETCH(QString, jisContent);
    QFETCH(bool, missing);
    std::vector<std::string> paths = ::shippedLayouts();
    // Only the jis slot changes, and every row expects the other four layouts loaded in their
    // order.
    paths[2] = missing ? dir.filePath("absent.txt").toStdString()
                       : writeFile("jis.txt", jisContent.toStdString());
    loadKeyboardsFromFiles(paths);
    QCOMPARE(names(), (std::vector<std::string>{"qwerty", "dvorak", "keypad", "mac_keypad"}));
    QVERIFY(!Keyboard::findByName("jis"));
}

void TestKeyboard::reloadReplacesTheList()
{
    loadKeyboardsFromFiles(::shippedLayouts());
    // Loading twice still leaves five keyboards, so each load replaces the list.
    loadKeyboardsFromFiles(::shippedLayouts());
    QCOMPARE(keyboardList.size(), std::size_t(5));
    // A layout without a final line feed and with Windows line ends reads
    // the same as the plain one.
    const std::string path = writeFile("crlf.txt", "7 8 9\r\n4 5 6");
    // readTextFile adds the missing final line feed but keeps the "\r" bytes. The graph of '5'
    // still matches a plain two-row keypad, with nothing below it.
    QCOMPARE(readTextFile(path), std::string("7 8 9\r\n4 5 6\n"));
    const Keyboard::AlignedAdjacentAdjacentGraphBuilder builder(readTextFile(path));
    QVERIFY(builder.isValidLayout());
    const Keyboard keypad("pad", builder);
    QCOMPARE(keypad.graph.at('5'), (Neighbours{"4", "7", "8", "9", "6", "", "", ""}));
}

QTEST_APPLESS_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
