// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace ordano {

constexpr int kChordCount = 20;
constexpr int kChordMaxSteps = 5;

struct ChordRow {
    const char* name;                      // the check box caption and what Reveal shows
    int length;                            // stacked steps, 2-5
    std::array<int, kChordMaxSteps> steps; // between neighbouring notes, never inverted
};

/// The 20 chords in index order, as the window lists them.
const std::array<ChordRow, kChordCount>& chordRows();

/// The notes of chord @p index built upward on @p root, the root first: length + 1 notes.
std::vector<int> buildChord(int index, int root);

/// "C maj", "A# 7sus4".
QString chordRevealText(int root, int index);
/// The chord's name as its check box shows it, in the user's language.
QString chordName(int index);

} // namespace ordano
