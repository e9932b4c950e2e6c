// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "internal.h"

#include <cstdint>
#include <optional>

namespace qortmidi {

/// A channel message as a synthesizer takes it: every data byte 0-127.
struct ShortMessage {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;

    int kind() const { return status & 0xF0; }
    int channel() const { return status & 0x0F; }
};

/// The four bytes of a packed value, lowest first.
struct PackedBytes {
    std::uint8_t b[4];
};
PackedBytes splitPacked(std::int32_t packed);

/// Decodes a packed short message, or nothing when it is not a well-formed channel
/// message. Notes 128-131 of a note-on or note-off (the top octave a melody can reach)
/// come back an octave lower, so the pitch class is still heard; any other data byte
/// above 127, a status below 0x80, a system status or a non-zero fourth byte is refused.
QORTMIDI_INTERNAL std::optional<ShortMessage> decodeShortMessage(std::int32_t packed);

} // namespace qortmidi
