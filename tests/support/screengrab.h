#ifndef SCREENGRAB_H
#define SCREENGRAB_H

#include <QImage>
#include <QList>
#include <QRect>

class XvfbServer;

// What a rectangle of the virtual display shows now, as the end-to-end
// tests see the real helper's windows; a null image when it could not be
// read.
QImage grabScreen(const XvfbServer &display, const QRect &area);

// The screens of the virtual display as the toolkit there sees them, the
// primary one first; empty when they could not be read.
QList<QRect> displayScreens(const XvfbServer &display);

#endif
