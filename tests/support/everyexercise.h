// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/exercises.h"

#include <QTest>

namespace ordano::testing {

/// A data row for each exercise of the table, named as the history names it in lower case
/// ("melody"), with @p suffix after a comma where given, and its kind as the first column.
/// The caller adds the column "kind" (and any others, which it then fills).
template <typename Fill> void addRowPerExercise(Fill fill, const char* suffix = nullptr)
{
    for (const ExerciseInfo& e : exercises()) {
        const QByteArray name = QByteArray(e.historyName).toLower();
        if (suffix)
            fill(QTest::addRow("%s, %s", name.constData(), suffix) << e.kind, e);
        else
            fill(QTest::newRow(name.constData()) << e.kind, e);
    }
}

/// A row for each exercise with nothing but its kind.
inline void addEveryExercise(const char* suffix = nullptr)
{
    addRowPerExercise([](QTestData&, const ExerciseInfo&) {}, suffix);
}

/// Every exercise's kind, in the table's order.
inline QList<ExerciseKind> everyKind()
{
    QList<ExerciseKind> kinds;
    for (const ExerciseInfo& e : exercises())
        kinds << e.kind;
    return kinds;
}

} // namespace ordano::testing
