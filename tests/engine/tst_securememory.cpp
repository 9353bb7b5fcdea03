// Locked memory: the wipe zeroes exactly the storage it is given, in place,
// the locks are real (the kernel's count of locked memory moves), and below
// the version gate nothing is touched.
#include "lockedmemory.h"
#include "prerequisite.h"
#include "securememory.h"
#include "systemversion.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Fill byte for every buffer and guard area; it is non-zero, so a wiped byte (0) and an untouched
// one always differ.
const unsigned char kFill = 0xa5;
// Bytes of kFill kept on each side of a wiped range; any stray write into them shows up as a byte
// that is no longer kFill.
const int kGuard = 16;

// A page-aligned block of its own, so that locking it changes the count by
// whole pages that nothing else has locked.
struct Pages
{
    // Size is count whole pages, e.g. 2 pages of 4096 bytes give 8192; that is a multiple of the
    // alignment, which std::aligned_alloc requires.
    explicit Pages(std::size_t count)
        : size(count * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)))
    {
        data = static_cast<unsigned char *>(std::aligned_alloc(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), size));
        // Every byte starts as kFill so that a later wipe shows as zeros.
        std::memset(data, kFill, size);
    }
    ~Pages() { std::free(data); }
    // Copying is removed because two copies would free the same block in their destructors.
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;
    std::size_t size;
    unsigned char *data;
};

// Checks every byte up to n; for n of 0 it returns true without reading p.
bool allEqual(const unsigned char *p, std::size_t n, unsigned char value)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] != value)
            return false;
    }
    return true;
}
} // namespace

class TestSecureMemory : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void wipeZeroesExactlyTheRange_data();
    void wipeZeroesExactlyTheRange();
    void textIsWipedAsTwoBytesPerCharacter();
    void byteArrayIsWipedInPlace();
    void emptyAndNullAreLeftAlone();
    void literalsAreNotWritten();
    void locksAreReal();
    void versionGate_data();
    void versionGate();
    void ungatedHelpers();
    void lockBufferIgnoresTheGate();
};

// Runs after every test function, so a version override set by versionGate, ungatedHelpers or
// lockBufferIgnoresTheGate does not reach later tests.
void TestSecureMemory::cleanup()
{
    SystemVersion::setMacVersionOverride(-1);
}

// Each of the 4 offsets is paired with each of the 9 lengths, giving 36 rows.
void TestSecureMemory::wipeZeroesExactlyTheRange_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    // Lengths around the 8-byte groups, at aligned and unaligned starts.
    for (int offset : {0, 1, 3, 8}) {
        for (int length : {1, 7, 8, 9, 15, 16, 17, 64, 4099}) {
            QTest::addRow("offset %d, %d bytes", offset, length) << offset << length;
        }
    }
}

void TestSecureMemory::wipeZeroesExactlyTheRange()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    // Layout is guard, offset, range, guard: for offset 3 and length 9 the array has 16 + 3 + 9 +
    // 16 = 44 bytes and the range starts at byte 19.
    QByteArray buffer(kGuard + offset + length + kGuard, static_cast<char>(kFill));
    auto *base = reinterpret_cast<unsigned char *>(buffer.data());
    unsigned char *start = base + kGuard + offset;

    // The range is locked first; secureWipeUnlock is then called on exactly the same start and
    // length.
    secureLock(start, static_cast<std::size_t>(length));
    secureWipeUnlock(start, static_cast<std::size_t>(length));
    QVERIFY(allEqual(start, static_cast<std::size_t>(length), 0));
    // Not one byte before or after the range.
    QVERIFY(allEqual(base, static_cast<std::size_t>(kGuard + offset), kFill));
    QVERIFY(allEqual(start + length, kGuard, kFill));
}

void TestSecureMemory::textIsWipedAsTwoBytesPerCharacter()
{
    // Five characters over a larger buffer: exactly their 10 bytes are
    // wiped, the two code units after them are not.
    ushort storage[7];
    for (ushort &unit : storage)
        unit = 0x1234;
    // fromRawData makes the string a view of storage without copying, so the wipe writes into the
    // array and can be read there; 5 units of 2 bytes each are 10 bytes.
    const QString text = QString::fromRawData(reinterpret_cast<const QChar *>(storage), 5);
    QCOMPARE(text.size(), 5);
    secureLock(text);
    secureWipeUnlock(text);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(storage[i], ushort(0));
    QCOMPARE(storage[5], ushort(0x1234));
    QCOMPARE(storage[6], ushort(0x1234));

    // A text the program built: wiped where it lives, together with every
    // copy that shares its storage; nothing is detached or resized.
    QString secret = QString::fromLatin1("hunter2");
    // copy shares secret's storage through implicit sharing; the wipe must not detach, so copy
    // also reads as seven NUL characters.
    const QString copy = secret;
    const QChar *before = secret.constData();
    secureLock(secret);
    secureWipeUnlock(secret);
    QCOMPARE(secret.constData(), before);
    QCOMPARE(secret.size(), 7);
    QCOMPARE(copy.constData(), before);
    QCOMPARE(copy, QString(7, QChar(0)));
}

void TestSecureMemory::byteArrayIsWipedInPlace()
{
    char storage[12];
    std::memset(storage, 'x', sizeof storage);
    // A view of the first 9 of the 12 bytes; the wipe stops at its size, so byte 9 keeps 'x'.
    const QByteArray raw = QByteArray::fromRawData(storage, 9);
    secureLock(raw);
    secureWipeUnlock(raw);
    QVERIFY(allEqual(reinterpret_cast<unsigned char *>(storage), 9, 0));
    QCOMPARE(storage[9], 'x');

    QByteArray bytes = QByteArray("password").append("!");
    const QByteArray copy = bytes;
    const char *before = bytes.constData();
    // Wiped without a preceding secureLock; the bytes are still zeroed where they are, and the
    // shared copy sees the zeros.
    secureWipeUnlock(bytes);
    QCOMPARE(bytes.constData(), before);
    QCOMPARE(bytes.size(), 9);
    QCOMPARE(copy, QByteArray(9, '\0'));
}

void TestSecureMemory::emptyAndNullAreLeftAlone()
{
    // A null pointer with a non-zero length returns 0 from both calls, like the null text and
    // byte-array forms below.
    QCOMPARE(secureLock(nullptr, 16), 0);
    QCOMPARE(secureWipeUnlock(nullptr, 16), 0);
    QCOMPARE(secureLock(QString()), 0);
    QCOMPARE(secureWipeUnlock(QString()), 0);
    QCOMPARE(secureLock(QByteArray()), 0);
    QCOMPARE(secureWipeUnlock(QByteArray()), 0);
    // Empty values built from "" rather than default-constructed ones; they are left alone too and
    // return 0.
    QString emptyText = QString::fromLatin1("");
    QCOMPARE(secureWipeUnlock(emptyText), 0);
    QByteArray emptyBytes("");
    QCOMPARE(secureWipeUnlock(emptyBytes), 0);
    QVERIFY(emptyBytes.isEmpty());

    // A length of 0 writes nothing.
    unsigned char guard[4] = {kFill, kFill, kFill, kFill};
    secureWipeUnlock(guard, 0);
    wipeBuffer(guard, 0);
    QVERIFY(allEqual(guard, sizeof guard, kFill));
}

void TestSecureMemory::literalsAreNotWritten()
{
    // A literal lives in read-only memory: writing to it would crash, and it
    // holds nothing typed at run time.
    const QString text = QStringLiteral("literal secret");
    secureLock(text);
    secureWipeUnlock(text);
    // Passing means both calls returned without writing: the literal still compares equal to a
    // fresh copy of itself.
    QCOMPARE(text, QStringLiteral("literal secret"));

    const QByteArray bytes = QByteArrayLiteral("literal bytes");
    secureLock(bytes);
    secureWipeUnlock(bytes);
    QCOMPARE(bytes, QByteArray("literal bytes"));
}

void TestSecureMemory::locksAreReal()
{
    // The message names what the check needs: the kernel's VmLck count and an allowance that lets
    // two pages be locked.
    OSTREL_REQUIRE(LockedMemory::isObservable(), QStringLiteral("locked memory in the kernel's count (VmLck) and an allowance to lock it"));
    const long before = LockedMemory::kilobytes();
    // Pages is its own page-aligned block, so locking it adds exactly its pages to the count.
    Pages pages(2);
    QCOMPARE(secureLock(pages.data, pages.size), 0);
    const long pageKb = ::sysconf(_SC_PAGESIZE) / 1024;
    // With 4096-byte pages, pageKb is 4 and the count must rise by exactly 8 kB.
    QCOMPARE(LockedMemory::kilobytes(), before + 2 * pageKb);
    secureWipeUnlock(pages.data, pages.size);
    QCOMPARE(LockedMemory::kilobytes(), before);
    // The zeros are read after the unlock, so the wipe happened before the memory was released
    // from the lock.
    QVERIFY(allEqual(pages.data, pages.size, 0));

    // Text and byte-array forms lock their storage too.
    QByteArray bytes(static_cast<int>(pages.size), 'k');
    secureLock(bytes);
    QVERIFY(LockedMemory::kilobytes() > before);
    secureWipeUnlock(bytes);
    QCOMPARE(LockedMemory::kilobytes(), before);
}

void TestSecureMemory::versionGate_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("acts");
    // The row names give the version each value is read as; the MV_10_11 row is written through
    // the enum, so it follows that constant's value.
    QTest::newRow("10.10") << 12 << false;
    QTest::newRow("10.8") << 10 << false;
    QTest::newRow("10.11") << int(SystemVersion::MV_10_11) << true;
    QTest::newRow("10.12") << 14 << true;
}

void TestSecureMemory::versionGate()
{
    QFETCH(int, version);
    QFETCH(bool, acts);
    SystemVersion::setMacVersionOverride(version);
    // macVersion must report the override, otherwise the rows would test the real system version.
    QCOMPARE(SystemVersion::macVersion(), version);
    const unsigned char expected = acts ? 0 : kFill;

    Pages pages(1);
    // This test has no OSTREL_REQUIRE, so checks against the count are made only when before is
    // not negative.
    const long before = LockedMemory::kilobytes();
    secureLock(pages.data, pages.size);
    // Below the gate the lock must leave the count unchanged; when the calls act, the count is
    // only checked once the unlock has undone the lock.
    if (before >= 0 && !acts)
        QCOMPARE(LockedMemory::kilobytes(), before);
    secureWipeUnlock(pages.data, pages.size);
    // expected is 0 when the calls act and kFill when they must leave the page untouched.
    QVERIFY(allEqual(pages.data, pages.size, expected));
    if (before >= 0)
        QCOMPARE(LockedMemory::kilobytes(), before);

    QString text = QString::fromLatin1("abcde");
    secureWipeUnlock(text);
    // Text and bytes are built at run time, so unlike literals a wipe that acts can write to them.
    QCOMPARE(text == QString(5, QChar(0)), acts);
    QByteArray bytes = QByteArray("abc").append("de");
    secureWipeUnlock(bytes);
    QCOMPARE(bytes == QByteArray(5, '\0'), acts);
}

void TestSecureMemory::ungatedHelpers()
{
    // A value that does not act in versionGate's rows; the helpers below must still work under it.
    SystemVersion::setMacVersionOverride(12);
    unsigned char buffer[11];
    std::memset(buffer, kFill, sizeof buffer);
    // All 11 bytes hold kFill; after the first 10 are wiped only byte 10 is non-zero, so the check
    // over 11 is true and over 10 is false.
    QVERIFY(isBufferNonZero(buffer, 11));
    wipeBuffer(buffer, 10);
    QVERIFY(!isBufferNonZero(buffer, 10));
    QVERIFY(isBufferNonZero(buffer, 11));
    // A length of 0, a negative length and a null pointer all count as having no non-zero byte.
    QVERIFY(!isBufferNonZero(buffer, 0));
    QVERIFY(!isBufferNonZero(buffer + 10, -1));
    QVERIFY(!isBufferNonZero(nullptr, 4));
}

void TestSecureMemory::lockBufferIgnoresTheGate()
{
    // lockBuffer and unlockBuffer lock and unlock whatever the version.
    SystemVersion::setMacVersionOverride(12);
    OSTREL_REQUIRE(LockedMemory::isObservable(), QStringLiteral("locked memory in the kernel's count (VmLck) and an allowance to lock it"));
    const long before = LockedMemory::kilobytes();
    Pages pages(1);
    // lockBuffer returns 0 and the count rises even though the override is below the gate.
    QCOMPARE(lockBuffer(pages.data, pages.size), 0);
    QVERIFY(LockedMemory::kilobytes() > before);
    unlockBuffer(pages.data, pages.size);
    QCOMPARE(LockedMemory::kilobytes(), before);
}

QTEST_APPLESS_MAIN(TestSecureMemory)
#include "tst_securememory.moc"
