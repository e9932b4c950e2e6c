// SPDX-License-Identifier: GPL-3.0-or-later
#include "sing/singtable.h"

#include "common/notenames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ordano {

namespace {

// Holds the rules of the singing exercise apart from its window: names, voice ranges, the drawing
// of a task, the naming of an answer and the judging of a held note. An item's index is also its
// size in semitones, so it is added to and taken from note numbers directly. The judge gathers
// readings through hear(), and verdict() decides from them without changing them.
const char* const kItems[kSingItemCount] = {
    QT_TRANSLATE_NOOP("SingTable", "The note itself"),
    QT_TRANSLATE_NOOP("SingTable", "Minor second"),
    QT_TRANSLATE_NOOP("SingTable", "Major second"),
    QT_TRANSLATE_NOOP("SingTable", "Minor third"),
    QT_TRANSLATE_NOOP("SingTable", "Major third"),
    QT_TRANSLATE_NOOP("SingTable", "Perfect fourth"),
    QT_TRANSLATE_NOOP("SingTable", "Tritone"),
    QT_TRANSLATE_NOOP("SingTable", "Perfect fifth"),
    QT_TRANSLATE_NOOP("SingTable", "Minor sixth"),
    QT_TRANSLATE_NOOP("SingTable", "Major sixth"),
    QT_TRANSLATE_NOOP("SingTable", "Minor seventh"),
    QT_TRANSLATE_NOOP("SingTable", "Major seventh"),
    QT_TRANSLATE_NOOP("SingTable", "Octave"),
};
// The answers that are no item, as the history keeps them.
const char* const kSharp = QT_TRANSLATE_NOOP("SingTable", "Sharp");
const char* const kFlat = QT_TRANSLATE_NOOP("SingTable", "Flat");
const char* const kOutOfRange = QT_TRANSLATE_NOOP("SingTable", "Out of range");

} // namespace

const char* singItemName(int item)
{
    // An index outside the table gives the nearest end instead of reading past it.
    return kItems[std::clamp(item, 0, kSingItemCount - 1)];
}

QString shownSingItem(int item)
{
    return QCoreApplication::translate("SingTable", singItemName(item));
}

const std::array<VoiceRange, 3>& voiceRanges()
{
    static const std::array<VoiceRange, 3> ranges{{{41, 62}, {48, 69}, {55, 76}}};
    return ranges;
}

std::optional<SingTask> drawSingTask(int item, SingDirection direction, VoiceRange range, double r)
{
    const int span = range.high - range.low;
    if (item < 0 || item >= kSingItemCount || item > span)
        return std::nullopt;
    // The lower of the two notes may stand anywhere that leaves the upper in the range.
    const int places = span - item + 1;
    // The range 41 to 62 with item 7 leaves 15 places; r = 0.5 gives 41 + 7 = 48, with 55 as the
    // upper note. The clamp keeps r = 1 inside the range.
    const int lower = range.low + std::clamp(static_cast<int>(r * places), 0, places - 1);
    SingTask task;
    task.item = item;
    task.direction = direction;
    task.given = direction == SingDirection::Above ? lower : lower + item;
    task.target = direction == SingDirection::Above ? lower + item : lower;
    return task;
}

double centsFrom(int target, int note, double cents)
{
    // Two semitones above the target and 20 cents flat is 200 - 20 = 180.
    return (note - target) * 100.0 + cents;
}

QString sungAnswer(const SingTask& task, double off, double toleranceCents)
{
    if (std::abs(off) <= toleranceCents)
        return QString::fromLatin1(singItemName(task.item));
    // At -110 cents this is -1: a major third above was sung as a minor third, but one below as a
    // perfect fourth.
    const int semitones = static_cast<int>(std::lround(off / 100.0));
    if (semitones == 0)
        return QString::fromLatin1(off > 0 ? kSharp : kFlat);
    // The interval sung from the note played, in the task's direction.
    const int sung = task.direction == SingDirection::Above ? task.item + semitones
                                                            : task.item - semitones;
    if (sung < 0 || sung >= kSingItemCount)
        return QString::fromLatin1(kOutOfRange);
    return QString::fromLatin1(singItemName(sung));
}

void SungNoteJudge::hear(double atMs, std::optional<double> off)
{
    if (!off) {
        m_readings.clear();
        return;
    }
    // With readings at 0, 100, 250 and 400 ms the first is dropped and the one at 100 stays, as it
    // is needed to span the full 300.
    m_readings.push_back({atMs, *off});
    // Only the hold's worth is looked at, and one reading before it.
    while (m_readings.size() > 2 && atMs - m_readings[1].atMs >= kHoldMs)
        m_readings.erase(m_readings.begin());
}

std::optional<SungNoteJudge::Verdict> SungNoteJudge::verdict(double toleranceCents) const
{
    if (m_readings.size() < 2 || m_readings.back().atMs - m_readings.front().atMs < kHoldMs)
        return std::nullopt;
    double sum = 0, least = m_readings.front().off, most = least;
    bool allIn = true, allOut = true;
    for (const Reading& r : m_readings) {
        sum += r.off;
        least = std::min(least, r.off);
        most = std::max(most, r.off);
        (std::abs(r.off) <= toleranceCents ? allOut : allIn) = false;
    }
    const double mean = sum / static_cast<double>(m_readings.size());
    if (allIn)
        return Verdict{true, mean};
    // With a tolerance of 50, readings of 70, 90 and 110 differ by 40 and are wrong with a mean of
    // 90; 60 to 120 differs by 60 and stays undecided.
    if (allOut && most - least <= kSteadyCents)
        return Verdict{false, mean};
    return std::nullopt; // still sliding towards a note
}

QString noteWithOctave(int note)
{
    // Note 60 gives 60 / 12 - 1 = 4.
    return noteName(pitchClassOf(note)) + QString::number(note / 12 - 1);
}

} // namespace ordano
