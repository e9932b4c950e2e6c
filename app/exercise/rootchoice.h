// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/randomsource.h"

#include <QString>

#include <vector>

namespace ordano {

/// The root box of the scales, chords and intervals windows: item 0 "Random", then
/// "Fixed C" (1) to "Fixed B" (12); -1 when the text was typed rather than chosen.
/// Random reseeds and draws a note 60-71, each equally likely; item n gives 59 + n,
/// so no item gives 58.
int baseRoot(int item, RandomSource& random);

/// A question root of the scales and chords windows: an octave lower from 66 (F#) up,
/// so questions stand on 54-65.
constexpr int loweredQuestionRoot(int base)
{
    return base >= 66 ? base - 12 : base;
}

/// The notes stacked upward on @p root by the first @p count of @p steps (semitones
/// between neighbours), the root first.
template <typename Steps> std::vector<int> stackedNotes(int root, const Steps& steps, int count)
{
    std::vector<int> notes{root};
    for (int k = 0; k < count; ++k)
        notes.push_back(notes.back() + steps[static_cast<std::size_t>(k)]);
    return notes;
}

/// "C", "C#", ... "B" by note number modulo 12, as the history keeps roots (noteName()
/// gives the name shown).
QString rootName(int note);

/// The root box items, in order.
QStringList rootBoxItems();

} // namespace ordano
