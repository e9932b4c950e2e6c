// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ordano {

/// The program's parts that bring many libraries with them (the microphone's analysis) are
/// modules, loaded at their first use rather than by every start. A module is looked for
/// beside the program (a build tree, a test), then where the program's package installs
/// modules. Returns the entry point @p symbol, or null with @p why saying what failed.
void* moduleEntry(const char* module, const char* symbol, QString* why = nullptr);

} // namespace ordano
