#pragma once

#include <QRect>
#include <QSize>

namespace ordano {

/// Layouts are designed in twips: 1440 to the inch, so 15 to a logical pixel at 96 DPI.
/// Qt's high-DPI scaling takes care of dense screens.
constexpr int kTwipsPerPixel = 15;

constexpr int tw(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

inline QRect twipsRect(const QRect& twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

inline QSize twipsSize(int width, int height)
{
    return QSize(tw(width), tw(height));
}

} // namespace ordano
