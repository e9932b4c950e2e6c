// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "internal.h"

#include <string>
#include <vector>

namespace qortmidi {

// The soundfont the built-in synthesizer loads: a library-wide choice, the environment, or
// the first of Debian's General MIDI soundfonts that is installed.

/// The GM soundfonts of Debian's packages, best first.
const std::vector<std::string>& defaultSoundfonts();
/// The soundfont the synthesizer would load: @p explicitPath, else ORDANO_SOUNDFONT, else
/// the chosen one, else the first of defaultSoundfonts() that exists. Empty when there is
/// none; an explicit, environment or chosen file that is missing is not replaced by another.
std::string findSoundfont(const std::string& explicitPath);
/// The library-wide soundfont choice (chooseSoundfont); each change counts one generation.
void setChosenSoundfont(const std::string& path);
QORTMIDI_INTERNAL unsigned soundfontGeneration();
/// The file to load, whether or not it exists: @p explicitPath, else ORDANO_SOUNDFONT, else
/// the chosen one, else the first of defaultSoundfonts() that exists; empty when nothing is
/// asked for and no default is installed.
QORTMIDI_INTERNAL std::string wantedSoundfont(const std::string& explicitPath);

} // namespace qortmidi
