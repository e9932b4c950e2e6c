// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/scoring.h"

#include <cmath>

namespace ordano {

std::optional<int> scorePercentage(int questions, int right)
{
    if (questions == 0)
        return std::nullopt;
    // The cast comes before the multiplication, so large counts cannot overflow int; 2 of 3 gives
    // 66.
    return static_cast<int>(std::floor(static_cast<double>(right) * 100.0 / questions));
}

} // namespace ordano
