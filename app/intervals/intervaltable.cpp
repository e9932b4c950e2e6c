// SPDX-License-Identifier: GPL-3.0-or-later
#include "intervals/intervaltable.h"

#include <QCoreApplication>

namespace ordano {

// Holds the English names of the intervals from 0 to 24 semitones and turns a size into a text to
// show or to store. Sizes 0-12 index the rows built here and 13-24 the list kWider, with
// answerText choosing between the two. The literals are only marked for translation here:
// intervalCaption and intervalAnswer translate them at each call, under the same context
// "IntervalTable", while storedIntervalName hands them out as they are. The rows must stay in
// order of size, since a row's position is its semitones.
const std::array<IntervalRow, kIntervalCount>& intervalRows()
{
    // The fourth and the fifth read differently on the check box and in the answer.
    static const std::array<IntervalRow, kIntervalCount> rows{{
        {QT_TRANSLATE_NOOP("IntervalTable", "Unison"), QT_TRANSLATE_NOOP("IntervalTable", "Unison"),
         true},
        {QT_TRANSLATE_NOOP("IntervalTable", "2nd minor"),
         QT_TRANSLATE_NOOP("IntervalTable", "2nd minor"), false},
        {QT_TRANSLATE_NOOP("IntervalTable", "2nd major"),
         QT_TRANSLATE_NOOP("IntervalTable", "2nd major"), true},
        {QT_TRANSLATE_NOOP("IntervalTable", "3rd minor"),
         QT_TRANSLATE_NOOP("IntervalTable", "3rd minor"), false},
        {QT_TRANSLATE_NOOP("IntervalTable", "3rd major"),
         QT_TRANSLATE_NOOP("IntervalTable", "3rd major"), true},
        {QT_TRANSLATE_NOOP("IntervalTable", "4th perfect"),
         QT_TRANSLATE_NOOP("IntervalTable", "Perfect 4th"), true},
        {QT_TRANSLATE_NOOP("IntervalTable", "5th diminished"),
         QT_TRANSLATE_NOOP("IntervalTable", "5th diminished"), false},
        {QT_TRANSLATE_NOOP("IntervalTable", "5th perfect"),
         QT_TRANSLATE_NOOP("IntervalTable", "Perfect 5th"), true},
        {QT_TRANSLATE_NOOP("IntervalTable", "6th minor"),
         QT_TRANSLATE_NOOP("IntervalTable", "6th minor"), false},
        {QT_TRANSLATE_NOOP("IntervalTable", "6th major"),
         QT_TRANSLATE_NOOP("IntervalTable", "6th major"), true},
        {QT_TRANSLATE_NOOP("IntervalTable", "7th minor"),
         QT_TRANSLATE_NOOP("IntervalTable", "7th minor"), false},
        {QT_TRANSLATE_NOOP("IntervalTable", "7th major"),
         QT_TRANSLATE_NOOP("IntervalTable", "7th major"), true},
        {QT_TRANSLATE_NOOP("IntervalTable", "Octave"), QT_TRANSLATE_NOOP("IntervalTable", "Octave"),
         true},
    }};
    return rows;
}

// The index goes into the table unchecked, so it must be 0-12; a negative one would turn into a
// huge unsigned index in the cast.
QString intervalCaption(int index)
{
    return QCoreApplication::translate("IntervalTable",
                                       intervalRows()[static_cast<std::size_t>(index)].caption);
}

namespace {

// An octave wider than the table's 1-12 semitones (a unison an octave wider is the octave).
constexpr std::array<const char*, 12> kWider{
    QT_TRANSLATE_NOOP("IntervalTable", "Minor Ninth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Major Ninth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Minor Tenth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Major Tenth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Perfect Eleventh"),
    QT_TRANSLATE_NOOP("IntervalTable", "Diminished Twelfth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Perfect Twelfth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Minor Thirteenth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Major Thirteenth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Minor Fourteenth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Major Fourteenth"),
    QT_TRANSLATE_NOOP("IntervalTable", "Double Octave"),
};

const char* answerText(int semitones)
{
    // kWider begins one semitone above the octave, so 13 is subtracted: 13 gives entry 0, "Minor
    // Ninth", and 24 gives entry 11, "Double Octave".
    if (semitones > kIntervalCount - 1 && semitones <= kWidestInterval)
        return kWider[static_cast<std::size_t>(semitones - kIntervalCount)];
    if (semitones < 0 || semitones > kWidestInterval)
        return "";
    // Only 0-12 get this far, which keeps the lookup within the 13 rows.
    return intervalRows()[static_cast<std::size_t>(semitones)].answer;
}

} // namespace

QString intervalAnswer(int semitones)
{
    return QCoreApplication::translate("IntervalTable", answerText(semitones));
}

// Differs from intervalAnswer for the fourth and the fifth: 5 is stored as "4th perfect", though
// the answer reads "Perfect 4th". Untranslated, the stored name stays the same whatever the user's
// language.
QString storedIntervalName(int semitones)
{
    // The table's own intervals keep their check box captions, as the history always had.
    if (semitones >= 0 && semitones < kIntervalCount)
        return QString::fromLatin1(intervalRows()[static_cast<std::size_t>(semitones)].caption);
    // Reached by 13-24, as 17 gives kWider[4], "Perfect Eleventh", and by sizes outside 0-24,
    // which give an empty text.
    return QString::fromLatin1(answerText(semitones));
}

} // namespace ordano
