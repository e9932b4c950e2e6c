// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progresswindow.h"

#include "common/windowplace.h"

#include "common/colours.h"
#include "common/exercises.h"
#include "common/mirror.h"
#include "common/mnemonics.h"
#include "common/modules.h"
#include "common/notenames.h"
#include "common/progressstore.h"
#include "shell/progresschart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace ordano {

namespace {

constexpr int kChartDays = 30;
constexpr int kMeasuredAnswers = 50; // the answers a timing is the mean of
constexpr int kPeriodColumns = 4;  // this run, today, the last 7 days, all time; then the timing
// The lines of text the chart has room for at least; fewer on a short screen.
constexpr int kChartLines = 18; // a plot some eight lines high under its title and legend
constexpr int kShortScreenChartLines = 9;
constexpr const char* kGeometryKey = "progress/geometry";
constexpr const char* kExportFolderKey = "progress/exportfolder";
// Room between the window it was called from and this one.
constexpr int kGap = 8;

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("progressform"));
    setWindowTitle(tr("Progress"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes it, as it closes About and Settings.
    onEscape(this, [this] { close(); });

    m_summary = new QTableWidget(static_cast<int>(ProgressStore::exercises().size()), 5, this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setHorizontalHeaderLabels(
        {tr("This run"), tr("Today"), tr("Last 7 days"), tr("All time"), tr("Timing")});
    m_summary->horizontalHeaderItem(4)->setToolTip(
        tr("How far the taps fell from their notes, or a sung note from the one to sing, on "
           "average over the last %1 answers")
            .arg(kMeasuredAnswers));
    QStringList exercises;
    for (const QString& e : ProgressStore::exercises())
        exercises << shownExerciseName(e);
    m_summary->setVerticalHeaderLabels(exercises);
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_summary->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setFocusPolicy(Qt::NoFocus);
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* exerciseCaption = new QLabel(tr("Exercise"), this);
    m_exerciseBox = new QComboBox(this);
    m_exerciseBox->setObjectName(QStringLiteral("exercisecombo"));
    for (const QString& e : ProgressStore::exercises())
        m_exerciseBox->addItem(shownExerciseName(e), e); // shown translated, kept by its name
    exerciseCaption->setBuddy(m_exerciseBox);
    m_exerciseBox->setAccessibleName(exerciseCaption->text());

    m_items = new QTableWidget(0, 4, this);
    m_items->setObjectName(QStringLiteral("items"));
    // Judged answers: a question skipped with New was heard as nothing.
    m_items->setHorizontalHeaderLabels(
        {tr("Asked"), tr("Judged answers"), tr("Right"), tr("Heard as")});
    m_items->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_items->verticalHeader()->hide();
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_items->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Its header and two rows at least, and it scrolls: on a short screen the chart keeps
    // its room before the items do.
    m_items->setMinimumHeight(m_items->horizontalHeader()->sizeHint().height() +
                              2 * (m_items->fontMetrics().height() + 6) +
                              2 * m_items->frameWidth());

    QString missing;
    const auto makeChart = reinterpret_cast<MakeProgressChart>(
        moduleEntry(kChartModule, kMakeProgressChart, &missing));
    QWidget* chartArea = nullptr;
    if (makeChart) {
        m_chart = makeChart(this);
        chartArea = m_chart->widget();
    } else {
        // The history and its export still work; only the drawing is missing.
        m_chartMissing = new QLabel(tr("No chart: it cannot be loaded (%1)").arg(missing), this);
        m_chartMissing->setAlignment(Qt::AlignCenter);
        m_chartMissing->setWordWrap(true);
        chartArea = m_chartMissing;
    }
    chartArea->setObjectName(QStringLiteral("chart"));
    m_chartArea = chartArea;
    // Room for the title, the legend and a readable axis at any font size.
    chartArea->setMinimumHeight(kChartLines * fontMetrics().lineSpacing());

    m_exportButton = new QPushButton(tr("Export CSV..."), this);
    m_exportButton->setObjectName(QStringLiteral("export"));
    m_clearButton = new QPushButton(tr("Clear..."), this);
    m_clearButton->setObjectName(QStringLiteral("clear"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true); // a long path wraps rather than widening the window
    assignMnemonics({{m_exportButton, QLatin1Char('E')}, {m_clearButton, QLatin1Char('C')}});
    // On a right-to-left desktop the English "Clear..." still ends in its dots.
    for (QPushButton* b : {m_exportButton, m_clearButton})
        b->setText(readingLeftToRight(b->text()));

    // The exercise, what the history says, Export and Clear on one line: a row for each
    // exercise above leaves the chart its room on a laptop's screen.
    auto* choose = new QHBoxLayout;
    choose->addWidget(exerciseCaption);
    choose->addWidget(m_exerciseBox, 1);
    choose->addWidget(m_message, 1);
    choose->addWidget(m_exportButton);
    choose->addWidget(m_clearButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(choose);
    // The items as high as they need up to a few rows; the rest goes to the plot first.
    layout->addWidget(m_items, 1);
    layout->addWidget(chartArea, 3);
    resize(560, 620);

    askExportFile = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, tr("Export CSV"), exportSuggestion(),
                                            tr("CSV files (*.csv)"));
    };
    confirmClear = [](QWidget* parent) {
        return QMessageBox::question(
                   parent, tr("Progress"), tr("Delete every stored answer of every exercise?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    connect(m_exerciseBox, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(m_exportButton, &QPushButton::clicked, this, &ProgressWindow::exportCsv);
    connect(m_clearButton, &QPushButton::clicked, this, &ProgressWindow::clearHistory);
    connect(&ProgressStore::instance(), &ProgressStore::changed, this, [this] {
        if (isVisible())
            refresh();
    });
}

void ProgressWindow::showExercise(const QString& exercise)
{
    // Looks for the untranslated name kept as item data, not the text shown. An unknown name gives
    // -1 and leaves the selection as it was.
    const int at = m_exerciseBox->findData(exercise);
    if (at >= 0)
        m_exerciseBox->setCurrentIndex(at);
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    // Placed, it was filled just before (its texts decide its size): once is enough.
    if (!m_filledForShow)
        refresh();
    // Holds for one showing only: a window hidden and shown again without placeBeside() is filled
    // afresh.
    m_filledForShow = false;
    QWidget::showEvent(event);
}

void ProgressWindow::placeBeside(const QWidget* caller)
{
    const QScreen* screen =
        caller && caller->screen() ? caller->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    refresh();
    // On a short screen (a laptop's, or a dense one at twice the scale) the chart gives up
    // room first, so that the whole window stands on the screen.
    const int line = fontMetrics().lineSpacing();
    m_chartArea->setMinimumHeight(line * kChartLines);
    const int over = minimumSizeHint().height() + frameAround(this).top() +
                     frameAround(this).bottom() - available.height();
    if (over > 0)
        m_chartArea->setMinimumHeight(
            std::max(line * kShortScreenChartLines, line * kChartLines - over));
    m_filledForShow = true;
    const QByteArray saved = QSettings().value(kGeometryKey).toByteArray();
    if (saved.size() > 1024 || !restoreGeometry(saved)) {
        resize(sizeHint().expandedTo(minimumSizeHint()));
        if (caller) {
            // Beside the window it was called from: to its right where there is room,
            // else to its left, else over it.
            const QRect from = caller->frameGeometry();
            QRect frame(QPoint(from.right() + 1 + kGap, from.top()), size());
            if (frame.right() > available.right())
                frame.moveRight(from.left() - 1 - kGap);
            move(keptInside(frame, available).topLeft());
        }
    }
    // The frame's edges, as the window manager adds them, are kept on the screen too.
    keepOnScreen(this);
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // Its place and size for the next time.
    QSettings().setValue(kGeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

void ProgressWindow::refresh()
{
    ProgressStore& store = ProgressStore::instance();
    const QVector<ProgressStore::PeriodSummary> periods = store.summariesByPeriod();
    for (int r = 0; r < periods.size(); ++r) {
        const ProgressStore::PeriodSummary& p = periods[r];
        const std::array<const ProgressStore::Summary*, 4> cells{&p.thisRun, &p.today, &p.lastWeek,
                                                                 &p.allTime};
        for (int c = 0; c < 4; ++c) {
            // English counts read left to right in a mirrored window too.
            auto* item =
                new QTableWidgetItem(readingLeftToRight(ProgressStore::summaryCell(*cells[c])));
            item->setTextAlignment(Qt::AlignCenter);
            m_summary->setItem(r, c, item);
        }
        // What is measured beside right and wrong, where the exercise measures it.
        // "-" where nothing was measured yet, empty where the exercise measures nothing.
        QString measured;
        const ExerciseInfo* info = exerciseNamed(p.allTime.exercise);
        if (info && info->measure != Measure::None) {
            measured = QStringLiteral("-");
            if (const std::optional<double> v =
                    store.averageMeasured(p.allTime.exercise, kMeasuredAnswers))
                measured = info->measure == Measure::TimingMs
                               ? tr("%1 ms off").arg(std::lround(*v))
                               : tr("%1 ct off").arg(std::lround(*v));
        }
        auto* item = new QTableWidgetItem(readingLeftToRight(measured));
        item->setTextAlignment(Qt::AlignCenter);
        m_summary->setItem(r, 4, item);
    }
    // Wide enough for its longest text in every column, as high as its rows, so that the
    // items below get the room. The periods share one width; the timing, short, has its own.
    const QFontMetrics fm(m_summary->font());
    const auto widestOf = [&](int c) {
        int widest = fm.horizontalAdvance(m_summary->horizontalHeaderItem(c)->text());
        for (int r = 0; r < m_summary->rowCount(); ++r)
            if (const QTableWidgetItem* item = m_summary->item(r, c))
                widest = std::max(widest, fm.horizontalAdvance(item->text()));
        return widest;
    };
    int widest = 0;
    for (int c = 0; c < kPeriodColumns; ++c)
        widest = std::max(widest, widestOf(c));
    const int padding = 4 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    const int column = widest + padding;
    const int timing = widestOf(kPeriodColumns) + padding;
    // The periods share what the window has; the timing keeps its own width.
    m_summary->horizontalHeader()->setMinimumSectionSize(std::min(column, timing));
    m_summary->horizontalHeader()->setSectionResizeMode(kPeriodColumns, QHeaderView::Fixed);
    m_summary->horizontalHeader()->resizeSection(kPeriodColumns, timing);
    m_summary->setMinimumWidth(m_summary->verticalHeader()->sizeHint().width() +
                               kPeriodColumns * column + timing + 2 * m_summary->frameWidth());
    // A row as high as its text needs, not the style's roomier default: a row for each
    // exercise leaves the chart its room on a laptop's screen.
    m_summary->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
    m_summary->setFixedHeight(m_summary->horizontalHeader()->sizeHint().height() +
                              m_summary->rowCount() *
                                  m_summary->verticalHeader()->defaultSectionSize() +
                              2 * m_summary->frameWidth());
    if (const QString status = store.statusText(); !status.isEmpty())
        m_message->setText(status);

    const QString exercise = m_exerciseBox->currentData().toString();
    const QVector<ProgressStore::ItemRow> rows = store.items(exercise);
    m_items->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ProgressStore::ItemRow& row = rows[r];
        const int percent = row.asked > 0 ? qRound(100.0 * row.right / row.asked) : 0;
        QStringList heard;
        for (const auto& [answer, count] : row.heard)
            heard << tr("%1 x %2").arg(shownItem(exercise, answer)).arg(count);
        const QStringList cells{shownItem(exercise, row.item), QString::number(row.asked),
                                QStringLiteral("%1 (%2%)").arg(row.right).arg(percent),
                                heard.join(QStringLiteral(", "))};
        for (int c = 0; c < cells.size(); ++c)
            m_items->setItem(r, c, new QTableWidgetItem(readingLeftToRight(cells[c])));
    }
    m_items->resizeColumnsToContents();
    refreshChart();
}

void ProgressWindow::refreshChart()
{
    // Without the chart module the tables above are still filled; only this step is left out.
    if (!m_chart)
        return;
    QList<ProgressChart::Line> lines;
    ProgressStore& store = ProgressStore::instance();
    for (const QString& exercise : ProgressStore::exercises()) {
        // An exercise with no days to show gets no line, and so no entry in the legend either.
        const QVector<ProgressStore::Day> daily = store.daily(exercise, kChartDays);
        if (daily.isEmpty())
            continue;
        ProgressChart::Line line{shownExerciseName(exercise), {}};
        // Noon puts each point in the middle of its day and well inside the range below, which
        // runs from midnight of the first day to 23:59 today.
        for (const ProgressStore::Day& d : daily)
            line.points.append(
                QPointF(static_cast<double>(QDateTime(d.day, QTime(12, 0)).toMSecsSinceEpoch()),
                        d.percent));
        lines.append(line);
    }
    // Today is one of the days, so the first lies 1 - 30 = -29 days from it. The palette is read
    // at each drawing, so a changed colour scheme shows at the next refresh.
    m_chart->show(tr("Right answers per day, last %1 days").arg(kChartDays),
                  QDateTime(QDate::currentDate().addDays(1 - kChartDays), QTime(0, 0)),
                  QDateTime(QDate::currentDate(), QTime(23, 59)), lines, isDark(palette()));
}

namespace {

/// A long piece of work on the history, done on a thread of its own while the window goes
/// on. With a progress text, what it has done is shown in a progress dialog (after a
/// moment), whose Cancel asks it to stop. It lives on the window's thread and outlives the
/// window, so that the thread always has somewhere to report; the program's end asks it to
/// stop and waits for it.
class HistoryJob final : public QObject {
public:
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    using Work = std::function<bool(QString* error, const Progress& goOn)>;

    HistoryJob(ProgressWindow* window, const QString& progressText, Work work,
               std::function<void(bool, const QString&)> finished)
        : QObject(qApp), m_finished(std::move(finished))
    {
        if (!progressText.isEmpty()) {
            m_dialog =
                new QProgressDialog(progressText, ProgressWindow::tr("Cancel"), 0, 1000, window);
            m_dialog->setObjectName(QStringLiteral("historyprogress"));
            m_dialog->setWindowModality(Qt::WindowModal);
            m_dialog->setMinimumDuration(kShownAfterMs);
            m_dialog->setAutoClose(false);
            m_dialog->setAutoReset(false);
            connect(m_dialog, &QProgressDialog::canceled, this, [this] { m_cancel = true; });
        }
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            m_cancel = true;
            if (m_thread.joinable())
                m_thread.join();
        });
        m_thread = std::thread([this, work = std::move(work)] {
            QString error;
            const bool ok = work(&error, [this](qint64 done, qint64 total) {
                const int permille =
                    total > 0 ? static_cast<int>(std::min<qint64>(1000, done * 1000 / total)) : 0;
                QMetaObject::invokeMethod(this, [this, permille] { showDone(permille); });
                return !m_cancel.load();
            });
            QMetaObject::invokeMethod(this, [this, ok, error] { end(ok, error); });
        });
    }
    ~HistoryJob() override
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    static constexpr int kShownAfterMs = 300;

    void showDone(int permille)
    {
        if (m_dialog)
            m_dialog->setValue(permille);
    }
    void end(bool ok, const QString& error)
    {
        if (m_thread.joinable())
            m_thread.join();
        delete m_dialog.data();
        m_finished(ok, error);
        deleteLater();
    }

    QPointer<QProgressDialog> m_dialog;
    std::function<void(bool, const QString&)> m_finished;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};

} // namespace

QString ProgressWindow::exportSuggestion()
{
    // Where the last export went, else the home folder: never the folder the program
    // happened to be started from.
    const QString last = QSettings().value(QLatin1String(kExportFolderKey)).toString();
    const QDir folder = !last.isEmpty() && QDir(last).exists() ? QDir(last) : QDir::home();
    return folder.filePath(QStringLiteral("ordano-progress.csv"));
}

void ProgressWindow::exportCsv()
{
    const QString path = askExportFile(this);
    if (path.isEmpty())
        return;
    QSettings().setValue(QLatin1String(kExportFolderKey), QFileInfo(path).absolutePath());
    ProgressStore& store = ProgressStore::instance();
    if (QString error; !store.readyForWork(&error)) {
        // Nothing to read from: said at once, as the store says it.
        m_message->setText(tr("Not exported: %1").arg(error));
        emit exportFinished(false);
        return;
    }
    m_exportButton->setEnabled(false);
    m_clearButton->setEnabled(false);
    m_message->setText(tr("Exporting..."));
    QPointer<ProgressWindow> window(this);
    new HistoryJob(
        this, tr("Exporting the history..."),
        [file = store.file(), path](QString* error, const HistoryJob::Progress& goOn) {
            return ProgressStore::writeCsv(file, path, error, goOn);
        },
        [window, path](bool ok, const QString& error) {
            if (!window)
                return;
            window->m_exportButton->setEnabled(true);
            window->m_clearButton->setEnabled(true);
            window->m_message->setText(ok ? tr("Exported to %1").arg(path)
                                          : tr("Not exported: %1").arg(error));
            emit window->exportFinished(ok);
        });
}

void ProgressWindow::clearHistory()
{
    if (!confirmClear(this))
        return;
    ProgressStore& store = ProgressStore::instance();
    if (QString error; !store.readyForWork(&error)) {
        m_message->setText(tr("Not cleared: %1").arg(error));
        emit clearFinished(false);
        return;
    }
    // Deleted on a thread of its own: a long history takes a moment, which the window does
    // not wait for.
    m_exportButton->setEnabled(false);
    m_clearButton->setEnabled(false);
    m_message->setText(tr("Clearing..."));
    QPointer<ProgressWindow> window(this);
    new HistoryJob(
        this, QString(),
        [file = store.file()](QString* error, const HistoryJob::Progress&) {
            return ProgressStore::clearFile(file, error);
        },
        [window](bool ok, const QString& error) {
            if (ok)
                ProgressStore::instance().afterCleared();
            if (!window)
                return;
            window->m_exportButton->setEnabled(true);
            window->m_clearButton->setEnabled(true);
            window->m_message->setText(ok ? tr("Cleared.") : tr("Not cleared: %1").arg(error));
            emit window->clearFinished(ok);
        });
}

} // namespace ordano
