// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "internal.h"

#include <fluidsynth.h>

#include <cstddef>
#include <string>

namespace qortmidi::sf2 {

// A SoundFont 2 loader for FluidSynth that keeps the file's preset, instrument and sample
// tables as the file has them (a few hundred kilobytes), sets each voice up from them at its
// note-on, and reads a sample at the first note that plays it. FluidSynth's
// own loader builds every zone of every preset at load, each with a full generator table:
// 12 MB for FluidR3_GM, nearly all of it for presets never played.
//
// It reads SoundFont 2 files with 16- or 24-bit samples. Anything else (SF3's compressed
// samples, DLS, a file it finds damaged) it leaves to FluidSynth's own loaders.

/// Puts the loader ahead of FluidSynth's own in a synthesizer that has no soundfont yet.
QORTMIDI_INTERNAL bool addLoader(fluid_synth_t* synth);

/// fluid_synth_program_change(), after which the system is asked to read the samples of the
/// preset the channel got ahead into its cache, and those no channel's preset needs and no
/// voice plays any more are let go.
QORTMIDI_INTERNAL int programChange(fluid_synth_t* synth, int channel, int program);

/// Bytes of sample data this loader holds for the synthesizer's soundfonts.
QORTMIDI_INTERNAL std::size_t sampleBytes(fluid_synth_t* synth);

/// Whether the synthesizer's soundfont `id` was read by this loader rather than FluidSynth's.
QORTMIDI_INTERNAL bool readsSoundfont(fluid_synth_t* synth, int id);

/// Why the file would be left to FluidSynth's loaders; empty if this loader reads it.
QORTMIDI_INTERNAL std::string whyNotRead(const std::string& path);

} // namespace qortmidi::sf2
