#ifndef FONTFACTORY_H
#define FONTFACTORY_H

#include <QFont>

// Fonts of the helper's windows, derived from the application's default font
// so that they follow the system's font size with fixed relative steps. Each
// call returns a new font; nothing is kept. Weights are the toolkit's: 75 is
// bold, 50 normal.

// The default size, bold or normal.
QFont appFont(bool bold);
// The default size plus or minus a step, bold or normal.
QFont appFontMinus1(bool bold);
QFont appFontMinus2(bool bold);
QFont appFontMinus3(bool bold);
QFont appFontPlus1(bool bold);
QFont appFontPlus2(bool bold);
QFont appFontPlus3(bool bold);
// Two points larger, bold.
QFont appFontPlus2Bold();
// Five points larger, with the default font's weight.
QFont appFontPlus5();
// Normal weight, one point smaller when small.
QFont normalFont(bool small);
// Two points smaller, normal weight.
QFont appFontMinus2Normal();
// normalFont in Menlo with an absolute letter spacing of 1.0.
QFont passwordFont(bool small);
// The title family at the size of the widget it is set on, bold or normal.
QFont titleFont(bool bold);

#endif
