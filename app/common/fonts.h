// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace ordano {

/// A font of the design's family and size, the size grown as the desktop's font is larger
/// than the designed one; families missing on Linux ("Tempus Sans ITC", "MS Sans Serif") are
/// replaced by the first installed of their substitutes, see installFontSubstitutes().
QFont designFont(const QString& family, double points, bool italic = false, bool bold = false);
/// @p font made smaller by @p step points at a time, down to @p leastPoints, until @p text
/// fits @p width pixels on one line: a longer word (another language, other note names)
/// in a smaller size rather than cut.
QFont fittedFont(QFont font, const QString& text, int width, double leastPoints, double step = 0.5);
/// A size of the design in points, grown with the desktop's font.
double scaledPoints(double points);
/// How much larger @p font (the application's font) is than @p designed (the designed
/// font, as substituted here), across by its average character width and down by its
/// height; never less than 1. The design's point sizes grow by the smaller of the two.
struct FontScale {
    double across = 1.0;
    double down = 1.0;
};
const FontScale& fontScale();
void scaleToFont(const QFont& font, const QFont& designed);
void installFontSubstitutes();
/// @p family if installed, else the first of its substitutes that is (the family itself
/// when none is).
QString installedFamily(const QString& family);
/// The font the windows are designed for: 8-point MS Sans Serif, as substituted here.
QFont designedBaseFont();
/// The application's font: the desktop's, where a platform theme gives one (qt6ct, KDE,
/// GNOME), else the designed font; the design's sizes are scaled to it.
void useDesktopFont();

} // namespace ordano
