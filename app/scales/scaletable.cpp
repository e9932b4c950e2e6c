#include "scales/scaletable.h"

#include "exercise/rootchoice.h"

namespace ordano {

const std::array<ScaleRow, kScaleCount>& scaleRows()
{
    static const std::array<ScaleRow, kScaleCount> rows{{
        {"Major", "major", 7, {2, 2, 1, 2, 2, 2, 1}},
        {"Minor", "minor", 7, {2, 1, 2, 2, 1, 2, 2}},
        {"Armonic Minor", "armonic minor", 7, {2, 1, 2, 2, 1, 3, 1}},
        {"Melodic Minor", "melodic minor", 7, {2, 1, 2, 2, 2, 2, 1}},
        {"Major Pentatonic", "major pentatonic", 5, {2, 2, 3, 2, 3}},
        {"Minor Pentatonic", "minor pentatonic", 5, {3, 2, 2, 3, 2}},
        {"Diminished", "diminished", 8, {2, 1, 2, 1, 2, 1, 2, 1}},
        {"Exatonal", "exatonal", 6, {2, 2, 2, 2, 2, 2}},
        {"Cromatic", "cromatic", 12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Major Neapolitan", "major neapolitan", 7, {1, 2, 2, 2, 2, 2, 1}},
        {"Minor Neapolitan", "minor neapolitan", 7, {1, 2, 2, 2, 1, 3, 1}},
        {"Enigmatic", "enigmatic", 7, {1, 3, 2, 2, 2, 1, 1}},
        {"Ungarian", "ungarian", 7, {2, 1, 3, 1, 1, 3, 1}},
        {"Doric", "doric", 7, {2, 1, 2, 2, 2, 1, 2}},
        {"Frigian", "frigian", 7, {1, 2, 2, 2, 1, 2, 2}},
        {"Lydian", "lydian", 7, {2, 2, 2, 1, 2, 2, 1}},
        {"Mixolydian", "mixolydian", 7, {2, 2, 1, 2, 2, 1, 2}},
        {"Locrian", "locrian", 7, {1, 2, 2, 1, 2, 2, 2}},
    }};
    return rows;
}

std::vector<int> buildScale(int index, int root)
{
    const ScaleRow& row = scaleRows()[static_cast<std::size_t>(index)];
    return stackedNotes(root, row.steps, row.length);
}

QString scaleRevealText(int root, int index)
{
    return rootName(root) + QLatin1Char(' ') +
           QString::fromLatin1(scaleRows()[static_cast<std::size_t>(index)].name);
}

} // namespace ordano
