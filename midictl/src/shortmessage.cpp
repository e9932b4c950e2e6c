// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortmessage.h"

namespace qortmidi {

namespace {
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kHighestNote = 127;
constexpr int kHighestPackableNote = 131; // B of the tenth octave a melody can draw
constexpr int kOctave = 12;
} // namespace

PackedBytes splitPacked(std::int32_t packed)
{
    // Shifted as unsigned, so a negative value splits by its bit pattern: -1 gives four 0xFF
    // bytes.
    const auto u = static_cast<std::uint32_t>(packed);
    return PackedBytes{
        {static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>((u >> 8) & 0xFF),
         static_cast<std::uint8_t>((u >> 16) & 0xFF), static_cast<std::uint8_t>((u >> 24) & 0xFF)}};
}

std::optional<ShortMessage> decodeShortMessage(std::int32_t packed)
{
    const PackedBytes bytes = splitPacked(packed);
    // Any negative packed value fails here too, since its sign bit lies in the fourth byte.
    if (bytes.b[3] != 0 || bytes.b[0] < 0x80 || bytes.b[0] >= 0xF0)
        return std::nullopt;
    ShortMessage m{bytes.b[0], bytes.b[1], bytes.b[2]};
    const bool isNote = m.kind() == kNoteOff || m.kind() == kNoteOn;
    // Must run before the range check, which would refuse these notes: 0x00648390 carries note 131
    // and leaves as 119.
    if (isNote && m.data1 > kHighestNote && m.data1 <= kHighestPackableNote)
        m.data1 = static_cast<std::uint8_t>(m.data1 - kOctave);
    // data2 is checked even for program changes, which use one data byte.
    if (m.data1 > kHighestNote || m.data2 > kHighestNote)
        return std::nullopt;
    return m;
}

} // namespace qortmidi
