#ifndef DISPLAYTEST_H
#define DISPLAYTEST_H

#include "realhelper.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

class StandInMain;

// The set-up that the end-to-end tests of the helper's windows share: a
// virtual X display for the whole test case and, for each test function, the
// real helper on it (started through the stand-in main application with the
// given settings) and real keyboard and pointer input into the display.
// A Qt Test class derives from it; its own slots are the test functions.
class DisplayTest : public QObject
{
    Q_OBJECT
public:
    enum Option {
        NoOption = 0,
        // Skip every test function when the X test extension is missing.
        InputRequired = 1,
        // End each test function with "QuitHelper" and check that the
        // helper ends with status 0.
        QuitAfterEachTest = 2,
    };
    Q_DECLARE_FLAGS(Options, Option)

protected:
    explicit DisplayTest(const QJsonObject &settings, Options options = NoOption);

    std::unique_ptr<RealHelper> m_helper;
    StandInMain *m_standIn = nullptr;
    std::unique_ptr<XInput> m_input;
    XvfbServer m_xserver;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    QJsonObject m_settings;
    Options m_options;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayTest::Options)

#endif
