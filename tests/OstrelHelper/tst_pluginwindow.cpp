#include "inprocesshelper.h"

#include "helperapplication.h"
#include "pluginwindow.h"
#include "standinmain.h"

#include <QtTest>

class TestPluginWindow : public QObject
{
    Q_OBJECT
private slots:
    void channelIsUp();
};

void TestPluginWindow::channelIsUp()
{
    StandInMain *standIn = InProcessHelper::instance()->standIn();
    QVERIFY(standIn->isConnected());
    QVERIFY(HelperApplication::instance()->popup());
}

OSTREL_INPROCESS_TEST_MAIN(TestPluginWindow)
#include "tst_pluginwindow.moc"
