// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/exercises.h"
#include "exercise/randomsource.h"
#include "exercise/scoring.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ordano {

struct PastAnswer;

/// What every exercise keeps across its window being closed and opened again. Each exercise
/// adds its question's fields.
struct ExerciseFields {
    virtual ~ExerciseFields() = default;
    bool answered = false;
    /// The test question asked and not judged yet, for the progress history: a New or a
    /// close before its answer keeps it as skipped, as the window counted it.
    Question open;
};

/// A question as the progress history keeps it: what was asked, on what root, what was
/// answered (empty: skipped), whether it was right, and how many questions it counted.
struct HistoryEntry {
    QString asked;
    QString root;
    QString answered;
    bool right = false;
    int counted = 1;
};

/// One exercise without its window: its items as the history names them, which of them are
/// ticked, how a question's item is drawn (evenly, or weighed by the student's recent
/// answers), the score, and what the history keeps of each test question. The window shows
/// it and hands it the student's actions; it keeps nothing of this itself.
class ExerciseModel {
public:
    ExerciseModel(ExerciseKind kind, ExerciseFields& fields);

    ExerciseKind kind() const { return m_kind; }
    /// As the history names the exercise ("Chords").
    QString historyName() const;

    /// The items, as the history names them; each starts unticked.
    void setItems(QStringList items);
    const QStringList& items() const { return m_items; }
    void setTicked(int item, bool ticked);
    bool isTicked(int item) const;
    /// The ticked items, ascending.
    std::vector<int> tickedItems() const;

    /// A new question's item among @p candidates (not empty), drawn evenly after a reseed.
    static int drawEvenly(const std::vector<int>& candidates, RandomSource& random);
    /// The same, weighed by @p recent, the exercise's recent answers (newest first): each
    /// wrong answer to an item adds to its weight, each right one takes from it. Items
    /// that are note names are weighed note by note.
    int drawFocused(const std::vector<int>& candidates, RandomSource& random,
                    const std::vector<PastAnswer>& recent) const;

    const Score& score() const { return m_score; }
    void resetScore() { m_score = {}; }
    void count(int questions) { m_score.ask(questions); }

    /// A test question was asked and counted: the one left open before it comes back, to
    /// be kept as skipped.
    std::optional<HistoryEntry> ask(Question question);
    /// The question left open, if one is: to be kept as skipped (a New, a close).
    std::optional<HistoryEntry> takeOpen();
    /// Judges an answer: a right one counts @p rightAdded; the question is answered from
    /// now on. The entry names what was asked (@p asked empty: nothing is kept).
    std::optional<HistoryEntry> judge(bool right, int rightAdded, const QString& asked,
                                      const QString& root, const QString& answered);
    bool answered() const { return m_fields.answered; }

private:
    ExerciseKind m_kind;
    ExerciseFields& m_fields;
    QStringList m_items;
    std::vector<bool> m_ticked;
    Score m_score;
};

} // namespace ordano
