// SPDX-License-Identifier: GPL-3.0-or-later
#include "synthengine.h"

#include "quiet.h"
#include "sf2font.h"
#include "soundfont.h"
#include "soundfontchoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <malloc.h>
#include <thread>

namespace qortmidi {

namespace {

using Clock = std::chrono::steady_clock;

// Without a period rendered for this long, the audio driver is taken for dead.
constexpr auto kSilentForDead = std::chrono::seconds(1);
// What a sound server that still runs takes to answer a request: milliseconds, a busy one
// a tenth of a second.
constexpr auto kServerAnswersWithin = std::chrono::milliseconds(750);
constexpr float kAudibleLevel = 1e-4f;                  // -80 dBFS
constexpr std::uintmax_t kLoadOnDemandFrom = 32u << 20; // bytes

} // namespace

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
                                                 Message* reason)
{
    silenceSynthLibraries();
    Message why;
    auto fail = [&](int code, Message text) {
        rc = code;
        if (reason)
            *reason = std::move(text);
        return nullptr;
    };
    const unsigned generation = soundfontGeneration();
    std::string soundfont = wantedSoundfont(config.soundfont);
    if (soundfont.empty())
        return fail(result::NoDevice, {Message::Code::NoSoundfont});
    if (Message problem = soundfontTrouble(soundfont); !problem.empty())
        return fail(result::NoDevice, problem);

    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    engine->m_config = config;
    engine->m_soundfont = soundfont;
    engine->m_generation = generation;
    engine->m_settings = new_fluid_settings();
    if (!engine->m_settings)
        return fail(result::NoMemory, {Message::Code::OutOfMemory});
    fluid_settings_t* s = engine->m_settings;
    fluid_settings_setnum(s, "synth.sample-rate", config.sampleRate);
    fluid_settings_setnum(s, "synth.gain", config.gain);
    fluid_settings_setint(s, "audio.period-size", config.periodSize);
    fluid_settings_setint(s, "audio.periods", config.periods);
    fluid_settings_setstr(s, "audio.pulseaudio.media-role", "music");
    fluid_settings_setint(s, "synth.lock-memory", 0);
    fluid_settings_setint(s, "synth.polyphony", config.polyphony);

    engine->m_synth = engine->newSynthFor(soundfont);
    if (!engine->m_synth)
        return fail(result::NoMemory, {Message::Code::OutOfMemory});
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
        // No program for the 16 channels yet: each is chosen, and its samples read, when
        // a channel is first given a program or a note (FluidR3's default drum kit and
        // piano alone are 19 MB the exercises never play).
        engine->m_soundfontId = fluid_synth_sfload(engine->m_synth, soundfont.c_str(), 0);
        if (engine->m_soundfontId == FLUID_FAILED)
            return fail(result::NoDevice, {Message::Code::SoundfontFailed, {soundfont}});
    }
    // What loading took and gave back is returned to the system, not kept in the heap.
    malloc_trim(0);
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
    engine->m_rendering.fetch_add(1, std::memory_order_acq_rel);
    const int rc = fluid_synth_process(engine->synth(), len, nfx, fx, nout, out);
    engine->m_rendering.fetch_sub(1, std::memory_order_acq_rel);
    for (int i = 0; i < nout; ++i)
        engine->noteRendered(out[i], static_cast<std::size_t>(len));
    return rc;
}

void SynthEngine::renderInterleaved(void* data, float* out, int frames)
{
    auto* engine = static_cast<SynthEngine*>(data);
    engine->m_rendering.fetch_add(1, std::memory_order_acq_rel);
    fluid_synth_write_float(engine->synth(), frames, out, 0, 2, out, 1, 2);
    engine->m_rendering.fetch_sub(1, std::memory_order_acq_rel);
    engine->noteRendered(out, 2 * static_cast<std::size_t>(frames));
}

std::unique_ptr<AudioOutput> SynthEngine::openAudio(const SynthConfig& config,
                                                    AudioFailure& failure, Message& reason)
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
                if (output->name == "PipeWire" && config.pipewireQuantumFrames > 0 &&
                    PipeWireOutput::sameServerAsPulse()) {
                    std::string pipewireWhy;
                    if (auto pipewire = PipeWireOutput::open(
                            config.sampleRate, config.pipewireQuantumFrames,
                            &SynthEngine::renderInterleaved, this, pipewireWhy)) {
                        output->pulse.reset();
                        output->pipewire = std::move(pipewire);
                    }
                }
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
    reason = {serverAnswersNot ? Message::Code::ServerFrozen : Message::Code::NoSoundAtAll};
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
    m_corked = false;
}

std::unique_ptr<AudioOutput> SynthEngine::takeAudio()
{
    m_corked = false;
    // A latency grown after underruns is kept for the next stream.
    if (m_output && m_output->pulse)
        m_config.pulse.startLatencyFrames = m_output->pulse->latencyFrames();
    return std::move(m_output);
}

bool SynthEngine::audioAlive() const
{
    if (!m_output)
        return false;
    if (m_corked)
        return true; // asks for nothing on purpose
    const Clock::time_point last{Clock::duration{m_lastRender.load(std::memory_order_relaxed)}};
    return Clock::now() - last < kSilentForDead;
}

bool SynthEngine::audioServerSilent() const
{
    // A PipeWire stream that is not run is an idle graph, not a frozen server: a server
    // that went away is told by the connection's error.
    if (m_output && m_output->pipewire)
        return false;
    return !m_output || !m_output->pulse || m_output->pulse->serverSilent(kServerAnswersWithin);
}

std::string SynthEngine::soundfontToLoad()
{
    const unsigned generation = soundfontGeneration();
    if (generation == m_generation)
        return {};
    m_generation = generation;
    const std::string wanted = wantedSoundfont(m_config.soundfont);
    if (wanted.empty() || wanted == m_soundfont || !soundfontTrouble(wanted).empty())
        return {}; // a file that is no soundfont leaves the one that sounds in place
    return wanted;
}

fluid_synth_t* SynthEngine::newSynthFor(const std::string& path) const
{
    // SoundFont 2 files are read by our own loader (sf2font.h), which reads a sample at the
    // first note that plays it. What FluidSynth reads itself (SF3, DLS) is read on demand
    // too when large (FluidR3: 47 MB instead of 200); a small one is read whole: FluidSynth's
    // loading on demand dropped out now and then on a note.
    std::error_code sizeError;
    const auto bytes = std::filesystem::file_size(path, sizeError);
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading",
                          !sizeError && bytes > kLoadOnDemandFrom ? 1 : 0);
    fluid_synth_t* synth = new_fluid_synth(m_settings);
    if (synth && !sf2::addLoader(synth)) {
        delete_fluid_synth(synth);
        return nullptr;
    }
    return synth;
}

fluid_synth_t* SynthEngine::makeSynthWith(const std::string& path, int& id) const
{
    fluid_synth_t* synth = newSynthFor(path);
    if (!synth)
        return nullptr;
    GLibLogMuffle muffle;
    id = fluid_synth_sfload(synth, path.c_str(), 0);
    if (id == FLUID_FAILED) {
        delete_fluid_synth(synth);
        return nullptr;
    }
    return synth;
}

fluid_synth_t* SynthEngine::adoptSynth(fluid_synth_t* synth, int id, const std::string& path)
{
    // The channels keep their programs and controllers, now from the new soundfont.
    for (int ch = 0; ch < static_cast<int>(m_programs.size()); ++ch) {
        const auto c = static_cast<std::size_t>(ch);
        if (m_programs[c] >= 0)
            sf2::programChange(synth, ch, m_programs[c]);
        for (int number = 0; number < 128; ++number)
            if (const short value = m_controls[c][static_cast<std::size_t>(number)]; value >= 0)
                fluid_synth_cc(synth, ch, number, value);
        if (m_bends[c] >= 0)
            fluid_synth_pitch_bend(synth, ch, m_bends[c]);
    }
    m_soundfontId = id;
    m_soundfont = path;
    return m_synth.exchange(synth, std::memory_order_acq_rel);
}

void SynthEngine::retire(fluid_synth_t* synth) const
{
    if (!synth)
        return;
    // A render that began before the exchange may still be in the old synthesizer: it ends
    // within one period (a few milliseconds); one that begins now takes the new one.
    for (int i = 0; i < 1000 && m_rendering.load(std::memory_order_acquire) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    delete_fluid_synth(synth);
    malloc_trim(0);
}

bool SynthEngine::corkAudio()
{
    if (!m_output || !m_output->corkable())
        return false;
    m_output->setCorked(true);
    m_corked = true;
    return true;
}

void SynthEngine::uncorkAudio()
{
    if (!m_corked || !m_output || !m_output->corkable())
        return;
    m_corked = false;
    // Rendering starts again now: neither silent nor dead since the rest.
    const auto now = Clock::now().time_since_epoch().count();
    m_lastRender.store(now, std::memory_order_relaxed);
    m_lastHeard.store(now, std::memory_order_relaxed);
    m_output->setCorked(false);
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

long long SynthEngine::quietForMs() const
{
    const Clock::time_point last{Clock::duration{m_lastHeard.load(std::memory_order_relaxed)}};
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last).count();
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
        // A channel played before it was given a program plays General MIDI's first
        // (or, on channel 10, the standard kit), as a synthesizer does after a reset.
        if (ch >= 0 && ch < static_cast<int>(m_programs.size()) &&
            m_programs[static_cast<std::size_t>(ch)] < 0) {
            sf2::programChange(m_synth, ch, 0);
            m_programs[static_cast<std::size_t>(ch)] = 0;
        }
        return fluid_synth_noteon(m_synth, ch, m.data1, m.data2) == FLUID_OK;
    case 0xA0:
        return fluid_synth_key_pressure(m_synth, ch, m.data1, m.data2) == FLUID_OK;
    case 0xB0:
        if (ch >= 0 && ch < 16 && m.data1 < 128)
            m_controls[static_cast<std::size_t>(ch)][m.data1] = static_cast<short>(m.data2);
        return fluid_synth_cc(m_synth, ch, m.data1, m.data2) == FLUID_OK;
    case 0xC0:
        if (ch >= 0 && ch < static_cast<int>(m_programs.size()))
            m_programs[static_cast<std::size_t>(ch)] = m.data1;
        return sf2::programChange(m_synth, ch, m.data1) == FLUID_OK;
    case 0xD0:
        return fluid_synth_channel_pressure(m_synth, ch, m.data1) == FLUID_OK;
    case 0xE0:
        if (ch >= 0 && ch < 16)
            m_bends[static_cast<std::size_t>(ch)] = m.data1 | (m.data2 << 7);
        return fluid_synth_pitch_bend(m_synth, ch, m.data1 | (m.data2 << 7)) == FLUID_OK;
    default:
        return false;
    }
}

} // namespace qortmidi
