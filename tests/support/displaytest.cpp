#include "displaytest.h"

#include <QtTest>

DisplayTest::DisplayTest(const QJsonObject &settings, Options options)
    : m_settings(settings)
    , m_options(options)
{
}

void DisplayTest::initTestCase()
{
    if (!m_xserver.start())
        QSKIP(qPrintable(m_xserver.errorString()));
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
    if (m_options.testFlag(InputRequired) && !m_input->isValid())
        QSKIP("the X test extension library is not available");
}

void DisplayTest::cleanup()
{
    if (m_options.testFlag(QuitAfterEachTest) && m_helper)
        QVERIFY(m_helper->quit());
    m_input.reset();
    m_standIn = nullptr;
    m_helper.reset();
}
