#ifndef ZXCVBN_KEYBOARD_H
#define ZXCVBN_KEYBOARD_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One keyboard layout as an adjacency graph: for every character, the key
// tokens around its key, one per direction ("" where there is no key).
class Keyboard
{
public:
    Keyboard() = default;

    // The first keyboard of keyboardList with that name, or none.
    static std::shared_ptr<Keyboard> findByName(const std::string &name);

    std::string name;
    std::unordered_map<char, std::vector<std::string>> graph;
    bool isSlanted = false;
    int32_t startingPositions = 0;
    int32_t averageDegree = 0;
};

// The loaded keyboards: "qwerty", "dvorak", "jis", "keypad", "mac_keypad",
// each only when its layout file loaded.
extern std::vector<std::shared_ptr<Keyboard>> keyboardList;
// Empties keyboardList and loads the layouts of dataFilePaths.
void loadKeyboards();

#endif
