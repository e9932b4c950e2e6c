#include "common/fonts.h"

#include "common/twips.h"

#include <QApplication>
#include <QStringList>
// Which font the desktop gives, and whether a desktop gives one at all.
#include <private/qgenericunixthemes_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <algorithm>
#include <typeinfo>

namespace ordano {

double scaledPoints(double points)
{
    // By the smaller of the grid's two scales: a tall font (Noto Sans) grows the grid more
    // down than across, and a text of the design's size must fit its box both ways.
    return points * std::min(twipScale().across, twipScale().down);
}

QFont designedBaseFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8);
    return f;
}

void useDesktopFont()
{
    const QFont designed = designedBaseFont();
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QFont* desktop = theme ? theme->font(QPlatformTheme::SystemFont) : nullptr;
    // Qt's generic theme and the platforms without a screen (tests, renderings) stand for
    // no desktop at all: their font is nobody's choice.
    const QString platform = QGuiApplication::platformName();
    // (qt6ct's theme is one of its kind, hence the exact type.)
    if (!desktop || typeid(*theme) == typeid(QGenericUnixTheme) ||
        platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        QApplication::setFont(designed);
        scaleTwipsTo(designed, designed);
        return;
    }
    QApplication::setFont(*desktop);
    scaleTwipsTo(*desktop, designed);
}

QFont designFont(const QString& family, double points, bool italic, bool bold)
{
    QFont f(family);
    f.setPointSizeF(scaledPoints(points));
    f.setItalic(italic);
    f.setBold(bold);
    return f;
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
