#ifndef BASE32_H
#define BASE32_H

#include <QByteArray>
#include <QObject>

// Decoding of one-time-code secrets written in Base32 (the RFC 4648
// alphabet), read leniently: letters in either case, blanks and hyphens
// between the groups, and the look-alike digits 0, 1 and 8 for O, L and B.
class Base32 : public QObject
{
    Q_OBJECT
public:
    explicit Base32(QObject *parent = nullptr);
    ~Base32() override;

    // Decodes the NUL-terminated input into the buffer, until the input's
    // NUL or until the buffer is full. Returns the number of bytes written,
    // or -1 when a character outside the accepted set was met (also the
    // padding character "="); what was decoded before it stays in the
    // buffer. A NUL byte follows the last byte when the buffer has room.
    // ceil(n / 8) x 5 bytes hold a secret of n characters whole.
    static int decode(const char *input, quint8 *output, int bufferSize);

    // The key of a secret: every byte its characters give up to the first
    // character outside the accepted set. Padding ("=") thus ends the key
    // where RFC 4648 ends the data.
    static QByteArray decodeSecret(const QByteArray &secret);
};

#endif
