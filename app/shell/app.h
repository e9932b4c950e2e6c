// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ordano {

/// Sets up the application (name, icon, fonts) and runs it from the splash to the end.
int runOrdano(int argc, char* argv[]);
/// HOME as the settings and the history need it: where it is unset, empty or not an
/// absolute path, the account's home from the password database. runOrdano calls it first.
void settleHomeFolder();
/// What runOrdano sets up before any window exists; tests call it too.
void setUpApplication();

} // namespace ordano
