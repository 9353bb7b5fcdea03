#include "systemversion.h"

namespace {
// Linux provides everything the gated features need (mlock and munlock), so
// it counts as a current release: 10.15, which is 17 in the enumeration.
const int kProvidedMacVersion = 17;
int g_override = -1;
QVersionNumber g_versionOverride;
}

int SystemVersion::macVersion()
{
    return g_override >= 0 ? g_override : kProvidedMacVersion;
}

void SystemVersion::setMacVersionOverride(int version)
{
    g_override = version;
}

QVersionNumber SystemVersion::operatingSystemVersion()
{
    if (!g_versionOverride.isNull())
        return g_versionOverride;
    return QVersionNumber(10, kProvidedMacVersion - 2, 0);
}

void SystemVersion::setOperatingSystemVersionOverride(const QVersionNumber &version)
{
    g_versionOverride = version;
}
