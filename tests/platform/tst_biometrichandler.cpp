// The fingerprint authenticator: this platform's answer (no fingerprint
// service: not available, and a check fails at once), the system-version
// gate, and, through a scripted service, how each outcome maps to a result,
// that the result is emitted on the service's thread and reaches a receiver
// on the GUI thread queued, and the busy flag around a check.
#include "biometrichandler.h"
#include "fakebiometrics.h"
#include "systemversion.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QVersionNumber>
#include <QtTest>

#include <atomic>

namespace {
// The bound of every wait for a reply: generous, for a busy machine and the
// sanitizer build.
const int kTimeout = 30000;

// Receives results on the GUI thread and notes where they were emitted.
class Receiver : public QObject
{
public:
    explicit Receiver(Biometrichandler *handler)
    {
        connect(handler, &Biometrichandler::authenticateResult, this,
                [this](BioAuthResult result, const QByteArray &data) {
                    results << result;
                    dataSizes << data.size();
                    deliveredOnGuiThread = QThread::currentThread() == qApp->thread();
                });
        connect(
            handler, &Biometrichandler::authenticateResult, this,
            [this](BioAuthResult, const QByteArray &) { emittedOnGuiThread = QThread::currentThread() == qApp->thread(); },
            Qt::DirectConnection);
    }
    QList<BioAuthResult> results;
    QList<int> dataSizes;
    std::atomic<bool> emittedOnGuiThread{true};
    bool deliveredOnGuiThread = false;
};
} // namespace

class TestBiometrichandler : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void resultTypeIsRegistered();
    void thisPlatformHasNoFingerprintService();
    void versionGate_data();
    void versionGate();
    void outcomes_data();
    void outcomes();
    void busyWhileChecking();
    void secondCheckDuringAFirst();
    void instanceIsOneObject();
};

void TestBiometrichandler::cleanup()
{
    SystemVersion::setOperatingSystemVersionOverride(QVersionNumber());
}

void TestBiometrichandler::resultTypeIsRegistered()
{
    Biometrichandler handler;
    const int id = QMetaType::type("BioAuthResult");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<BioAuthResult>());
    QCOMPARE(int(BioAuthError), 0);
    QCOMPARE(int(BioAuthSuccess), 1);
    QCOMPARE(int(BioAuthFailed), 2);
}

void TestBiometrichandler::thisPlatformHasNoFingerprintService()
{
    Biometrichandler handler;
    QVERIFY(!handler.isAvailable());
    QSignalSpy results(&handler, &Biometrichandler::authenticateResult);
    handler.authenticate();
    // At once, on the calling thread, before any event is processed.
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).value<BioAuthResult>(), BioAuthFailed);
    QVERIFY(results.at(0).at(1).toByteArray().isEmpty());
    QVERIFY(!handler.isBusy());

    // Putting the system's service back after a scripted one.
    FakeBiometrics::install(&handler);
    QVERIFY(handler.isAvailable());
    handler.setBackend(nullptr);
    QVERIFY(!handler.isAvailable());
}

void TestBiometrichandler::versionGate_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("passes");
    QTest::newRow("10.10") << QVersionNumber(10, 10, 5) << false;
    QTest::newRow("10.12.2") << QVersionNumber(10, 12, 2) << false;
    QTest::newRow("10.12.3") << QVersionNumber(10, 12, 3) << true;
    QTest::newRow("10.13.0") << QVersionNumber(10, 13, 0) << true;
    QTest::newRow("11.0") << QVersionNumber(11, 0, 0) << true;
    QTest::newRow("14.2.1") << QVersionNumber(14, 2, 1) << true;
}

void TestBiometrichandler::versionGate()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, passes);
    SystemVersion::setOperatingSystemVersionOverride(version);
    Biometrichandler handler;
    FakeBiometrics *fake = FakeBiometrics::install(&handler);
    fake->setDelayMs(0);
    QCOMPARE(handler.isAvailable(), passes);
    QSignalSpy results(&handler, &Biometrichandler::authenticateResult);
    handler.authenticate();
    if (passes) {
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, kTimeout);
        QCOMPARE(fake->evaluations(), 1);
    } else {
        // Too old: no check and no signal at all. No check was started (the
        // service counts none), so no reply can come from its threads; what
        // the handler might have queued itself is delivered here.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(results.count(), 0);
        QCOMPARE(fake->evaluations(), 0);
        QVERIFY(!handler.isBusy());
    }
}

void TestBiometrichandler::outcomes_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("expected");
    QTest::newRow("accepted") << true << true << 0 << int(BioAuthSuccess);
    QTest::newRow("not accepted (-1)") << true << false << -1 << int(BioAuthFailed);
    QTest::newRow("cancelled by the user (-2)") << true << false << -2 << int(BioAuthError);
    QTest::newRow("fallback chosen (-3)") << true << false << -3 << int(BioAuthError);
    QTest::newRow("locked out (-8)") << true << false << -8 << int(BioAuthError);
    QTest::newRow("no check possible") << false << true << 0 << int(BioAuthFailed);
}

void TestBiometrichandler::outcomes()
{
    QFETCH(bool, available);
    QFETCH(bool, success);
    QFETCH(int, errorCode);
    QFETCH(int, expected);
    Biometrichandler handler;
    FakeBiometrics *fake = FakeBiometrics::install(&handler);
    fake->setAvailable(available);
    fake->setOutcome({success, errorCode});
    Receiver receiver(&handler);
    handler.authenticate();
    QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), 1, kTimeout);
    QCOMPARE(int(receiver.results.at(0)), expected);
    QCOMPARE(receiver.dataSizes.at(0), 0);
    QVERIFY(receiver.deliveredOnGuiThread);
    if (available) {
        // Emitted on the service's thread, delivered queued.
        QVERIFY(!receiver.emittedOnGuiThread);
        QCOMPARE(fake->evaluations(), 1);
        QCOMPARE(fake->lastReason(), QStringLiteral("Unlock using your fingerprint"));
    } else {
        QVERIFY(receiver.emittedOnGuiThread);
        QCOMPARE(fake->evaluations(), 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!handler.isBusy(), kTimeout);
}

void TestBiometrichandler::busyWhileChecking()
{
    Biometrichandler handler;
    FakeBiometrics *fake = FakeBiometrics::install(&handler);
    fake->holdReplies(true);
    QVERIFY(!handler.isBusy());
    Receiver receiver(&handler);
    handler.authenticate();
    QVERIFY(handler.isBusy());
    // The check has passed the service's delay and waits at the hold: the
    // flag stays, and no result has come, also once the events are run.
    QVERIFY(fake->waitForHeldChecks(1, kTimeout));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY(handler.isBusy());
    QVERIFY(receiver.results.isEmpty());
    fake->releaseReplies();
    QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), 1, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!handler.isBusy(), kTimeout);
}

void TestBiometrichandler::secondCheckDuringAFirst()
{
    // The flag is not consulted: a second call starts a second check, and
    // each reports.
    Biometrichandler handler;
    FakeBiometrics *fake = FakeBiometrics::install(&handler);
    Receiver receiver(&handler);
    handler.authenticate();
    handler.authenticate();
    QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), 2, kTimeout);
    QCOMPARE(fake->evaluations(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!handler.isBusy(), kTimeout);
}

void TestBiometrichandler::instanceIsOneObject()
{
    Biometrichandler *handler = Biometrichandler::instance();
    QVERIFY(handler);
    QCOMPARE(Biometrichandler::instance(), handler);
    QVERIFY(!handler->parent());
    QVERIFY(!handler->isAvailable());
}

QTEST_MAIN(TestBiometrichandler)
#include "tst_biometrichandler.moc"
