#ifndef MACHELPERTARGET_H
#define MACHELPERTARGET_H

#include <QPointer>

class MachHelperPrivate;

// The object that the window server's callbacks for a MacHelper would be
// addressed to. It is no QObject: it only finds its way back to the helper
// through the private object, and finds nothing once that is gone.
class MacHelperTarget
{
public:
    MacHelperTarget();
    ~MacHelperTarget();

    MacHelperTarget(const MacHelperTarget &) = delete;
    MacHelperTarget &operator=(const MacHelperTarget &) = delete;

    QPointer<MachHelperPrivate> pimpl;
};

#endif
