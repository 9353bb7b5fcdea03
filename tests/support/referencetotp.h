#ifndef REFERENCETOTP_H
#define REFERENCETOTP_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One-time codes computed the tests' own way, apart from the helper's code:
// RFC 6238 (HMAC-SHA-1, 30-second steps, six digits) on the toolkit's
// QMessageAuthenticationCode, and the Base32 writing of a key.
namespace ReferenceTotp {

// The six-digit code of the key bytes at the time (seconds since the epoch).
QString code(const QByteArray &key, qint64 unixTime);

// Base32 of the bytes (RFC 4648 alphabet, upper case, "=" padding).
QByteArray base32(const QByteArray &bytes);

} // namespace ReferenceTotp

#endif
