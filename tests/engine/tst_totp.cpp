// One-time codes: the Base32 reading of secrets, HMAC-SHA-1 and the codes
// themselves, checked against the RFCs' vectors and against the tests' own
// reference on the toolkit's HMAC.
#include "base32.h"
#include "hmac.h"
#include "referencetotp.h"
#include "totp.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Fills count bytes, each drawn from 0 to 255 by the global generator; the values differ each run,
// so callers compare against a reference rather than fixed results.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    for (char &c : bytes)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// "12345678901234567890", the key of RFC 6238's SHA-1 vectors.
const QByteArray kRfcSecret = QByteArrayLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");

} // namespace

class TestTotp : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void rfc6238Vectors_data();
    void rfc6238Vectors();
    void codesFollowTheClock();
    void codesAgreeWithReference();
    void codesChangeAtStepBoundaries();

    void lenientReadings_data();
    void lenientReadings();
    void foreignCharacters_data();
    void foreignCharacters();
    void rfc4648Vectors_data();
    void rfc4648Vectors();
    void decodeStaysInsideItsBuffer();
    void longSecret();
    void emptySecret();

    void hmacVectors_data();
    void hmacVectors();
    void hmacAgreesWithToolkit_data();
    void hmacAgreesWithToolkit();
};

void TestTotp::cleanup()
{
    // Runs after every test, so the clock set in codesFollowTheClock, a lambda holding a reference
    // to a local, is never called after that local is gone.
    setTotpClock({});
}

void TestTotp::rfc6238Vectors_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("eightDigits");
    // Times are seconds; with 30-second steps 59 falls in step 1, 1111111109 in step 37037036 and
    // 1111111111 in step 37037037, so those two rows lie on each side of a boundary.
    QTest::newRow("59") << qint64(59) << "94287082";
    QTest::newRow("1111111109") << qint64(1111111109) << "07081804";
    QTest::newRow("1111111111") << qint64(1111111111) << "14050471";
    QTest::newRow("1234567890") << qint64(1234567890) << "89005924";
    QTest::newRow("2000000000") << qint64(2000000000) << "69279037";
    // 20000000000 is larger than 2^32, so the time must not be cut to 32 bits before it is divided
    // into steps.
    QTest::newRow("20000000000") << qint64(20000000000) << "65353130";
}

void TestTotp::rfc6238Vectors()
{
    QFETCH(qint64, time);
    QFETCH(QString, eightDigits);
    // Six digits are the last six of the RFC's eight.
    QCOMPARE(generateTOTP(kRfcSecret, time), eightDigits.right(6));
}

void TestTotp::codesFollowTheClock()
{
    qint64 now = 59;
    // The lambda reads now by reference, so changing now changes what the next generateTOTP sees
    // without setting the clock again.
    setTotpClock([&now] { return now; });
    QCOMPARE(totpCurrentTime(), qint64(59));
    // 287082 and 081804 are the last six digits of the RFC's 94287082 and 07081804 at the same
    // times.
    QCOMPARE(generateTOTP(kRfcSecret), QStringLiteral("287082"));
    now = 1111111109;
    QCOMPARE(generateTOTP(kRfcSecret), QStringLiteral("081804"));

    // An empty clock puts the system clock back.
    setTotpClock({});
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 read = totpCurrentTime();
    // The read is bracketed by two system-clock reads, so it must come from that clock rather than
    // from the lambda above.
    QVERIFY(read >= before && read <= QDateTime::currentSecsSinceEpoch());
}

void TestTotp::codesAgreeWithReference()
{
    // Random keys of every size that matters to HMAC (shorter than, equal
    // to and longer than its 64-byte block) at random times.
    for (int length : {1, 10, 20, 32, 63, 64, 65, 100}) {
        const QByteArray key = randomBytes(length);
        const QByteArray secret = ReferenceTotp::base32(key);
        for (int i = 0; i < 20; ++i) {
            // The modulo keeps every time below 4102444800, a range that includes values above
            // 2^31.
            const qint64 time = static_cast<qint64>(QRandomGenerator::global()->generate64() % 4102444800ULL);
            const QString code = generateTOTP(secret, time);
            QCOMPARE(code.size(), 6);
            // ReferenceTotp is the tests' own implementation on the toolkit's HMAC; the code under
            // test must match it digit for digit.
            QCOMPARE(code, ReferenceTotp::code(key, time));
        }
    }
}

void TestTotp::codesChangeAtStepBoundaries()
{
    const QByteArray key = randomBytes(20);
    const QByteArray secret = ReferenceTotp::base32(key);
    // start is rounded down to a multiple of 30: 1700000000 / 30 = 56666666, times 30 gives
    // 1699999980, so every second up to 1700000009 shares one code.
    const qint64 start = qint64(1700000000) / 30 * 30;
    for (qint64 t = start; t < start + 30; ++t)
        QCOMPARE(generateTOTP(secret, t), ReferenceTotp::code(key, start));
    // One second before start belongs to the previous step, and start + 30 to the next.
    QCOMPARE(generateTOTP(secret, start - 1), ReferenceTotp::code(key, start - 30));
    QCOMPARE(generateTOTP(secret, start + 30), ReferenceTotp::code(key, start + 30));
}

void TestTotp::lenientReadings_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("canonical");
    QTest::newRow("lower case") << QByteArray("jbswy3dpehpk3pxp") << QByteArray("JBSWY3DPEHPK3PXP");
    QTest::newRow("mixed case") << QByteArray("JbSwY3dPeHpK3pXp") << QByteArray("JBSWY3DPEHPK3PXP");
    QTest::newRow("groups of four") << QByteArray("JBSW Y3DP EHPK 3PXP") << QByteArray("JBSWY3DPEHPK3PXP");
    QTest::newRow("hyphens") << QByteArray("JBSW-Y3DP-EHPK-3PXP") << QByteArray("JBSWY3DPEHPK3PXP");
    QTest::newRow("tabs and line ends") << QByteArray("\tJBSWY3DP\r\nEHPK3PXP\n") << QByteArray("JBSWY3DPEHPK3PXP");
    // 0, 1 and 8 are read as O, L and B; 2 is already a Base32 digit and stays as written.
    QTest::newRow("0 1 8 as O L B") << QByteArray("0128") << QByteArray("OL2B");
}

void TestTotp::lenientReadings()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, canonical);
    quint8 a[64];
    quint8 b[64];
    // decode returns the number of bytes it wrote, so n also serves as the length to compare.
    const int n = Base32::decode(written.constData(), a, sizeof a);
    QCOMPARE(n, Base32::decode(canonical.constData(), b, sizeof b));
    QVERIFY(n > 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(a), n), QByteArray(reinterpret_cast<char *>(b), n));
    // generateTOTP is given the written form directly, so it must read secrets with the same
    // leniency as decode.
    QCOMPARE(generateTOTP(written, 1234567890), generateTOTP(canonical, 1234567890));
}

void TestTotp::foreignCharacters_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("keyOf");
    // Padding ends the data, as RFC 4648 writes it.
    QTest::newRow("padding") << QByteArray("JBSWY3DPEHPK3PXP====") << QByteArray("JBSWY3DPEHPK3PXP");
    QTest::newRow("padding, lower case, spaces") << QByteArray("mzxw 6yq=") << QByteArray("MZXW6YQ");
    // Any other foreign character ends the key in the same way.
    QTest::newRow("nine") << QByteArray("JBSWY3DP9EHPK3PXP") << QByteArray("JBSWY3DP");
    QTest::newRow("punctuation") << QByteArray("JBSW.Y3DP") << QByteArray("JBSW");
    QTest::newRow("non-ASCII") << QByteArray("JBSWY3DP\xc3\xa9XP") << QByteArray("JBSWY3DP");
    // A foreign first character leaves no key, so the code must match that of an empty secret.
    QTest::newRow("first character") << QByteArray("=JBSWY3DP") << QByteArray("");
}

void TestTotp::foreignCharacters()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, keyOf);
    quint8 buffer[64];
    // decode reports a foreign character with -1, while decodeSecret and generateTOTP keep what
    // came before it.
    QCOMPARE(Base32::decode(written.constData(), buffer, sizeof buffer), -1);
    QCOMPARE(Base32::decodeSecret(written), Base32::decodeSecret(keyOf));
    const QString code = generateTOTP(written, 1111111111);
    QCOMPARE(code.size(), 6);
    QCOMPARE(code, generateTOTP(keyOf, 1111111111));
}

void TestTotp::rfc4648Vectors_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("decoded");
    // RFC 4648's Base32 vectors, padded to a multiple of 8 characters.
    QTest::newRow("f") << QByteArray("MY======") << QByteArray("f");
    QTest::newRow("fo") << QByteArray("MZXQ====") << QByteArray("fo");
    QTest::newRow("foo") << QByteArray("MZXW6===") << QByteArray("foo");
    QTest::newRow("foob") << QByteArray("MZXW6YQ=") << QByteArray("foob");
    QTest::newRow("fooba") << QByteArray("MZXW6YTB") << QByteArray("fooba");
    QTest::newRow("foobar") << QByteArray("MZXW6YTBOI======") << QByteArray("foobar");
}

void TestTotp::rfc4648Vectors()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, decoded);
    QCOMPARE(Base32::decodeSecret(encoded), decoded);
    // Without the padding the decoder reports the bytes it wrote.
    const QByteArray bare = QByteArray(encoded).replace('=', "");
    quint8 buffer[16];
    // With the bare characters decode returns the decoded size, e.g. 6 for MZXW6YTBOI.
    QCOMPARE(Base32::decode(bare.constData(), buffer, sizeof buffer), decoded.size());
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), decoded.size()), decoded);
    // With room left, decode writes a NUL after the data, which the 16-byte buffer allows for
    // every row.
    QCOMPARE(buffer[decoded.size()], quint8(0));
}

void TestTotp::decodeStaysInsideItsBuffer()
{
    // "foobar" needs 6 bytes; a buffer of 4 gets the first 4 and nothing
    // beyond it, not even the closing NUL.
    quint8 buffer[8];
    memset(buffer, 0xAA, sizeof buffer);
    // MZXW6YTBOI holds 50 bits, 6 whole bytes, but with a capacity of 4 decode writes and returns
    // only 4.
    QCOMPARE(Base32::decode("MZXW6YTBOI", buffer, 4), 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 4), QByteArray("foob"));
    for (int i = 4; i < 8; ++i)
        QCOMPARE(buffer[i], quint8(0xAA));
    // Capacity 0 returns 0 and writes nothing, so buffer[0] still holds the 'f' from the call
    // before.
    QCOMPARE(Base32::decode("MZXW6YTBOI", buffer, 0), 0);
    QCOMPARE(buffer[0], quint8('f'));
}

void TestTotp::longSecret()
{
    const QByteArray key = randomBytes(190);
    // 190 bytes are 1520 bits, 304 Base32 characters; cutting to 300 keeps 1500 bits, 187 whole
    // bytes, and the last 4 bits are dropped.
    const QByteArray secret = ReferenceTotp::base32(key).left(300);
    QCOMPARE(secret.size(), 300);
    const QByteArray decoded = Base32::decodeSecret(secret);
    QCOMPARE(decoded.size(), 187);
    QCOMPARE(decoded, key.left(187));
    // The code must be that of the 187-byte key, so the 4 leftover bits do not enter the key.
    QCOMPARE(generateTOTP(secret, 1234567890), ReferenceTotp::code(key.left(187), 1234567890));
}

void TestTotp::emptySecret()
{
    QCOMPARE(Base32::decodeSecret(QByteArray()), QByteArray());
    // An empty secret still yields a code, the one the reference gives for an empty key.
    QCOMPARE(generateTOTP(QByteArray(), 59), ReferenceTotp::code(QByteArray(), 59));
}

void TestTotp::hmacVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("digest");
    // RFC 2202.
    QTest::newRow("1") << QByteArray(20, char(0x0b)) << QByteArray("Hi There")
                       << QByteArray::fromHex("b617318655057264e28bc0b6fb378c8ef146be00");
    QTest::newRow("2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                       << QByteArray::fromHex("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    QTest::newRow("3") << QByteArray(20, char(0xaa)) << QByteArray(50, char(0xdd))
                       << QByteArray::fromHex("125d7342b9ac11cd91a39af48aa17b4f63f175d3");
    // 80 bytes exceed SHA-1's 64-byte block, so HMAC hashes the key down to 20 bytes before use.
    QTest::newRow("6, key longer than a block")
        << QByteArray(80, char(0xaa)) << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << QByteArray::fromHex("aa4ae5e15272d00e95705637ce8a3b55ed402112");
    QTest::newRow("7") << QByteArray(80, char(0xaa))
                       << QByteArray("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")
                       << QByteArray::fromHex("e8e99d0f45237d786d6bbaa7965c7808bbff1a91");
}

void TestTotp::hmacVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, digest);
    // Digests are compared as hex so that a failure prints readable values.
    QCOMPARE(HMAC::hmacSha1(key, message).toHex(), digest.toHex());
}

void TestTotp::hmacAgreesWithToolkit_data()
{
    QTest::addColumn<int>("keyLength");
    // Key lengths on both sides of the 64-byte block, plus 0 and a key longer than three blocks.
    for (int length : {0, 1, 63, 64, 65, 200})
        QTest::addRow("key of %d bytes", length) << length;
}

void TestTotp::hmacAgreesWithToolkit()
{
    QFETCH(int, keyLength);
    const QByteArray key = randomBytes(keyLength);
    // Message lengths include 0, exactly one 64-byte block and one spanning many blocks.
    for (int messageLength : {0, 8, 64, 1000}) {
        const QByteArray message = randomBytes(messageLength);
        // QMessageAuthenticationCode::hash takes the message before the key, the reverse of the
        // order hmacSha1 uses.
        QCOMPARE(HMAC::hmacSha1(key, message).toHex(),
                 QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1).toHex());
    }
}

QTEST_APPLESS_MAIN(TestTotp)
#include "tst_totp.moc"
