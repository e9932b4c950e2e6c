// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace ordano {

/// The score shown as a percentage: floor(right x 100 / questions) in double precision,
/// or nothing while no question was counted (the percentage then stays as it is).
/// Right may exceed questions after a Reset with a question pending, giving over 100.
std::optional<int> scorePercentage(int questions, int right);

/// What a test run has counted, as the window shows it: questions asked (a melody counts
/// each of its notes, a question skipped with New stays counted) and answered right.
struct Score {
    int asked = 0;
    int right = 0;

    void ask(int questions = 1) { asked += questions; }
    void answerRight(int questions = 1) { right += questions; }
    /// The window's percentage of right answers, rounded down; none before a question.
    std::optional<int> percent() const { return scorePercentage(asked, right); }
    bool operator==(const Score&) const = default;
};

/// A test question as the history keeps it: the item asked (as its check box names it, or
/// a melody's note names), its root where it has one, the notes it sounds, and how many
/// questions the window counted for it.
struct Question {
    QString item;
    QString root;
    std::vector<int> notes;
    int counted = 0; // 0: no question open
    bool open() const { return counted > 0; }
};

} // namespace ordano
