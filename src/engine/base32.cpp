#include "base32.h"

namespace {

// The 5-bit value of a character, -1 for one that is skipped, -2 for one
// outside the accepted set.
int valueOf(char c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '-':
        return -1;
    case '0':
        return 'O' - 'A';
    case '1':
        return 'L' - 'A';
    case '8':
        return 'B' - 'A';
    default:
        break;
    }
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= '2' && c <= '7')
        return c - '2' + 26;
    return -2;
}

// Decodes until the input's NUL, a full buffer or a foreign character;
// *written gets the number of bytes written. False for a foreign character.
bool decodeInto(const char *input, quint8 *output, int bufferSize, int *written)
{
    int count = 0;
    unsigned int bits = 0;
    int pending = 0;
    bool clean = true;
    for (const char *p = input; *p && count < bufferSize; ++p) {
        const int value = valueOf(*p);
        if (value == -1)
            continue;
        if (value == -2) {
            clean = false;
            break;
        }
        bits = (bits << 5) | static_cast<unsigned int>(value);
        pending += 5;
        if (pending >= 8) {
            pending -= 8;
            output[count++] = static_cast<quint8>(bits >> pending);
        }
    }
    if (count < bufferSize)
        output[count] = 0;
    *written = count;
    return clean;
}

} // namespace

Base32::Base32(QObject *parent)
    : QObject(parent)
{
}

Base32::~Base32() = default;

int Base32::decode(const char *input, quint8 *output, int bufferSize)
{
    int written = 0;
    return decodeInto(input, output, bufferSize, &written) ? written : -1;
}

QByteArray Base32::decodeSecret(const QByteArray &secret)
{
    // The most that n characters can hold.
    const int size = (secret.size() + 7) / 8 * 5;
    QByteArray key(size, '\0');
    int written = 0;
    decodeInto(secret.constData(), reinterpret_cast<quint8 *>(key.data()), size, &written);
    key.truncate(written);
    return key;
}
