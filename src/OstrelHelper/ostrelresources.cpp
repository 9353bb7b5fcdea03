/*
 * Registers the three resource bundles once; later calls return at the static flag.
 */
#include "ostrelresources.h"

#include <QtGlobal>

void ostrelInitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(cardicons);
    Q_INIT_RESOURCE(translations);
}
