// SPDX-License-Identifier: GPL-3.0-or-later
// An open of the built-in synthesizer where no sound server answers (and no sound card):
// the failed engine is not built again at every window activation.
#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_FailedOpenWithoutSoundServer(benchmark::State& state)
{
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    qortmidi::MidiControl midi;
    midi.OpenHandle(); // the one real attempt
    for (auto _ : state) {
        midi.OpenHandle();
        benchmark::DoNotOptimize(midi.MidiError());
    }
    state.SetLabel("result" + midi.MidiError());
}
BENCHMARK(BM_FailedOpenWithoutSoundServer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("PULSE_SERVER", "unix:/nonexistent/pulse/native", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
