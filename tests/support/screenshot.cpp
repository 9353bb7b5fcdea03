/*
 * Reads grabbed images by colour tests, all funnelled through pixelsWhere, which clips the region
 * to the image and tracks the outermost hit columns. inkOf and marksIn compare pixels against
 * backgroundOf's most common colour. Shot keeps a grab in RGB32 with its device pixel ratio, so
 * logical widget places are scaled to image pixels.
 */
#include "screenshot.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace Screenshot {

bool isInk(const QColor &colour)
{
    // qGray weights the channels, so pure blue (gray 39) counts as ink while mid grey 128 does
    // not.
    return qGray(colour.rgb()) < 110;
}

bool isColourful(const QColor &colour)
{
    // The spread between strongest and weakest channel; e.g. the accent 255, 82, 0 spreads 255.
    return qMax(colour.red(), qMax(colour.green(), colour.blue()))
               - qMin(colour.red(), qMin(colour.green(), colour.blue()))
        > 60;
}

ColourTest closeTo(const QColor &colour, int tolerance)
{
    return [colour, tolerance](const QColor &c) {
        return qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
            && qAbs(c.blue() - colour.blue()) <= tolerance;
    };
}

Ink pixelsWhere(const QImage &image, const QRect &region, const ColourTest &accept)
{
    Ink found;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The colour alone: the grabs looked at are opaque.
            if (accept(QColor(image.pixel(x, y)))) {
                ++found.pixels;
                found.left = qMin(found.left, x);
                found.right = qMax(found.right, x);
            }
        }
    }
    return found;
}

Ink pixelsOf(const QImage &image, const QRect &region, const QColor &colour, int tolerance)
{
    return pixelsWhere(image, region, closeTo(colour, tolerance));
}

QRgb backgroundOf(const QImage &image, const QRect &region)
{
    QHash<QRgb, int> counts;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // An empty region returns 0; among equal counts the colour the hash yields first wins.
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return most;
}

Ink inkOf(const QImage &image, const QRect &region, const QColor &colour)
{
    const QRgb background = backgroundOf(image, region);
    const double towards[3] = {double(colour.red() - qRed(background)), double(colour.green() - qGreen(background)),
                               double(colour.blue() - qBlue(background))};
    // Squared distance from background to the colour; zero when they match, where no ink can be
    // told apart.
    const double reach = towards[0] * towards[0] + towards[1] * towards[1] + towards[2] * towards[2];
    if (reach <= 0)
        return Ink();
    return pixelsWhere(image, region, [&](const QColor &pixel) {
        const double away[3] = {double(pixel.red() - qRed(background)), double(pixel.green() - qGreen(background)),
                                double(pixel.blue() - qBlue(background))};
        // The pixel projected on the line from background (0) to colour (1); e.g. black text over
        // white showing grey 128 gives about 0.5.
        const double coverage = (away[0] * towards[0] + away[1] * towards[1] + away[2] * towards[2]) / reach;
        if (coverage < 0.4)
            return false;
        for (int channel = 0; channel < 3; ++channel) {
            // Each channel must stay within 28 of that blend, so a glyph of another colour but
            // like brightness fails; coverage above 1 counts as the full colour.
            if (qAbs(away[channel] - qMin(coverage, 1.0) * towards[channel]) > 28)
                return false;
        }
        return true;
    });
}

int marksIn(const QImage &image, const QRect &region)
{
    const QRgb background = backgroundOf(image, region);
    return pixelsWhere(image, region, [background](const QColor &pixel) {
               return qAbs(pixel.red() - qRed(background)) >= 64 || qAbs(pixel.green() - qGreen(background)) >= 64
                   || qAbs(pixel.blue() - qBlue(background)) >= 64;
           })
        .pixels;
}

QRect placeIn(const QWidget *widget, const QWidget *grabbed, const QRect &part)
{
    const QRect local = part.isNull() ? widget->rect() : part;
    return QRect(widget->mapTo(grabbed, local.topLeft()), local.size());
}

Shot::Shot(const QPixmap &pixmap, const QWidget *grabbed)
    : m_image(pixmap.toImage().convertToFormat(QImage::Format_RGB32))
    , m_ratio(pixmap.devicePixelRatio())
    , m_grabbed(grabbed)
{
}

QRect Shot::placeOf(const QWidget *widget, const QRect &part) const
{
    const QRect logical = placeIn(widget, m_grabbed, part);
    // At ratio 2 the logical rectangle 10,5 of 20 by 8 becomes 20,10 of 40 by 16, then is cut to
    // the image.
    return QRect(QPoint(qRound(logical.left() * m_ratio), qRound(logical.top() * m_ratio)), logical.size() * m_ratio)
        & m_image.rect();
}

QColor Shot::pixelAt(const QPoint &point) const
{
    return m_image.pixelColor(point);
}

int Shot::count(const QRect &region, const ColourTest &accept) const
{
    return pixelsWhere(m_image, region, accept).pixels;
}

double Shot::outlineShare(const QRect &region, const ColourTest &accept) const
{
    int n = 0;
    int all = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            // Only border pixels count; an empty region gives 0.
            if (y != region.top() && y != region.bottom() && x != region.left() && x != region.right())
                continue;
            ++all;
            n += accept(m_image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return all ? double(n) / all : 0;
}

int Shot::inkRuns(const QRect &region) const
{
    int runs = 0;
    bool inRun = false;
    for (int x = region.left(); x <= region.right(); ++x) {
        // Each column is tested as a one-pixel strip; ink, ink, blank, ink gives 2 runs.
        const bool inked = pixelsWhere(m_image, QRect(x, region.top(), 1, region.height()), isInk).pixels > 0;
        runs += inked && !inRun ? 1 : 0;
        inRun = inked;
    }
    return runs;
}

} // namespace Screenshot
