#include "displaytest.h"
#include "prerequisite.h"

#include <QtTest>

DisplayTest::DisplayTest(const QJsonObject &settings, Options options)
    : m_settings(settings)
    , m_options(options)
{
}

void DisplayTest::initTestCase()
{
    OSTREL_REQUIRE(m_xserver.start(), m_xserver.errorString());
}

void DisplayTest::cleanupTestCase()
{
    m_xserver.stop();
}

void DisplayTest::init()
{
    m_helper = std::make_unique<RealHelper>();
    QVERIFY(m_helper->start(m_xserver.environment(), m_settings));
    m_standIn = &m_helper->standIn();
    m_input = std::make_unique<XInput>(m_xserver.display());
    if (m_options.testFlag(InputRequired))
        OSTREL_REQUIRE(m_input->isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));
}

void DisplayTest::cleanup()
{
    if (m_options.testFlag(QuitAfterEachTest) && m_helper)
        QVERIFY(m_helper->quit());
    m_input.reset();
    // Cleared before the helper is reset, because it points into that helper.
    m_standIn = nullptr;
    m_helper.reset();
}
