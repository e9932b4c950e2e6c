// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/staff.h"

#include "common/notenames.h"

namespace ordano {

namespace {

// The letters C D E F G A B as places in the octave's semitones.
constexpr std::array<int, 7> kLetterPitch{0, 2, 4, 5, 7, 9, 11};
// The order in which a signature adds sharps (F C G D A E B), as letters; flats come in the
// reverse order.
constexpr std::array<int, 7> kSharpOrder{3, 0, 4, 1, 5, 2, 6};

} // namespace

int keyFifths(int tonicPitchClass, bool minor)
{
    // A minor key has the signature of its relative major, a minor third up.
    const int major = pitchClassOf(tonicPitchClass + (minor ? 3 : 0));
    // Around the circle of fifths; F# major (six sharps) rather than Gb.
    static constexpr std::array<int, 12> fifths{0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    return fifths[static_cast<std::size_t>(major)];
}

std::array<int, 7> signatureAlterations(int fifths)
{
    std::array<int, 7> out{};
    for (int k = 0; k < fifths && k < 7; ++k)
        out[static_cast<std::size_t>(kSharpOrder[static_cast<std::size_t>(k)])] = 1;
    for (int k = 0; k < -fifths && k < 7; ++k)
        out[static_cast<std::size_t>(kSharpOrder[static_cast<std::size_t>(6 - k)])] = -1;
    return out;
}

SpelledNote spell(int note, int fifths)
{
    const int pc = pitchClassOf(note);
    const std::array<int, 7> signature = signatureAlterations(fifths);
    int letter = -1;
    int alteration = 0;
    // A note of the key is written as the key has it (E# in F# major), with no accidental.
    for (int l = 0; l < 7 && letter < 0; ++l) {
        const int altered = signature[static_cast<std::size_t>(l)];
        if (altered != 0 &&
            pitchClassOf(kLetterPitch[static_cast<std::size_t>(l)] + altered) == pc) {
            letter = l;
            alteration = altered;
        }
    }
    // Else its own letter where it has one; a black key as a sharp in a key without flats,
    // as a flat in a key with them.
    for (int l = 0; l < 7 && letter < 0; ++l)
        if (kLetterPitch[static_cast<std::size_t>(l)] == pc)
            letter = l;
    if (letter < 0) {
        alteration = fifths < 0 ? -1 : 1;
        for (int l = 0; l < 7; ++l)
            if (kLetterPitch[static_cast<std::size_t>(l)] == pc - alteration)
                letter = l;
    }
    SpelledNote out;
    // C4 is 60: the octave of the letter, which for B# or Cb is not the note's own.
    const int base = note - kLetterPitch[static_cast<std::size_t>(letter)] - alteration;
    const int octave = (base >= 0 ? base / 12 : (base - 11) / 12) - 1;
    out.step = octave * 7 + letter;
    out.alteration = alteration;
    if (alteration != signature[static_cast<std::size_t>(letter)])
        out.shown = alteration < 0   ? SpelledNote::Shown::Flat
                    : alteration > 0 ? SpelledNote::Shown::Sharp
                                     : SpelledNote::Shown::Natural;
    return out;
}

} // namespace ordano
