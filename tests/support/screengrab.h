#ifndef SCREENGRAB_H
#define SCREENGRAB_H

#include <QImage>
#include <QRect>

class XvfbServer;

// What a rectangle of the virtual display shows now, as the end-to-end
// tests see the real helper's windows; a null image when it could not be
// read.
QImage grabScreen(const XvfbServer &display, const QRect &area);

#endif
