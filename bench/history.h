// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long progress history for the benchmarks that open Progress.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <random>

namespace bench {

/// @p answers judged answers of every exercise, spread over the last year, added to the
/// history file @p file (its schema made already).
inline void fillHistory(const QString& file, int answers)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO answers (at, exercise, asked, root, answered, right)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
        const QStringList exercises{"Melody", "Intervals", "Chords", "Scales"};
        const QStringList items{"maj", "min", "7", "maj7", "min7", "dim", "aug", "sus4"};
        std::mt19937 random(1);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < answers; ++i) {
            const QString asked = items[static_cast<int>(random() % items.size())];
            const QString answered = items[static_cast<int>(random() % items.size())];
            q.addBindValue(now.addSecs(-static_cast<qint64>(random() % (365 * 86400)))
                               .toString(Qt::ISODateWithMs));
            q.addBindValue(exercises[static_cast<int>(random() % exercises.size())]);
            q.addBindValue(asked);
            q.addBindValue(QStringLiteral("C"));
            q.addBindValue(answered);
            q.addBindValue(asked == answered ? 1 : 0);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

} // namespace bench
