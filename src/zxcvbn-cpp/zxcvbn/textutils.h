#ifndef ZXCVBN_TEXTUTILS_H
#define ZXCVBN_TEXTUTILS_H

#include <string>

// Lower-cases the ASCII letters A to Z of a byte string; every other byte,
// including every byte of a multi-byte UTF-8 character, is left unchanged.
std::string asciiLower(std::string text);

#endif
