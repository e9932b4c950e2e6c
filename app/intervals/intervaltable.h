// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace ordano {

constexpr int kIntervalCount = 13; // unison to octave; the index is the size in semitones

struct IntervalRow {
    const char* caption; // the check box
    const char* answer;  // what Reveal shows
    bool main;           // ticked by "Main intervals"
};

const std::array<IntervalRow, kIntervalCount>& intervalRows();
/// The check box caption and the answer, in the user's language.
QString intervalCaption(int index);
QString intervalAnswer(int index);

enum class Direction { Ascending, Descending, Together };

/// The second note of an interval of @p semitones on @p root: below it when descending.
constexpr int secondNote(int root, int semitones, Direction direction)
{
    return direction == Direction::Descending ? root - semitones : root + semitones;
}

} // namespace ordano
