// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progresschart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace ordano {

namespace {

// Draws percentages over time with Qt Charts, behind an interface that lets the caller do without
// Qt Charts itself. The one object is both the widget and the ProgressChart, so the parent widget
// owns both. Each show() builds a complete new chart and then swaps it for the previous one.
class ChartView : public QChartView, public ProgressChart {
public:
    explicit ChartView(QWidget* parent) : QChartView(parent)
    {
        setRenderHint(QPainter::Antialiasing);
    }

    QWidget* widget() override { return this; }

    void show(const QString& title, const QDateTime& from, const QDateTime& to,
              const QList<Line>& lines, bool dark) override
    {
        auto* made = new QChart;
        made->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        made->setTitle(title);
        auto* days = new QDateTimeAxis;
        days->setFormat(QStringLiteral("d MMM"));
        days->setRange(from, to);
        auto* percent = new QValueAxis;
        percent->setRange(0, 100);
        percent->setLabelFormat(QStringLiteral("%d%%"));
        made->addAxis(days, Qt::AlignBottom);
        made->addAxis(percent, Qt::AlignLeft);
        for (const Line& line : lines) {
            auto* series = new QLineSeries;
            series->setName(line.name);
            series->setPointsVisible(true);
            series->append(line.points);
            made->addSeries(series);
            // A series can be attached only to axes its chart already has, so both were added
            // first.
            series->attachAxis(days);
            series->attachAxis(percent);
        }
        // setChart() gives up ownership of the previous chart without deleting it, so it is
        // deleted here, after the swap.
        QChart* old = chart();
        setChart(made);
        delete old;
    }

    qsizetype lineCount() const override { return chart()->series().size(); }
};

} // namespace

} // namespace ordano

// C linkage keeps the name unmangled, so that it can be looked up as kMakeProgressChart.
extern "C" __attribute__((visibility("default"))) ordano::ProgressChart*
ordano_make_progress_chart(QWidget* parent)
{
    return new ordano::ChartView(parent);
}
