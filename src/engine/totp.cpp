/*
 * Codes are computed from an 8-byte step counter, an HMAC-SHA-1 of it under the decoded secret,
 * and a 31-bit value read at an offset given by the hash's last byte. The time comes from a
 * function-local clock that tests may replace.
 */
#include "totp.h"

#include "base32.h"
#include "hmac.h"

#include <QDateTime>

namespace {
const qint64 kStepSeconds = 30;

std::function<qint64()> &replacedClock()
{
    static std::function<qint64()> current;
    return current;
}
} // namespace

qint64 totpCurrentTime()
{
    const std::function<qint64()> &replaced = replacedClock();
    return replaced ? replaced() : QDateTime::currentSecsSinceEpoch();
}

void setTotpClock(std::function<qint64()> clock)
{
    replacedClock() = std::move(clock);
}

QString generateTOTP(const QByteArray &secret)
{
    return generateTOTP(secret, totpCurrentTime());
}

QString generateTOTP(const QByteArray &secret, qint64 unixTime)
{
    // The counter is the number of whole steps since the epoch, written as
    // 8 bytes, most significant first. Times are 64-bit, so the count goes
    // on past 2106.
    const quint64 counter = static_cast<quint64>(qMax<qint64>(unixTime, 0) / kStepSeconds);
    QByteArray message(8, '\0');
    for (int i = 0; i < 8; ++i)
        message[7 - i] = static_cast<char>((counter >> (8 * i)) & 0xFF);

    const QByteArray hash = HMAC::hmacSha1(Base32::decodeSecret(secret), message);
    const auto byte = [&hash](int i) { return static_cast<quint32>(static_cast<quint8>(hash.at(i))); };
    // The low nibble gives an offset from 0 to 15, so offset + 3 stays within the 20-byte digest.
    const int offset = static_cast<int>(byte(hash.size() - 1) & 0x0F);
    // Masking the top bit keeps the value in 31 bits.
    const quint32 value = ((byte(offset) & 0x7F) << 24) | (byte(offset + 1) << 16) | (byte(offset + 2) << 8)
        | byte(offset + 3);
    // For a value ending in 001234, this yields "001234".
    return QStringLiteral("%1").arg(value % 1000000, 6, 10, QLatin1Char('0'));
}
