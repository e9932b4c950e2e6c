// SPDX-License-Identifier: GPL-3.0-or-later
#include "intervals/intervaltable.h"

#include <QCoreApplication>

namespace ordano {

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

QString intervalCaption(int index)
{
    return QCoreApplication::translate("IntervalTable",
                                       intervalRows()[static_cast<std::size_t>(index)].caption);
}

QString intervalAnswer(int index)
{
    return QCoreApplication::translate("IntervalTable",
                                       intervalRows()[static_cast<std::size_t>(index)].answer);
}

} // namespace ordano
