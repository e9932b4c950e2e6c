// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
// Which font the desktop gives, and whether a desktop gives one at all.

#include <algorithm>
#include <vector>

namespace ordano {

namespace {

FontScale g_scale;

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

const FontScale& fontScale()
{
    return g_scale;
}

void scaleToFont(const QFont& font, const QFont& designed)
{
    // Relative to the designed font as it is found here; never smaller than that.
    const Units now = unitsOf(font);
    const Units design = unitsOf(designed);
    g_scale.across = std::max(1.0, now.averageWidth / design.averageWidth);
    g_scale.down = std::max(1.0, now.height / design.height);
}

double scaledPoints(double points)
{
    // By the smaller of the two scales: a tall font (Noto Sans) is larger down than across,
    // and a text of the design's size must fit its room both ways.
    return points * std::min(g_scale.across, g_scale.down);
}

QFont fittedFont(QFont font, const QString& text, int width, double leastPoints, double step)
{
    // The sizes a step-by-step search would try, from the font's own down to the first at or
    // below the least; the answer is the first that fits, or that last one.
    std::vector<double> sizes{font.pointSizeF()};
    while (step > 0 && sizes.back() > leastPoints)
        sizes.push_back(sizes.back() - step);
    // Each size measured makes a font engine of its own (a fontconfig match, the costliest
    // part of building a window): the search starts where the text's width at the first
    // size puts it, as widths grow with the size, and walks from there.
    auto advanceAt = [&](std::size_t k) {
        font.setPointSizeF(sizes[k]);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    const int first = advanceAt(0);
    if (first <= width || sizes.size() == 1)
        return font;
    const double predicted = sizes[0] * width / first;
    std::size_t k = 1;
    while (k + 1 < sizes.size() && sizes[k] > predicted)
        ++k;
    if (advanceAt(k) <= width) {
        while (k > 1 && advanceAt(k - 1) <= width)
            --k;
    } else {
        while (k + 1 < sizes.size() && advanceAt(k + 1) > width)
            ++k;
        if (k + 1 < sizes.size())
            ++k;
    }
    font.setPointSizeF(sizes[k]);
    return font;
}

QFont designedBaseFont()
{
    QFont f(installedFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(8);
    return f;
}

void useDesktopFont()
{
    const QFont designed = designedBaseFont();
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt's generic theme (its built-in "Sans Serif" at 9 points, where no desktop or
    // settings tool gives a font) and the platforms without a screen (tests, renderings)
    // stand for no desktop at all: their font is nobody's choice.
    const QString platform = QGuiApplication::platformName();
    const bool generic =
        desktop.family() == QLatin1String("Sans Serif") && desktop.pointSizeF() == 9;
    if (generic || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        QApplication::setFont(designed);
        scaleToFont(designed, designed);
        return;
    }
    QApplication::setFont(desktop);
    scaleToFont(desktop, designed);
}

QFont designFont(const QString& family, double points, bool italic, bool bold)
{
    QFont f(installedFamily(family));
    f.setPointSizeF(scaledPoints(points));
    f.setItalic(italic);
    f.setBold(bold);
    return f;
}

QString installedFamily(const QString& family)
{
    // Resolved once per family: the first of its substitutes that is installed, so that
    // painting never searches for a fallback of a font the system lacks.
    static QHash<QString, QString> resolved;
    if (const auto it = resolved.constFind(family); it != resolved.constEnd())
        return *it;
    // As the system spells them (Qt keeps substitutes in lower case).
    static const QHash<QString, QString> installed = [] {
        QHash<QString, QString> names;
        for (const QString& name : QFontDatabase::families())
            names.insert(name.toLower(), name);
        return names;
    }();
    QString found = installed.value(family.toLower(), family);
    if (!installed.contains(family.toLower()))
        for (const QString& candidate : QFont::substitutes(family))
            if (const auto it = installed.constFind(candidate.toLower());
                it != installed.constEnd()) {
                found = *it;
                break;
            }
    resolved.insert(family, found);
    return found;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList() << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Liberation Sans")
                      << QStringLiteral("Arial") << QStringLiteral("DejaVu Sans Condensed")
                      << QStringLiteral("DejaVu Sans") << QStringLiteral("Sans Serif"));
    // A light, hand-drawn look for the product's name.
    QFont::insertSubstitutions(QStringLiteral("Tempus Sans ITC"),
                               QStringList()
                                   << QStringLiteral("Comic Neue")
                                   << QStringLiteral("URW Chancery L") << QStringLiteral("Z003")
                                   << QStringLiteral("DejaVu Serif") << QStringLiteral("Serif"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList()
                                   << QStringLiteral("Liberation Serif")
                                   << QStringLiteral("DejaVu Serif") << QStringLiteral("Serif"));
}

} // namespace ordano
