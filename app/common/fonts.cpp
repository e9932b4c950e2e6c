#include "common/fonts.h"

#include <QStringList>

namespace ordano {

QFont designFont(const QString& family, double points, bool italic, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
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
