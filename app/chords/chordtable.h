#pragma once

#include <QString>

#include <array>

namespace ordano {

constexpr int kChordCount = 20;
constexpr int kChordTableRows = 30; // room the table was declared with; rows 20-29 stay zero
constexpr int kChordMaxSteps = 5;
constexpr int kChordEntries = 7; // entries 1-6 are used, entry 1 the root

struct ChordRow {
    const char* name;                      // the check box caption and what Reveal shows
    int length;                            // stacked steps, 2-5
    std::array<int, kChordMaxSteps> steps; // between neighbouring notes, never inverted
};

const std::array<ChordRow, kChordCount>& chordRows();

struct ChordTable {
    std::array<int, kChordTableRows> lengths{};
    std::array<std::array<int, kChordMaxSteps + 1>, kChordTableRows> steps{}; // steps 1-5
};
void buildChordTable(ChordTable& table);

/// Builds chord @p index upward on @p root into entries 1.. of @p notes (entries beyond
/// the chord keep what was there) and returns the note count, chordlength + 1.
int buildChord(const ChordTable& table, int index, int root, std::array<int, kChordEntries>& notes);

/// "C maj", "A# 7sus4".
QString chordRevealText(int root, int index);

} // namespace ordano
