/*
 * Builds the target with no link to a private object, and drops the link when destroyed.
 */
#include "machelpertarget.h"

#include "machelperprivate.h"

MacHelperTarget::MacHelperTarget() = default;

MacHelperTarget::~MacHelperTarget()
{
    pimpl.clear();
}
