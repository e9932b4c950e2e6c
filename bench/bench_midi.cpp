// SPDX-License-Identifier: GPL-3.0-or-later
// The costs a player feels: a note, "Stop noise!", the reopen at every window
// activation, a soundfont switched while the synthesizer runs, and the synthesizer's onset
// latency. Needs a sound server (PULSE_SERVER).
#include "sharedsynth.h"
#include "synthdriver.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/Outputs.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace {

bool openSynth(benchmark::State& state, qortmidi::MidiControl& midi)
{
    static bool chosen = false;
    if (!chosen) {
        qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
        chosen = true;
    }
    midi.OpenHandle();
    if (midi.MidiError() != " 0") {
        state.SkipWithError("the synthesizer did not open: is a sound server running?");
        return false;
    }
    midi.ChangePatch(1, 24);
    return true;
}

void BM_PlayNote(benchmark::State& state)
{
    qortmidi::MidiControl midi;
    if (!openSynth(state, midi))
        return;
    int note = 48;
    for (auto _ : state) {
        midi.PlayNote(note, 1, 1); // velocity 1: quiet enough for the sink
        note = note == 84 ? 48 : note + 1;
    }
}
BENCHMARK(BM_PlayNote);

void BM_StopNote(benchmark::State& state)
{
    qortmidi::MidiControl midi;
    if (!openSynth(state, midi))
        return;
    int note = 0;
    for (auto _ : state) {
        midi.StopNote(note, 1);
        note = (note + 1) & 127;
    }
}
BENCHMARK(BM_StopNote);

// "Stop noise!": 50 passes of note-offs over every key, 6400 messages.
void BM_StopNoise(benchmark::State& state)
{
    qortmidi::MidiControl midi;
    if (!openSynth(state, midi))
        return;
    for (int n = 48; n < 60; ++n)
        midi.PlayNote(n, 1, 1);
    for (auto _ : state)
        for (int pass = 0; pass < 50; ++pass)
            for (int n = 0; n <= 127; ++n)
                midi.StopNote(n, 1);
    state.SetItemsProcessed(state.iterations() * 6400);
}
BENCHMARK(BM_StopNoise)->Unit(benchmark::kMillisecond);

// Every window activation opens the output again; only the first open builds the engine.
void BM_ReopenHandle(benchmark::State& state)
{
    qortmidi::MidiControl midi;
    if (!openSynth(state, midi))
        return;
    for (auto _ : state)
        midi.OpenHandle();
}
BENCHMARK(BM_ReopenHandle)->Unit(benchmark::kMicrosecond);

// Settings' choice of another soundfont: the open that follows it and a note sent right
// after, on the caller's thread (the program's window), while the new one is read beside
// the one that sounds. Two copies of the installed soundfont under other names, in turn.
void BM_OpenAndNoteAfterASoundfontChoice(benchmark::State& state)
{
    qortmidi::MidiControl midi;
    if (!openSynth(state, midi))
        return;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "ordano-bench-soundfonts";
    fs::create_directories(dir);
    const std::string installed = qortmidi::SharedSynth::instance().current()->soundfontPath();
    const fs::path copies[2] = {dir / "FontA.sf2", dir / "FontB.sf2"};
    for (const fs::path& c : copies)
        fs::copy_file(installed, c, fs::copy_options::overwrite_existing);
    int turn = 0;
    for (auto _ : state) {
        qortmidi::chooseSoundfont(copies[turn].string());
        midi.OpenHandle();
        midi.PlayNote(60, 1, 1);
        state.PauseTiming();
        // The next choice once this one has taken over.
        while (qortmidi::SharedSynth::instance().fontLoading())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        midi.StopNote(60, 1);
        turn = 1 - turn;
        state.ResumeTiming();
    }
    qortmidi::chooseSoundfont("");
    midi.OpenHandle();
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenAndNoteAfterASoundfontChoice)->Unit(benchmark::kMillisecond)->Iterations(10);

// Frames from a note-on to the first audible output, rendering request by request as the
// PulseAudio stream does; a request is what a note waits at most before it is rendered.
void BM_OnsetLatency(benchmark::State& state)
{
    const qortmidi::SynthConfig config;
    int rc = 0;
    auto engine = qortmidi::SynthEngine::create(config, false, rc);
    if (!engine) {
        state.SkipWithError("no GM soundfont");
        return;
    }
    engine->dispatch({0xC0, 24, 0});
    const int block = config.pulse.requestFrames;
    std::vector<float> left(block), right(block);
    double onsetFrames = 0;
    for (auto _ : state) {
        engine->dispatch({0x90, 69, 100});
        int frames = 0;
        bool heard = false;
        while (!heard && frames < config.sampleRate) {
            fluid_synth_write_float(engine->synth(), block, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < block && !heard; ++i) {
                if (std::fabs(left[i]) > 1e-3f) {
                    heard = true;
                    frames += i;
                }
            }
            if (!heard)
                frames += block;
        }
        onsetFrames = frames;
        engine->dispatch({0x80, 69, 0});
        for (int i = 0; i < 160; ++i) // let the release die away before the next round
            fluid_synth_write_float(engine->synth(), block, left.data(), 0, 1, right.data(), 0, 1);
    }
    state.counters["onset_frames"] = onsetFrames;
    state.counters["request_frames"] = block;
    state.counters["request_ms"] = 1000.0 * block / config.sampleRate;
}
BENCHMARK(BM_OnsetLatency)->Iterations(20);

// The first note after a silence: the audio output, stopped when nothing sounded for two
// seconds, starts again at this note-on.
void BM_FirstNoteAfterSilence(benchmark::State& state)
{
    qortmidi::SynthDriver driver;
    std::int32_t handle = 0;
    if (driver.open(handle) != 0) {
        state.SkipWithError("the synthesizer did not open: is a sound server running?");
        return;
    }
    qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::lock_guard lock(shared.mutex());
            fluid_synth_all_sounds_off(shared.current()->synth(), -1);
            shared.current()->pauseAudio();
        }
        state.ResumeTiming();
        driver.send(handle, 0x00014590); // A4 at velocity 1
    }
    const qortmidi::SynthConfig config;
    state.counters["stream_latency_ms"] = 1000.0 * config.pulse.latencyFrames / config.sampleRate;
}
BENCHMARK(BM_FirstNoteAfterSilence)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
