#include "fontfactory.h"

#include <QString>

namespace {

const int kBold = 75;
const int kNormal = 50;

// The application's default font with its point size moved by step.
QFont defaultFontPlus(int step)
{
    QFont font;
    font.setPointSize(font.pointSize() + step);
    return font;
}

QFont sizedFont(int step, bool bold)
{
    QFont font = defaultFontPlus(step);
    font.setWeight(bold ? kBold : kNormal);
    return font;
}

} // namespace

QFont appFont(bool bold)
{
    return sizedFont(0, bold);
}

QFont appFontMinus1(bool bold)
{
    return sizedFont(-1, bold);
}

QFont appFontMinus2(bool bold)
{
    return sizedFont(-2, bold);
}

QFont appFontMinus3(bool bold)
{
    return sizedFont(-3, bold);
}

QFont appFontPlus1(bool bold)
{
    return sizedFont(1, bold);
}

QFont appFontPlus2(bool bold)
{
    return sizedFont(2, bold);
}

QFont appFontPlus3(bool bold)
{
    return sizedFont(3, bold);
}

QFont appFontPlus2Bold()
{
    return sizedFont(2, true);
}

QFont appFontPlus5()
{
    return defaultFontPlus(5);
}

QFont normalFont(bool small)
{
    return sizedFont(small ? -1 : 0, false);
}

QFont appFontMinus2Normal()
{
    return sizedFont(-2, false);
}

QFont passwordFont(bool small)
{
    QFont font = normalFont(small);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    font.setFamily(QStringLiteral("Menlo"));
    return font;
}

QFont titleFont(bool bold)
{
    // The family text goes to the toolkit as written, brackets included; its
    // own family matching decides what is drawn. The size is left unset, so
    // the font takes the size of the widget it is set on.
    QFont font(QStringLiteral("Helvetica[Nueue]"), -1, -1, false);
    font.setWeight(bold ? kBold : kNormal);
    return font;
}
