#ifndef SCREENGRAB_H
#define SCREENGRAB_H

#include <QImage>
#include <QList>
#include <QRect>

#include <functional>

class XvfbServer;

// What a rectangle of the virtual display shows now, as the end-to-end
// tests see the real helper's windows; a null image when it could not be
// read.
QImage grabScreen(const XvfbServer &display, const QRect &area);

// What the area shows, read again where a read failed (the reader is a
// process of its own, with a bound of its own, which a busy machine may run
// out); a null image when no read succeeded within timeoutMs. The events of
// the test process are handled between the reads.
QImage readScreen(const XvfbServer &display, const QRect &area, int timeoutMs);

// Waits, handling the test process's events, until what the area shows
// passes the test; false when it did not within timeoutMs. The image that
// passed is left in `shown` when one is given.
bool waitForScreen(const XvfbServer &display, const QRect &area, const std::function<bool(const QImage &)> &passes,
                   int timeoutMs, QImage *shown = nullptr);
// The same until the area shows something else than `before`.
bool waitForScreenChange(const XvfbServer &display, const QRect &area, const QImage &before, int timeoutMs);

// The screens of the virtual display as the toolkit there sees them, the
// primary one first; empty when they could not be read.
QList<QRect> displayScreens(const XvfbServer &display);

#endif
