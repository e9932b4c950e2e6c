// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Message.h>
#include <qortmidi/qortmidi_export.h>

#include <string>
#include <vector>

namespace qortmidi {

/// One output the user can choose.
struct OutputInfo {
    /// Stable: "synth", "alsa" (a port "Ordano" of its own), "alsa:NAME", "jack:NAME", "none".
    std::string id;
    /// In plain words, for a list: "Built-in synthesizer", "FLUID Synth:Synth input (JACK)".
    std::string label;
    /// The same as a value, for a program to show in its own words.
    Message labelMessage;
};

/**
 * The outputs available now: the built-in synthesizer; on the ALSA sequencer, Ordano's own
 * port and every port RtMidi lists; every port of a running JACK server; and none. Asking
 * starts nothing: a JACK server that is not running is simply not listed.
 */
QORTMIDI_EXPORT std::vector<OutputInfo> listOutputs();

/**
 * Chooses the output by its id (see OutputInfo); the next OpenHandle() of any MidiControl
 * opens it, and the output used before is closed. An empty id means "synth". The
 * environment variable ORDANO_MIDI_OUT, when set, overrides the choice.
 */
QORTMIDI_EXPORT void chooseOutput(const std::string& id);

/// The id of the output in effect: ORDANO_MIDI_OUT when set, else the choice.
QORTMIDI_EXPORT std::string outputInEffect();

/// True when ORDANO_MIDI_OUT decides the output, whatever is chosen.
QORTMIDI_EXPORT bool outputSetByEnvironment();

/**
 * Chooses the soundfont of the built-in synthesizer; empty for the default search (the
 * first of Debian's General MIDI soundfonts that is installed). ORDANO_SOUNDFONT, when set,
 * overrides it. A running synthesizer loads the new soundfont at the next open if the file
 * is one, and keeps the one it has if not.
 */
QORTMIDI_EXPORT void chooseSoundfont(const std::string& path);

/// Why @p path cannot serve as a soundfont ("not a soundfont: PATH"), or empty when it can.
QORTMIDI_EXPORT std::string soundfontProblem(const std::string& path);
/// The same as a value.
QORTMIDI_EXPORT Message soundfontTrouble(const std::string& path);

/// The General MIDI soundfonts (.sf2, .sf3) in Debian's folders (/usr/share/sounds/sf2,
/// /usr/share/sounds/sf3, /usr/share/soundfonts), each file once however it is linked.
QORTMIDI_EXPORT std::vector<std::string> installedSoundfonts();

/**
 * Starts making the output in effect on a thread of its own (the built-in synthesizer
 * loads its soundfont and connects to the sound server), so that the first OpenHandle()
 * only joins it. Its result is that open's result, as if it had done the work itself.
 */
QORTMIDI_EXPORT void prepareOutput();

/// What the output of the latest OpenHandle() of any MidiControl can do now: a sound server
/// that went away or came back since that open shows here at once. Never waits on a server.
struct OutputStatus {
    /// True when it can sound now.
    bool open = false;
    /// When open: the output in plain words ("Sound: built-in synthesizer (TimGM6mb)
    /// through PulseAudio", "MIDI out: FLUID Synth:Synth input"). When not: the reason
    /// ("no sound server answered and there is no sound card").
    std::string text;
    /// What that open itself returned: an open that failed while the output can sound now
    /// is worth repeating.
    bool openSucceeded = false;
    /// What text says, as a value: a program shows it in its own words from the code.
    Message message;
};
QORTMIDI_EXPORT OutputStatus outputStatus();

/// How long the built-in synthesizer has rendered nothing audible, in milliseconds (0 while
/// it sounds), where it is the output of the latest OpenHandle(); -1 where another output
/// is, or none yet. A program that listens to a microphone beside the loudspeakers can tell
/// from it when its own sound has died away. Never loads the synthesizer.
QORTMIDI_EXPORT long long synthQuietForMs();

} // namespace qortmidi
