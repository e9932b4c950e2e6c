// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/OutputDriver.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace qortmidi {

inline constexpr int kChannelSlots = 17; // indexed directly by channel 1-16; 0 is reachable too

// Library-wide: every instance sends through the same output and tables. One lock
// guards all of it, so that instances may be used from several threads at once.
struct LibraryState {
    std::mutex mutex;
    std::int32_t handle = 0; // written only by an open, never reset
    std::int64_t pendingStatus = 0;
    std::int64_t pendingData1 = 0;
    std::int32_t pendingData2 = 0;
    std::array<std::int64_t, kChannelSlots> patch{};
    std::array<std::int64_t, kChannelSlots> pan{};
    std::shared_ptr<OutputDriver> driver;
    std::string chosenOutput = "synth";
    // The latest open, for outputStatus(): its texts are asked only when someone reads them.
    std::weak_ptr<OutputDriver> lastOpened;
    int lastOpenResult = result::NoDevice;
};

LibraryState& state();

/// ORDANO_MIDI_OUT when set and not empty, else the chosen output. Callers hold the lock.
std::string outputSpecInEffect(const LibraryState& s);

} // namespace qortmidi
