#ifndef SCREENSHOT_H
#define SCREENSHOT_H

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>
#include <limits>

class QPixmap;
class QPoint;
class QWidget;

// What a grab of a window shows, read so that the checks hold whatever the
// fonts: colours present or absent in a region, and where they lie.
namespace Screenshot {

// Whether a pixel is of the kind looked for.
using ColourTest = std::function<bool(const QColor &)>;

// Dark enough to be text on a white ground.
bool isInk(const QColor &colour);
// Far from any grey: a coloured pixel, not black text on white.
bool isColourful(const QColor &colour);
// Within `tolerance` of the colour on every channel.
ColourTest closeTo(const QColor &colour, int tolerance);

// The pixels of a region of one kind, and how far left and right they reach.
struct Ink
{
    int pixels = 0;
    int left = std::numeric_limits<int>::max();
    int right = -1;
};

// The pixels of the region (as far as it lies in the image) that the test
// accepts.
Ink pixelsWhere(const QImage &image, const QRect &region, const ColourTest &accept);
// The pixels of the region within `tolerance` of the colour on every
// channel.
Ink pixelsOf(const QImage &image, const QRect &region, const QColor &colour, int tolerance);
// The colour most of the region has.
QRgb backgroundOf(const QImage &image, const QRect &region);
// The pixels of a region where text of the colour is drawn over the
// region's background: those that are the colour laid over the background
// with a coverage of at least 40 %, so that the smoothed edges of a glyph
// count as its ink and a glyph of another colour does not.
Ink inkOf(const QImage &image, const QRect &region, const QColor &colour);
// The pixels of a region that stand out from its background (text of any
// colour, an icon).
int marksIn(const QImage &image, const QRect &region);

// Where the rectangle `part` of the widget (the whole widget by default)
// lies in a grab of its ancestor `grabbed`, in the ancestor's logical
// coordinates.
QRect placeIn(const QWidget *widget, const QWidget *grabbed, const QRect &part = QRect());

// A grab of a window, looked at in the window's own coordinates: places are
// scaled by the grab's device pixel ratio and cut to the image.
class Shot
{
public:
    Shot(const QPixmap &pixmap, const QWidget *grabbed);

    // Where the rectangle `part` of the widget (the whole widget by
    // default) is drawn in the image.
    QRect placeOf(const QWidget *widget, const QRect &part = QRect()) const;
    QColor pixelAt(const QPoint &point) const;
    // The pixels of the region the test accepts.
    int count(const QRect &region, const ColourTest &accept) const;
    // The share of the region's outermost pixels that the test accepts.
    double outlineShare(const QRect &region, const ColourTest &accept) const;
    // The runs of columns of the region that hold ink (isInk), as glyphs set
    // apart make them.
    int inkRuns(const QRect &region) const;

private:
    QImage m_image;
    qreal m_ratio;
    const QWidget *m_grabbed;
};

} // namespace Screenshot

#endif
