#include "helperapplication.h"
#include "machelper.h"

#include <QtGlobal>

int main(int argc, char *argv[])
{
    // An OpenSSL configuration file could change how the channel cipher
    // behaves; the helper never reads one.
    qputenv("OPENSSL_CONF", QByteArray(""));
    MacHelper::useNativeTextMetrics();
    HelperApplication app(argc, argv);
    return app.exec();
}
