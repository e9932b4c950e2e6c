// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/exercises.h"

#include "common/notenames.h"

#include <QCoreApplication>

#include <array>

namespace ordano {

std::span<const ExerciseInfo> exercises()
{
    return kExercises;
}

const ExerciseInfo& exerciseInfo(ExerciseKind kind)
{
    for (const ExerciseInfo& e : kExercises)
        if (e.kind == kind)
            return e;
    // Every kind has its row (the tests hold the table to it): never reached.
    Q_UNREACHABLE();
}

// Matches the stored name exactly, case included, and not the name on screen: "Singing" finds its
// row, "Sing it back" gives null.
const ExerciseInfo* exerciseNamed(QStringView historyName)
{
    for (const ExerciseInfo& e : kExercises)
        if (historyName == QLatin1String(e.historyName))
            return &e;
    return nullptr;
}

const QStringList& exerciseHistoryNames()
{
    // Built once, on the first call; the table is constant, so the returned reference stays valid
    // and current.
    static const QStringList names = [] {
        QStringList list;
        for (const ExerciseInfo& e : kExercises)
            list << QString::fromLatin1(e.historyName);
        return list;
    }();
    return names;
}

QString shownName(const ExerciseInfo& exercise)
{
    // Looked up at each call, so the name follows the translators installed at that moment.
    return QCoreApplication::translate("Exercise", exercise.shownName);
}

QStringList questionItems(const ExerciseInfo& exercise, const QString& stored)
{
    if (!exercise.itemSeparator)
        return {stored};
    // Of the rows with a separator only the melody's has no item context, so its notes go through
    // storedNoteNames() and its " " is not used to split here.
    if (!exercise.itemContext)
        return storedNoteNames(stored);
    // The rhythm's ", " turns "a, b" into two items; an empty string gives no items, where an
    // exercise without a separator gives one empty item.
    return stored.split(QLatin1String(exercise.itemSeparator), Qt::SkipEmptyParts);
}

} // namespace ordano
