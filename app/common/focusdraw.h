// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ordano {

/// One judged answer as the weighted draw reads it.
struct PastAnswer {
    QString asked;    // the item ("min"), or a melody's note names ("C E G")
    QString answered; // in the same terms; empty for a question skipped with New
    bool right = false;
};

/// How strongly an item is drawn when the student focuses on mistakes, from its judged
/// answers, oldest first: 1 for an item never missed, more for each recent wrong answer,
/// halving back towards 1 with every right one; never below 1, so no item is starved,
/// and at most kMostWeight, so one item cannot take every question.
double focusWeight(const std::vector<bool>& rightOldestFirst);
constexpr double kMostWeight = 12;

/// The answers of each of @p items in @p history (newest first, as the store lists it),
/// oldest first: skipped questions say nothing of what the student hears and are left out.
/// Where a question asks several items (@p split gives them: a melody's notes, a rhythm's
/// groups), each is an answer for its item, right where the answer names the same at its
/// place; null @p split: a question is one item.
std::vector<std::vector<bool>> resultsPerItem(const QStringList& items,
                                              const std::vector<PastAnswer>& history,
                                              const std::function<QStringList(const QString&)>& split);

/// A draw among @p weights (all above 0): the place where @p r (0 <= r < 1) falls when the
/// weights are laid end to end.
int pickWeighted(const std::vector<double>& weights, double r);

} // namespace ordano
