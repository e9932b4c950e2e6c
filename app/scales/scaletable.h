#pragma once

#include <QString>

#include <array>

namespace ordano {

constexpr int kScaleCount = 18;
constexpr int kScaleTableRows = 30; // room the table was declared with; rows 18-29 stay zero
constexpr int kScaleMaxSteps = 12;
constexpr int kScaleEntries = 13; // entry 0 the root, up to the octave of a chromatic scale

struct ScaleRow {
    const char* caption; // the check box
    const char* name;    // what Reveal shows
    int length;          // steps, 5-12
    std::array<int, kScaleMaxSteps> steps;
};

/// The 18 scales and modes in index order: scales 0-12, modes 13-17.
const std::array<ScaleRow, kScaleCount>& scaleRows();

/// The window's tables, filled by buildScaleTable.
struct ScaleTable {
    std::array<int, kScaleTableRows> lengths{};
    std::array<std::array<int, kScaleMaxSteps>, kScaleTableRows> steps{};
};
void buildScaleTable(ScaleTable& table);

/// Builds scale @p index upward on @p root into @p notes (entries beyond the scale keep
/// what was there) and returns the note count, scalelength + 1.
int buildScale(const ScaleTable& table, int index, int root, std::array<int, kScaleEntries>& notes);

/// "C major", "F# locrian".
QString scaleRevealText(int root, int index);

} // namespace ordano
