// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ordano {

class ProgressChart;

/// "Progress": what the history holds. A row per exercise (this run, today, the last 7 days,
/// all time), the items of one
/// exercise with how often they were asked, answered right and heard as what, and a chart
/// of the daily percentage of the last 30 days. Refreshed when shown and after every
/// judged answer while open.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    void refresh();
    /// Shows the items and chart of @p exercise ("Chords").
    void showExercise(const QString& exercise);
    /// Where it opens: where it was last time, else beside @p caller; wholly on the screen
    /// either way, never larger than it.
    void placeBeside(const QWidget* caller);

    /// A row per exercise; this run, today, the last 7 days and all time.
    QTableWidget* m_summary;
    QComboBox* m_exerciseBox;
    QTableWidget* m_items;
    /// The chart, from its module; null when the module cannot be loaded, and
    /// m_chartMissing, in the chart's place, says why.
    ProgressChart* m_chart = nullptr;
    QLabel* m_chartMissing = nullptr;
    QWidget* m_chartArea = nullptr; // the chart, or m_chartMissing
    QPushButton* m_exportButton;
    QPushButton* m_clearButton;
    QLabel* m_message;

    /// Asks where to write the CSV file, and whether to clear; replaced in tests.
    std::function<QString(QWidget*)> askExportFile;
    /// The file the export dialog offers: ordano-progress.csv in the folder the last export
    /// went to, or in the home folder.
    static QString exportSuggestion();
    std::function<bool(QWidget*)> confirmClear;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

signals:
    /// An export asked with Export CSV... has ended, written whole or not at all.
    void exportFinished(bool written);
    /// A Clear asked and confirmed has ended: everything deleted, or nothing.
    void clearFinished(bool cleared);

private:
    void exportCsv();
    void clearHistory();
    void refreshChart();

    bool m_filledForShow = false;
};

} // namespace ordano
