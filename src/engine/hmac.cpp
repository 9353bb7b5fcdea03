#include "hmac.h"

#include <QCryptographicHash>

namespace {
const int kBlockSize = 64;
}

HMAC::HMAC(QObject *parent)
    : QObject(parent)
{
}

HMAC::~HMAC() = default;

QByteArray HMAC::hmacSha1(const QByteArray &key, const QByteArray &message)
{
    // A key longer than a block is replaced by its digest; a shorter one
    // leaves the rest of the pads as they are.
    const QByteArray blockKey = key.size() > kBlockSize ? QCryptographicHash::hash(key, QCryptographicHash::Sha1) : key;
    QByteArray innerPad(kBlockSize, char(0x36));
    QByteArray outerPad(kBlockSize, char(0x5C));
    for (int i = 0; i < blockKey.size(); ++i) {
        innerPad[i] = static_cast<char>(innerPad.at(i) ^ blockKey.at(i));
        outerPad[i] = static_cast<char>(outerPad.at(i) ^ blockKey.at(i));
    }
    QCryptographicHash inner(QCryptographicHash::Sha1);
    inner.addData(innerPad);
    inner.addData(message);
    QCryptographicHash outer(QCryptographicHash::Sha1);
    outer.addData(outerPad);
    outer.addData(inner.result());
    return outer.result();
}
