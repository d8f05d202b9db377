#pragma once

#include <QColor>

class QPalette;
class QWidget;

// The program's colours, all derived from the palette in force so that they
// read under a light and a dark desktop theme alike.
namespace PaletteColours {

// The least contrast a text keeps against its background.
constexpr double MinimumTextContrast = 4.5;
// The least contrast a line of a chart keeps against its background.
constexpr double MinimumGraphicContrast = 3;

// The relative luminance of a colour (sRGB, 0 black to 1 white).
double RelativeLuminance(const QColor &colour);
// The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);
// a mixed with b, weight of b from 0 (a) to 1 (b).
QColor Mix(const QColor &a, const QColor &b, double weight);
// text, made lighter or darker as little as needed to keep the minimum
// contrast against background.
QColor Readable(const QColor &text, const QColor &background, double minimum = MinimumTextContrast);

// The background of the header rows that mark a test kind in the contents
// list: the list's base tinted with the selection colour.
QColor KindHeaderBackground(const QPalette &palette);
// The colour of a link text over the palette's window.
QColor LinkText(const QPalette &palette);

// Gives widget (a label or button shown as a link) the palette's link
// colour, kept readable on its background, and follows palette changes.
void UseLinkColour(QWidget &widget);
// Gives widget's text the colour hue, made lighter or darker as little as
// needed to read on the window colour behind it, and follows palette changes.
void UseTextColour(QWidget &widget, const QColor &hue);

} // namespace PaletteColours
