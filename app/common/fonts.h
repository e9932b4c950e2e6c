#pragma once

#include <QFont>

namespace ordano {

/// A font of the design's family and size; families missing on Linux ("Tempus Sans ITC",
/// "MS Sans Serif") fall back to close ones, see installFontSubstitutes().
QFont designFont(const QString& family, double points, bool italic = false, bool bold = false);
void installFontSubstitutes();

} // namespace ordano
