#ifndef CRYPTO_H
#define CRYPTO_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;
typedef struct evp_cipher_st EVP_CIPHER;

// The channel cipher: AES-CBC with PKCS#7 padding under a PBKDF2-HMAC-SHA-256
// key. Every encryption and decryption restarts from the IV given at
// construction, so equal plaintexts give equal ciphertexts; this is what the
// main application speaks.
//
// Versions: 2 is AES-128 with 2048 iterations; 3 and 4 are AES-256 with 2048
// iterations (both read the password's UTF-8 bytes but only as many as the
// text has UTF-16 code units); 5 and above are AES-256 with 2 iterations over
// all UTF-8 bytes. The channel uses version 5. A version below 2 is taken as 2.
class Crypto : public QObject
{
    Q_OBJECT
public:
    Crypto(const QString &password, const QByteArray &salt, const QByteArray &iv, int version,
           QObject *parent = nullptr);
    ~Crypto() override;

    // Neither direction leaves any of the message behind in the cipher's
    // contexts: each call ends by overwriting the block they keep.
    QByteArray encrypt(const QByteArray &plain);
    // Reports no error: a damaged input yields what the cipher released
    // before the padding check failed (possibly nothing).
    QByteArray decrypt(const QByteArray &cipherText);
    // Decrypts the whole input or nothing: false, with an empty result, when
    // the final step fails (damaged padding, a length that is not a whole
    // number of blocks, an empty input). What came out before the failure
    // is wiped, never handed back. The channel reads its frames with this.
    bool decryptWhole(const QByteArray &cipherText, QByteArray &plain);
    // The same for the base64 text of the ciphertext, decoded as
    // decodeBase64() decodes it. Canonical text goes into the cipher a slice
    // at a time, so that a long message is held once, as its plaintext.
    // `stopped`, when given, is asked before each slice (and, for other
    // text, before the decryption): once it answers true the decryption
    // ends as one that failed, so that a reader told to stop does not go
    // on through a message of a hundred megabytes.
    bool decryptBase64Whole(const QString &text, QByteArray &plain, const std::function<bool()> &stopped = {});
    // Like decrypt(), through a working buffer held in locked memory and
    // wiped afterwards.
    void decryptLocked(const QByteArray &cipherText, QByteArray &result);

    void freeContexts();

    static QByteArray sha256(const QByteArray &data);

    // The 32 bytes that both ends of the channel derive from the secret: the
    // BSD generator seeded with the toolkit's string hash of the secret
    // (seed 0), the low byte of each of 32 draws. The first 16 are the salt,
    // the last 16 the IV.
    static QByteArray channelKeyMaterial(const QString &secret);

    // The version both ends of the channel speak.
    static constexpr int kChannelVersion = 5;
    // The channel cipher for the secret: its key from the secret, the salt
    // and IV from channelKeyMaterial(), version kChannelVersion. The helper,
    // the stand-in main application and the test harnesses all build it
    // here, so the two ends cannot drift apart. Neither this nor the
    // constructor keeps a copy of the secret: the UTF-8 bytes that the key
    // derivation reads are wiped.
    static std::unique_ptr<Crypto> forChannel(const QString &secret);

private:
    void initContexts(const QString &password, const QByteArray &salt, const QByteArray &iv);
    QByteArray deriveKey(const QString &password, const QByteArray &salt) const;
    // Encrypts or decrypts into out (room for the input and one block) and
    // returns the bytes written; *complete tells whether the final step
    // succeeded.
    int run(EVP_CIPHER_CTX *ctx, bool encrypting, const QByteArray &in, unsigned char *out,
            bool *complete = nullptr);

    int m_keyLength = 32;
    EVP_CIPHER_CTX *m_encryptContext = nullptr;
    EVP_CIPHER_CTX *m_decryptContext = nullptr;
    const EVP_CIPHER *m_cipher = nullptr;
    int m_iterations = 2;
};

// Base64 decoding of a frame's text exactly as QByteArray::fromBase64 does it
// over the text's UTF-8 bytes (standard alphabet, characters outside it
// skipped), with a table-driven fast path for canonical text: every incoming
// frame is decoded, and the toolkit's decoder is the slowest step of a large
// one.
QByteArray decodeBase64(const QString &text);

// Debugging aids: "[" bytes in hexadecimal without leading zeros, a space
// before every fourth byte after the first, "]".
QString hexDump(const QByteArray &bytes);
QString hexDump(const unsigned char *bytes, int length);
QString hexDump(const signed char *bytes, int length);

#endif
