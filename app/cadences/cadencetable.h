// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace ordano {

/// A cadence or a progression, as the play buttons list them: its chords by scale degree
/// (0 the tonic, 4 the dominant), from the first.
struct CadenceRow {
    const char* name; // its check box, and how the history names it ("Perfect (V-I)")
    std::vector<int> degrees;
};

constexpr int kCadenceCount = 8;
/// The first four rows end in a cadence after the tonic; the others are progressions.
constexpr int kFirstProgression = 4;

const std::array<CadenceRow, kCadenceCount>& cadenceRows();

enum class KeyMode { Major, Minor };

/// One chord of four voices: bass, tenor, alto, soprano, each a note number.
using Voicing = std::array<int, 4>;

/// The triad on @p degree of the key on @p tonic (a note number) as pitch classes above
/// the tonic's: root, third, fifth. Minor keys take the harmonic minor's degrees, so that
/// the dominant is major.
std::array<int, 3> degreeTriad(int degree, KeyMode mode);

/// Row @p index in the key of @p tonic (a note number; its pitch class counts), in four
/// voices: each chord in root position, its third always there; the upper voices move as
/// little as they can, without parallel fifths or octaves, the leading tone rising to the
/// tonic and never doubled.
std::vector<Voicing> voiceCadence(int index, int tonic, KeyMode mode);

/// The row's chords by Roman numeral in the mode ("i-V-i"), untranslated.
QString romanNumerals(int index, KeyMode mode);
/// "V-I: G - C": the row's numerals and its chords' names in the key of @p tonic.
QString cadenceRevealText(int index, int tonic, KeyMode mode);
/// The row's check box caption, in the user's language.
QString cadenceName(int index);
/// "C major", "A minor": the key as the history keeps it (English, letters).
QString storedKeyName(int tonic, KeyMode mode);

} // namespace ordano
