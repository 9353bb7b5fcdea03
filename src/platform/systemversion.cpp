#include "systemversion.h"

namespace {
// Linux provides everything the gated features need (mlock and munlock), so
// it counts as a current release.
const int kProvidedMacVersion = 17;
int g_override = -1;
}

int SystemVersion::macVersion()
{
    return g_override >= 0 ? g_override : kProvidedMacVersion;
}

void SystemVersion::setMacVersionOverride(int version)
{
    g_override = version;
}
