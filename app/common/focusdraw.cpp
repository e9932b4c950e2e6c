// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/focusdraw.h"

#include "common/notenames.h"

#include <algorithm>
#include <numeric>

namespace ordano {

namespace {

// What a wrong answer adds to the weight, and how much of the excess over 1 a right
// answer keeps: two right answers in a row take a single miss almost all the way back.
constexpr double kMissAdds = 3;
constexpr double kRightKeeps = 0.5;

} // namespace

double focusWeight(const std::vector<bool>& rightOldestFirst)
{
    double weight = 1;
    for (bool right : rightOldestFirst)
        weight = right ? 1 + (weight - 1) * kRightKeeps : std::min(kMostWeight, weight + kMissAdds);
    return weight;
}

std::vector<std::vector<bool>> resultsPerItem(const QStringList& items,
                                              const std::vector<PastAnswer>& history,
                                              const std::function<QStringList(const QString&)>& split)
{
    std::vector<std::vector<bool>> results(static_cast<std::size_t>(items.size()));
    auto add = [&](const QString& item, bool right) {
        const qsizetype at = items.indexOf(item);
        if (at >= 0)
            results[static_cast<std::size_t>(at)].push_back(right);
    };
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->answered.isEmpty())
            continue;
        if (!split) {
            add(it->asked, it->right);
            continue;
        }
        const QStringList asked = split(it->asked);
        const QStringList answered = split(it->answered);
        for (qsizetype i = 0; i < asked.size(); ++i)
            add(asked[i], i < answered.size() && answered[i] == asked[i]);
    }
    return results;
}

int pickWeighted(const std::vector<double>& weights, double r)
{
    if (weights.empty())
        return -1;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    double at = std::clamp(r, 0.0, 1.0) * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (at < weights[i])
            return static_cast<int>(i);
        at -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1; // r rounding up to the total
}

} // namespace ordano
