// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exercisemodel.h"

#include "common/focusdraw.h"

namespace ordano {

// Holds an exercise's ticks, score and open question, and turns asking and answering into history
// entries that are returned to the caller to store. A question is parked in the shared fields by
// ask, and leaves them through judge, takeOpen or the next ask. Those fields are held by
// reference, so they must outlive the model.
ExerciseModel::ExerciseModel(ExerciseKind kind, ExerciseFields& fields)
    : m_kind(kind), m_fields(fields)
{
}

QString ExerciseModel::historyName() const
{
    return QString::fromLatin1(exerciseInfo(m_kind).historyName);
}

void ExerciseModel::setItems(QStringList items)
{
    m_items = std::move(items);
    // Ticks are indexed like the items, so a new list drops the earlier ticks.
    m_ticked.assign(static_cast<std::size_t>(m_items.size()), false);
}

void ExerciseModel::setTicked(int item, bool ticked)
{
    // Checked before the cast, which would turn a negative item into a huge index.
    if (item >= 0 && item < static_cast<int>(m_ticked.size()))
        m_ticked[static_cast<std::size_t>(item)] = ticked;
}

bool ExerciseModel::isTicked(int item) const
{
    return item >= 0 && item < static_cast<int>(m_ticked.size()) &&
           m_ticked[static_cast<std::size_t>(item)];
}

std::vector<int> ExerciseModel::tickedItems() const
{
    std::vector<int> list;
    for (std::size_t i = 0; i < m_ticked.size(); ++i)
        if (m_ticked[i])
            list.push_back(static_cast<int>(i));
    return list;
}

int ExerciseModel::drawEvenly(const std::vector<int>& candidates, RandomSource& random)
{
    random.reseed();
    // The pick is a position, not an item: with candidates 2, 5, 7, position 1 gives item 5.
    return candidates[static_cast<std::size_t>(
        pickIndex(random.next(), static_cast<int>(candidates.size())))];
}

int ExerciseModel::drawFocused(const std::vector<int>& candidates, RandomSource& random,
                               const std::vector<PastAnswer>& recent) const
{
    QStringList names;
    // Same order as the candidates, so that the position drawn from the weights below fits both
    // lists.
    for (int c : candidates)
        names << m_items.value(c);
    const ExerciseInfo& info = exerciseInfo(m_kind);
    std::function<QStringList(const QString&)> split;
    if (info.itemSeparator)
        split = [&info](const QString& stored) { return questionItems(info, stored); };
    const std::vector<std::vector<bool>> results = resultsPerItem(names, recent, split);
    std::vector<double> weights;
    for (const std::vector<bool>& r : results)
        weights.push_back(focusWeight(r));
    random.reseed();
    return candidates[static_cast<std::size_t>(pickWeighted(weights, random.next()))];
}

std::optional<HistoryEntry> ExerciseModel::takeOpen()
{
    if (!m_fields.open.open())
        return std::nullopt;
    // Counted by the window as a question with no right answer: the history says the same.
    HistoryEntry skipped;
    // The answer stays empty and right stays false, which marks the entry as skipped.
    skipped.asked = m_fields.open.item;
    skipped.root = m_fields.open.root;
    skipped.counted = m_fields.open.counted;
    // Emptied so that the same question is not returned twice.
    m_fields.open = {};
    return skipped;
}

std::optional<HistoryEntry> ExerciseModel::ask(Question question)
{
    // Taken before the assignment below overwrites it.
    std::optional<HistoryEntry> skipped = takeOpen();
    m_fields.open = std::move(question);
    return skipped;
}

std::optional<HistoryEntry> ExerciseModel::judge(bool right, int rightAdded, const QString& asked,
                                                 const QString& root, const QString& answered)
{
    std::optional<HistoryEntry> entry;
    if (!asked.isEmpty()) {
        // An open question's own count wins: opened with 3 and judged with rightAdded 1, the entry
        // says 3.
        entry = HistoryEntry{asked, root, answered, right,
                             m_fields.open.open() ? m_fields.open.counted : rightAdded};
        // Otherwise the next ask would return this judged question as skipped too.
        m_fields.open = {};
    }
    if (right)
        m_score.answerRight(rightAdded);
    m_fields.answered = true;
    return entry;
}

} // namespace ordano
