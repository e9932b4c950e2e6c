// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <thread>

namespace ordano::testing {

/// Looks at @p check every 50 ms until it holds or @p limit has passed; its last answer.
template <typename Check> bool within(std::chrono::milliseconds limit, Check check)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (check())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return check();
}

} // namespace ordano::testing
