// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

namespace ordano {

/// A note as a staff writes it: its letter's place counted in diatonic steps from C0
/// (C4, middle C, is 28; E4, the treble staff's bottom line, 30), its alteration, and the
/// accidental written before it (none where the key signature says it already).
struct SpelledNote {
    int step = 0;
    int alteration = 0; // -1 flat, 0 natural, +1 sharp
    enum class Shown { None, Flat, Natural, Sharp } shown = Shown::None;
};

/// The key signature of a key: its sharps (positive) or flats (negative), -6 to 6.
int keyFifths(int tonicPitchClass, bool minor);
/// The alteration the signature of @p fifths gives each letter, C to B.
std::array<int, 7> signatureAlterations(int fifths);

/// @p note (a MIDI note number) written in the key of @p fifths: black keys as sharps in a
/// key without flats, as flats in a key with them.
SpelledNote spell(int note, int fifths);

/// What a staff shows: chords (one note each for a melody) from left to right in a key, and
/// after them, in the colour of a wrong answer, what the student answered.
struct StaffContent {
    std::vector<std::vector<int>> chords;
    std::vector<std::vector<int>> answered;
    int fifths = 0;
    bool empty() const { return chords.empty() && answered.empty(); }
};

/// The treble staff's bottom line (E4) and the bass staff's (G2), in diatonic steps.
constexpr int kTrebleBottomStep = 30;
constexpr int kBassBottomStep = 18;
/// Notes from middle C up stand on the treble staff, lower ones on the bass staff.
constexpr int kMiddleCStep = 28;

} // namespace ordano
