#include "helperapplication.h"

#include <QtGlobal>

int main(int argc, char *argv[])
{
    // An OpenSSL configuration file could change how the channel cipher
    // behaves; the helper never reads one.
    qputenv("OPENSSL_CONF", QByteArray(""));
    HelperApplication app(argc, argv);
    return app.exec();
}
