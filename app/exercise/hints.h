// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/navigator.h"

#include <QString>

namespace ordano {

/// Where a student stands in an exercise window, for the line that says what to do next.
enum class HintState {
    Ready,         // no question yet, or the mode just changed
    Asked,         // a question was played and waits for its answer (or, free, for a guess)
    Right,         // a test answer was judged right
    Wrong,         // a test answer was judged wrong
    GaveUp,        // the student gave a test question up: it counts as wrong
    Retrying,      // Try again: the question once more, its answer not counted
    NothingToPlay, // New could play nothing
};

struct Hint {
    Hint() = default;
    Hint(HintState s, bool inTest, int noteCount = 0) : state(s), test(inTest), notes(noteCount) {}

    HintState state = HintState::Ready;
    bool test = false;
    QString asked;    // Right and Wrong: what the question was ("min", "C E G")
    QString answered; // Wrong: what the student answered
    QString why;      // NothingToPlay: why ("Tick at least one chord first.")
    int notes = 0;    // Asked in the melody window: how many notes to play back
    bool skipped = false; // the question before was left unanswered: it counts as skipped
};

/// The hint line's sentence for @p hint in the window of @p kind.
QString hintText(ExerciseKind kind, const Hint& hint);

} // namespace ordano
