#pragma once

#include "shortmessage.h"
#include "synthdriver.h"

#include <fluidsynth.h>

namespace qortmidi {

/// FluidSynth's synth, soundfont and (optionally) audio driver, owned together.
class SynthEngine {
public:
    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    /// A new engine, or null with @p rc set. With @p withAudio false nothing is played
    /// out: the caller renders with fluid_synth_write_float (benchmarks, offline checks).
    static std::unique_ptr<SynthEngine> create(const SynthConfig& config, bool withAudio, int& rc);

    /// Hands one decoded message to the synthesizer; false when it refused it.
    bool dispatch(const ShortMessage& m);
    fluid_synth_t* synth() const { return m_synth; }

private:
    SynthEngine() = default;

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_audio_driver_t* m_audio = nullptr;
};

/// The process-wide engine with audio, made at the first call that succeeds.
SynthEngine* sharedSynthEngine(const SynthConfig& config, int& rc);

} // namespace qortmidi
