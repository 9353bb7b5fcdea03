/*
 * Lower-cases ASCII A to Z by offset, on the copy taken by value.
 */
#include "textutils.h"

std::string asciiLower(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}
