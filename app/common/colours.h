// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPalette;

namespace ordano {

/// The colours of a right and a wrong answer: dark enough to read on the window's grey
/// (6:1 and more), in the hues of green and red; readableOn() lightens them on a dark scheme.
inline const QColor kRightColour{0x00, 0x64, 0x00};
inline const QColor kWrongColour{0xB0, 0x00, 0x00};

/// The contrast of two colours as WCAG reckons it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

/// @p wanted where it stands out from @p background by @p ratio, else the same hue made
/// lighter (on a dark background) or darker (on a light one) until it does: the design's
/// green "Right!" on a light scheme, a light green on a dark one.
QColor readableOn(const QColor& wanted, const QColor& background, double ratio = 4.5);

/// @p a with @p share of @p b mixed in (0 to 1).
QColor mixed(const QColor& a, const QColor& b, double share);

/// The design's dark red of warnings, made readable on @p palette's windows.
QColor warningColour(const QPalette& palette);

/// True for a palette whose windows are dark (a dark colour scheme).
bool isDark(const QPalette& palette);

/// The picture @p svg as an icon for a button of @p palette: as drawn on a light scheme,
/// in the buttons' text colour on a dark one, where its dark strokes would not show.
QIcon pictureIcon(const QString& svg, const QPalette& palette);

} // namespace ordano
