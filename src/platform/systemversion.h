#ifndef SYSTEMVERSION_H
#define SYSTEMVERSION_H

#include <QVersionNumber>

// The operating-system version gates of the helper. The helper's features are
// written against macOS releases (locked memory from 10.11, Touch ID from
// 10.12.3); this platform reports the release whose services it provides.
class SystemVersion
{
public:
    // The release in the numbering of QSysInfo::MacVersion (10.11 is 13).
    static int macVersion();

    // Tests pretend to run on another release; a negative value restores the
    // real one.
    static void setMacVersionOverride(int version);

    // The same release as major, minor and patch number (10.15.0).
    static QVersionNumber operatingSystemVersion();

    // Tests pretend to run on another release; a null version restores the
    // real one.
    static void setOperatingSystemVersionOverride(const QVersionNumber &version);

    static constexpr int MV_10_11 = 13;
};

#endif
