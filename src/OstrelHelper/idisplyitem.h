#ifndef IDISPLYITEM_H
#define IDISPLYITEM_H

#include <QString>

// What the item list needs of one shown item. The third getter is kept for
// an ordering weight that nothing reads; CardMeta answers it with 0.
class IDisplyItem
{
public:
    virtual ~IDisplyItem() = default;
    virtual QString title() const = 0;
    virtual QString uuid() const = 0;
    virtual int reserved() const = 0;
    virtual int iconId() const = 0;
    virtual QString subtitle() const = 0;
};

#endif
