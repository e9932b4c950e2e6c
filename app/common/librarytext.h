#pragma once

#include <QString>

#include <string>

namespace ordano {

/// A text of the MIDI library (which speaks English only: it has no Qt) in the user's
/// language: the output's state, why it cannot sound, the outputs' and inputs' names. A
/// text the table does not know stays as the library wrote it.
QString shownLibraryText(const std::string& english);

} // namespace ordano
