#include "crypto.h"

#include "bsdrandom.h"
#include "securememory.h"

#include <QHash>
#include <QVector>

#include <array>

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
    QByteArray utf8 = password.toUtf8();
    // With the older iteration counts the peer passes the UTF-16 length; the
    // UTF-16 length never exceeds the UTF-8 length, so the read stays inside.
    const int passLength = m_iterations == 2 ? utf8.size() : password.size();
    QByteArray key(m_keyLength, '\0');
    PKCS5_PBKDF2_HMAC(utf8.constData(), passLength,
                      reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                      m_iterations, EVP_sha256(), m_keyLength,
                      reinterpret_cast<unsigned char *>(key.data()));
    wipeBuffer(utf8.data(), static_cast<std::size_t>(utf8.size()));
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

namespace {
// The cipher keeps the last block it worked on in the context: the padded
// plaintext after an encryption, the decrypted block after a decryption.
// Running it once more over a block of no secret overwrites that block; the
// next call re-initialises the context anyway.
void scrubBlockBuffer(EVP_CIPHER_CTX *ctx, bool encrypting)
{
    unsigned char scratch[2 * EVP_MAX_BLOCK_LENGTH] = {};
    int written = 0;
    if (encrypting) {
        // An empty message: the final step pads and encrypts a whole block
        // of padding in the context's buffer.
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr);
        EVP_EncryptFinal_ex(ctx, scratch, &written);
    } else {
        // One block of zeros, held back in the buffer for a final step that
        // never comes.
        const unsigned char zeros[EVP_MAX_BLOCK_LENGTH] = {};
        EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr);
        EVP_DecryptUpdate(ctx, scratch, &written, zeros, EVP_CIPHER_CTX_block_size(ctx));
    }
    OPENSSL_cleanse(scratch, sizeof scratch);
}
} // namespace

int Crypto::run(EVP_CIPHER_CTX *ctx, bool encrypting, const QByteArray &in, unsigned char *out, bool *complete)
{
    if (complete)
        *complete = false;
    if (!ctx)
        return 0;
    const auto *input = reinterpret_cast<const unsigned char *>(in.constData());
    int updated = 0;
    int finished = 0;
    bool ok = false;
    // Re-initialising with no cipher, key or IV keeps the key and restarts
    // the chaining from the construction IV.
    if (encrypting) {
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr);
        ok = EVP_EncryptUpdate(ctx, out, &updated, input, in.size()) == 1;
        ok = EVP_EncryptFinal_ex(ctx, out + updated, &finished) == 1 && ok;
    } else {
        EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, nullptr);
        if (EVP_DecryptUpdate(ctx, out, &updated, input, in.size()) == 1)
            ok = true;
        else
            updated = 0;
        if (EVP_DecryptFinal_ex(ctx, out + updated, &finished) != 1) {
            finished = 0;
            ok = false;
        }
    }
    scrubBlockBuffer(ctx, encrypting);
    if (complete)
        *complete = ok;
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

bool Crypto::decryptWhole(const QByteArray &cipherText, QByteArray &plain)
{
    QByteArray out(cipherText.size() + 16, '\0');
    bool complete = false;
    const int n = run(m_decryptContext, false, cipherText, reinterpret_cast<unsigned char *>(out.data()), &complete);
    if (!complete) {
        wipeBuffer(out.data(), static_cast<std::size_t>(out.size()));
        plain.clear();
        return false;
    }
    out.truncate(n);
    plain = out;
    return true;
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

std::unique_ptr<Crypto> Crypto::forChannel(const QString &secret)
{
    const QByteArray material = channelKeyMaterial(secret);
    return std::make_unique<Crypto>(secret, material.left(16), material.mid(16, 16), kChannelVersion);
}

namespace {
constexpr std::array<signed char, 256> makeBase64Table()
{
    std::array<signed char, 256> table{};
    for (signed char &value : table)
        value = -1;
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = static_cast<signed char>(i);
        table['a' + i] = static_cast<signed char>(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        table['0' + i] = static_cast<signed char>(52 + i);
    table['+'] = 62;
    table['/'] = 63;
    return table;
}
constexpr std::array<signed char, 256> kBase64Table = makeBase64Table();
} // namespace

namespace {
int sextet(unsigned unit)
{
    return unit < 256 ? kBase64Table[unit] : -1;
}

// Decodes n code units of canonical base64 (whole groups of four alphabet
// characters; one or two "=" only at the very end of the text, which `last`
// says this is) from UTF-16 code units into out, which has room for n / 4 * 3
// bytes. Returns the bytes written, or -1 for anything that is not canonical.
int decodeCanonicalSlice(const ushort *in, int n, bool last, unsigned char *out)
{
    if (n % 4 != 0)
        return -1;
    int padding = 0;
    if (last && n >= 4 && in[n - 1] == '=')
        padding = in[n - 2] == '=' ? 2 : 1;
    unsigned char *o = out;
    const int body = padding ? n - 4 : n;
    int invalid = 0;
    for (int i = 0; i < body; i += 4) {
        const int a = sextet(in[i]);
        const int b = sextet(in[i + 1]);
        const int c = sextet(in[i + 2]);
        const int d = sextet(in[i + 3]);
        invalid |= a | b | c | d;
        const unsigned v = static_cast<unsigned>(a) << 18 | static_cast<unsigned>(b) << 12
            | static_cast<unsigned>(c) << 6 | static_cast<unsigned>(d);
        *o++ = static_cast<unsigned char>(v >> 16);
        *o++ = static_cast<unsigned char>(v >> 8);
        *o++ = static_cast<unsigned char>(v);
    }
    if (padding) {
        const int a = sextet(in[body]);
        const int b = sextet(in[body + 1]);
        const int c = padding == 1 ? sextet(in[body + 2]) : 0;
        invalid |= a | b | c;
        const unsigned v = static_cast<unsigned>(a) << 18 | static_cast<unsigned>(b) << 12
            | static_cast<unsigned>(c) << 6;
        *o++ = static_cast<unsigned char>(v >> 16);
        if (padding == 1)
            *o++ = static_cast<unsigned char>(v >> 8);
    }
    if (invalid < 0)
        return -1;
    return static_cast<int>(o - out);
}

// The whole text as canonical base64 into out; false for anything else.
bool decodeCanonicalBase64(const ushort *in, int n, QByteArray &out)
{
    if (n % 4 != 0)
        return false;
    out = QByteArray(n / 4 * 3, Qt::Uninitialized);
    const int written = decodeCanonicalSlice(in, n, true, reinterpret_cast<unsigned char *>(out.data()));
    if (written < 0)
        return false;
    out.truncate(written);
    return true;
}
} // namespace

QByteArray decodeBase64(const QString &text)
{
    // Canonical text takes the fast path, read straight from the UTF-16
    // text; anything else (skipped characters, missing or inner padding) goes
    // to the toolkit's decoder over the text's UTF-8 bytes, whose result is
    // the same on canonical text.
    QByteArray out;
    if (decodeCanonicalBase64(text.utf16(), text.size(), out))
        return out;
    return QByteArray::fromBase64(text.toUtf8());
}

bool Crypto::decryptBase64Whole(const QString &text, QByteArray &plain, const std::function<bool()> &stopped)
{
    plain.clear();
    const auto decryptDecoded = [&] {
        const QByteArray cipherText = decodeBase64(text);
        if (stopped && stopped())
            return false;
        return decryptWhole(cipherText, plain);
    };
    const int n = text.size();
    if (!m_decryptContext || n == 0 || n % 4 != 0)
        return decryptDecoded();
    // Canonical text is decoded a slice at a time straight into the cipher:
    // a long message is then held once, as its plaintext, instead of also as
    // its decoded ciphertext, whose fresh pages cost as much as the
    // decryption itself. Any other text takes the whole road.
    const ushort *in = text.utf16();
    constexpr int kSliceUnits = 4 * 4096;
    unsigned char slice[kSliceUnits / 4 * 3];
    QByteArray out(n / 4 * 3 + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    EVP_DecryptInit_ex(m_decryptContext, nullptr, nullptr, nullptr, nullptr);
    int written = 0;
    bool canonical = true;
    bool ok = true;
    for (int at = 0; at < n; at += kSliceUnits) {
        if (stopped && stopped()) {
            ok = false;
            break;
        }
        const int units = qMin(kSliceUnits, n - at);
        const int bytes = decodeCanonicalSlice(in + at, units, at + units == n, slice);
        if (bytes < 0) {
            canonical = false;
            break;
        }
        int updated = 0;
        if (EVP_DecryptUpdate(m_decryptContext, o + written, &updated, slice, bytes) != 1) {
            ok = false;
            break;
        }
        written += updated;
    }
    int finished = 0;
    if (canonical && ok && EVP_DecryptFinal_ex(m_decryptContext, o + written, &finished) != 1)
        ok = false;
    scrubBlockBuffer(m_decryptContext, false);
    if (!canonical || !ok) {
        wipeBuffer(out.data(), static_cast<std::size_t>(written));
        if (!canonical)
            return decryptDecoded();
        return false;
    }
    out.truncate(written + finished);
    plain = out;
    return true;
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
