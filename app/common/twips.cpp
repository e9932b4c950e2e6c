#include "common/twips.h"

#include <QWidget>

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace ordano {

namespace {

TwipScale g_scale;

struct Units {
    double averageWidth;
    double height;
};

/// A font's dialog base units: the average width of its alphabet, and its height.
Units unitsOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(alphabet) / alphabet.size(), metrics.height()};
}

} // namespace

const TwipScale& twipScale()
{
    return g_scale;
}

void scaleTwipsTo(const QFont& font, const QFont& designed)
{
    // Relative to the designed font as it is found here, so that it keeps the designed
    // grid exactly; never smaller than that.
    const Units now = unitsOf(font);
    const Units design = unitsOf(designed);
    g_scale.across = std::max(1.0, now.averageWidth / design.averageWidth);
    g_scale.down = std::max(1.0, now.height / design.height);
}

int twAcross(int twips)
{
    return static_cast<int>(std::lround(twips * g_scale.across / kTwipsPerPixel));
}

int twDown(int twips)
{
    return static_cast<int>(std::lround(twips * g_scale.down / kTwipsPerPixel));
}

} // namespace ordano

namespace ordano {

void makeRoomForCaption(QWidget* caption, QWidget* field)
{
    // What shows of the caption ends where the field begins, whatever its own width.
    const int gap = twAcross(60);
    const int needed = caption->sizeHint().width();
    if (caption->x() + needed + gap <= field->x()) {
        if (needed > caption->width())
            caption->resize(needed, caption->height());
        return;
    }
    QRect room = field->geometry();
    room.setLeft(caption->x() + needed + gap);
    caption->resize(needed, caption->height());
    field->setGeometry(room);
}

} // namespace ordano
