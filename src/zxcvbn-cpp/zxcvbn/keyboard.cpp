#include "keyboard.h"

std::vector<std::shared_ptr<Keyboard>> keyboardList;

std::shared_ptr<Keyboard> Keyboard::findByName(const std::string &name)
{
    for (const auto &keyboard : keyboardList) {
        if (keyboard->name == name)
            return keyboard;
    }
    return nullptr;
}

// Loads no layout until the layout reader is written.
void loadKeyboards()
{
    keyboardList.clear();
}
