// SPDX-License-Identifier: GPL-3.0-or-later
#include "melody/melodylogic.h"

#include "exercise/randomsource.h"

#include <algorithm>
#include <cstdlib>

#include "common/notenames.h"

namespace ordano {

QString melodyNoteName(int pitchClass)
{
    static const std::array<const char*, 12> names{"C",   "C #", "D",   "D #", "E",  "F",
                                                   "F #", "G",   "G #", "A",   "A#", "B"};
    // The second modulo also brings negative values into range: -1 gives 11, the B.
    const int pc = ((pitchClass % 12) + 12) % 12;
    return QString::fromLatin1(names[static_cast<std::size_t>(pc)]);
}

QString melodyRevealText(const std::vector<int>& notes)
{
    QString text;
    for (int note : notes)
        text += revealNoteName(note) + QLatin1Char(' ');
    return text;
}

bool melodyAnswerRight(const std::vector<int>& notes, const std::vector<int>& keys)
{
    if (keys.size() < notes.size())
        return false;
    // Only the pitch class counts, so key 9 answers note 57 as well as note 69.
    for (std::size_t p = 0; p < notes.size(); ++p)
        if (keys[p] != notes[p] % 12)
            return false;
    return true;
}

bool melodyAnswerRightInOctave(const std::vector<int>& notes, const std::vector<int>& answered)
{
    return answered.size() >= notes.size() &&
           std::equal(notes.begin(), notes.end(), answered.begin());
}

int keyboardBase(const std::vector<int>& notes)
{
    if (notes.empty())
        return kKeyboardC;
    const int lowest = *std::min_element(notes.begin(), notes.end());
    return lowest - lowest % 12;
}

std::array<bool, 12> notePreset(NotePreset preset)
{
    // All ticks start as false, so None has nothing to do.
    std::array<bool, 12> ticked{};
    switch (preset) {
    case NotePreset::All:
        ticked.fill(true);
        break;
    case NotePreset::CMajor:
        for (int pc : {0, 2, 4, 5, 7, 9, 11})
            ticked[static_cast<std::size_t>(pc)] = true;
        break;
    case NotePreset::None:
        break;
    }
    return ticked;
}

std::array<bool, 10> octavePreset(OctavePreset preset)
{
    std::array<bool, 10> ticked{};
    // Both ends are included and are box indexes, one less than the octave number: box 3 is octave
    // 4, whose lowest note is 12 x 4 = 48.
    auto range = [&](int first, int last) {
        for (int j = first; j <= last; ++j)
            ticked[static_cast<std::size_t>(j)] = true;
    };
    switch (preset) {
    case OctavePreset::All:
        range(0, 9);
        break;
    case OctavePreset::None:
        break;
    case OctavePreset::Guitar:
        range(3, 6); // "4th" to "7th": notes 48-95
        break;
    case OctavePreset::Piano:
        range(2, 7); // "3rd" to "8th": notes 36-107
        break;
    }
    return ticked;
}

namespace {

constexpr std::array<int, 7> kMajorSteps{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorSteps{0, 2, 3, 5, 7, 8, 10}; // natural minor
// An octave and a half: room for a melody to move, no wider than a voice sings.
constexpr int kWidestSpan = 18;

} // namespace

KeyMelody drawKeyMelody(int tonic, bool minor, int lowestOctave, int highestOctave, int length,
                        LeapRule leaps, const std::function<double()>& next)
{
    KeyMelody melody;
    if (length <= 0 || lowestOctave > highestOctave)
        return melody;
    const std::array<int, 7>& steps = minor ? kMinorSteps : kMajorSteps;
    tonic = ((tonic % 12) + 12) % 12;
    // The melody's home: a tonic in a ticked octave, the span reaching up from it as far
    // as the octaves allow.
    const int octaves = highestOctave - lowestOctave + 1;
    const int home = melodyNote(lowestOctave + pickIndex(next(), octaves), tonic);
    // The tenth octave's top notes (128-131) are drawn as the random melodies draw them.
    const int top = std::min(home + kWidestSpan, melodyNote(highestOctave, 11));
    // The key's notes in the span, low to high, each with its degree (0 the tonic).
    std::vector<int> scale;
    std::vector<int> degree;
    for (int n = home; n <= top; ++n)
        for (std::size_t d = 0; d < steps.size(); ++d)
            if ((n - home) % 12 == steps[d]) {
                scale.push_back(n);
                degree.push_back(static_cast<int>(d));
            }
    auto inChord = [&](std::size_t i) {
        return degree[i] == 0 || degree[i] == 2 || degree[i] == 4;
    };
    melody.chord = {home, home + steps[2], home + steps[4]};
    std::vector<std::size_t> chordTones;
    for (std::size_t i = 0; i < scale.size(); ++i)
        if (inChord(i))
            chordTones.push_back(i);
    std::size_t at = chordTones[static_cast<std::size_t>(
        pickIndex(next(), static_cast<int>(chordTones.size())))];
    melody.notes.push_back(scale[at]);
    // A leap of k scale steps: 2 a third ... 5 a sixth, 7 an octave.
    const int widest = leaps == LeapRule::StepsOnly ? 1 : leaps == LeapRule::SmallLeaps ? 5 : 7;
    const double stepShare = leaps == LeapRule::AnyLeap ? 0.5 : 0.7;
    const int last = static_cast<int>(scale.size()) - 1;
    for (int p = 1; p < length; ++p) {
        const bool final = p == length - 1;
        if (final) {
            // The nearest note of the tonic chord within reach (a third at most by steps).
            const int reach = std::max(widest, 2);
            std::vector<std::size_t> near;
            for (std::size_t c : chordTones) {
                const int d = std::abs(static_cast<int>(c) - static_cast<int>(at));
                if (d >= 1 && d <= reach)
                    near.push_back(c);
            }
            if (near.empty())
                near.push_back(at); // the same note again: a chord tone already
            std::stable_sort(near.begin(), near.end(), [at](std::size_t a, std::size_t b) {
                return std::abs(static_cast<int>(a) - static_cast<int>(at)) <
                       std::abs(static_cast<int>(b) - static_cast<int>(at));
            });
            // The nearest, or one as near on the other side.
            const std::size_t first = near.front();
            std::vector<std::size_t> best;
            for (std::size_t c : near)
                if (std::abs(static_cast<int>(c) - static_cast<int>(at)) ==
                    std::abs(static_cast<int>(first) - static_cast<int>(at)))
                    best.push_back(c);
            at = best[static_cast<std::size_t>(pickIndex(next(), static_cast<int>(best.size())))];
        } else {
            int size = 1;
            if (widest > 1 && next() >= stepShare)
                size = 2 + pickIndex(next(), widest - 1);
            int move = next() < 0.5 ? -size : size;
            // Turned back at the span's ends.
            if (static_cast<int>(at) + move < 0 || static_cast<int>(at) + move > last)
                move = -move;
            at = static_cast<std::size_t>(std::clamp(static_cast<int>(at) + move, 0, last));
        }
        melody.notes.push_back(scale[at]);
    }
    return melody;
}

} // namespace ordano
