// SPDX-License-Identifier: GPL-3.0-or-later
#include "cadences/cadencetable.h"

#include "common/notenames.h"
#include "exercise/rootchoice.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ordano {

namespace {

// Where each scale degree lies above the tonic: the major scale, and the harmonic minor,
// whose raised seventh makes the dominant major.
constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorScale{0, 2, 3, 5, 7, 8, 11};

// The ranges of the four voices, as choirs and hymn books keep them.
constexpr int kBassLow = 40, kBassHigh = 55;       // E2-G3
constexpr int kTenorLow = 48, kTenorHigh = 67;     // C3-G4
constexpr int kAltoLow = 55, kAltoHigh = 74;       // G3-D5
constexpr int kSopranoLow = 60, kSopranoHigh = 81; // C4-A5

bool parallel(int lowBefore, int highBefore, int lowAfter, int highAfter)
{
    // A perfect fifth or octave (or unison) that both voices move into, the same again.
    const int before = pitchClassOf(highBefore - lowBefore);
    const int after = pitchClassOf(highAfter - lowAfter);
    const bool perfect = after == 0 || after == 7;
    return perfect && before == after && lowBefore != lowAfter && highBefore != highAfter;
}

/// The upper voices of the triad @p classes (root, third, fifth) over its root @p bass:
/// chord tones only, the third among them.
std::vector<std::array<int, 3>> upperVoicings(const std::array<int, 3>& classes, int bass)
{
    auto isChordTone = [&](int note) {
        return std::find(classes.begin(), classes.end(), pitchClassOf(note)) != classes.end();
    };
    std::vector<std::array<int, 3>> out;
    for (int tenor = std::max(kTenorLow, bass + 1); tenor <= kTenorHigh; ++tenor) {
        if (!isChordTone(tenor))
            continue;
        // Neighbouring voices may meet in a unison, never cross.
        for (int alto = std::max(kAltoLow, tenor); alto <= std::min(kAltoHigh, tenor + 12);
             ++alto) {
            if (!isChordTone(alto))
                continue;
            for (int soprano = std::max(kSopranoLow, alto);
                 soprano <= std::min(kSopranoHigh, alto + 12); ++soprano) {
                if (!isChordTone(soprano))
                    continue;
                const std::array<int, 3> upper{tenor, alto, soprano};
                if (std::any_of(upper.begin(), upper.end(),
                                [&](int n) { return pitchClassOf(n) == classes[1]; }))
                    out.push_back(upper);
            }
        }
    }
    return out;
}

/// What a voicing of the triad @p classes costs in itself: a missing fifth, a doubled
/// third, a unison, and above all a doubled leading tone (@p leading).
int doublingCost(const Voicing& v, const std::array<int, 3>& classes, int leading)
{
    int thirds = 0, fifths = 0, leadingTones = 0;
    const int unisons = (v[1] == v[2]) + (v[2] == v[3]);
    for (int note : v) {
        thirds += pitchClassOf(note) == classes[1];
        fifths += pitchClassOf(note) == classes[2];
        leadingTones += pitchClassOf(note) == leading;
    }
    return (fifths == 0 ? 8 : 0) + (thirds > 1 ? 2 : 0) + 6 * unisons +
           (leadingTones > 1 ? 1000 : 0);
}

QString triadName(int tonic, int degree, KeyMode mode)
{
    const std::array<int, 3> triad = degreeTriad(degree, mode);
    const int third = pitchClassOf(triad[1] - triad[0]);
    const int fifth = pitchClassOf(triad[2] - triad[0]);
    const QString root = noteName(pitchClassOf(tonic + triad[0]));
    if (third == 4)
        return root;
    return root + (fifth == 6 ? QStringLiteral("°") : QStringLiteral("m"));
}

} // namespace

const std::array<CadenceRow, kCadenceCount>& cadenceRows()
{
    static const std::array<CadenceRow, kCadenceCount> rows{{
        // The cadences follow the tonic, which sets the key.
        {QT_TRANSLATE_NOOP("CadenceTable", "Perfect (V-I)"), {0, 4, 0}},
        {QT_TRANSLATE_NOOP("CadenceTable", "Plagal (IV-I)"), {0, 3, 0}},
        {QT_TRANSLATE_NOOP("CadenceTable", "Half (ending on V)"), {0, 3, 4}},
        {QT_TRANSLATE_NOOP("CadenceTable", "Deceptive (V-vi)"), {0, 4, 5}},
        {QT_TRANSLATE_NOOP("CadenceTable", "I-IV-V-I"), {0, 3, 4, 0}},
        {QT_TRANSLATE_NOOP("CadenceTable", "I-vi-IV-V"), {0, 5, 3, 4}},
        {QT_TRANSLATE_NOOP("CadenceTable", "ii-V-I"), {1, 4, 0}},
        {QT_TRANSLATE_NOOP("CadenceTable", "I-V-vi-IV"), {0, 4, 5, 3}},
    }};
    return rows;
}

std::array<int, 3> degreeTriad(int degree, KeyMode mode)
{
    const std::array<int, 7>& scale = mode == KeyMode::Major ? kMajorScale : kMinorScale;
    auto at = [&](int step) {
        return scale[static_cast<std::size_t>(step % 7)] + (step >= 7 ? 12 : 0);
    };
    return {at(degree), at(degree + 2), at(degree + 4)};
}

std::vector<Voicing> voiceCadence(int index, int tonic, KeyMode mode)
{
    if (index < 0 || index >= kCadenceCount)
        return {};
    std::vector<Voicing> chords;
    for (int degree : cadenceRows()[static_cast<std::size_t>(index)].degrees) {
        const std::array<int, 3> above = degreeTriad(degree, mode);
        const std::array<int, 3> classes{pitchClassOf(tonic + above[0]),
                                         pitchClassOf(tonic + above[1]),
                                         pitchClassOf(tonic + above[2])};
        // The bass takes the root, as near the last bass as it lies (the first in the
        // middle of its range).
        const int near = chords.empty() ? (kBassLow + kBassHigh) / 2 : chords.back()[0];
        int bass = 0;
        for (int note = kBassLow; note <= kBassHigh; ++note)
            if (pitchClassOf(note) == classes[0] &&
                (bass == 0 || std::abs(note - near) < std::abs(bass - near)))
                bass = note;
        const int leading = pitchClassOf(tonic + 11);
        const bool hasTonic =
            std::find(classes.begin(), classes.end(), pitchClassOf(tonic)) != classes.end();
        int bestCost = std::numeric_limits<int>::max();
        Voicing best{};
        for (const std::array<int, 3>& upper : upperVoicings(classes, bass)) {
            const Voicing v{bass, upper[0], upper[1], upper[2]};
            int cost = doublingCost(v, classes, leading);
            if (chords.empty()) {
                // Close, and the melody near the middle of the soprano's range.
                cost += (v[3] - v[1]) + std::abs(v[3] - 72);
            } else {
                // The least movement, and of two as little, the one without a leap.
                const Voicing& before = chords.back();
                int widest = 0;
                for (std::size_t k = 1; k < 4; ++k) {
                    cost += std::abs(v[k] - before[k]);
                    widest = std::max(widest, std::abs(v[k] - before[k]));
                }
                cost += 2 * widest;
                for (std::size_t k = 1; k < 4; ++k) {
                    const int move = v[k] - before[k];
                    // The leading tone rises to the tonic, in the melody above all; in
                    // minor no voice moves the augmented second between the sixth degree
                    // and the leading tone.
                    if (hasTonic && pitchClassOf(before[k]) == leading && move != 1)
                        cost += k == 3 ? 50 : 8;
                    const std::array<int, 2> ends{pitchClassOf(before[k]), pitchClassOf(v[k])};
                    const int sixth = pitchClassOf(tonic + 8);
                    if (mode == KeyMode::Minor && std::abs(move) == 3 &&
                        ((ends[0] == sixth && ends[1] == leading) ||
                         (ends[0] == leading && ends[1] == sixth)))
                        cost += 1000;
                }
                for (std::size_t low = 0; low < 4; ++low)
                    for (std::size_t high = low + 1; high < 4; ++high)
                        if (parallel(before[low], before[high], v[low], v[high]))
                            cost += low == 0 && high == 3 ? 10000 : 100;
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
        chords.push_back(best);
    }
    return chords;
}

QString romanNumerals(int index, KeyMode mode)
{
    static const std::array<const char*, 7> major{"I", "ii", "iii", "IV", "V", "vi", "vii°"};
    static const std::array<const char*, 7> minor{"i", "ii°", "III+", "iv", "V", "VI", "vii°"};
    QStringList out;
    for (int degree : cadenceRows()[static_cast<std::size_t>(index)].degrees)
        out << QString::fromUtf8(
            (mode == KeyMode::Major ? major : minor)[static_cast<std::size_t>(degree)]);
    return out.join(QLatin1Char('-'));
}

QString cadenceRevealText(int index, int tonic, KeyMode mode)
{
    if (index < 0 || index >= kCadenceCount)
        return {};
    QStringList names;
    for (int degree : cadenceRows()[static_cast<std::size_t>(index)].degrees)
        names << triadName(tonic, degree, mode);
    return romanNumerals(index, mode) + QStringLiteral(": ") + names.join(QStringLiteral(" - "));
}

QString cadenceName(int index)
{
    return QCoreApplication::translate("CadenceTable",
                                       cadenceRows()[static_cast<std::size_t>(index)].name);
}

QString storedKeyName(int tonic, KeyMode mode)
{
    return rootName(tonic) +
           (mode == KeyMode::Major ? QStringLiteral(" major") : QStringLiteral(" minor"));
}

} // namespace ordano
