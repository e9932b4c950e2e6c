// SPDX-License-Identifier: GPL-3.0-or-later
// The wait between notes: how late the player's next note comes and what waiting costs the
// processor. The CPU column against the real time shows that the wait does not spin a core.
#include "exercise/player.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// Takes the notes and times them; sends nothing.
class TimingSink final : public ordano::NoteSink {
public:
    int noteOn(int) override
    {
        last = std::chrono::steady_clock::now();
        return 1;
    }
    void noteOff(int, int) override {}
    std::chrono::steady_clock::time_point last;
};

void BM_WaitBetweenNotes(benchmark::State& state)
{
    ordano::Player player;
    TimingSink sink;
    const int ms = static_cast<int>(state.range(0));
    double lateUs = 0;
    for (auto _ : state) {
        ordano::Playback playback;
        playback.sink = &sink;
        playback.steps = {{{60}, true, {}}, {{62}, false, {}}};
        playback.gap = [ms] { return ms; };
        player.play(std::move(playback));
        const auto start = sink.last;
        while (player.isPlaying())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto took = sink.last - start;
        lateUs +=
            std::chrono::duration<double, std::micro>(took - std::chrono::milliseconds(ms)).count();
    }
    state.counters["late_us"] = lateUs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WaitBetweenNotes)->Arg(50)->Arg(250)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window; // a window that keeps painting during the waits
    window.show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
