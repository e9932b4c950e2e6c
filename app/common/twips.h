#pragma once

#include <QRect>
#include <QSize>

class QFont;

class QWidget;

namespace ordano {

/// Layouts are designed in twips: 1440 to the inch, so 15 to a logical pixel at 96 DPI for
/// the designed font (8-point MS Sans Serif). The grid follows the application's font, as
/// dialog units follow a dialog's font: across by its average character width, down by its
/// height, so a window grows with its texts. Qt's high-DPI scaling takes care of dense
/// screens.
constexpr int kTwipsPerPixel = 15;

struct TwipScale {
    double across = 1.0;
    double down = 1.0;
};
/// The grid's scale now; 1 for the designed font.
const TwipScale& twipScale();
/// Scales the grid to @p font (the application's font) against @p designed (the designed
/// font, as substituted here), before any window is made.
void scaleTwipsTo(const QFont& font, const QFont& designed);

int twAcross(int twips);
int twDown(int twips);

inline QRect twipsRect(int left, int top, int width, int height)
{
    // Edges are scaled, so neighbours that touch in twips touch on the screen.
    const int x = twAcross(left);
    const int y = twDown(top);
    return QRect(x, y, twAcross(left + width) - x, twDown(top + height) - y);
}

inline QRect twipsRect(const QRect& twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

/// A caption longer than its place (in another language) takes the room it needs from the
/// control beside it, whose right edge stays: the pair still ends where the design has it.
void makeRoomForCaption(QWidget* caption, QWidget* field);

inline QSize twipsSize(int width, int height)
{
    return QSize(twAcross(width), twDown(height));
}

} // namespace ordano
