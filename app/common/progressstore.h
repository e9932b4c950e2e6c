// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/focusdraw.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>
#include <optional>

#include <vector>

class QSqlDatabase;

namespace ordano {

/// One judged test-mode answer, as the progress history keeps it.
struct JudgedAnswer {
    QString exercise; // "Melody", "Intervals", "Chords", "Scales"
    QString asked;    // the item as its check box shows it ("maj", "6th minor"); a melody's notes
    QString root;     // the root's name where the question has one, else empty
    QString answered; // what the user answered, in the same terms
    bool right = false;
    /// How many questions the exercise window counted for it: 1, a melody's notes; an
    /// empty @c answered marks a question skipped with New.
    int counted = 1;
    QDateTime at = QDateTime::currentDateTimeUtc();
    /// How the question sounded where the window lets the student choose: an interval
    /// "ascending", "descending" or "together", a chord "block" or "arpeggio"; else empty.
    QString how;
    /// What was measured of the answer where the exercise measures it (a rhythm's taps: how
    /// far from their notes on average, in milliseconds; a sung note: cents from the one to
    /// sing, below 0 flat); none else.
    std::optional<double> measured;
};

/// The progress history: every judged answer in an SQLite file, progress.sqlite in the
/// user's data folder (write-ahead log, so that a reader never holds a write), each written
/// in a transaction of its own as it is judged. A write that fails never stops an exercise
/// and loses nothing: the answer waits, in order, in memory and in a journal beside the
/// history (progress.sqlite.pending: one JSON object a line, appended and synced), and is
/// written when the file is free again, at the latest at the next start. A journal line
/// that cannot be read is skipped and the file kept aside (progress.sqlite.pending.damaged-
/// DATE); nothing in the journal is ever cut. problem() says why nothing can be saved;
/// pending() how many answers wait.
class ProgressStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kSchemaVersion = 6;

    /// The exercises as the history names them, in the order of the navigation row.
    static const QStringList& exercises();
    /// The store of the run, opened at its first use.
    static ProgressStore& instance();
    /// Opens @p file (made when missing, migrated when older); false with problem() set.
    bool open(const QString& file);
    void close();
    QString file() const { return m_file; }
    /// Why answers are not being saved now, or empty.
    QString problem() const { return m_problem; }

    /// Keeps @p answer: written now, or kept waiting when the file is busy (true then
    /// too); false only when it cannot be kept at all.
    bool record(const JudgedAnswer& answer);
    /// Answers waiting to be written.
    int pending() const { return static_cast<int>(m_pending.size()); }
    /// What a status line says of the history: why nothing is saved, or how many answers
    /// wait ("waiting to save 3 answers"); empty while all is saved.
    QString statusText() const;
    /// Tries to write the waiting answers now; true when none waits any more.
    bool flushPending();

    struct Summary {
        QString exercise;
        int questions = 0;
        int right = 0;
    };
    /// One per exercise, in the order of the navigation row, over all runs, counted as the
    /// exercise windows count (a melody's notes, the questions skipped with New).
    QVector<Summary> summaries();
    /// Each exercise's counts over this run, today, the last 7 days (today included) and
    /// all time, the answers waiting to be saved included.
    struct PeriodSummary {
        Summary thisRun, today, lastWeek, allTime;
    };
    QVector<PeriodSummary> summariesByPeriod();
    /// The mean distance of what was measured of the last @p last measured answers of
    /// @p exercise (a rhythm's milliseconds off, a sung note's cents either side), the waiting
    /// ones included; none before any.
    std::optional<double> averageMeasured(const QString& exercise, int last);
    /// When this run started (the first call of it, made at start).
    static QDateTime runStarted();
    /// The last @p limit judged and skipped answers of @p exercise, newest first.
    std::vector<PastAnswer> recentAnswers(const QString& exercise, int limit);
    /// "Chords: 3 questions, 2 right (67%)".
    static QString summaryLine(const Summary& s);
    /// "2 of 3 right (66%)", or "-" where nothing was asked.
    static QString summaryCell(const Summary& s);

    /// The judged answers of one exercise, item by item.
    struct ItemRow {
        QString item;
        int asked = 0;
        int right = 0;
        QString heardAs; // the wrong answers, most frequent first: "min x 4, dim x 1"
        QVector<QPair<QString, int>> heard; // the same, each answer with its count
    };
    QVector<ItemRow> items(const QString& exercise);

    struct Day {
        QDate day;
        double percent = 0;
    };
    /// The daily percentage of right answers of @p exercise over the last @p days days.
    QVector<Day> daily(const QString& exercise, int days);

    /// Every stored answer as CSV (a header line, then one line per answer).
    bool exportCsv(const QString& path, QString* error);
    /// The same from the history file @p databaseFile, with a connection of its own: safe on
    /// any thread. @p goOn hears how many of how many answers are written, now and then, and
    /// stops the export when it returns false (nothing is written then, "cancelled").
    static bool writeCsv(const QString& databaseFile, const QString& path, QString* error,
                         const std::function<bool(qint64 written, qint64 total)>& goOn = {});
    /// Deletes every answer, the waiting ones too; false with @p error set (the file busy,
    /// unreadable): nothing is deleted then.
    bool clear(QString* error = nullptr);
    /// The deleting part of clear(), on the history file @p databaseFile with a connection
    /// of its own: safe on any thread. afterCleared() then does the rest, on this one's.
    static bool clearFile(const QString& databaseFile, QString* error);
    /// True when the history file is open for export or clearing (opened now if need be);
    /// false with @p error set to why not.
    bool readyForWork(QString* error);
    void afterCleared();

signals:
    /// An answer was stored, or the history was cleared.
    void changed();
    /// problem() or pending() changed.
    void problemChanged(const QString& problem);

private:
    static bool writeCsvFrom(QSqlDatabase& db, const QString& path, QString* error,
                             const std::function<bool(qint64, qint64)>& goOn);
    ProgressStore();
    bool ensureOpen();
    bool migrate();
    void setProblem(const QString& problem);
    /// problemChanged() when what a status line says changed.
    void announceStatus();
    /// Writes the waiting answers in one transaction, waiting at most @p busyMs for a lock.
    bool writePending(int busyMs);
    QString pendingFile() const;
    /// Appends the waiting answers not yet in the journal, and syncs it; what was in it is
    /// never changed (a write that fails is cut back to where it began).
    void appendToJournal();
    /// Removes the journal once nothing waits.
    void dropJournal();
    void loadPendingFile();

    QVector<JudgedAnswer> m_pending;
    qsizetype m_journaled = 0;   // the first of m_pending that are in the journal
    QString m_journalDamage;     // what loading the journal could not read, for the status
    bool m_journalStuck = false; // it could not be read or moved aside: left as it is
    QString m_pendingLoadedFrom;
    QTimer* m_retry;
    QString m_file;
    QString m_connection;
    bool m_ready = false;
    QString m_problem;
    QString m_announced;
};

} // namespace ordano
