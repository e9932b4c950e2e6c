// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ordano {

/// The version as the windows show it, major and minor ("1.0"), from the build's version.
inline QString shownVersion()
{
    return QStringLiteral(ORDANO_VERSION).section(QLatin1Char('.'), 0, 1);
}

} // namespace ordano
