#include "popupscreen.h"

#include "screenshot.h"

#include <QColor>

namespace PopupScreen {

namespace {
const QRect kListIcon(8, 70, 44, 42);
const QRgb kBankBrown = qRgb(168, 103, 25);
const QRect kUnlockButtonBand(0, 205, 300, 50);
const QRect kUnlockDot(100, 70, 100, 45);
// Most of the icon's disc (about 500 pixels), of the button's face (about
// 1,600) and of the dot's disc (about 400).
const int kIconPixels = 300;
const int kButtonPixels = 1000;
const int kDotPixels = 300;
} // namespace

int pixelsOf(const QImage &image, const QRect &area, QRgb colour)
{
    return Screenshot::pixelsOf(image, area, QColor(colour), 0).pixels;
}

bool listShown(const QImage &popup)
{
    return pixelsOf(popup, kListIcon, kBankBrown) > kIconPixels;
}

bool unlockButtonShown(const QImage &popup)
{
    return pixelsOf(popup, kUnlockButtonBand, kAccent) > kButtonPixels;
}

bool unlockDotInAccent(const QImage &popup)
{
    return pixelsOf(popup, kUnlockDot, kAccent) > kDotPixels;
}

} // namespace PopupScreen
