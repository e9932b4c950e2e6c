// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "internal.h"

#include <qortmidi/Outputs.h>

#include <string>

namespace qortmidi {

// soundfontProblem() (Outputs.h) checks the RIFF header: the form "sfbk" and a size that
// the file really has. FluidSynth is never handed a file that fails it.

/// "TimGM6mb" for /usr/share/sounds/sf2/TimGM6mb.sf2: how a status line names it.
QORTMIDI_INTERNAL std::string soundfontDisplayName(const std::string& path);

} // namespace qortmidi
