// SPDX-License-Identifier: GPL-3.0-or-later
#include "inversions/inversiontable.h"

#include "common/notenames.h"

#include <QCoreApplication>

#include <algorithm>

namespace ordano {

// Describes nine chords and four inversions as tables, and works out from them the notes and texts
// of a chord in a given inversion. hasInversion is the gate: buildInversion asks it before
// touching the tables, and inversionRevealText relies on the resulting empty list to stop early.
// Qualities and inversions are plain row numbers, so reordering the chords would also change what
// the inversions window ticks by default and puts in its column of sevenths. The texts stay in
// English here and are translated at each call under the context "InversionTable".
const std::array<ChordQuality, kQualityCount>& chordQualities()
{
    // The triads give three intervals for an array of four; the last is filled with 0 and is not a
    // note, so loops must stop at size.
    static const std::array<ChordQuality, kQualityCount> rows{{
        {QT_TRANSLATE_NOOP("InversionTable", "Major"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 major"),
         3,
         {0, 4, 7}},
        {QT_TRANSLATE_NOOP("InversionTable", "Minor"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 minor"),
         3,
         {0, 3, 7}},
        {QT_TRANSLATE_NOOP("InversionTable", "Diminished"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 diminished"),
         3,
         {0, 3, 6}},
        {QT_TRANSLATE_NOOP("InversionTable", "Augmented"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 augmented"),
         3,
         {0, 4, 8}},
        {QT_TRANSLATE_NOOP("InversionTable", "Dominant seventh"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 dominant seventh"),
         4,
         {0, 4, 7, 10}},
        {QT_TRANSLATE_NOOP("InversionTable", "Major seventh"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 major seventh"),
         4,
         {0, 4, 7, 11}},
        {QT_TRANSLATE_NOOP("InversionTable", "Minor seventh"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 minor seventh"),
         4,
         {0, 3, 7, 10}},
        {QT_TRANSLATE_NOOP("InversionTable", "Half-diminished seventh"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 half-diminished seventh"),
         4,
         {0, 3, 6, 10}},
        {QT_TRANSLATE_NOOP("InversionTable", "Diminished seventh"),
         QT_TRANSLATE_NOOP("InversionTable", "%1 diminished seventh"),
         4,
         {0, 3, 6, 9}},
    }};
    return rows;
}

const std::array<InversionRow, kInversionCount>& inversionRows()
{
    // The row number is also the count of chord notes moved up an octave, so the order here can't
    // change on its own.
    static const std::array<InversionRow, kInversionCount> rows{{
        {QT_TRANSLATE_NOOP("InversionTable", "Root position"),
         QT_TRANSLATE_NOOP("InversionTable", "root position")},
        {QT_TRANSLATE_NOOP("InversionTable", "First inversion"),
         QT_TRANSLATE_NOOP("InversionTable", "first inversion")},
        {QT_TRANSLATE_NOOP("InversionTable", "Second inversion"),
         QT_TRANSLATE_NOOP("InversionTable", "second inversion")},
        {QT_TRANSLATE_NOOP("InversionTable", "Third inversion"),
         QT_TRANSLATE_NOOP("InversionTable", "third inversion")},
    }};
    return rows;
}

// A chord has as many positions as notes: size 3 allows 0-2 and size 4 allows 0-3. The range
// checks come first because the quality is then used as an index. An inversion that passes is also
// a valid row of inversionRows.
bool hasInversion(int quality, int inversion)
{
    if (quality < 0 || quality >= kQualityCount || inversion < 0)
        return false;
    return inversion < chordQualities()[static_cast<std::size_t>(quality)].size;
}

std::vector<int> buildInversion(int quality, int inversion, int root)
{
    if (!hasInversion(quality, inversion))
        return {};
    const ChordQuality& q = chordQualities()[static_cast<std::size_t>(quality)];
    std::vector<int> notes;
    // The lowest notes, as many as the inversion number, go up 12 semitones. A dominant seventh on
    // 60 in second inversion gives 72, 76, 67, 70.
    for (int k = 0; k < q.size; ++k)
        notes.push_back(root + q.aboveRoot[static_cast<std::size_t>(k)] + (k < inversion ? 12 : 0));
    // The raised notes come first in the list, so sorting is what puts the bass in front: 67, 70,
    // 72, 76. Callers read the bass with front().
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Unlike buildInversion this doesn't check its number, which must be 0-8; inversionName likewise
// needs 0-3.
QString qualityName(int quality)
{
    return QCoreApplication::translate("InversionTable",
                                       chordQualities()[static_cast<std::size_t>(quality)].name);
}

QString inversionName(int inversion)
{
    return QCoreApplication::translate("InversionTable",
                                       inversionRows()[static_cast<std::size_t>(inversion)].name);
}

QString inversionRevealText(int root, int quality, int inversion)
{
    const std::vector<int> notes = buildInversion(quality, inversion, root);
    // An empty list means that the quality or the inversion is out of range, so this one check
    // covers both table lookups and the front() below.
    if (notes.empty())
        return {};
    // The chord is named after its root and not its bass: for 60, major, first inversion the notes
    // are 64, 67, 72, so 60 names the chord and 64 the bass.
    const QString chord =
        QCoreApplication::translate("InversionTable",
                                    chordQualities()[static_cast<std::size_t>(quality)].withRoot)
            .arg(noteName(root));
    const QString position = QCoreApplication::translate(
        "InversionTable", inversionRows()[static_cast<std::size_t>(inversion)].inReveal);
    //: %1 the chord ("C major"), %2 its inversion ("first inversion"), %3 its lowest note
    return QCoreApplication::translate("InversionTable", "%1, %2 (%3 in the bass)")
        .arg(chord, position, noteName(notes.front()));
}

} // namespace ordano
