#ifndef PREREQUISITE_H
#define PREREQUISITE_H

#include <QtGlobal>
#include <QtTest>

// What a test needs of the machine (a virtual display, the X test
// extension, a readable process memory): where it is missing, the test
// fails with the message in a run that must check everything (the test
// script and CI set OSTREL_TESTS_REQUIRE_ALL=1), and is skipped with it
// otherwise, for a developer's machine without a display.
namespace Prerequisite {
inline bool everythingRequired()
{
    return qEnvironmentVariableIntValue("OSTREL_TESTS_REQUIRE_ALL") == 1;
}
} // namespace Prerequisite

#define OSTREL_REQUIRE(condition, message)                                                                     \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            if (Prerequisite::everythingRequired())                                                            \
                QFAIL(qPrintable(QStringLiteral("missing prerequisite: %1").arg(message)));                    \
            QSKIP(qPrintable(QStringLiteral("missing prerequisite: %1").arg(message)));                         \
        }                                                                                                      \
    } while (false)

#endif
