// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handlekeeper.h"
#include "pulseoutput.h"
#include "soundfontchoice.h" // what callers of the driver ask about the soundfont too

#include <qortmidi/OutputDriver.h>

#include <string>
#include <vector>

namespace qortmidi {

/// How the built-in synthesizer is set up. The defaults were chosen by measurement: see
/// README ("Latency and loudness").
struct SynthConfig {
    /// Tried in order; the first that starts is kept.
    std::vector<std::string> audioDrivers{"pulseaudio", "alsa"};
    int sampleRate = 44100;
    /// The PulseAudio stream's buffer (our own stream, not FluidSynth's driver).
    PulseBuffer pulse;
    /// Where the PulseAudio server is PipeWire's, a PipeWire stream of our own takes its
    /// place, asking the graph for a cycle of this many frames at 48 kHz (1.3 ms; the graph
    /// goes back to its own as the stream rests). 0: the PulseAudio stream stays. 64 against
    /// 128: 8.7 against 9.6 ms from note-on to sound, and with every core busy none of 50
    /// notes dropped out against 6.
    int pipewireQuantumFrames = 64;
    /// FluidSynth's own drivers (ALSA): frames per period and periods.
    int periodSize = 512;
    int periods = 3;
    double gain = 0.8; // one note peaks near -15 dBFS, like the feedback sounds
    /// Voices at once (a stereo sample takes two): a sustained five-octave run of a layered
    /// piano stays within them, and FluidSynth steals the quietest beyond. Its default of
    /// 256 kept 1.2 MiB more resident (the voices and their event queue).
    int polyphony = 128;
    /// Empty: the library-wide choice (chooseSoundfont), else ORDANO_SOUNDFONT, else the
    /// first existing file of defaultSoundfonts().
    std::string soundfont;
};

/// The built-in General MIDI synthesizer (FluidSynth) sounding through the system's audio.
/// The engine is shared by the whole process; an open only hands out a handle to it.
/// Its audio output is kept by a thread of its own: when the sound server goes away or stops
/// answering, a new one is tried every second; opens fail meanwhile, note-ons are not heard,
/// and every other message still reaches the synth, so that the sound comes back as set.
class SynthDriver final : public OutputDriver {
public:
    explicit SynthDriver(SynthConfig config = {});

    int open(std::int32_t& handle) override;
    int send(std::int32_t handle, std::int32_t message) override;
    int close(std::int32_t handle) override;
    Message description() const override;
    Message failureReason() const override;
    int currentResult() const override;

private:
    SynthConfig m_config;
    HandleKeeper m_handles;
    Message m_reason;
};

} // namespace qortmidi
