#include "synthdriver.h"

#include "quiet.h"
#include "soundfont.h"
#include "synthengine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <mutex>

namespace qortmidi {

namespace {

using Clock = std::chrono::steady_clock;

// Without a period rendered for this long, the audio driver is taken for dead.
constexpr auto kSilentForDead = std::chrono::seconds(1);
// After this long without a sounding voice the audio output stops, so an idle program
// costs neither it nor the sound server anything.
constexpr auto kSilenceBeforePause = std::chrono::seconds(2);
constexpr float kAudibleLevel = 1e-4f;                  // -80 dBFS
constexpr std::uintmax_t kLoadOnDemandFrom = 32u << 20; // bytes
constexpr auto kSilenceCheck = std::chrono::milliseconds(250);
// A failed engine is tried again at most this often; an audio output that went away every
// second, one that never started every three, and sooner when a note waits for it.
constexpr auto kEngineRetry = std::chrono::seconds(3);
constexpr auto kAudioRetry = std::chrono::seconds(1);
constexpr auto kMissingAudioRetry = std::chrono::seconds(3);
constexpr auto kNoteRetry = std::chrono::milliseconds(250);
// What an open waits for the first connection to the sound server: a server that answers
// does so within milliseconds, and no user action may wait on one that does not.
constexpr auto kOpenWaitsForAudio = std::chrono::milliseconds(100);

constexpr const char* kNoAudio = "no sound server answered and there is no sound card";
constexpr const char* kAudioGone = "the sound server went away; reconnecting";
constexpr const char* kAudioFrozen = "the sound server does not answer";

} // namespace

const std::vector<std::string>& defaultSoundfonts()
{
    static const std::vector<std::string> list{
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
    };
    return list;
}

namespace {

std::mutex& choiceMutex()
{
    static std::mutex m;
    return m;
}
std::string& chosenSoundfont()
{
    static std::string path;
    return path;
}
std::atomic<unsigned> choiceGeneration{0};

/// The file to load, whether or not it exists; empty when nothing is asked for and no
/// default is installed.
std::string wantedSoundfont(const std::string& explicitPath)
{
    if (!explicitPath.empty())
        return explicitPath;
    if (const char* env = std::getenv("ORDANO_SOUNDFONT"); env && *env)
        return env;
    {
        std::lock_guard lock(choiceMutex());
        if (!chosenSoundfont().empty())
            return chosenSoundfont();
    }
    std::error_code ec;
    for (const std::string& candidate : defaultSoundfonts())
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    return {};
}

} // namespace

std::string findSoundfont(const std::string& explicitPath)
{
    std::string wanted = wantedSoundfont(explicitPath);
    std::error_code ec;
    return std::filesystem::is_regular_file(wanted, ec) ? wanted : std::string{};
}

void setChosenSoundfont(const std::string& path)
{
    std::lock_guard lock(choiceMutex());
    chosenSoundfont() = path;
    ++choiceGeneration;
}

unsigned soundfontGeneration()
{
    return choiceGeneration.load();
}

AudioOutput::~AudioOutput()
{
    if (fluid)
        delete_fluid_audio_driver(fluid);
}

SynthEngine::~SynthEngine()
{
    m_output.reset(); // the audio thread reads the synth: it goes first
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

std::unique_ptr<SynthEngine> SynthEngine::create(const SynthConfig& config, bool withAudio, int& rc,
                                                 std::string* reason)
{
    silenceSoundLibraries();
    std::string why;
    auto fail = [&](int code, std::string text) {
        rc = code;
        if (reason)
            *reason = std::move(text);
        return nullptr;
    };
    const unsigned generation = soundfontGeneration();
    std::string soundfont = wantedSoundfont(config.soundfont);
    if (soundfont.empty())
        return fail(result::NoDevice, "no General MIDI soundfont is installed");
    if (std::string problem = soundfontProblem(soundfont); !problem.empty())
        return fail(result::NoDevice, problem);

    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    engine->m_config = config;
    engine->m_soundfont = soundfont;
    engine->m_generation = generation;
    engine->m_settings = new_fluid_settings();
    if (!engine->m_settings)
        return fail(result::NoMemory, "out of memory");
    fluid_settings_t* s = engine->m_settings;
    fluid_settings_setnum(s, "synth.sample-rate", config.sampleRate);
    fluid_settings_setnum(s, "synth.gain", config.gain);
    fluid_settings_setint(s, "audio.period-size", config.periodSize);
    fluid_settings_setint(s, "audio.periods", config.periods);
    fluid_settings_setstr(s, "audio.pulseaudio.media-role", "music");
    fluid_settings_setint(s, "synth.lock-memory", 0);
    // A large soundfont's samples are read when a program needs them, so it costs memory
    // and loading time only for the instruments used (FluidR3: 47 MB instead of 200). A
    // small one is read whole: loading on demand dropped out now and then on a note.
    std::error_code sizeError;
    const auto bytes = std::filesystem::file_size(soundfont, sizeError);
    fluid_settings_setint(s, "synth.dynamic-sample-loading",
                          !sizeError && bytes > kLoadOnDemandFrom ? 1 : 0);

    engine->m_synth = new_fluid_synth(s);
    if (!engine->m_synth)
        return fail(result::NoMemory, "out of memory");
    if (withAudio) {
        AudioFailure failure = AudioFailure::None;
        std::unique_ptr<AudioOutput> output = engine->openAudio(config, failure, why);
        if (!output)
            return fail(result::NoDriver, why);
        engine->installAudio(std::move(output));
    }
    {
        // FluidSynth's OpenMP sample loader would otherwise keep a thread per core spinning
        // while it loads (a quarter second of CPU for 45 ms of loading); one thread does it.
        using SetThreads = void (*)(int);
        if (auto* setThreads =
                reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
            setThreads(1);
        // A file that passed the header check can still be damaged inside; FluidSynth then
        // tries it as DLS, and libinstpatch complains on stderr.
        GLibLogMuffle muffle;
        engine->m_soundfontId = fluid_synth_sfload(engine->m_synth, soundfont.c_str(), 1);
        if (engine->m_soundfontId == FLUID_FAILED)
            return fail(result::NoDevice, "the soundfont could not be loaded: " + soundfont);
    }
    rc = result::Ok;
    return engine;
}

void SynthEngine::noteRendered(const float* samples, std::size_t count)
{
    const auto now = Clock::now().time_since_epoch().count();
    m_lastRender.store(now, std::memory_order_relaxed);
    // Notes are never let go, and a voice that has faded to nothing still counts as
    // sounding: what is heard decides when the output may rest.
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    if (peak > kAudibleLevel)
        m_lastHeard.store(now, std::memory_order_relaxed);
}

int SynthEngine::render(void* data, int len, int nfx, float* fx[], int nout, float* out[])
{
    auto* engine = static_cast<SynthEngine*>(data);
    for (int i = 0; i < nout; ++i)
        std::memset(out[i], 0, sizeof(float) * static_cast<std::size_t>(len));
    for (int i = 0; i < nfx; ++i)
        std::memset(fx[i], 0, sizeof(float) * static_cast<std::size_t>(len));
    const int rc = fluid_synth_process(engine->m_synth, len, nfx, fx, nout, out);
    for (int i = 0; i < nout; ++i)
        engine->noteRendered(out[i], static_cast<std::size_t>(len));
    return rc;
}

void SynthEngine::renderInterleaved(void* data, float* out, int frames)
{
    auto* engine = static_cast<SynthEngine*>(data);
    fluid_synth_write_float(engine->m_synth, frames, out, 0, 2, out, 1, 2);
    engine->noteRendered(out, 2 * static_cast<std::size_t>(frames));
}

std::unique_ptr<AudioOutput> SynthEngine::openAudio(const SynthConfig& config,
                                                   AudioFailure& failure, std::string& reason)
{
    auto output = std::make_unique<AudioOutput>();
    bool serverAnswersNot = false;
    // The driver is always named: left to choose, FluidSynth may try jack first, which
    // takes seconds to give up without a jack server.
    for (const std::string& name : config.audioDrivers) {
        const auto now = Clock::now().time_since_epoch().count();
        m_lastRender.store(now, std::memory_order_relaxed);
        m_lastHeard.store(now, std::memory_order_relaxed);
        if (name == "pulseaudio") {
            std::string why;
            PulseOutput::Failure kind = PulseOutput::Failure::None;
            output->pulse = PulseOutput::open(config.sampleRate, config.pulse,
                                              &SynthEngine::renderInterleaved, this, why, &kind);
            if (output->pulse) {
                output->name = output->pulse->serverName();
                return output;
            }
            serverAnswersNot = serverAnswersNot || kind == PulseOutput::Failure::NoAnswer;
            continue;
        }
        // ALSA's default device is often the pulse plugin, which waits 30 s on a server that
        // does not answer: not tried while one is known to be there.
        if (serverAnswersNot)
            continue;
        fluid_settings_setstr(m_settings, "audio.driver", name.c_str());
        // Rendered through our callback, so that a driver that stopped is noticed.
        output->fluid = new_fluid_audio_driver2(m_settings, &SynthEngine::render, this);
        if (output->fluid) {
            output->name = name == "alsa" ? "ALSA" : name;
            return output;
        }
    }
    failure = serverAnswersNot ? AudioFailure::NoAnswer : AudioFailure::NoServer;
    reason = serverAnswersNot ? kAudioFrozen : kNoAudio;
    return nullptr;
}

void SynthEngine::installAudio(std::unique_ptr<AudioOutput> output)
{
    const auto now = Clock::now().time_since_epoch().count();
    m_lastRender.store(now, std::memory_order_relaxed);
    m_lastHeard.store(now, std::memory_order_relaxed);
    m_audioName = output->name;
    m_output = std::move(output);
    m_paused = false;
}

std::unique_ptr<AudioOutput> SynthEngine::takeAudio()
{
    // A latency grown after underruns is kept for the next stream.
    if (m_output && m_output->pulse)
        m_config.pulse.startLatencyFrames = m_output->pulse->latencyFrames();
    return std::move(m_output);
}

bool SynthEngine::audioAlive() const
{
    if (!m_output)
        return false;
    const Clock::time_point last{Clock::duration{m_lastRender.load(std::memory_order_relaxed)}};
    return Clock::now() - last < kSilentForDead;
}

void SynthEngine::followSoundfontChoice()
{
    const unsigned generation = soundfontGeneration();
    if (generation == m_generation)
        return;
    m_generation = generation;
    const std::string wanted = wantedSoundfont(m_config.soundfont);
    if (wanted.empty() || wanted == m_soundfont || !soundfontProblem(wanted).empty())
        return; // a file that is no soundfont leaves the one that sounds in place
    GLibLogMuffle muffle;
    const int id = fluid_synth_sfload(m_synth, wanted.c_str(), 1);
    if (id == FLUID_FAILED)
        return;
    fluid_synth_sfunload(m_synth, m_soundfontId, 1);
    m_soundfontId = id;
    m_soundfont = wanted;
}

void SynthEngine::pauseAudio()
{
    if (!m_output)
        return;
    takeAudio().reset();
    m_paused = true;
}

bool SynthEngine::silentFor(std::chrono::steady_clock::duration span) const
{
    const Clock::time_point last{Clock::duration{m_lastHeard.load(std::memory_order_relaxed)}};
    return Clock::now() - last >= span;
}

bool SynthEngine::dispatch(const ShortMessage& m)
{
    const int ch = m.channel();
    switch (m.kind()) {
    case 0x80:
        // Releasing a note that is not sounding is not a failure ("Stop noise!" sends
        // note-offs for every key).
        fluid_synth_noteoff(m_synth, ch, m.data1);
        return true;
    case 0x90:
        if (m.data2 == 0) {
            fluid_synth_noteoff(m_synth, ch, m.data1);
            return true;
        }
        return fluid_synth_noteon(m_synth, ch, m.data1, m.data2) == FLUID_OK;
    case 0xA0:
        return fluid_synth_key_pressure(m_synth, ch, m.data1, m.data2) == FLUID_OK;
    case 0xB0:
        return fluid_synth_cc(m_synth, ch, m.data1, m.data2) == FLUID_OK;
    case 0xC0:
        return fluid_synth_program_change(m_synth, ch, m.data1) == FLUID_OK;
    case 0xD0:
        return fluid_synth_channel_pressure(m_synth, ch, m.data1) == FLUID_OK;
    case 0xE0:
        return fluid_synth_pitch_bend(m_synth, ch, m.data1 | (m.data2 << 7)) == FLUID_OK;
    default:
        return false;
    }
}

SharedSynth& SharedSynth::instance()
{
    // Lives as long as the process, like the audio thread that renders it: nothing is torn
    // down under a thread that still runs at exit.
    static SharedSynth* shared = new SharedSynth;
    return *shared;
}

SharedSynth::SharedSynth() : m_keeper([this] { keepAudio(); })
{
    m_keeper.detach();
}

void SharedSynth::keepAudio()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, kSilenceCheck, [this] { return m_wakeUp; });
        m_wakeUp = false;
        SynthEngine* engine = m_engine.get();
        if (!engine)
            continue;
        const Clock::time_point now = Clock::now();
        std::unique_ptr<AudioOutput> dropped;
        if (engine->audioOpen()) {
            if (engine->audioLost() || !engine->audioAlive()) {
                // Gone (the connection failed) or frozen (it stays, but nothing is asked
                // for): a new output is tried from now on.
                m_down = engine->audioLost() ? AudioState::Gone : AudioState::Frozen;
                dropped = engine->takeAudio();
                m_wantAudio = true;
                m_lastAudioAttempt = now;
                // What sounded would come back frozen in the stopped synth.
                fluid_synth_all_sounds_off(engine->synth(), -1);
            } else if (engine->silentFor(kSilenceBeforePause)) {
                dropped = engine->takeAudio();
                engine->setPaused(true);
            }
        }
        if (dropped) {
            m_changed.notify_all();
            lock.unlock();
            dropped.reset(); // may take a moment: the stream's thread is stopped
            lock.lock();
            continue;
        }
        if (engine->audioOpen() || !m_wantAudio)
            continue;
        auto pause = Clock::duration::zero();
        if (m_down == AudioState::Gone || m_down == AudioState::Frozen)
            pause = m_noteWaiting ? kNoteRetry : kAudioRetry;
        else if (m_down == AudioState::Missing)
            pause = m_noteWaiting ? kNoteRetry : kMissingAudioRetry;
        if (engine->audioPaused())
            pause = Clock::duration::zero();
        if (now - m_lastAudioAttempt < pause)
            continue;
        m_lastAudioAttempt = now;
        m_noteWaiting = false;
        m_audioAttemptRunning = true;
        const SynthConfig config = engine->config();
        lock.unlock();
        AudioFailure failure = AudioFailure::None;
        std::string why;
        std::unique_ptr<AudioOutput> output = engine->openAudio(config, failure, why);
        lock.lock();
        m_audioAttemptRunning = false;
        if (output) {
            engine->installAudio(std::move(output));
            m_wantAudio = false;
            m_everPlayed = true;
        } else {
            engine->setPaused(false);
            if (failure == AudioFailure::NoAnswer)
                m_down = AudioState::Frozen;
            else
                m_down = m_everPlayed ? AudioState::Gone : AudioState::Missing;
            // Notes played meanwhile must not sound late when the server is back.
            fluid_synth_all_sounds_off(engine->synth(), -1);
        }
        m_lastAudioAttempt = Clock::now();
        m_changed.notify_all();
    }
}

void SharedSynth::prepare(const SynthConfig& config)
{
    std::lock_guard lock(m_mutex);
    if (m_engine || m_attempted || m_preparing.joinable())
        return;
    // Only the synth and its soundfont: the audio output is the keeper's, once it is made.
    m_preparing = std::thread([this, config] {
        m_prepared = SynthEngine::create(config, false, m_preparedRc, &m_preparedReason);
    });
}

SynthEngine* SharedSynth::current()
{
    return m_engine.get();
}

void SharedSynth::adoptEngine(std::unique_ptr<SynthEngine> engine)
{
    m_engine = std::move(engine);
    if (!m_engine)
        return;
    m_down = AudioState::Starting;
    m_wantAudio = true;
    m_wakeUp = true;
    m_wake.notify_all();
}

void SharedSynth::wantSound()
{
    if (!m_engine || m_engine->audioOpen())
        return;
    m_wantAudio = true;
    m_noteWaiting = true;
    m_wakeUp = true;
    m_wake.notify_all();
}

void SharedSynth::retryNow()
{
    m_attempted = false;
    m_lastAudioAttempt = {};
    if (m_engine && !m_engine->audioOpen() && !m_engine->audioPaused()) {
        m_wantAudio = true;
        m_wakeUp = true;
        m_wake.notify_all();
    }
}

AudioState SharedSynth::audioState() const
{
    if (!m_engine)
        return AudioState::Missing;
    if (m_engine->audioOpen())
        // A connection that failed is gone from now on, before the keeper takes it away.
        return m_engine->audioLost() ? AudioState::Gone : AudioState::Playing;
    if (m_engine->audioPaused())
        return AudioState::Resting;
    return m_down;
}

std::string SharedSynth::audioProblem() const
{
    if (!m_engine)
        return m_lastReason;
    switch (audioState()) {
    case AudioState::Missing:
        return kNoAudio;
    case AudioState::Gone:
        return kAudioGone;
    case AudioState::Frozen:
        return kAudioFrozen;
    default:
        return {};
    }
}

SynthEngine* SharedSynth::acquire(const SynthConfig& config, std::unique_lock<std::mutex>& lock,
                                  int& rc, std::string& reason)
{
    if (m_preparing.joinable()) {
        // Made while the splash waited: the first open joins it, whatever it came to. It
        // loads a soundfont and waits on no server.
        m_preparing.join();
        m_attempted = true;
        m_lastAttempt = Clock::now();
        m_lastRc = m_preparedRc;
        m_lastReason = m_preparedReason;
        adoptEngine(std::move(m_prepared));
    }
    const Clock::time_point now = Clock::now();
    if (!m_engine) {
        if (m_attempted && now - m_lastAttempt < kEngineRetry) {
            rc = m_lastRc;
            reason = m_lastReason;
            return nullptr;
        }
        m_attempted = true;
        m_lastAttempt = now;
        adoptEngine(SynthEngine::create(config, false, m_lastRc, &m_lastReason));
        if (!m_engine) {
            rc = m_lastRc;
            reason = m_lastReason;
            return nullptr;
        }
    }
    m_attempted = false;
    m_lastReason.clear();
    m_engine->followSoundfontChoice();
    // The first connection: a server that answers does so at once.
    if (audioState() == AudioState::Starting)
        m_changed.wait_for(lock, kOpenWaitsForAudio,
                           [this] { return audioState() != AudioState::Starting; });
    reason = audioProblem();
    if (!reason.empty()) {
        wantSound(); // an open is a reason to try again soon
        m_noteWaiting = false;
        rc = result::NoDriver;
        return m_engine.get();
    }
    rc = result::Ok;
    return m_engine.get();
}
SynthDriver::SynthDriver(SynthConfig config) : m_config(std::move(config)) {}

int SynthDriver::open(std::int32_t& handle)
{
    SharedSynth& shared = SharedSynth::instance();
    std::unique_lock lock(shared.mutex());
    int rc = result::Ok;
    if (!shared.acquire(m_config, lock, rc, m_reason) || rc != result::Ok)
        return rc;
    handle = m_handles.issue();
    return result::Ok;
}

int SynthDriver::send(std::int32_t handle, std::int32_t message)
{
    if (!m_handles.valid(handle))
        return result::InvalidHandle;
    const std::optional<ShortMessage> m = decodeShortMessage(message);
    if (!m)
        return result::InvalidParam;
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    SynthEngine* engine = shared.current();
    if (!engine)
        return result::NoDriver;
    const bool noteOn = m->kind() == 0x90 && m->data2 != 0;
    if (!engine->dispatch(*m))
        return result::InvalidParam;
    if (!noteOn || (engine->audioOpen() && !engine->audioLost()))
        return result::Ok;
    // The output rests or is away: the keeper starts it, and the note sounds as soon as it
    // renders. One that cannot start takes the note back, so it never sounds late.
    const AudioState state = shared.audioState();
    shared.wantSound();
    return state == AudioState::Resting || state == AudioState::Starting ? result::Ok
                                                                         : result::NoDriver;
}

int SynthDriver::close(std::int32_t handle)
{
    return m_handles.release(handle) ? result::Ok : result::InvalidHandle;
}

std::string SynthDriver::description() const
{
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    const SynthEngine* engine = shared.current();
    if (!engine)
        return "Sound: built-in synthesizer";
    const std::string name =
        "Sound: built-in synthesizer (" + soundfontDisplayName(engine->soundfontPath()) + ")";
    if (shared.audioState() == AudioState::Starting || engine->audioName().empty())
        return name + ", connecting to the sound server";
    return name + " through " + engine->audioName();
}

int SynthDriver::currentResult() const
{
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    if (!shared.current())
        return -1; // no engine: what the last open found
    return shared.audioProblem().empty() ? result::Ok : result::NoDriver;
}

std::string SynthDriver::failureReason() const
{
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    if (shared.current()) {
        std::string problem = shared.audioProblem();
        if (!problem.empty())
            return problem;
    }
    return m_reason;
}

} // namespace qortmidi
