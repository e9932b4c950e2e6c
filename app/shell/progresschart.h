// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

namespace ordano {

/// What the chart module (ordano-chart.so) gives the Progress window: a line chart of the
/// daily right answers. It is a module so that Qt Charts, with the OpenGL libraries it
/// brings, is loaded when Progress first opens, not at every start.
class ProgressChart {
public:
    struct Line {
        QString name;
        QList<QPointF> points; // x: milliseconds since the epoch, y: percent right
    };
    virtual ~ProgressChart() = default;
    /// The chart's widget, a child of the parent it was made with, which owns it (and this).
    virtual QWidget* widget() = 0;
    /// Draws @p lines over the days from @p from to @p to, 0 to 100 %, anew; @p dark: in
    /// the colours of a dark window scheme, not as a white panel in it.
    virtual void show(const QString& title, const QDateTime& from, const QDateTime& to,
                      const QList<Line>& lines, bool dark) = 0;
    virtual qsizetype lineCount() const = 0;
};

using MakeProgressChart = ProgressChart* (*)(QWidget* parent);
inline constexpr const char* kChartModule = "ordano-chart";
inline constexpr const char* kMakeProgressChart = "ordano_make_progress_chart";

} // namespace ordano
