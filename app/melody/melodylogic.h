// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <functional>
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
/// A tonal melody's answer: every note at its pitch, octave included.
bool melodyAnswerRightInOctave(const std::vector<int>& notes, const std::vector<int>& answered);
/// The C the keyboard starts from while @p notes are answered octave by octave: the one at
/// or under the lowest of them (the melody spans at most an octave and a half above it).
int keyboardBase(const std::vector<int>& notes);

/// How a melody is drawn: random notes of the ticked ones (the first start's), or a tonal
/// melody in a major or minor key.
enum class MelodyStyle { RandomNotes, MajorKey, MinorKey };
/// How far a tonal melody may leap: by step only, up to a sixth, up to an octave.
enum class LeapRule { StepsOnly, SmallLeaps, AnyLeap };

struct KeyMelody {
    std::vector<int> chord; // the tonic chord, sounded first for the key
    std::vector<int> notes;
};

/// A melody of @p length notes in the key of @p tonic (a pitch class), major or minor,
/// drawn with @p next (each call a number r, 0 <= r < 1): within the octaves
/// @p lowestOctave to @p highestOctave (1-10) and at most an octave and a half, mostly by
/// step, its leaps as @p leaps allows, starting and ending on a note of the tonic chord
/// (in a melody by steps the last may come a third away from the one before, to reach
/// the chord).
KeyMelody drawKeyMelody(int tonic, bool minor, int lowestOctave, int highestOctave, int length,
                        LeapRule leaps, const std::function<double()>& next);

/// Preset ticks of the note and octave columns.
enum class NotePreset { All, CMajor, None };
enum class OctavePreset { All, None, Guitar, Piano };
std::array<bool, 12> notePreset(NotePreset preset);
std::array<bool, 10> octavePreset(OctavePreset preset);

} // namespace ordano
