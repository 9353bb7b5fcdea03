#ifndef MACHELPERPRIVATE_H
#define MACHELPERPRIVATE_H

#include <QObject>
#include <QPointer>

#include <memory>

class MacHelper;
class MacHelperTarget;

// The private side of a MacHelper instance: a child of the helper that
// points back to it and owns the helper's target, so that both go with the
// helper.
class MachHelperPrivate : public QObject
{
    Q_OBJECT
public:
    MachHelperPrivate(MacHelper *helper, std::unique_ptr<MacHelperTarget> target);
    ~MachHelperPrivate() override;

    // Null once the helper is being destroyed.
    MacHelper *helper() const;
    MacHelperTarget &target() const { return *m_target; }

private:
    QPointer<MacHelper> q;
    const std::unique_ptr<MacHelperTarget> m_target;
};

#endif
