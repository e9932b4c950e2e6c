#pragma once

#include <cstdint>

namespace ordano {

/// The four MIDI settings every exercise window uses, one copy per run. They start at 0;
/// the melody window gives them their defaults when it loads.
struct variabiliglobali {
    static inline std::int32_t midichannel = 0; // 1-16
    static inline std::int32_t midiinstr = 0;   // General MIDI program 0-127
    static inline std::int32_t midivolume = 0;  // note-on velocity 0-127
    static inline std::int32_t midipan = 0;     // pan controller, 64 is the centre
};

} // namespace ordano
