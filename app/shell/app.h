#pragma once

namespace ordano {

/// Sets up the application (name, icon, fonts) and runs it from the splash to the end.
int runOrdano(int argc, char* argv[]);
/// What runOrdano sets up before any window exists; tests call it too.
void setUpApplication();

} // namespace ordano
