// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Message.h>

#include <array>

#include "pipewireoutput.h"
#include "pulseoutput.h"
#include "shortmessage.h"
#include "synthdriver.h"

#include <fluidsynth.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace qortmidi {

/// One running audio output of the synthesizer: our own PulseAudio or PipeWire stream, or
/// FluidSynth's driver (ALSA). Made and taken down outside the engine's lock, since any may
/// wait on a sound server.
struct AudioOutput {
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    std::unique_ptr<PulseOutput> pulse;
    std::unique_ptr<PipeWireOutput> pipewire;
    fluid_audio_driver_t* fluid = nullptr;
    /// "PulseAudio", "PipeWire" or "ALSA": what the status line names.
    std::string name;
    bool lost() const { return (pulse && pulse->lost()) || (pipewire && pipewire->lost()); }
    /// Our own streams rest connected; FluidSynth's drivers cannot.
    bool corkable() const { return pulse || pipewire; }
    void setCorked(bool corked)
    {
        if (pulse)
            pulse->setCorked(corked);
        else if (pipewire)
            pipewire->setCorked(corked);
    }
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
                                               Message* reason = nullptr);

    /// Hands one decoded message to the synthesizer; false when it refused it.
    bool dispatch(const ShortMessage& m);
    fluid_synth_t* synth() const { return m_synth.load(std::memory_order_acquire); }

    /// A new audio output rendering this engine, or null with @p failure and @p reason set.
    /// May wait on a sound server (up to the stream's deadline): never call it under a lock
    /// the user interface takes. @p config is the engine's (config()), read under the lock.
    std::unique_ptr<AudioOutput> openAudio(const SynthConfig& config, AudioFailure& failure,
                                           Message& reason);
    void installAudio(std::unique_ptr<AudioOutput> output);
    /// Takes the output away to be freed outside the lock; the synth stays.
    std::unique_ptr<AudioOutput> takeAudio();
    const SynthConfig& config() const { return m_config; }

    bool audioOpen() const { return m_output != nullptr; }
    /// True while the audio output renders: it asked for a period within the last second.
    /// A driver whose sound server went away or stopped stops asking.
    bool audioAlive() const;
    /// For an output that asks for nothing (audioAlive() false): true when its server
    /// answers nothing either. Waits for no answer. FluidSynth's drivers cannot tell: true.
    bool audioServerSilent() const;
    /// True while our stream plays (not corked) to a sink its server has suspended.
    bool audioSuspended() const
    {
        return m_output && m_output->pulse && !m_corked && m_output->pulse->suspended();
    }
    /// True once the output's connection to its server failed.
    bool audioLost() const { return m_output && m_output->lost(); }
    /// Rests without closing: our PulseAudio stream is corked, connected, its queue kept,
    /// so the first note after the rest sounds as soon as any other. False for an output
    /// that cannot be corked (FluidSynth's drivers): pauseAudio() closes those.
    bool corkAudio();
    /// Plays again after corkAudio(): one command to the server, no wait.
    void uncorkAudio();
    bool audioCorked() const { return m_corked; }
    /// A note has just started while the output plays: it is written over what queued
    /// silence the stream holds rather than behind it.
    void noteStarted()
    {
        if (m_output && m_output->pulse && !m_corked)
            m_output->pulse->noteStarted();
    }
    /// Stops rendering after a silence: the audio output goes, the synth stays.
    void pauseAudio();
    /// True while paused for silence; the next note-on resumes.
    bool audioPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    /// True when nothing audible was rendered for @p span.
    bool silentFor(std::chrono::steady_clock::duration span) const;
    /// How long nothing audible was rendered, in milliseconds.
    long long quietForMs() const;
    /// "PulseAudio", "PipeWire" or "ALSA": the audio output in use, or the last one.
    std::string audioName() const { return m_audioName; }
    /// The PulseAudio stream while one plays, for measurements; null otherwise.
    const PulseOutput* pulseOutput() const { return m_output ? m_output->pulse.get() : nullptr; }
    /// The PipeWire stream while one plays, for measurements; null otherwise.
    const PipeWireOutput* pipewireOutput() const
    {
        return m_output ? m_output->pipewire.get() : nullptr;
    }
    const std::string& soundfontPath() const { return m_soundfont; }
    /// The soundfont to load in place of the current one, once per change of the choice,
    /// or empty: the choice did not change, or is the current one, or no soundfont.
    std::string soundfontToLoad();
    /// A synthesizer of this engine's settings with @p path loaded (@p id set), or null.
    /// Touches nothing of the engine that sounds: made on a thread of its own while the
    /// current synthesizer goes on.
    fluid_synth_t* makeSynthWith(const std::string& path, int& id) const;
    /// Puts @p synth (with @p path as soundfont @p id) in place of the one that sounds,
    /// with the programs and controllers each channel was given; returns the one it
    /// replaced, to be deleted once no rendering uses it (retire()). Under the engine's
    /// caller's lock, as dispatch().
    fluid_synth_t* adoptSynth(fluid_synth_t* synth, int id, const std::string& path);
    /// Deletes @p synth once no rendering that may still use it is running. Without a lock.
    void retire(fluid_synth_t* synth) const;

private:
    /// A synthesizer with our soundfont loader, set to read `path`'s samples as its size asks.
    fluid_synth_t* newSynthFor(const std::string& path) const;
    SynthEngine() = default;
    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
    static void renderInterleaved(void* data, float* out, int frames);
    void noteRendered(const float* samples, std::size_t count);

    SynthConfig m_config;
    std::string m_soundfont;
    int m_soundfontId = -1;
    /// The program each channel was given, -1 for none yet: a channel's instrument (and
    /// its samples) is loaded when it is first chosen or played, not for all 16 at start.
    std::array<int, 16> m_programs{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    unsigned m_generation = 0;
    std::string m_audioName;
    fluid_settings_t* m_settings = nullptr;
    /// Read by the audio thread at each render without a lock; replaced by adoptSynth().
    std::atomic<fluid_synth_t*> m_synth{nullptr};
    /// Renders running now, for retire().
    mutable std::atomic<int> m_rendering{0};
    /// The controllers each channel was given (-1: none), and its pitch bend (-1: none),
    /// for a synthesizer that takes over.
    std::array<std::array<short, 128>, 16> m_controls = [] {
        std::array<std::array<short, 128>, 16> all{};
        for (auto& channel : all)
            channel.fill(-1);
        return all;
    }();
    std::array<int, 16> m_bends{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::unique_ptr<AudioOutput> m_output;
    std::atomic<std::chrono::steady_clock::rep> m_lastRender{0};
    std::atomic<std::chrono::steady_clock::rep> m_lastHeard{0};
    bool m_paused = false;
    bool m_corked = false;
};

} // namespace qortmidi
