// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace ordano {

constexpr int kMelodyMaxNotes = 10;
constexpr int kKeyboardC = 60; // the first key of the keyboard, the C every exercise calls "C"

/// The melody window's names for the pitch classes as the history keeps them, in English
/// letters as the reveal has always written them ("D #" but "A#").
QString melodyNoteName(int pitchClass);

/// The reveal text: each note's name as shown (revealNoteName()) followed by one blank.
QString melodyRevealText(const std::vector<int>& notes);

/// The note of octave number @p octave (1-10) and pitch class @p pitchClass: 12 x octave + pc.
constexpr int melodyNote(int octave, int pitchClass)
{
    return 12 * octave + pitchClass;
}

/// Whether the keys answer the melody: same pitch classes in the same order.
bool melodyAnswerRight(const std::vector<int>& notes, const std::vector<int>& keys);

/// Preset ticks of the note and octave columns.
enum class NotePreset { All, CMajor, None };
enum class OctavePreset { All, None, Guitar, Piano };
std::array<bool, 12> notePreset(NotePreset preset);
std::array<bool, 10> octavePreset(OctavePreset preset);

} // namespace ordano
