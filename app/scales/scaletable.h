// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace ordano {

constexpr int kScaleCount = 18;
constexpr int kScaleMaxSteps = 12;

struct ScaleRow {
    const char* caption; // the check box
    const char* name;    // what Reveal shows
    int length;          // steps, 5-12
    std::array<int, kScaleMaxSteps> steps;
};

/// The 18 scales and modes in index order: scales 0-12, modes 13-17.
const std::array<ScaleRow, kScaleCount>& scaleRows();

/// The notes of scale @p index built upward on @p root, from the root to its octave:
/// length + 1 notes.
std::vector<int> buildScale(int index, int root);

/// "C major", "F# locrian".
QString scaleRevealText(int root, int index);
/// The scale's check box caption, in the user's language.
QString scaleCaption(int index);

} // namespace ordano
