// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ordano {

/// The four MIDI settings every exercise window uses, one copy per run. They start at 0;
/// the melody window gives them their defaults when it loads.
struct SharedSettings {
    static inline std::int32_t channel = 0;    // 1-16
    static inline std::int32_t instrument = 0; // General MIDI program 0-127
    static inline std::int32_t velocity = 0;   // note-on velocity 0-127
    static inline std::int32_t pan = 0;        // pan controller, 64 is the centre
};

} // namespace ordano
