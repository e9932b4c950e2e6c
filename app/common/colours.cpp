// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/colours.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace ordano {

namespace {

// Judges and adjusts colours for light and dark palettes. Luminance, computed from linearised
// channels, underlies both the contrast ratio and the test for a dark palette; readableOn()
// searches by that ratio, and pictureIcon() redraws an icon only when the palette is dark.
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the division defined for black. The ratio runs from 1 for equal luminance to
    // 1.05 / 0.05 = 21 for black and white, in either order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    const bool lighten = luminance(background) < 0.5;
    float h = 0, s = 0, l = 0, a = 0;
    wanted.getHslF(&h, &s, &l, &a);
    // Hue and saturation stay while lightness moves a hundredth at a time. At black or white the
    // search stops, even if the ratio is not reached.
    for (int step = 0; step < 100; ++step) {
        l = std::clamp(l + (lighten ? 0.01f : -0.01f), 0.0f, 1.0f);
        const QColor c = QColor::fromHslF(h, s, l, a);
        if (contrastRatio(c, background) >= ratio || l <= 0.0f || l >= 1.0f)
            return c;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QColor mixed(const QColor& a, const QColor& b, double share)
{
    // A share of 0 gives a and 1 gives b; 0.25 between 0.2 and 0.6 gives 0.3. Alpha is left out,
    // so the result is opaque.
    auto mix = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())),
                            static_cast<float>(mix(a.greenF(), b.greenF())),
                            static_cast<float>(mix(a.blueF(), b.blueF())));
}

QColor warningColour(const QPalette& palette)
{
    // Dark red: 7:1 on the design's grey.
    return readableOn(QColor(0xA0, 0x00, 0x00), palette.color(QPalette::Window));
}

bool isDark(const QPalette& palette)
{
    // Luminance does not follow the channel value evenly: a grey of 128 comes to about 0.22 and so
    // counts as dark.
    return luminance(palette.color(QPalette::Window)) < 0.25;
}

QIcon pictureIcon(const QString& svg, const QPalette& palette)
{
    const QIcon drawn(svg);
    if (!isDark(palette))
        return drawn;
    // Light and dark turned round, hues kept: black strokes come out white, a light fill
    // dark, the exit's red arrow red; sharp at 1x and 2x.
    QIcon turned;
    for (int size : {16, 24, 32, 48, 64}) {
        // ARGB32 stores colours not multiplied by alpha, so half-transparent edge pixels can be
        // rewritten without losing colour precision.
        QImage image =
            drawn.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                float h = 0, s = 0, l = 0, a = 0;
                c.getHslF(&h, &s, &l, &a);
                image.setPixelColor(x, y, QColor::fromHslF(h, s, 1.0f - l, a));
            }
        turned.addPixmap(QPixmap::fromImage(image));
    }
    return turned;
}

} // namespace ordano
