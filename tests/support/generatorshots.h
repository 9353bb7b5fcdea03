#ifndef GENERATORSHOTS_H
#define GENERATORSHOTS_H

#include <QColor>

class DSwitch;
class PasswordStrengthWidget;
class QImage;
class QRect;
class QString;
class QWidget;

// What the password generator's form shows in a grab, wherever it is drawn
// (on its own, or inside the generator's menu): the password in its
// colours, the strength strip and the switches' knobs. Each check fails the
// running test with what it found.
namespace GeneratorShots {

// The colours a password is drawn in: digits, letters, everything else.
extern const QColor kDigitInk;
extern const QColor kLetterInk;
extern const QColor kOtherInk;

// The password is drawn in the region: each of its classes of characters in
// its colour, and no colour of a class it does not have.
void checkPasswordDrawn(const QImage &image, const QRect &field, const QString &password);
// The strip's bar is filled from its left, in the colour of the rating, as
// far as the rating goes (20 a step for the scores 0 to 4); the label is
// written in that colour. `grabbed` is the ancestor the image is a grab of.
void checkStrip(const QImage &image, const PasswordStrengthWidget *strip, const QWidget *grabbed);
// The switch's white knob stands on the right when it is on, over the blue
// of the on state, and on the left over grey when it is off.
void checkKnob(const QImage &image, const DSwitch *toggle, const QWidget *grabbed);

} // namespace GeneratorShots

#endif
