#pragma once

#include <string>

namespace qortmidi {

/// Why @p path cannot be a soundfont, in plain words ("soundfont not found: PATH"), or
/// empty when it is one as far as its RIFF header tells: the form "sfbk" and a size that
/// the file really has. FluidSynth is never handed a file that fails this.
std::string soundfontProblem(const std::string& path);

/// "TimGM6mb" for /usr/share/sounds/sf2/TimGM6mb.sf2: how a status line names it.
std::string soundfontDisplayName(const std::string& path);

} // namespace qortmidi
