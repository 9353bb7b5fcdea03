// In-process test of how the helper's event loop ends after "QuitHelper":
// when the main application quits, its process ends right behind the
// message, and the connection is cut without a closing handshake. The
// socket's error may then be reported in the same pass of the event loop as
// the dispatch of "QuitHelper", before the loop has ended; the helper still
// ends with status 0. The loop ends for good here, so this test has a
// process of its own.
#include "helperapplication.h"
#include "inprocesshelper.h"
#include "standinmain.h"
#include "testmessages.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimer>
#include <QtTest>

namespace {
// A loop that nothing ends is ended by this bound, with a status of its own.
const int kBoundMs = 60000;
const int kBoundStatus = 3;
} // namespace

class HelperApplicationQuitTest : public QObject
{
    Q_OBJECT

private slots:
    void quitThenSocketErrorInOnePass()
    {
        HelperApplication *app = HelperApplication::instance();
        StandInMain *standIn = InProcess::standIn();
        bool ran = false;
        QTimer::singleShot(0, app, [&] {
            ran = true;
            const QJsonObject quit = TestMessages::action(QStringLiteral("QuitHelper"));
            app->processMessageFromOstrel(standIn->encrypt(QJsonDocument(quit).toJson(QJsonDocument::Compact)));
            // Right behind the dispatch, before the loop has ended: the cut
            // connection as the socket reports it.
            app->handleSocketError(QAbstractSocket::RemoteHostClosedError);
        });
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, app, [] { QCoreApplication::exit(kBoundStatus); });
        bound.start(kBoundMs);
        const int status = QCoreApplication::exec();
        QVERIFY(ran);
        QCOMPARE(status, 0);
    }
};

OSTREL_INPROCESS_TEST_MAIN(HelperApplicationQuitTest)

#include "tst_helperapplicationquit.moc"
