// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

namespace ordano {

using SteadyTime = std::chrono::steady_clock::time_point;

/// When an input event happened, on the steady clock, from its timestamp as the window
/// system gave it (X11 and Wayland: milliseconds of the monotonic clock, wrapping at 32
/// bits), rather than when the program came to handle it. @p handledAt is now. A timestamp
/// that cannot be the monotonic clock's (none, from the future, or older than a few
/// seconds: another clock) gives @p handledAt.
SteadyTime eventTime(std::uint64_t timestamp, SteadyTime handledAt);

/// The timestamp an event happening at @p at carries (what a window system would give).
std::uint64_t timestampAt(SteadyTime at);

} // namespace ordano
