#ifndef HMAC_H
#define HMAC_H

#include <QByteArray>
#include <QObject>

// HMAC (RFC 2104) on the toolkit's SHA-1.
class HMAC : public QObject
{
    Q_OBJECT
public:
    explicit HMAC(QObject *parent = nullptr);
    ~HMAC() override;

    // The 20-byte HMAC-SHA-1 of the message under the key.
    static QByteArray hmacSha1(const QByteArray &key, const QByteArray &message);
};

#endif
