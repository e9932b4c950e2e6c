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
/// The answer to an interval of @p semitones: 0-12 as the table has them, 13-24 (an
/// interval an octave wider) by their own names, "Minor Ninth" to "Double Octave".
QString intervalAnswer(int semitones);
/// How the history names an interval of @p semitones (0-24), untranslated.
QString storedIntervalName(int semitones);

/// The most semitones an interval has when intervals may come an octave wider.
constexpr int kWidestInterval = 24;

enum class Direction { Ascending, Descending, Together };

/// The second note of an interval of @p semitones on @p root: below it when descending.
constexpr int secondNote(int root, int semitones, Direction direction)
{
    return direction == Direction::Descending ? root - semitones : root + semitones;
}

} // namespace ordano
