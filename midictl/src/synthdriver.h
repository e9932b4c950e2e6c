#pragma once

#include "handlekeeper.h"

#include <qortmidi/OutputDriver.h>

#include <string>
#include <vector>

namespace qortmidi {

class SynthEngine;

/// How the built-in synthesizer is set up. The defaults were chosen by measurement: see
/// README ("Latency and loudness").
struct SynthConfig {
    /// Tried in order; the first that starts is kept.
    std::vector<std::string> audioDrivers{"pulseaudio", "alsa"};
    int sampleRate = 44100;
    int periodSize = 512; // frames; smaller periods drop out on a PulseAudio null sink
    int periods = 3;      // 512 x 3 at 44.1 kHz: 35 ms, clean also under a full build's load
    double gain = 0.8;    // one note peaks near -15 dBFS, like the feedback sounds
    /// Empty: ORDANO_SOUNDFONT, else the first existing file of defaultSoundfonts().
    std::string soundfont;
};

/// The GM soundfonts of Debian's packages, best first.
const std::vector<std::string>& defaultSoundfonts();
/// The soundfont the synthesizer would load, or empty when there is none.
std::string findSoundfont(const std::string& explicitPath);

/// The built-in General MIDI synthesizer (FluidSynth) sounding through the system's audio.
/// The engine is made once per process, at the first successful open, and lives until
/// the process ends; later opens only hand out a handle.
class SynthDriver final : public OutputDriver {
public:
    explicit SynthDriver(SynthConfig config = {});

    int open(std::int32_t& handle) override;
    int send(std::int32_t handle, std::int32_t message) override;
    int close(std::int32_t handle) override;

private:
    SynthConfig m_config;
    SynthEngine* m_engine = nullptr; // process-wide, never freed before exit
    HandleKeeper m_handles;
};

} // namespace qortmidi
