// Opening the Progress window on a long history: 100,000 stored answers in a temporary
// database, spread over a year. Target: under 100 ms.
#include "history.h"

#include "common/progressstore.h"
#include "shell/progresswindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

namespace {

void BM_OpenProgressWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    ordano::ProgressStore& store = ordano::ProgressStore::instance();
    store.open(file); // makes the schema
    store.close();
    bench::fillHistory(file, static_cast<int>(state.range(0)));
    store.open(file);
    for (auto _ : state) {
        auto* window = new ordano::ProgressWindow;
        window->m_exerciseBox->setCurrentText(QStringLiteral("Chords"));
        window->show();
        QCoreApplication::processEvents();
        delete window;
    }
    store.close();
}
BENCHMARK(BM_OpenProgressWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
