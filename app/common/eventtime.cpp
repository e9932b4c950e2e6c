// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/eventtime.h"

namespace ordano {

namespace {

// An event is handled within this of its happening, or its timestamp is another clock's.
constexpr std::int64_t kLongestDelayMs = 5000;

std::int64_t steadyMs(SteadyTime t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

} // namespace

SteadyTime eventTime(std::uint64_t timestamp, SteadyTime handledAt)
{
    if (timestamp == 0)
        return handledAt;
    // The steady clock is the monotonic clock here; the window system's milliseconds of it
    // wrap at 32 bits (every 49.7 days): the event is the last moment before now that has
    // its timestamp.
    const std::int64_t nowMs = steadyMs(handledAt);
    const auto ago = static_cast<std::int64_t>(
        (static_cast<std::uint32_t>(nowMs) - static_cast<std::uint32_t>(timestamp)) & 0xFFFFFFFFu);
    if (ago > kLongestDelayMs)
        return handledAt;
    // The event happened within the millisecond its timestamp names: at its middle, no
    // later than now.
    const SteadyTime at = SteadyTime(std::chrono::milliseconds(nowMs - ago)) +
                          std::chrono::microseconds(500);
    return at < handledAt ? at : handledAt;
}

std::uint64_t timestampAt(SteadyTime at)
{
    return static_cast<std::uint32_t>(steadyMs(at));
}

} // namespace ordano
