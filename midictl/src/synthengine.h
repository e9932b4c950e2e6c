#pragma once

#include "pulseoutput.h"
#include "shortmessage.h"
#include "synthdriver.h"

#include <fluidsynth.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace qortmidi {

/// One running audio output of the synthesizer: our own PulseAudio stream or FluidSynth's
/// driver (ALSA). Made and taken down outside the engine's lock, since either may wait on a
/// sound server.
struct AudioOutput {
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    std::unique_ptr<PulseOutput> pulse;
    fluid_audio_driver_t* fluid = nullptr;
    /// "PulseAudio", "PipeWire" or "ALSA": what the status line names.
    std::string name;
    bool lost() const { return pulse && pulse->lost(); }
};

/// How an attempt to start the audio output failed.
enum class AudioFailure {
    None,
    NoServer, // neither a sound server nor a sound card
    NoAnswer, // a sound server took the connection and never answered
};

/// FluidSynth's synth, soundfont and (optionally) audio output, owned together.
class SynthEngine {
public:
    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    /// A new engine, or null with @p rc (and, when given, @p reason) set. With
    /// @p withAudio false nothing is played out: the caller renders with
    /// fluid_synth_write_float, or installs an output made by openAudio().
    static std::unique_ptr<SynthEngine> create(const SynthConfig& config, bool withAudio, int& rc,
                                               std::string* reason = nullptr);

    /// Hands one decoded message to the synthesizer; false when it refused it.
    bool dispatch(const ShortMessage& m);
    fluid_synth_t* synth() const { return m_synth; }

    /// A new audio output rendering this engine, or null with @p failure and @p reason set.
    /// May wait on a sound server (up to the stream's deadline): never call it under a lock
    /// the user interface takes. @p config is the engine's (config()), read under the lock.
    std::unique_ptr<AudioOutput> openAudio(const SynthConfig& config, AudioFailure& failure,
                                           std::string& reason);
    void installAudio(std::unique_ptr<AudioOutput> output);
    /// Takes the output away to be freed outside the lock; the synth stays.
    std::unique_ptr<AudioOutput> takeAudio();
    const SynthConfig& config() const { return m_config; }

    bool audioOpen() const { return m_output != nullptr; }
    /// True while the audio output renders: it asked for a period within the last second.
    /// A driver whose sound server went away or stopped stops asking.
    bool audioAlive() const;
    /// True once the output's connection to its server failed.
    bool audioLost() const { return m_output && m_output->lost(); }
    /// Stops rendering after a silence: the audio output goes, the synth stays.
    void pauseAudio();
    /// True while paused for silence; the next note-on resumes.
    bool audioPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    /// True when nothing audible was rendered for @p span.
    bool silentFor(std::chrono::steady_clock::duration span) const;
    /// "PulseAudio", "PipeWire" or "ALSA": the audio output in use, or the last one.
    std::string audioName() const { return m_audioName; }
    /// The PulseAudio stream while one plays, for measurements; null otherwise.
    const PulseOutput* pulseOutput() const { return m_output ? m_output->pulse.get() : nullptr; }
    const std::string& soundfontPath() const { return m_soundfont; }
    /// Loads the chosen soundfont in place of the current one when the choice changed and
    /// the new file is a soundfont; the current one stays otherwise.
    void followSoundfontChoice();

private:
    SynthEngine() = default;
    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
    static void renderInterleaved(void* data, float* out, int frames);
    void noteRendered(const float* samples, std::size_t count);

    SynthConfig m_config;
    std::string m_soundfont;
    int m_soundfontId = -1;
    unsigned m_generation = 0;
    std::string m_audioName;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    std::unique_ptr<AudioOutput> m_output;
    std::atomic<std::chrono::steady_clock::rep> m_lastRender{0};
    std::atomic<std::chrono::steady_clock::rep> m_lastHeard{0};
    bool m_paused = false;
};

/// Where the shared engine's audio output stands.
enum class AudioState {
    Starting, // the first output is being made
    Playing,
    Resting,  // stopped after a silence: the next note-on starts it again
    Missing,  // never started: no sound server and no sound card
    Gone,     // the sound server went away: reconnecting
    Frozen,   // the sound server does not answer: reconnecting
};

/// The process-wide engine with audio. The synth is made at the first open (or while the
/// splash waits) and then lives until the process ends. Its audio output is made, watched
/// and replaced by a thread of its own, so that no caller ever waits on a sound server: an
/// open waits at most a tenth of a second for the first connection, a note-on never.
class SharedSynth {
public:
    static SharedSynth& instance();

    /// The engine, made when needed, with @p rc and @p reason telling whether it can sound
    /// now; null when there is no engine (no soundfont). @p lock holds mutex().
    SynthEngine* acquire(const SynthConfig& config, std::unique_lock<std::mutex>& lock, int& rc,
                         std::string& reason);
    /// The engine if one was made, without trying to make one.
    SynthEngine* current();
    /// Asks for sound now: starts a rested output, tries a reconnection at once. Called
    /// with mutex() held, at every note-on that cannot sound yet.
    void wantSound();
    /// Forgets the pause after a failure: the next acquire tries again at once.
    void retryNow();
    /// Starts making the engine on a thread of its own, so that the first acquire only
    /// joins it (called at program start, while the splash waits).
    void prepare(const SynthConfig& config);
    AudioState audioState() const; // under mutex()
    /// Why nothing sounds, in plain words; empty while it can. Under mutex().
    std::string audioProblem() const;
    std::mutex& mutex() { return m_mutex; }

private:
    SharedSynth();
    void keepAudio();
    void adoptEngine(std::unique_ptr<SynthEngine> engine);

    std::mutex m_mutex;
    std::condition_variable m_wake;    // the keeper: something to do
    std::condition_variable m_changed; // an acquire: the audio state changed
    bool m_wakeUp = false;
    std::thread m_preparing;
    std::unique_ptr<SynthEngine> m_prepared;
    int m_preparedRc = 0;
    std::string m_preparedReason;
    std::thread m_keeper; // detached: it keeps the audio output until the process ends
    std::unique_ptr<SynthEngine> m_engine;
    std::chrono::steady_clock::time_point m_lastAttempt{};
    bool m_attempted = false;
    int m_lastRc = 0;
    std::string m_lastReason;
    // The audio output, while it is not open and not resting.
    AudioState m_down = AudioState::Starting;
    bool m_wantAudio = false;
    bool m_noteWaiting = false;
    bool m_everPlayed = false;
    std::chrono::steady_clock::time_point m_lastAudioAttempt{};
    bool m_audioAttemptRunning = false;
};

} // namespace qortmidi
