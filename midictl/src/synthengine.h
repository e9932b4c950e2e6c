#pragma once

#include "pulseoutput.h"
#include "shortmessage.h"
#include "synthdriver.h"

#include <fluidsynth.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace qortmidi {

/// FluidSynth's synth, soundfont and (optionally) audio driver, owned together.
class SynthEngine {
public:
    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    /// A new engine, or null with @p rc (and, when given, @p reason) set. With
    /// @p withAudio false nothing is played out: the caller renders with
    /// fluid_synth_write_float (benchmarks, offline checks).
    static std::unique_ptr<SynthEngine> create(const SynthConfig& config, bool withAudio, int& rc,
                                               std::string* reason = nullptr);

    /// Hands one decoded message to the synthesizer; false when it refused it.
    bool dispatch(const ShortMessage& m);
    fluid_synth_t* synth() const { return m_synth; }

    /// True while the audio driver renders: it asked for a period within the last second.
    /// A driver whose sound server went away stops asking.
    bool audioAlive() const;
    /// Stops rendering after a silence: the audio driver goes, the synth stays.
    void pauseAudio();
    /// True while paused for silence; the next note-on resumes.
    bool audioPaused() const { return m_paused; }
    int resumeAudio(std::string& reason);
    /// True when nothing audible was rendered for @p span.
    bool silentFor(std::chrono::steady_clock::duration span) const;
    /// Replaces the audio driver, keeping the synth and its soundfont.
    int restartAudio(std::string& reason);
    /// "PulseAudio" or "ALSA": the audio driver in use.
    std::string audioName() const;
    /// The PulseAudio stream while one plays, for measurements; null otherwise.
    const PulseOutput* pulseOutput() const { return m_pulse.get(); }
    const std::string& soundfontPath() const { return m_soundfont; }
    /// Loads the chosen soundfont in place of the current one when the choice changed and
    /// the new file is a soundfont; the current one stays otherwise.
    void followSoundfontChoice();

private:
    SynthEngine() = default;
    int startAudio(std::string& reason);
    void stopAudio();
    bool audioOpen() const { return m_audio || m_pulse; }
    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
    static void renderInterleaved(void* data, float* out, int frames);
    void noteRendered(const float* samples, std::size_t count);

    SynthConfig m_config;
    std::string m_soundfont;
    int m_soundfontId = -1;
    unsigned m_generation = 0;
    std::string m_audioDriver;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_audio_driver_t* m_audio = nullptr;  // FluidSynth's driver (ALSA)
    std::unique_ptr<PulseOutput> m_pulse;      // or our own PulseAudio stream
    std::atomic<std::chrono::steady_clock::rep> m_lastRender{0};
    std::atomic<std::chrono::steady_clock::rep> m_lastHeard{0};
    bool m_paused = false;
};

/// The process-wide engine with audio. It is made at the first open that succeeds and
/// then lives until the process ends; a failed attempt is repeated only after a pause,
/// so that opening at every window activation stays cheap without a sound server.
class SharedSynth {
public:
    static SharedSynth& instance();

    /// The engine, made or repaired when needed; null with @p rc and @p reason set when
    /// nothing can sound now.
    SynthEngine* acquire(const SynthConfig& config, int& rc, std::string& reason);
    /// The engine if one runs, without trying to make one.
    SynthEngine* current();
    /// Forgets the pause after a failure: the next acquire tries again at once.
    void retryNow();
    /// Starts making the engine on a thread of its own, so that the first acquire only
    /// joins it (called at program start, while the splash waits).
    void prepare(const SynthConfig& config);
    std::mutex& mutex() { return m_mutex; }

private:
    SharedSynth();
    void watchSilence();

    std::mutex m_mutex;
    std::thread m_preparing;
    std::unique_ptr<SynthEngine> m_prepared;
    int m_preparedRc = 0;
    std::string m_preparedReason;
    std::thread m_watcher; // detached: it checks for silence until the process ends
    std::unique_ptr<SynthEngine> m_engine;
    std::chrono::steady_clock::time_point m_lastAttempt{};
    bool m_attempted = false;
    int m_lastRc = 0;
    std::string m_lastReason;
};

} // namespace qortmidi
