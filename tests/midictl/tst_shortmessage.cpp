// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortmessage.h"

#include <gtest/gtest.h>

#include <optional>

using qortmidi::decodeShortMessage;

namespace {

// Puts the status in the lowest byte and each data byte above it, so pack(0x90, 60, 100) is
// 0x00643C90. Nothing is masked: 128 stays whole in its byte as 0x80, which lets the rows below
// carry out-of-range data, but a value above 255 would run into the next byte.
std::int32_t pack(int status, int data1, int data2, int byte3 = 0)
{
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(status) | (static_cast<std::uint32_t>(data1) << 8) |
        (static_cast<std::uint32_t>(data2) << 16) | (static_cast<std::uint32_t>(byte3) << 24));
}

struct Row {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::int32_t packed;
    // Status and data bytes expected after any lowering of the note; nullopt where the message
    // must be refused.
    std::optional<std::array<int, 3>> decoded;
};

class Decode : public ::testing::TestWithParam<Row> {};

TEST_P(Decode, GivesOnlyWellFormedChannelMessages)
{
    const std::optional<qortmidi::ShortMessage> m = decodeShortMessage(GetParam().packed);
    // Ends the case on a mismatch, so inside the branch below both optionals hold a value.
    ASSERT_EQ(m.has_value(), GetParam().decoded.has_value());
    if (m) {
        const std::array<int, 3>& want = *GetParam().decoded;
        EXPECT_EQ(m->status, want[0]);
        EXPECT_EQ(m->data1, want[1]);
        EXPECT_EQ(m->data2, want[2]);
    }
}

// Lowering takes 12 off notes 128 to 131, for note-off as for note-on, or the lowered note would
// never be released. Program 128 is refused, not lowered.
INSTANTIATE_TEST_SUITE_P(
    Messages, Decode,
    ::testing::Values(
        Row{"note_on", pack(0x90, 60, 100), std::array{0x90, 60, 100}},
        Row{"note_off_channel_16", pack(0x8F, 72, 0), std::array{0x8F, 72, 0}},
        Row{"highest_note", pack(0x90, 127, 127), std::array{0x90, 127, 127}},
        // The tenth octave of the melody exercise reaches 128-131: heard an octave lower.
        Row{"note_128_is_an_octave_lower", pack(0x90, 128, 100), std::array{0x90, 116, 100}},
        Row{"note_131_is_an_octave_lower", pack(0x90, 131, 100), std::array{0x90, 119, 100}},
        Row{"note_off_131_releases_the_lowered_note", pack(0x80, 131, 0), std::array{0x80, 119, 0}},
        Row{"note_132_refused", pack(0x90, 132, 100), std::nullopt},
        Row{"velocity_above_127_refused", pack(0x90, 60, 128), std::nullopt},
        Row{"program_above_127_refused", pack(0xC0, 128, 0), std::nullopt},
        Row{"controller_value_above_127_refused", pack(0xB0, 10, 200), std::nullopt},
        Row{"spill_into_fourth_byte_refused", pack(0x90, 60, 127, 1), std::nullopt},
        Row{"data_byte_as_status_refused", pack(0x3C, 0, 0), std::nullopt},
        Row{"system_message_refused", pack(0xF0, 0, 0), std::nullopt},
        Row{"control_change_on_16", pack(0xBF, 5, 0), std::array{0xBF, 5, 0}},
        Row{"pitch_bend", pack(0xE0, 0, 64), std::array{0xE0, 0, 64}}),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(SplitPacked, GivesTheFourBytesLowestFirst)
{
    // 144 - 256 = -112, or 0xFFFFFF90 in two's complement: the negative sign fills the upper three
    // bytes, and each must come out as 255, not -1.
    const qortmidi::PackedBytes bytes = qortmidi::splitPacked(-112); // PlayNote(-1, 0, 1)
    EXPECT_EQ(bytes.b[0], 0x90);
    EXPECT_EQ(bytes.b[1], 0xFF);
    EXPECT_EQ(bytes.b[2], 0xFF);
    EXPECT_EQ(bytes.b[3], 0xFF);
}

} // namespace
