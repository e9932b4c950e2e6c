// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the Progress window on a long history: 100,000 stored answers in a temporary
// database, spread over a year. Target: under 100 ms. And judging an answer while another
// program holds the file: what the window waits for it (target: under 50 ms).
#include "history.h"

#include "common/progressstore.h"
#include "shell/progresswindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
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

void BM_AnswerWhileTheFileIsHeld(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    ordano::ProgressStore& store = ordano::ProgressStore::instance();
    store.open(file);
    {
        // Another program's writer, holding the file for the whole run.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(file);
        other.open();
        QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        ordano::JudgedAnswer a;
        a.exercise = QStringLiteral("Chords");
        a.asked = a.answered = QStringLiteral("maj");
        a.right = true;
        for (auto _ : state) {
            a.at = QDateTime::currentDateTime();
            store.record(a);
        }
        state.counters["waiting"] = store.pending();
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    store.close();
}
BENCHMARK(BM_AnswerWhileTheFileIsHeld)->Unit(benchmark::kMillisecond)->Iterations(20);

// The Progress window opened while another program holds the file as a writer.
void BM_OpenProgressWhileTheFileIsHeld(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    ordano::ProgressStore& store = ordano::ProgressStore::instance();
    store.open(file);
    store.close();
    bench::fillHistory(file, static_cast<int>(state.range(0)));
    store.open(file);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(file);
        other.open();
        QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        for (auto _ : state) {
            auto* window = new ordano::ProgressWindow;
            window->show();
            QCoreApplication::processEvents();
            delete window;
        }
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    store.close();
}
// Clear on a long history: everything goes, the kept counts with it.
void BM_ClearHistory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    ordano::ProgressStore& store = ordano::ProgressStore::instance();
    for (auto _ : state) {
        state.PauseTiming();
        store.open(file);
        store.close();
        bench::fillHistory(file, static_cast<int>(state.range(0)));
        store.open(file);
        state.ResumeTiming();
        store.clear();
        state.PauseTiming();
        store.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearHistory)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK(BM_OpenProgressWhileTheFileIsHeld)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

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
