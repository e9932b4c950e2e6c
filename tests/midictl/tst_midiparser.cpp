// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI input's byte reader: what a keyboard's stream becomes, broken streams included.
#include "midiparser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Feeds a stream to a parser one byte at a time and joins each message the parser reports into one
// line of hex, so the table of cases below can state a whole outcome as a single string.
std::string read(const std::vector<int>& bytes)
{
    // A fresh parser for each stream keeps running status or an unfinished sysex from leaking into
    // the next case.
    qortmidi::MidiParser parser;
    std::string heard;
    for (int b : bytes)
        parser.feed(static_cast<std::uint8_t>(b), [&](int status, int data1, int data2) {
            // The longest text is a three-character separator, eight characters of message and the
            // terminator, 12 in all, while each value fits two hex digits.
            char text[16];
            std::snprintf(text, sizeof text, "%s%02X %02X %02X", heard.empty() ? "" : " | ",
                          status, data1, data2);
            heard += text;
        });
    return heard;
}

struct Case {
    const char* name;
    std::vector<int> bytes;
    const char* heard;
};

TEST(MidiParser, ReadsStreamsAsAnInstrumentDoes)
{
    // Messages with one data byte are expected with 00 as the second, so C0 18 reads "C0 18 00";
    // an empty string expects no message at all.
    const Case cases[] = {
        {"note on and off", {0x90, 0x3C, 0x64, 0x80, 0x3C, 0x00}, "90 3C 64 | 80 3C 00"},
        {"running status", {0x90, 0x3C, 0x64, 0x3E, 0x64}, "90 3C 64 | 90 3E 64"},
        {"one data byte", {0xC0, 0x18, 0xD2, 0x40}, "C0 18 00 | D2 40 00"},
        {"sysex with its end", {0xF0, 0x7E, 0x01, 0xF7, 0x90, 0x3C, 0x64}, "90 3C 64"},
        {"sysex without its end", {0xF0, 0x01, 0x02, 0x90, 0x3C, 0x64}, "90 3C 64"},
        {"sysex data never a note", {0xF0, 0x3C, 0x64, 0x3C, 0x64}, ""},
        {"no running status after sysex", {0x90, 0x3C, 0x64, 0xF0, 0xF7, 0x3E, 0x64},
         "90 3C 64"},
        {"real time inside a message", {0x90, 0xF8, 0x3C, 0xFE, 0x64}, "90 3C 64"},
        {"real time inside sysex", {0xF0, 0x01, 0xF8, 0x02, 0xF7, 0xB0, 0x07, 0x64},
         "B0 07 64"},
        {"stray data first", {0x3C, 0x64, 0x90, 0x3C, 0x64}, "90 3C 64"},
        {"cut short by a status", {0x90, 0x3C, 0x80, 0x3C, 0x00}, "80 3C 00"},
        {"song position skipped", {0xF2, 0x10, 0x20, 0x90, 0x3C, 0x64}, "90 3C 64"},
        {"system common ends running status", {0x90, 0x3C, 0x64, 0xF3, 0x01, 0x3E, 0x64},
         "90 3C 64"},
        {"lone end of sysex", {0xF7, 0x3C, 0x64, 0x91, 0x40, 0x50}, "91 40 50"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the name tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(read(c.bytes), c.heard) << c.name;
}

} // namespace
