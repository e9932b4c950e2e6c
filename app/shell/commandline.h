// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

namespace ordano {

/// What the command line asks before any window or output exists: --help and --version
/// answer on stdout, an unknown option is an error on stderr. The exit status then, or
/// nothing when the program should start. Qt's own options (-platform, -style, ...) pass.
std::optional<int> answerCommandLine(const QStringList& arguments);
/// True when the command line asks for the log (--verbose).
bool verboseAsked(const QStringList& arguments);

} // namespace ordano
