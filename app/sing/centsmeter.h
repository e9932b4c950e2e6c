// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <optional>

namespace ordano {

/// A tuner's needle: what is sung now against the note to sing, in cents, on a scale of a
/// semitone either side, the tolerance marked round the centre. Reads left (flat) to right
/// (sharp) on every desktop.
class CentsMeter final : public QWidget {
    Q_OBJECT
public:
    explicit CentsMeter(QWidget* parent = nullptr);

    /// The note to sing (a note number), and the cents either side that count as right;
    /// 0: none.
    void setTarget(int note, double toleranceCents);
    /// What is heard now: its distance from the target in cents; none in silence.
    void setHeard(std::optional<double> cents);
    std::optional<double> heard() const { return m_heard; }
    /// The x of the needle at @p cents, for tests.
    double xAt(double cents) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    int m_target = 0;
    double m_tolerance = 50;
    std::optional<double> m_heard;
};

} // namespace ordano
