/*
 * Checks a grab of the generator's form by counting pixels of known colours. It looks in the
 * password field per character class, and along one-pixel rows through the strength bar and the
 * switch, placed with placeIn relative to the grabbed ancestor. Each failure goes through
 * QVERIFY2, so a check returns on its first failure with what it measured.
 */
#include "generatorshots.h"

#include "screenshot.h"

#include "dswitch.h"
#include "passwordstrengthwidget.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QTest>

using namespace Screenshot;

namespace GeneratorShots {

const QColor kDigitInk(0x18, 0x67, 0xC4);
const QColor kLetterInk(Qt::black);
const QColor kOtherInk(0xCD, 0x0A, 0x0A);

void checkPasswordDrawn(const QImage &image, const QRect &field, const QString &password)
{
    bool digits = false;
    bool letters = false;
    bool others = false;
    // Digits are tested first, then cased letters; a letter with no case counts as other, and
    // spaces fall in no class.
    for (const QChar c : password) {
        if (c.isDigit())
            digits = true;
        else if (c.isLower() || c.isUpper())
            letters = true;
        else if (!c.isSpace())
            others = true;
    }
    const struct
    {
        const char *what;
        QColor ink;
        bool drawn;
    } classes[] = {{"digits", kDigitInk, digits}, {"letters", kLetterInk, letters}, {"others", kOtherInk, others}};
    for (const auto &characters : classes) {
        const int pixels = inkOf(image, field, characters.ink).pixels;
        const QString what = QStringLiteral("%1 of \"%2\": %3 pixels").arg(characters.what, password).arg(pixels);
        // A class present in the password needs 4 or more pixels of its ink; an absent class must
        // have exactly zero.
        if (characters.drawn)
            QVERIFY2(pixels >= 4, qPrintable(what));
        else
            QVERIFY2(pixels == 0, qPrintable(what));
    }
}

void checkStrip(const QImage &image, const PasswordStrengthWidget *strip, const QWidget *grabbed)
{
    static const QHash<int, QColor> colours{{20, QColor(0xB7, 0x01, 0x01)},
                                            {40, QColor(0xEF, 0x48, 0x00)},
                                            {60, QColor(0xF0, 0x90, 0x09)},
                                            {80, QColor(0x6A, 0xB0, 0x14)},
                                            {100, QColor(0x00, 0x6C, 0x24)}};
    const int value = strip->bar()->value();
    // Only the five values in the table are accepted; any other bar value fails here, before a
    // colour is looked up.
    QVERIFY2(colours.contains(value), qPrintable(QString::number(value)));
    const QColor colour = colours.value(value);
    const QRect bar = placeIn(strip->bar(), grabbed);
    QVERIFY(image.rect().contains(bar));
    // Along the bar's middle, inside its border and padding of a pixel each.
    const QRect middle(bar.left() + 2, bar.center().y(), bar.width() - 4, 1);
    const Ink fill = pixelsOf(image, middle, colour, 16);
    // For example, a middle row 96 pixels wide at value 60 expects 96 * 60 / 100 = 57 pixels by
    // integer division, with 3 either way allowed.
    const int expected = middle.width() * value / 100;
    const QString what = QStringLiteral("value %1: %2 pixels from x %3, %4 expected from x %5")
                             .arg(value)
                             .arg(fill.pixels)
                             .arg(fill.left)
                             .arg(expected)
                             .arg(middle.left());
    QVERIFY2(qAbs(fill.pixels - expected) <= 3, qPrintable(what));
    // The fill must start within a pixel of the row's start and be one unbroken run: its span from
    // left to right equals its pixel count.
    QVERIFY2(fill.left <= middle.left() + 1 && fill.right - fill.left + 1 == fill.pixels, qPrintable(what));
    QVERIFY2(inkOf(image, placeIn(strip->label(), grabbed), colour).pixels >= 4, qPrintable(strip->label()->text()));
}

void checkKnob(const QImage &image, const DSwitch *toggle, const QWidget *grabbed)
{
    const QRect place = placeIn(toggle, grabbed);
    QVERIFY(image.rect().contains(place));
    const QRect middle(place.left() + 2, place.center().y(), place.width() - 4, 1);
    // White pixels within tolerance 8 along the middle row are taken as the knob.
    const Ink knob = pixelsOf(image, middle, Qt::white, 8);
    const QString what = QStringLiteral("%1, %2: knob from x %3 to %4 in %5 to %6")
                             .arg(toggle->objectName(), toggle->on ? "on" : "off")
                             .arg(knob.left)
                             .arg(knob.right)
                             .arg(place.left())
                             .arg(place.right());
    // The knob must cover at least a third of the switch's width, for example 16 pixels for a
    // 48-pixel switch.
    QVERIFY2(knob.pixels >= place.width() / 3, qPrintable(what));
    const int knobMiddle = (knob.left + knob.right) / 2;
    QVERIFY2(toggle->on ? knobMiddle > place.center().x() : knobMiddle < place.center().x(), qPrintable(what));
    // Blue within tolerance 24 must appear on the row exactly when the switch is on.
    QVERIFY2((pixelsOf(image, middle, QColor(33, 150, 243), 24).pixels > 0) == toggle->on, qPrintable(what));
}

} // namespace GeneratorShots
