/*
 * Makes the small flat tool buttons placed at the end of value rows. Each button gets its kind's
 * icon and press style and the caller's tool tip and focus policy. The icons are loaded once per
 * kind and shared by every button made afterwards.
 */
#include "rowbutton.h"

#include <QHash>
#include <QIcon>
#include <QToolButton>

namespace {
// The buttons' icons, read once: reading an icon decodes its images.
const QIcon &rowIcon(RowButton kind)
{
    // A function-local cache keyed by the enum's integer value. A kind is decoded on its first
    // request only; later calls return the stored icon.
    static QHash<int, QIcon> icons;
    auto it = icons.find(static_cast<int>(kind));
    if (it == icons.end()) {
        // Only eye has its own image; every other kind gets the copy image.
        const QString path = kind == RowButton::eye ? QStringLiteral(":/image/../images/eye.png")
                                                    : QStringLiteral(":/image/../images/copy.png");
        it = icons.insert(static_cast<int>(kind), QIcon(path));
    }
    return *it;
}

QString rowStyleSheet(RowButton kind)
{
    return kind == RowButton::eye ? QStringLiteral("QToolButton {background-color: none;border: none;}"
                                                   "QToolButton:pressed {background-color: #dbdbdb;}")
                                  : QStringLiteral("QToolButton {background-color: none;border: none}"
                                                   "QToolButton:pressed {background-color: #dbdbdb;}");
}
} // namespace

QToolButton *makeRowButton(QWidget *row, RowButton kind, const QString &toolTip, Qt::FocusPolicy focus)
{
    // The row owns the button as its Qt parent, so the button goes when the row does.
    auto *button = new QToolButton(row);
    button->setIcon(rowIcon(kind));
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(rowStyleSheet(kind));
    button->setToolTip(toolTip);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(focus);
    return button;
}
