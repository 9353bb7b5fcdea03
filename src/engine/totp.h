#ifndef TOTP_H
#define TOTP_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// Time-based one-time codes (RFC 6238 with its common parameters: HMAC-SHA-1,
// a 30-second step counted from the Unix epoch, six digits) of a Base32
// secret.

// The code of the secret for the current time of the code clock: always six
// decimal digits, zero-padded. A secret with a character outside the Base32
// set is read up to that character (see Base32::decodeSecret).
QString generateTOTP(const QByteArray &secret);
// The same for a given time, in whole seconds since the Unix epoch.
QString generateTOTP(const QByteArray &secret, qint64 unixTime);

// The code clock: whole seconds since the Unix epoch. The system clock
// unless replaced; tests set a clock of their own, and an empty one puts
// the system clock back.
qint64 totpCurrentTime();
void setTotpClock(std::function<qint64()> clock);

#endif
