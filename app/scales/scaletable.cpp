// SPDX-License-Identifier: GPL-3.0-or-later
#include "scales/scaletable.h"

#include "common/notenames.h"
#include "exercise/rootchoice.h"

#include <QCoreApplication>

namespace ordano {

// Holds the scales as fixed rows of semitone steps and turns a row into notes or into text. The
// other functions here reach the rows through this one, with the index as the position, so
// reordering rows changes what an index means to callers. The rows keep untranslated literals;
// scaleCaption and scaleRevealText look up the translation on each call, so nothing here has to be
// rebuilt when the language changes.
const std::array<ScaleRow, kScaleCount>& scaleRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The steps of each row add up to 12, one octave: Major is 2+2+1+2+2+2+1. The length
    // must equal the number of steps written, as the array fills its other places with zeros, five
    // of them for a seven-step scale. The spellings are also the translation keys: a changed
    // letter loses the translated text until the translations follow.
    static const std::array<ScaleRow, kScaleCount> rows{{
        {QT_TRANSLATE_NOOP("ScaleTable", "Major"),
         QT_TRANSLATE_NOOP("ScaleTable", "major"),
         7,
         {2, 2, 1, 2, 2, 2, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Minor"),
         QT_TRANSLATE_NOOP("ScaleTable", "minor"),
         7,
         {2, 1, 2, 2, 1, 2, 2}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Armonic Minor"),
         QT_TRANSLATE_NOOP("ScaleTable", "armonic minor"),
         7,
         {2, 1, 2, 2, 1, 3, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Melodic Minor"),
         QT_TRANSLATE_NOOP("ScaleTable", "melodic minor"),
         7,
         {2, 1, 2, 2, 2, 2, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Major Pentatonic"),
         QT_TRANSLATE_NOOP("ScaleTable", "major pentatonic"),
         5,
         {2, 2, 3, 2, 3}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Minor Pentatonic"),
         QT_TRANSLATE_NOOP("ScaleTable", "minor pentatonic"),
         5,
         {3, 2, 2, 3, 2}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Diminished"),
         QT_TRANSLATE_NOOP("ScaleTable", "diminished"),
         8,
         {2, 1, 2, 1, 2, 1, 2, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Exatonal"),
         QT_TRANSLATE_NOOP("ScaleTable", "exatonal"),
         6,
         {2, 2, 2, 2, 2, 2}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Cromatic"),
         QT_TRANSLATE_NOOP("ScaleTable", "cromatic"),
         12,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Major Neapolitan"),
         QT_TRANSLATE_NOOP("ScaleTable", "major neapolitan"),
         7,
         {1, 2, 2, 2, 2, 2, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Minor Neapolitan"),
         QT_TRANSLATE_NOOP("ScaleTable", "minor neapolitan"),
         7,
         {1, 2, 2, 2, 1, 3, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Enigmatic"),
         QT_TRANSLATE_NOOP("ScaleTable", "enigmatic"),
         7,
         {1, 3, 2, 2, 2, 1, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Ungarian"),
         QT_TRANSLATE_NOOP("ScaleTable", "ungarian"),
         7,
         {2, 1, 3, 1, 1, 3, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Doric"),
         QT_TRANSLATE_NOOP("ScaleTable", "doric"),
         7,
         {2, 1, 2, 2, 2, 1, 2}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Frigian"),
         QT_TRANSLATE_NOOP("ScaleTable", "frigian"),
         7,
         {1, 2, 2, 2, 1, 2, 2}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Lydian"),
         QT_TRANSLATE_NOOP("ScaleTable", "lydian"),
         7,
         {2, 2, 2, 1, 2, 2, 1}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Mixolydian"),
         QT_TRANSLATE_NOOP("ScaleTable", "mixolydian"),
         7,
         {2, 2, 1, 2, 2, 1, 2}},
        {QT_TRANSLATE_NOOP("ScaleTable", "Locrian"),
         QT_TRANSLATE_NOOP("ScaleTable", "locrian"),
         7,
         {1, 2, 2, 1, 2, 2, 2}},
    }};
    return rows;
}

// The index must be 0 to 17: the lookup is unchecked, and the cast turns a negative index into a
// huge one. Index 0 on root 60 gives 60, 62, 64, 65, 67, 69, 71, 72.
std::vector<int> buildScale(int index, int root)
{
    const ScaleRow& row = scaleRows()[static_cast<std::size_t>(index)];
    // The length goes along because the array has 12 places whatever the scale; the zeros after it
    // are not steps.
    return stackedNotes(root, row.steps, row.length);
}

QString scaleCaption(int index)
{
    // The context must match the one in the rows' QT_TRANSLATE_NOOP marks, or the lookup fails and
    // the English text comes back.
    return QCoreApplication::translate("ScaleTable",
                                       scaleRows()[static_cast<std::size_t>(index)].caption);
}

QString scaleRevealText(int root, int index)
{
    return noteName(root) + QLatin1Char(' ') +
           QCoreApplication::translate("ScaleTable",
                                       scaleRows()[static_cast<std::size_t>(index)].name);
}

} // namespace ordano
