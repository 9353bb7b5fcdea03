#include "crypto.h"

#include "bsdrandom.h"
#include "securememory.h"

#include <QHash>
#include <QVector>

#include <openssl/crypto.h>
#include <openssl/evp.h>

Crypto::Crypto(const QString &password, const QByteArray &salt, const QByteArray &iv, int version,
               QObject *parent)
    : QObject(parent)
{
    if (version >= 3) {
        m_cipher = EVP_aes_256_cbc();
        m_keyLength = 32;
    } else {
        m_cipher = EVP_aes_128_cbc();
        m_keyLength = 16;
    }
    m_iterations = version >= 5 ? 2 : 2048;
    initContexts(password, salt, iv);
}

Crypto::~Crypto()
{
    freeContexts();
}

QByteArray Crypto::deriveKey(const QString &password, const QByteArray &salt) const
{
    const QByteArray utf8 = password.toUtf8();
    // With the older iteration counts the peer passes the UTF-16 length; the
    // UTF-16 length never exceeds the UTF-8 length, so the read stays inside.
    const int passLength = m_iterations == 2 ? utf8.size() : password.size();
    QByteArray key(m_keyLength, '\0');
    PKCS5_PBKDF2_HMAC(utf8.constData(), passLength,
                      reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                      m_iterations, EVP_sha256(), m_keyLength,
                      reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

void Crypto::initContexts(const QString &password, const QByteArray &salt, const QByteArray &iv)
{
    QByteArray key = deriveKey(password, salt);
    // The cipher reads 16 bytes of IV; a shorter one is padded with zeros
    // rather than read past its end.
    QByteArray fullIv = iv.left(16);
    if (fullIv.size() < 16)
        fullIv.append(QByteArray(16 - fullIv.size(), '\0'));
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *v = reinterpret_cast<const unsigned char *>(fullIv.constData());
    m_encryptContext = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(m_encryptContext, m_cipher, nullptr, k, v);
    m_decryptContext = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(m_decryptContext, m_cipher, nullptr, k, v);
    OPENSSL_cleanse(key.data(), static_cast<size_t>(key.size()));
}

int Crypto::run(EVP_CIPHER_CTX *ctx, bool encrypting, const QByteArray &in, unsigned char *out)
{
    if (!ctx)
        return 0;
    const auto *input = reinterpret_cast<const unsigned char *>(in.constData());
    int updated = 0;
    int finished = 0;
    // Re-initialising with no cipher, key or IV keeps the key and restarts
    // the chaining from the construction IV.
    if (encrypting) {
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr);
        EVP_EncryptUpdate(ctx, out, &updated, input, in.size());
        EVP_EncryptFinal_ex(ctx, out + updated, &finished);
    } else {
        EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr);
        if (EVP_DecryptUpdate(ctx, out, &updated, input, in.size()) != 1)
            updated = 0;
        if (EVP_DecryptFinal_ex(ctx, out + updated, &finished) != 1)
            finished = 0;
    }
    return updated + finished;
}

QByteArray Crypto::encrypt(const QByteArray &plain)
{
    QByteArray out(plain.size() + 16, '\0');
    const int n = run(m_encryptContext, true, plain, reinterpret_cast<unsigned char *>(out.data()));
    out.truncate(n);
    return out;
}

QByteArray Crypto::decrypt(const QByteArray &cipherText)
{
    QByteArray out(cipherText.size() + 16, '\0');
    const int n = run(m_decryptContext, false, cipherText, reinterpret_cast<unsigned char *>(out.data()));
    out.truncate(n);
    return out;
}

void Crypto::decryptLocked(const QByteArray &cipherText, QByteArray &result)
{
    const std::size_t size = static_cast<std::size_t>(cipherText.size()) + 16;
    QVector<unsigned char> buffer(static_cast<int>(size));
    secureLock(buffer.data(), size);
    const int n = run(m_decryptContext, false, cipherText, buffer.data());
    result = QByteArray(reinterpret_cast<const char *>(buffer.constData()), n);
    secureWipeUnlock(buffer.data(), size);
}

void Crypto::freeContexts()
{
    // Freed once; the destructor calls this too, so an owner that forgets it
    // does not leak the contexts.
    EVP_CIPHER_CTX_free(m_encryptContext);
    EVP_CIPHER_CTX_free(m_decryptContext);
    m_encryptContext = nullptr;
    m_decryptContext = nullptr;
}

QByteArray Crypto::sha256(const QByteArray &data)
{
    QByteArray digest(32, '\0');
    EVP_MD_CTX *ctx = EVP_MD_CTX_create();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    EVP_DigestUpdate(ctx, data.constData(), static_cast<size_t>(data.size()));
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, reinterpret_cast<unsigned char *>(digest.data()), &length);
    EVP_MD_CTX_destroy(ctx);
    digest.truncate(static_cast<int>(length));
    return digest;
}

QByteArray Crypto::channelKeyMaterial(const QString &secret)
{
    BsdRandom generator(qHash(secret, 0));
    QByteArray bytes(32, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(generator.next() & 0xff);
    return bytes;
}

namespace {
template <typename Byte>
QString hexDumpOf(const Byte *bytes, int length)
{
    QString out = QStringLiteral("[");
    for (int i = 0; i < length; ++i) {
        if (i > 0 && i % 4 == 0)
            out += QLatin1Char(' ');
        // The toolkit writes a negative number in hexadecimal as its 64-bit
        // two's complement; a signed byte of 0x80 or more reads "-80" instead.
        const int value = static_cast<int>(bytes[i]);
        if (value < 0)
            out += QLatin1Char('-') + QString::number(-value, 16);
        else
            out += QString::number(value, 16);
    }
    out += QLatin1Char(']');
    return out;
}
} // namespace

QString hexDump(const QByteArray &bytes)
{
    return hexDumpOf(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

QString hexDump(const unsigned char *bytes, int length)
{
    return bytes ? hexDumpOf(bytes, length) : QStringLiteral("[]");
}

QString hexDump(const signed char *bytes, int length)
{
    return bytes ? hexDumpOf(bytes, length) : QStringLiteral("[]");
}
