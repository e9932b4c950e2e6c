// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace ordano {

// The program's log, quiet unless asked for: --verbose turns on every category below, or
// QT_LOGGING_RULES some of them ("ordano.sound.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)        // ordano.app: the start, what it found
Q_DECLARE_LOGGING_CATEGORY(lcSound)      // ordano.sound: what the output says
Q_DECLARE_LOGGING_CATEGORY(lcMidi)       // ordano.midi: MIDI in
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)     // ordano.player: playbacks
Q_DECLARE_LOGGING_CATEGORY(lcHistory)    // ordano.history: the progress history
Q_DECLARE_LOGGING_CATEGORY(lcMicrophone) // ordano.microphone

/// Routes the MIDI library's messages, and those of the libraries it drives (FluidSynth,
/// ALSA, JACK, GLib), into the categories qortmidi.library, qortmidi.fluidsynth,
/// qortmidi.alsa, qortmidi.jack and qortmidi.glib; with @p verbose every category of the
/// program and the library is on, each line with its time and category.
void installLogging(bool verbose);

} // namespace ordano
