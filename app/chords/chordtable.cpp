#include "chords/chordtable.h"

#include "exercise/rootchoice.h"

namespace ordano {

const std::array<ChordRow, kChordCount>& chordRows()
{
    static const std::array<ChordRow, kChordCount> rows{{
        {"maj", 2, {4, 3}},         {"min", 2, {3, 4}},         {"7", 3, {4, 3, 3}},
        {"maj7", 3, {4, 3, 4}},     {"min7", 3, {3, 4, 3}},     {"sus4", 2, {5, 2}},
        {"7sus4", 3, {5, 2, 3}},    {"6", 3, {4, 3, 2}},        {"min6", 3, {3, 4, 2}},
        {"9", 4, {4, 3, 3, 4}},     {"min9", 4, {3, 4, 3, 4}},  {"dim", 2, {3, 3}},
        {"aug", 2, {4, 4}},         {"maj9", 4, {4, 3, 4, 3}},  {"7-5", 3, {4, 2, 4}},
        {"7+5", 3, {4, 4, 2}},      {"7+9", 4, {4, 3, 3, 5}},   {"7-9", 4, {4, 3, 3, 3}},
        {"11", 5, {4, 3, 3, 4, 3}}, {"13", 5, {4, 3, 3, 4, 7}}, // "13" leaves out the eleventh
    }};
    return rows;
}

std::vector<int> buildChord(int index, int root)
{
    const ChordRow& row = chordRows()[static_cast<std::size_t>(index)];
    return stackedNotes(root, row.steps, row.length);
}

QString chordRevealText(int root, int index)
{
    return rootName(root) + QLatin1Char(' ') +
           QString::fromLatin1(chordRows()[static_cast<std::size_t>(index)].name);
}

} // namespace ordano
