// Opening the Progress window on a long history: 100,000 stored answers in a temporary
// database, spread over a year. Target: under 100 ms.
#include "common/progressstore.h"
#include "shell/progresswindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <random>

namespace {

void fill(const QString& file, int answers)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO answers (at, exercise, asked, root, answered, right)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
        const QStringList exercises{"Melody", "Intervals", "Chords", "Scales"};
        const QStringList items{"maj", "min", "7", "maj7", "min7", "dim", "aug", "sus4"};
        std::mt19937 random(1);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < answers; ++i) {
            const QString asked = items[static_cast<int>(random() % items.size())];
            const QString answered = items[static_cast<int>(random() % items.size())];
            q.addBindValue(now.addSecs(-static_cast<qint64>(random() % (365 * 86400)))
                               .toString(Qt::ISODateWithMs));
            q.addBindValue(exercises[static_cast<int>(random() % exercises.size())]);
            q.addBindValue(asked);
            q.addBindValue(QStringLiteral("C"));
            q.addBindValue(answered);
            q.addBindValue(asked == answered ? 1 : 0);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

void BM_OpenProgressWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    ordano::ProgressStore& store = ordano::ProgressStore::instance();
    store.open(file); // makes the schema
    store.close();
    fill(file, static_cast<int>(state.range(0)));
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
