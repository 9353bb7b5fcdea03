#ifndef POPUPSCREEN_H
#define POPUPSCREEN_H

#include <QImage>
#include <QRect>
#include <QRgb>

// The popup's pages as the virtual display shows them, read from a grab of
// the popup (its top-left corner at the image's) by colours that do not move
// with the fonts. The list's row of a bank item has the item's round icon
// (a bank's is brown) at its left, which neither the detail page nor the
// unlock page has; the unlock page has the Unlock button, filled with the
// accent colour, low in the middle, and the dot in the lock above it, in the
// accent colour too while nothing has been tried (green for "Unlocked", red
// for a failure). While a secret is validated the button is hidden.
namespace PopupScreen {

// The helper's accent colour.
const QRgb kAccent = qRgb(255, 82, 0);

// The pixels of the area that are exactly the colour.
int pixelsOf(const QImage &image, const QRect &area, QRgb colour);

// The list shows the bank item's row.
bool listShown(const QImage &popup);
// The unlock page's button is shown.
bool unlockButtonShown(const QImage &popup);
// The unlock page's dot is in the accent colour.
bool unlockDotInAccent(const QImage &popup);

} // namespace PopupScreen

#endif
