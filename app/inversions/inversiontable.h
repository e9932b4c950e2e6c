// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace ordano {

/// A chord whose inversions are asked: its notes above the root, in semitones.
struct ChordQuality {
    const char* name;     // its check box ("Dominant seventh")
    const char* withRoot; // its name on a root, "%1" the root ("%1 dominant seventh")
    int size;             // 3 for a triad, 4 for a seventh chord
    std::array<int, 4> aboveRoot;
};

/// The inversions, as the play buttons list them: the root position, then the chord with
/// its third, fifth or seventh in the bass.
struct InversionRow {
    const char* name;     // its check box, and how the history names it ("First inversion")
    const char* inReveal; // within the reveal's sentence ("first inversion")
};

constexpr int kQualityCount = 9;
constexpr int kInversionCount = 4;

/// Major, minor, diminished and augmented triads; dominant, major, minor, half-diminished
/// and diminished sevenths.
const std::array<ChordQuality, kQualityCount>& chordQualities();
const std::array<InversionRow, kInversionCount>& inversionRows();

/// Whether chord @p quality has inversion @p inversion (a triad has no third).
bool hasInversion(int quality, int inversion);

/// The notes of chord @p quality on @p root in close position, @p inversion of them (the
/// lowest first) taken an octave up: the bass first, ascending.
std::vector<int> buildInversion(int quality, int inversion, int root);

/// The quality's check box caption and the inversion's, in the user's language.
QString qualityName(int quality);
QString inversionName(int inversion);

/// "C major, first inversion (E in the bass)".
QString inversionRevealText(int root, int quality, int inversion);

} // namespace ordano
