// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordtable.h"

#include "common/notenames.h"
#include "exercise/rootchoice.h"

#include <QCoreApplication>

namespace ordano {

// Defines the chords by the semitone steps between neighbouring notes and turns a row into notes
// or a name. The same row number picks the steps in buildChord() and the name in chordName(), so
// the order of the table fixes which chord a number means.
const std::array<ChordRow, kChordCount>& chordRows()
{
    // Built once, on the first call. Steps left out of a row are zero, so length, not the array's
    // size, tells how many count.
    static const std::array<ChordRow, kChordCount> rows{{
        {QT_TRANSLATE_NOOP("ChordTable", "maj"), 2, {4, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "min"), 2, {3, 4}},
        {QT_TRANSLATE_NOOP("ChordTable", "7"), 3, {4, 3, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "maj7"), 3, {4, 3, 4}},
        {QT_TRANSLATE_NOOP("ChordTable", "min7"), 3, {3, 4, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "sus4"), 2, {5, 2}},
        {QT_TRANSLATE_NOOP("ChordTable", "7sus4"), 3, {5, 2, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "6"), 3, {4, 3, 2}},
        {QT_TRANSLATE_NOOP("ChordTable", "min6"), 3, {3, 4, 2}},
        {QT_TRANSLATE_NOOP("ChordTable", "9"), 4, {4, 3, 3, 4}},
        {QT_TRANSLATE_NOOP("ChordTable", "min9"), 4, {3, 4, 3, 4}},
        {QT_TRANSLATE_NOOP("ChordTable", "dim"), 2, {3, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "aug"), 2, {4, 4}},
        {QT_TRANSLATE_NOOP("ChordTable", "maj9"), 4, {4, 3, 4, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "7-5"), 3, {4, 2, 4}},
        {QT_TRANSLATE_NOOP("ChordTable", "7+5"), 3, {4, 4, 2}},
        {QT_TRANSLATE_NOOP("ChordTable", "7+9"), 4, {4, 3, 3, 5}},
        {QT_TRANSLATE_NOOP("ChordTable", "7-9"), 4, {4, 3, 3, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "11"), 5, {4, 3, 3, 4, 3}},
        {QT_TRANSLATE_NOOP("ChordTable", "13"), 5, {4, 3, 3, 4, 7}}, // "13" leaves out the eleventh
    }};
    return rows;
}

std::vector<int> buildChord(int index, int root)
{
    // The index must lie from 0 to 19, as it is not checked. Row 2 on root 60 stacks 4, 3 and 3
    // into 60, 64, 67, 70.
    const ChordRow& row = chordRows()[static_cast<std::size_t>(index)];
    return stackedNotes(root, row.steps, row.length);
}

QString chordName(int index)
{
    // The context must match the one in the QT_TRANSLATE_NOOP entries, or the translation is not
    // found.
    return QCoreApplication::translate("ChordTable",
                                       chordRows()[static_cast<std::size_t>(index)].name);
}

QString chordRevealText(int root, int index)
{
    return noteName(root) + QLatin1Char(' ') + chordName(index);
}

} // namespace ordano
