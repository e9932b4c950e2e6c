// SPDX-License-Identifier: GPL-3.0-or-later
#include "melody/melodylogic.h"

#include "common/notenames.h"

namespace ordano {

QString melodyNoteName(int pitchClass)
{
    static const std::array<const char*, 12> names{"C",   "C #", "D",   "D #", "E",  "F",
                                                   "F #", "G",   "G #", "A",   "A#", "B"};
    const int pc = ((pitchClass % 12) + 12) % 12;
    return QString::fromLatin1(names[static_cast<std::size_t>(pc)]);
}

QString melodyRevealText(const std::vector<int>& notes)
{
    QString text;
    for (int note : notes)
        text += revealNoteName(note) + QLatin1Char(' ');
    return text;
}

bool melodyAnswerRight(const std::vector<int>& notes, const std::vector<int>& keys)
{
    if (keys.size() < notes.size())
        return false;
    for (std::size_t p = 0; p < notes.size(); ++p)
        if (keys[p] != notes[p] % 12)
            return false;
    return true;
}

std::array<bool, 12> notePreset(NotePreset preset)
{
    std::array<bool, 12> ticked{};
    switch (preset) {
    case NotePreset::All:
        ticked.fill(true);
        break;
    case NotePreset::CMajor:
        for (int pc : {0, 2, 4, 5, 7, 9, 11})
            ticked[static_cast<std::size_t>(pc)] = true;
        break;
    case NotePreset::None:
        break;
    }
    return ticked;
}

std::array<bool, 10> octavePreset(OctavePreset preset)
{
    std::array<bool, 10> ticked{};
    auto range = [&](int first, int last) {
        for (int j = first; j <= last; ++j)
            ticked[static_cast<std::size_t>(j)] = true;
    };
    switch (preset) {
    case OctavePreset::All:
        range(0, 9);
        break;
    case OctavePreset::None:
        break;
    case OctavePreset::Guitar:
        range(3, 6); // "4th" to "7th": notes 48-95
        break;
    case OctavePreset::Piano:
        range(2, 7); // "3rd" to "8th": notes 36-107
        break;
    }
    return ticked;
}

} // namespace ordano
