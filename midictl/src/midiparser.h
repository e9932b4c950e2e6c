// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace qortmidi {

/**
 * Reads a MIDI byte stream into channel messages, as a receiving instrument does: a status
 * byte ends a System Exclusive message that has not ended (so an F0 without its F7 costs
 * nothing after it), real-time bytes (F8-FF) pass between any others, running status is
 * followed, and stray data bytes are dropped. No allocation: fit for JACK's process thread.
 */
class MidiParser {
public:
    /// Feeds one byte; calls @p deliver(status, data1, data2) for each channel message it
    /// completes (data2 is 0 for program change and channel pressure).
    template <typename Deliver> void feed(std::uint8_t byte, Deliver&& deliver)
    {
        if (byte >= 0xF8)
            return; // real time: leaves everything as it was
        if (byte >= 0x80) {
            m_sysex = byte == 0xF0;
            m_have = 0;
            // System common messages cancel running status; their data bytes are skipped.
            m_status = byte < 0xF0 ? byte : 0;
            m_skip = byte == 0xF1 || byte == 0xF3 ? 1 : byte == 0xF2 ? 2 : 0;
            return;
        }
        if (m_sysex)
            return;
        if (m_status == 0) {
            if (m_skip > 0)
                --m_skip;
            return;
        }
        m_data[m_have++] = byte;
        const int kind = m_status & 0xF0;
        const int needed = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (m_have < needed)
            return;
        m_have = 0; // the status runs on for the next message's data
        deliver(static_cast<int>(m_status), static_cast<int>(m_data[0]),
                needed == 2 ? static_cast<int>(m_data[1]) : 0);
    }

    /// Forgets a message half read (a new source, a new server).
    void reset() { *this = MidiParser(); }

private:
    std::uint8_t m_status = 0;
    std::uint8_t m_data[2] = {0, 0};
    int m_have = 0;
    int m_skip = 0;
    bool m_sysex = false;
};

} // namespace qortmidi
