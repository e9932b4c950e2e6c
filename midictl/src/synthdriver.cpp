#include "synthdriver.h"

#include "synthengine.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace qortmidi {

namespace {

void silentLog(int, const char*, void*) {}

void silenceFluidLog()
{
    // The library prints nothing: a missing server or soundfont is a result code.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, silentLog, nullptr);
    });
}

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

std::string findSoundfont(const std::string& explicitPath)
{
    std::error_code ec;
    if (!explicitPath.empty())
        return std::filesystem::is_regular_file(explicitPath, ec) ? explicitPath : std::string{};
    if (const char* env = std::getenv("ORDANO_SOUNDFONT"); env && *env)
        return std::filesystem::is_regular_file(env, ec) ? std::string{env} : std::string{};
    for (const std::string& candidate : defaultSoundfonts())
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    return {};
}

SynthEngine::~SynthEngine()
{
    // The audio thread reads the synth: stop it first.
    if (m_audio)
        delete_fluid_audio_driver(m_audio);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

std::unique_ptr<SynthEngine> SynthEngine::create(const SynthConfig& config, bool withAudio, int& rc)
{
    silenceFluidLog();
    const std::string soundfont = findSoundfont(config.soundfont);
    if (soundfont.empty()) {
        rc = result::NoDevice;
        return nullptr;
    }
    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    engine->m_settings = new_fluid_settings();
    if (!engine->m_settings) {
        rc = result::NoMemory;
        return nullptr;
    }
    fluid_settings_t* s = engine->m_settings;
    fluid_settings_setnum(s, "synth.sample-rate", config.sampleRate);
    fluid_settings_setnum(s, "synth.gain", config.gain);
    fluid_settings_setint(s, "audio.period-size", config.periodSize);
    fluid_settings_setint(s, "audio.periods", config.periods);
    fluid_settings_setstr(s, "audio.pulseaudio.media-role", "music");
    // Nothing listens for MIDI or a shell: the only input is what the program sends.
    fluid_settings_setint(s, "synth.lock-memory", 0);

    engine->m_synth = new_fluid_synth(s);
    if (!engine->m_synth) {
        rc = result::NoMemory;
        return nullptr;
    }
    if (withAudio) {
        // The driver is always named: left to choose, FluidSynth may try jack first,
        // which takes seconds to give up without a jack server.
        for (const std::string& name : config.audioDrivers) {
            fluid_settings_setstr(s, "audio.driver", name.c_str());
            engine->m_audio = new_fluid_audio_driver(s, engine->m_synth);
            if (engine->m_audio)
                break;
        }
        if (!engine->m_audio) {
            rc = result::NoDriver;
            return nullptr;
        }
    }
    if (fluid_synth_sfload(engine->m_synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        rc = result::NoDevice;
        return nullptr;
    }
    rc = result::Ok;
    return engine;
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

SynthEngine* sharedSynthEngine(const SynthConfig& config, int& rc)
{
    static std::unique_ptr<SynthEngine> engine;
    if (!engine) {
        engine = SynthEngine::create(config, true, rc);
        return engine.get();
    }
    rc = result::Ok;
    return engine.get();
}

SynthDriver::SynthDriver(SynthConfig config) : m_config(std::move(config)) {}

int SynthDriver::open(std::int32_t& handle)
{
    int rc = result::Ok;
    m_engine = sharedSynthEngine(m_config, rc);
    if (!m_engine)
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
    return m_engine->dispatch(*m) ? result::Ok : result::InvalidParam;
}

int SynthDriver::close(std::int32_t handle)
{
    return m_handles.release(handle) ? result::Ok : result::InvalidHandle;
}

} // namespace qortmidi
