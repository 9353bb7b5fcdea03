#include "machelperprivate.h"

#include "machelper.h"
#include "machelpertarget.h"

MachHelperPrivate::MachHelperPrivate(MacHelper *helper, std::unique_ptr<MacHelperTarget> target)
    : QObject(helper)
    , q(helper)
    , m_target(std::move(target))
{
    Q_ASSERT(m_target);
}

MacHelper *MachHelperPrivate::helper() const
{
    return q.data();
}

// Out of line, where the target's type is complete.
MachHelperPrivate::~MachHelperPrivate() = default;
