// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rhythm/rhythmtable.h"

#include <QWidget>

#include <optional>

namespace ordano {

/// A rhythm as a picture: its bars with their beats counted above, its notes on one line
/// where they fall in time (heads, stems, beams, a triplet's 3, a dot, a rest), and under
/// them where each of the student's taps fell, early or late in milliseconds, in the
/// colour of a right or a wrong answer; a note nobody tapped is ringed. Music reads left
/// to right on every desktop.
class RhythmView final : public QWidget {
    Q_OBJECT
public:
    explicit RhythmView(QWidget* parent = nullptr);

    /// Shows @p rhythm at @p beatMs a beat, and how it was tapped where @p taps has it.
    void show(const Rhythm& rhythm, double beatMs, std::optional<RhythmJudgement> taps = {});
    void clear();
    bool isEmpty() const { return m_rhythm.empty(); }
    const std::optional<RhythmJudgement>& taps() const { return m_taps; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Where the rhythm's note @p onset is drawn, and where tap @p tap is marked, for
    /// tests; -1 for none.
    double noteX(int onset) const;
    double tapX(int tap) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The x of @p ms after the first beat.
    double xAt(double ms) const;
    double left() const;
    double usable() const;
    void describe();

    Rhythm m_rhythm;
    double m_beatMs = 600;
    std::optional<RhythmJudgement> m_taps;
};

} // namespace ordano
