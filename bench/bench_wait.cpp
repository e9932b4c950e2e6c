// The wait between notes: how late it ends and what it costs the processor. The CPU
// column against the real time shows that the wait does not spin a core.
#include "exercise/waiter.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_WaitBetweenNotes(benchmark::State& state)
{
    ordano::EventLoopWaiter waiter;
    const int ms = static_cast<int>(state.range(0));
    double lateUs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        waiter.wait(ms);
        const auto took = std::chrono::steady_clock::now() - start;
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
