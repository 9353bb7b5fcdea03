/*
 * Computes one-time codes and Base32 text independently of the helper's implementation.
 */
#include "referencetotp.h"

#include <QMessageAuthenticationCode>

namespace ReferenceTotp {

QString code(const QByteArray &key, qint64 unixTime)
{
    QByteArray counter(8, '\0');
    // The step count goes big-endian into the 8-byte counter; e.g. time 59 gives step 1, only the
    // last byte set.
    quint64 steps = static_cast<quint64>(unixTime / 30);
    for (int i = 7; i >= 0; --i, steps >>= 8)
        counter[i] = static_cast<char>(steps & 0xFF);
    const QByteArray h = QMessageAuthenticationCode::hash(counter, key, QCryptographicHash::Sha1);
    const auto at = [&h](int i) { return quint32(quint8(h.at(i))); };
    // The low four bits of SHA-1's last byte choose where four bytes are read (at most bytes 15 to
    // 18); 0x7F clears the top bit.
    const int offset = h.at(19) & 0x0F;
    const quint32 value = ((at(offset) & 0x7F) << 24) | (at(offset + 1) << 16) | (at(offset + 2) << 8) | at(offset + 3);
    return QString::number(value % 1000000).rightJustified(6, QLatin1Char('0'));
}

QByteArray base32(const QByteArray &bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<quint8>(c);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out.append(alphabet[(buffer >> bits) & 0x1F]);
        }
    }
    // A last partial group is filled with zero bits, then "=" pads to a multiple of 8; e.g. one
    // byte gives two characters and six "=".
    if (bits > 0)
        out.append(alphabet[(buffer << (5 - bits)) & 0x1F]);
    while (out.size() % 8)
        out.append('=');
    return out;
}

} // namespace ReferenceTotp
