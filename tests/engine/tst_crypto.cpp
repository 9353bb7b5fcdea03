// The channel cipher against the main application's reference values and an
// independent OpenSSL computation of every version, with the sizes, the
// restart from the IV and the damaged inputs that the channel relies on.
#include "crypto.h"
#include "memoryscan.h"
#include "prerequisite.h"

#include <QHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>

namespace {
const QString kSecret = QStringLiteral("correct horse battery staple");
const QByteArray kSalt = QByteArray::fromHex("cbfb664663463a7270cf6438ca6f288b");
const QByteArray kIv = QByteArray::fromHex("166272a5ea1aaf9ad92e0f57e9707eb0");

// PBKDF2 and AES-CBC straight from OpenSSL, for comparison.
QByteArray referenceKey(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength)
{
    QByteArray key(keyLength, '\0');
    PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                      reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(), iterations,
                      EVP_sha256(), keyLength, reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

QByteArray referenceEncrypt(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &iv,
                            const QByteArray &plain)
{
    QByteArray out(plain.size() + 16, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    int m = 0;
    EVP_EncryptInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
                      reinterpret_cast<const unsigned char *>(plain.constData()), plain.size());
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.truncate(n + m);
    return out;
}

QByteArray bytesOf(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('A' + i % 26);
    return bytes;
}
} // namespace

class TestCrypto : public QObject
{
    Q_OBJECT
private slots:
    void stringHash_data();
    void stringHash();
    void referenceChannelVector();
    void keyMaterialDependsOnlyOnTheSecret();

    void versions_data();
    void versions();

    void ciphertextSizes_data();
    void ciphertextSizes();
    void everyMessageStartsFromTheIv();
    void roundTripAfterOtherTraffic();
    void damagedInput_data();
    void damagedInput();
    void noPlaintextLeftInTheCipher();
    void keyDerivationLeavesNoCopyOfThePassword();

    void base64_data();
    void base64();
    void base64MatchesTheToolkitOnRandomText();
    void decryptingBase64Text_data();
    void decryptingBase64Text();
    void decryptionGivenUpWhenStopped_data();
    void decryptionGivenUpWhenStopped();

    void sha256();
    void hexDump_data();
    void hexDump();
    void hexDumpPointerForms();
};

void TestCrypto::stringHash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("hash");
    QTest::newRow("empty") << QString() << 0u;
    QTest::newRow("a") << QStringLiteral("a") << 97u;
    QTest::newRow("ab") << QStringLiteral("ab") << 3105u;
    QTest::newRow("e acute") << QString(QChar(0xe9)) << 233u;
    // A character outside the basic plane counts as its two UTF-16 units.
    QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9f\x98\x80") << 1772899u;
    QTest::newRow("reference secret") << kSecret << 1237976533u;
}

void TestCrypto::stringHash()
{
    // The salt and IV rest on the toolkit's string hash with seed 0:
    // h = 31 * h + code unit, in 32 bits.
    QFETCH(QString, text);
    QFETCH(uint, hash);
    QCOMPARE(qHash(text, 0), hash);
}

void TestCrypto::referenceChannelVector()
{
    const QByteArray material = Crypto::channelKeyMaterial(kSecret);
    QCOMPARE(material.size(), 32);
    QCOMPARE(material.left(16).toHex(), kSalt.toHex());
    QCOMPARE(material.mid(16).toHex(), kIv.toHex());
    QCOMPARE(referenceKey(kSecret.toUtf8(), kSalt, 2, 32).toHex(),
             QByteArray("e373fa823991ac282d1e4fb5573c12f6af8a0506549e054a99c322077bc4d9a1"));

    Crypto crypto(kSecret, material.left(16), material.mid(16), 5);
    const QByteArray plain("{\"action\":\"event\",\"senderId\":\"OstrelHelper\"}");
    const QByteArray frame = crypto.encrypt(plain).toBase64();
    QCOMPARE(frame, QByteArray("4MFt+6Sx3LjBEN8i9SauMaPIFnQJuM7EFeKFqge2dVdO5NNauPzmRDJD4fw9/NZb"));
    QCOMPARE(crypto.decrypt(QByteArray::fromBase64(frame)), plain);
}

void TestCrypto::keyMaterialDependsOnlyOnTheSecret()
{
    QCOMPARE(Crypto::channelKeyMaterial(kSecret), Crypto::channelKeyMaterial(QString(kSecret)));
    QVERIFY(Crypto::channelKeyMaterial(kSecret) != Crypto::channelKeyMaterial(kSecret + QLatin1Char('.')));
    // The empty secret hashes to 0, which the generator replaces.
    const QByteArray empty = Crypto::channelKeyMaterial(QString());
    QCOMPARE(empty.toHex(), QByteArray("42fb9fe059815a8166a10e5c4eb4daec2ff5607e8aed3bca2bd582691dc38413"));
}

void TestCrypto::versions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("keyInput");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<int>("keyLength");

    const QString ascii = QStringLiteral("pass word");
    // Two non-ASCII characters: four UTF-8 bytes, two UTF-16 code units.
    const QString twoAccents = QString::fromUtf8("\xc3\xa9\xc3\xa9");
    const QString mixed = QString::fromUtf8("k\xc3\xb6nig\xe2\x82\xac");

    QTest::newRow("v2 ascii") << 2 << ascii << ascii.toUtf8() << 2048 << 16;
    // Versions 2 to 4 give PBKDF2 only as many UTF-8 bytes as the text has
    // UTF-16 code units.
    QTest::newRow("v2 two accents: first two bytes") << 2 << twoAccents << QByteArray("\xc3\xa9") << 2048 << 16;
    QTest::newRow("v3 ascii") << 3 << ascii << ascii.toUtf8() << 2048 << 32;
    QTest::newRow("v3 mixed") << 3 << mixed << mixed.toUtf8().left(mixed.size()) << 2048 << 32;
    QTest::newRow("v4 two accents") << 4 << twoAccents << QByteArray("\xc3\xa9") << 2048 << 32;
    // Version 5 (the channel's) and above read all UTF-8 bytes.
    QTest::newRow("v5 ascii") << 5 << ascii << ascii.toUtf8() << 2 << 32;
    QTest::newRow("v5 two accents: all bytes") << 5 << twoAccents << twoAccents.toUtf8() << 2 << 32;
    QTest::newRow("v5 mixed") << 5 << mixed << mixed.toUtf8() << 2 << 32;
    QTest::newRow("v6") << 6 << mixed << mixed.toUtf8() << 2 << 32;
    QTest::newRow("v5 empty password") << 5 << QString() << QByteArray() << 2 << 32;
    // No version below 2 exists; such a request is served as version 2.
    QTest::newRow("v1 as v2") << 1 << twoAccents << QByteArray("\xc3\xa9") << 2048 << 16;
}

void TestCrypto::versions()
{
    QFETCH(int, version);
    QFETCH(QString, password);
    QFETCH(QByteArray, keyInput);
    QFETCH(int, iterations);
    QFETCH(int, keyLength);

    const QByteArray key = referenceKey(keyInput, kSalt, iterations, keyLength);
    const EVP_CIPHER *cipher = keyLength == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    const QByteArray plain("{\"action\":\"unlockApp\",\"data\":{\"masterpassword\":\"x\"}}");

    Crypto crypto(password, kSalt, kIv, version);
    const QByteArray cipherText = crypto.encrypt(plain);
    QCOMPARE(cipherText.toHex(), referenceEncrypt(cipher, key, kIv, plain).toHex());
    QCOMPARE(crypto.decrypt(cipherText), plain);
}

void TestCrypto::ciphertextSizes_data()
{
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<int>("cipherSize");
    QTest::newRow("0") << 0 << 16;
    QTest::newRow("1") << 1 << 16;
    QTest::newRow("15") << 15 << 16;
    QTest::newRow("16") << 16 << 32;
    QTest::newRow("17") << 17 << 32;
    QTest::newRow("31") << 31 << 32;
    QTest::newRow("32") << 32 << 48;
    QTest::newRow("1000") << 1000 << 1008;
}

void TestCrypto::ciphertextSizes()
{
    QFETCH(int, plainSize);
    QFETCH(int, cipherSize);
    Crypto crypto(kSecret, kSalt, kIv, 5);
    const QByteArray plain = bytesOf(plainSize);
    const QByteArray cipherText = crypto.encrypt(plain);
    QCOMPARE(cipherText.size(), cipherSize);
    QCOMPARE(crypto.decrypt(cipherText), plain);
    QByteArray whole("stale");
    QVERIFY(crypto.decryptWhole(cipherText, whole));
    QCOMPARE(whole, plain);
}

void TestCrypto::everyMessageStartsFromTheIv()
{
    const QByteArray plain = bytesOf(40);
    Crypto crypto(kSecret, kSalt, kIv, 5);
    const QByteArray first = crypto.encrypt(plain);
    crypto.encrypt(bytesOf(77));
    QCOMPARE(crypto.encrypt(plain), first);

    // Another cipher from the same secret, salt and IV speaks the same.
    Crypto other(kSecret, kSalt, kIv, 5);
    QCOMPARE(other.encrypt(plain), first);
    QCOMPARE(other.decrypt(first), plain);

    // A different IV changes the first block; the IV is really used.
    QByteArray iv = kIv;
    iv[0] = static_cast<char>(iv[0] ^ 1);
    Crypto shifted(kSecret, kSalt, iv, 5);
    QVERIFY(shifted.encrypt(plain).left(16) != first.left(16));
}

void TestCrypto::roundTripAfterOtherTraffic()
{
    Crypto crypto(kSecret, kSalt, kIv, 5);
    const QByteArray plain("{\"action\":\"showItems\",\"data\":[]}");
    const QByteArray cipherText = crypto.encrypt(plain);

    // Traffic in both directions in between, including a decryption that
    // fails halfway (damaged padding) and one of a partial block.
    crypto.encrypt(bytesOf(33));
    QByteArray damaged = crypto.encrypt(bytesOf(20));
    damaged[damaged.size() - 1] = static_cast<char>(damaged.at(damaged.size() - 1) ^ 0x5a);
    crypto.decrypt(damaged);
    crypto.decrypt(QByteArray(21, 'x'));
    crypto.decrypt(crypto.encrypt(bytesOf(5)));

    QCOMPARE(crypto.decrypt(cipherText), plain);
    QByteArray locked;
    crypto.decryptLocked(cipherText, locked);
    QCOMPARE(locked, plain);
    QCOMPARE(crypto.encrypt(plain), cipherText);
}

void TestCrypto::damagedInput_data()
{
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("keptBytes");

    // A whole number of blocks whose padding no longer checks: every block
    // but the last.
    QTest::newRow("last byte changed") << 40 << "flip last" << 32;
    QTest::newRow("last byte changed, one block") << 10 << "flip last" << 0;
    // A plaintext of whole blocks: all of it comes out of the update step,
    // only the block of padding fails.
    QTest::newRow("last byte changed, whole blocks") << 32 << "flip last" << 32;
    QTest::newRow("padding block changed, whole blocks") << 32 << "flip 32" << 32;
    // Not a whole number of blocks: every complete block.
    QTest::newRow("one byte cut off") << 40 << "cut 1" << 32;
    QTest::newRow("one byte cut off, whole blocks") << 32 << "cut 1" << 32;
    QTest::newRow("shorter than a block") << 40 << "keep 5" << 0;
    QTest::newRow("empty") << 40 << "keep 0" << 0;
}

void TestCrypto::damagedInput()
{
    QFETCH(int, plainSize);
    QFETCH(QString, damage);
    QFETCH(int, keptBytes);
    Crypto crypto(kSecret, kSalt, kIv, 5);
    const QByteArray plain = bytesOf(plainSize);
    QByteArray cipherText = crypto.encrypt(plain);
    if (damage == QLatin1String("flip last"))
        cipherText[cipherText.size() - 1] = static_cast<char>(cipherText.at(cipherText.size() - 1) ^ 0x5a);
    else if (damage.startsWith(QLatin1String("flip ")))
        cipherText[damage.mid(5).toInt()] = static_cast<char>(cipherText.at(damage.mid(5).toInt()) ^ 0x5a);
    else if (damage == QLatin1String("cut 1"))
        cipherText.chop(1);
    else if (damage.startsWith(QLatin1String("keep ")))
        cipherText.truncate(damage.mid(5).toInt());

    const QByteArray result = crypto.decrypt(cipherText);
    QCOMPARE(result, plain.left(keptBytes));
    QByteArray locked("stale");
    crypto.decryptLocked(cipherText, locked);
    QCOMPARE(locked, plain.left(keptBytes));
    // Decrypting whole or nothing: a damaged input gives nothing at all.
    QByteArray whole("stale");
    QVERIFY(!crypto.decryptWhole(cipherText, whole));
    QCOMPARE(whole, QByteArray());
    QByteArray fromText("stale");
    QVERIFY(!crypto.decryptBase64Whole(QString::fromLatin1(cipherText.toBase64()), fromText));
    QCOMPARE(fromText, QByteArray());
    // The cipher reads the next message as usual.
    QVERIFY(crypto.decryptWhole(crypto.encrypt(plain), whole));
    QCOMPARE(whole, plain);
}

void TestCrypto::noPlaintextLeftInTheCipher()
{
    // A short secret, all of it in the last block: once the caller wiped its
    // copies, neither context holds it.
    Crypto crypto(kSecret, kSalt, kIv, 5);
    QByteArray plain(11, Qt::Uninitialized);
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<char>('b' + (i * 7) % 23);
    const QByteArray needle = MemoryScan::masked(plain);
    const int present = MemoryScan::occurrencesHere(needle);
    OSTREL_REQUIRE(present >= 0, QStringLiteral("reading this process's memory (/proc/self/mem)"));
    QVERIFY(present > 0); // the search finds what is there
    const auto wipe = [](QByteArray &bytes) { bytes.fill('\0'); };

    const QByteArray cipherText = crypto.encrypt(plain);
    wipe(plain);
    QCOMPARE(MemoryScan::occurrencesHere(needle), 0);

    QByteArray back = crypto.decrypt(cipherText);
    QCOMPARE(MemoryScan::masked(back), needle);
    wipe(back);
    QCOMPARE(MemoryScan::occurrencesHere(needle), 0);

    QVERIFY(crypto.decryptWhole(cipherText, back));
    wipe(back);
    crypto.decryptLocked(cipherText, back);
    wipe(back);
    QCOMPARE(MemoryScan::occurrencesHere(needle), 0);

    // The cipher still works after the clean-up.
    QCOMPARE(crypto.encrypt(QByteArray()), Crypto(kSecret, kSalt, kIv, 5).encrypt(QByteArray()));
    QVERIFY(crypto.decryptWhole(cipherText, back));
    QCOMPARE(MemoryScan::masked(back), needle);
    wipe(back);
}

void TestCrypto::keyDerivationLeavesNoCopyOfThePassword()
{
    // Built as text here; its UTF-8 form is what the key derivation reads.
    QString password;
    for (int i = 0; i < 300; ++i)
        password.append(QChar(ushort('c' + (i * 5) % 21)));
    const QByteArray utf8 = MemoryScan::maskedUtf8(password);
    const int asText = MemoryScan::occurrencesHere(MemoryScan::maskedUtf16(password));
    OSTREL_REQUIRE(asText >= 0, QStringLiteral("reading this process's memory (/proc/self/mem)"));
    QVERIFY(asText > 0); // the search finds what is there
    for (int version : {2, 5}) {
        Crypto crypto(password, kSalt, kIv, version);
        QCOMPARE(MemoryScan::occurrencesHere(utf8), 0);
    }
    const std::unique_ptr<Crypto> channel = Crypto::forChannel(password);
    QCOMPARE(MemoryScan::occurrencesHere(utf8), 0);
}

void TestCrypto::base64_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no padding") << QByteArray("QUJD");
    QTest::newRow("one =") << QByteArray("QUI=");
    QTest::newRow("two =") << QByteArray("QQ==");
    QTest::newRow("reference frame") << QByteArray("4MFt+6Sx3LjBEN8i9SauMaPIFnQJuM7EFeKFqge2dVdO5NNauPzmRDJD4fw9/NZb");
    // Not canonical: the toolkit's lenient rules decide.
    QTest::newRow("missing padding") << QByteArray("QUI");
    QTest::newRow("only padding") << QByteArray("====");
    QTest::newRow("three =") << QByteArray("Q===");
    QTest::newRow("= inside") << QByteArray("QQ==QUJD");
    QTest::newRow("line break") << QByteArray("QUJD\nQUJD");
    QTest::newRow("trailing newline") << QByteArray("QUJDRA==\n");
    QTest::newRow("url alphabet") << QByteArray("-_-_");
    QTest::newRow("non-ASCII bytes") << QByteArray("QU\xc3\xa9JD");
    QTest::newRow("spaces") << QByteArray("QU JD QQ==");
    QTest::newRow("unused bits set") << QByteArray("QR==");
    QTest::newRow("character beyond Latin-1") << QByteArray("QU\xe2\x82\xac=");
}

void TestCrypto::base64()
{
    QFETCH(QByteArray, text);
    const QString asText = QString::fromUtf8(text);
    QCOMPARE(decodeBase64(asText).toHex(), QByteArray::fromBase64(asText.toUtf8()).toHex());
}

void TestCrypto::base64MatchesTheToolkitOnRandomText()
{
    QRandomGenerator random(20261216);
    // Encodings of random bytes of every length class decode to the bytes.
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes(static_cast<int>(random.bounded(70)), Qt::Uninitialized);
        for (char &c : bytes)
            c = static_cast<char>(random.bounded(256));
        QCOMPARE(decodeBase64(QString::fromLatin1(bytes.toBase64())), bytes);
    }
    // Short texts over the alphabet, padding and stray characters decode as
    // the toolkit decodes them.
    const QByteArray alphabet("ABYZaz09+/==\n -_*\x80");
    for (int i = 0; i < 20000; ++i) {
        QByteArray text;
        const int length = static_cast<int>(random.bounded(17));
        for (int j = 0; j < length; ++j)
            text.append(alphabet.at(static_cast<int>(random.bounded(alphabet.size()))));
        const QString asText = QString::fromLatin1(text);
        QCOMPARE(decodeBase64(asText), QByteArray::fromBase64(asText.toUtf8()));
    }
}

void TestCrypto::decryptingBase64Text_data()
{
    // The text of a frame is decoded in slices of 16,384 characters straight
    // into the cipher: plaintexts whose text ends just before, at and after
    // the ends of slices, with each kind of padding, and texts that are not
    // canonical base64 only further on, once slices have gone into the
    // cipher.
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<QString>("change");
    for (const int size : {0, 1, 15, 16, 47, 12271, 12272, 12287, 12288, 12300, 24560, 24576, 24600, 100000})
        QTest::addRow("%d bytes", size) << size << QString();
    QTest::newRow("line breaks in the second slice") << 30000 << QStringLiteral("break 20000");
    QTest::newRow("line breaks at the end") << 30000 << QStringLiteral("break end");
    QTest::newRow("padding left out") << 30001 << QStringLiteral("unpad");
    QTest::newRow("spaces in the last group") << 30000 << QStringLiteral("space");
    QTest::newRow("stray characters in the second slice") << 30000 << QStringLiteral("stray 16390");
}

void TestCrypto::decryptingBase64Text()
{
    QFETCH(int, plainSize);
    QFETCH(QString, change);
    Crypto crypto(kSecret, kSalt, kIv, 5);
    QByteArray plain(plainSize, Qt::Uninitialized);
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<char>((i * 131 + 7) % 256);
    QString text = QString::fromLatin1(crypto.encrypt(plain).toBase64());
    // Four characters at a time, so that the text still has a length that
    // canonical base64 could have.
    if (change.startsWith(QLatin1String("break ")))
        text.insert(change == QLatin1String("break end") ? text.size() : change.mid(6).toInt(),
                    QStringLiteral("\r\n\r\n"));
    else if (change == QLatin1String("unpad"))
        text.remove(QLatin1Char('='));
    else if (change == QLatin1String("space"))
        text.insert(text.size() - 2, QStringLiteral("    "));
    else if (change.startsWith(QLatin1String("stray ")))
        text.insert(change.mid(6).toInt(), QStringLiteral("*-_*"));
    // Whatever the text, the same as decoding it whole and decrypting that.
    QByteArray whole("stale");
    const bool wholeRead = crypto.decryptWhole(decodeBase64(text), whole);
    QByteArray fromText("stale");
    QCOMPARE(crypto.decryptBase64Whole(text, fromText), wholeRead);
    QCOMPARE(fromText, whole);
    // Characters outside the alphabet are skipped, as the toolkit's decoder
    // skips them: every one of these reads the plaintext.
    QVERIFY(wholeRead);
    QCOMPARE(fromText, plain);
}

void TestCrypto::decryptionGivenUpWhenStopped_data()
{
    // A reader told to stop is asked before each slice of 16,384 characters
    // of canonical text, and once before decrypting other text; the stop is
    // answered at the ask given (-1: never).
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<bool>("canonical");
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<int>("asks");
    // 100,000 bytes are 133,336 characters: nine slices.
    QTest::newRow("never stopped") << 100000 << true << -1 << 9;
    QTest::newRow("stopped at once") << 100000 << true << 0 << 1;
    QTest::newRow("stopped in the middle") << 100000 << true << 4 << 5;
    QTest::newRow("stopped before the last slice") << 100000 << true << 8 << 9;
    QTest::newRow("other text, never stopped") << 100000 << false << -1 << 1;
    QTest::newRow("other text, stopped") << 100000 << false << 0 << 1;
}

void TestCrypto::decryptionGivenUpWhenStopped()
{
    QFETCH(int, plainSize);
    QFETCH(bool, canonical);
    QFETCH(int, stopAt);
    QFETCH(int, asks);
    Crypto crypto(kSecret, kSalt, kIv, 5);
    const QByteArray plain = bytesOf(plainSize);
    QString text = QString::fromLatin1(crypto.encrypt(plain).toBase64());
    if (!canonical)
        text.insert(20000, QStringLiteral("\r\n"));
    int asked = 0;
    const auto stopped = [&asked, stopAt] {
        const bool stop = stopAt >= 0 && asked >= stopAt;
        ++asked;
        return stop;
    };
    QByteArray result("stale");
    const bool read = crypto.decryptBase64Whole(text, result, stopped);
    QCOMPARE(asked, asks);
    // Given up, it hands back nothing, as a damaged message.
    QCOMPARE(read, stopAt < 0);
    QCOMPARE(result, stopAt < 0 ? plain : QByteArray());
    // The cipher reads the next message whole.
    QVERIFY(crypto.decryptBase64Whole(text, result));
    QCOMPARE(result, plain);
}

void TestCrypto::sha256()
{
    QCOMPARE(Crypto::sha256("abc").toHex(),
             QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    QCOMPARE(Crypto::sha256(QByteArray()).toHex(),
             QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

void TestCrypto::hexDump_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unsignedText");
    QTest::addColumn<QString>("signedText");
    QTest::newRow("empty") << QByteArray() << "[]" << "[]";
    QTest::newRow("one byte") << QByteArray::fromHex("0a") << "[a]" << "[a]";
    // No leading zeros, and a space before bytes 4, 8, 12 ...
    QTest::newRow("five bytes") << QByteArray::fromHex("000fff1080") << "[0fff10 80]" << "[0f-110 -80]";
    QTest::newRow("nine bytes") << QByteArray::fromHex("010203040506070809") << "[1234 5678 9]"
                                << "[1234 5678 9]";
    QTest::newRow("four bytes") << QByteArray::fromHex("7f80fe01") << "[7f80fe1]" << "[7f-80-21]";
}

void TestCrypto::hexDump()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unsignedText);
    QFETCH(QString, signedText);
    QCOMPARE(::hexDump(bytes), unsignedText);
    QCOMPARE(::hexDump(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size()), unsignedText);
    QCOMPARE(::hexDump(reinterpret_cast<const signed char *>(bytes.constData()), bytes.size()), signedText);
}

void TestCrypto::hexDumpPointerForms()
{
    const unsigned char bytes[] = {1, 2};
    QCOMPARE(::hexDump(bytes, 0), QStringLiteral("[]"));
    QCOMPARE(::hexDump(bytes, -3), QStringLiteral("[]"));
    QCOMPARE(::hexDump(static_cast<const unsigned char *>(nullptr), 4), QStringLiteral("[]"));
    QCOMPARE(::hexDump(static_cast<const signed char *>(nullptr), 4), QStringLiteral("[]"));
}

QTEST_APPLESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
