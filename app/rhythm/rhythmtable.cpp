// SPDX-License-Identifier: GPL-3.0-or-later
#include "rhythm/rhythmtable.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ordano {

// Holds the table of note values and works from it in whole ticks: it draws a rhythm, judges taps
// against it and lays out its playback. A rhythm is a list of indexes into the table, so the rows
// must stay in the order of RhythmValueIndex. drawRhythm() fills the bars, groupStarts() and
// onsetTicks() turn the groups into times, judgeTaps() compares those with the taps, and
// rhythmSchedule() merges clicks, notes and taps into moments that stepsFor() turns into waits.
// The functions share no state but the table, which is built once, on first use.
const std::array<RhythmValue, kRhythmValueCount>& rhythmValues()
{
    static const std::array<RhythmValue, kRhythmValueCount> values{{
        {QT_TRANSLATE_NOOP("RhythmTable", "Quarter"), 1, {0}},
        {QT_TRANSLATE_NOOP("RhythmTable", "Eighths"), 1, {0, 6}},
        {QT_TRANSLATE_NOOP("RhythmTable", "Dotted quarter and eighth"), 2, {0, 18}},
        {QT_TRANSLATE_NOOP("RhythmTable", "Sixteenths"), 1, {0, 3, 6, 9}},
        {QT_TRANSLATE_NOOP("RhythmTable", "Eighth-note triplet"), 1, {0, 4, 8}},
        {QT_TRANSLATE_NOOP("RhythmTable", "Quarter rest"), 1, {}},
    }};
    return values;
}

QString rhythmValueName(int value)
{
    return QCoreApplication::translate("RhythmTable",
                                       rhythmValues()[static_cast<std::size_t>(value)].name);
}

// A running total of the group lengths: a dotted quarter group followed by two quarters starts at
// 0, 24 and 36.
std::vector<int> Rhythm::groupStarts() const
{
    std::vector<int> starts;
    int at = 0;
    for (int g : groups) {
        starts.push_back(at);
        at += rhythmValues()[static_cast<std::size_t>(g)].beats * kTicksPerBeat;
    }
    return starts;
}

// The ticks come out ascending, since each row's onsets ascend and stay below its length; the
// binary search in judgeTaps() relies on this. Eighths, a quarter rest and a triplet give 0, 6,
// 24, 28, 32: the rest adds no onset but still moves the triplet on.
std::vector<int> Rhythm::onsetTicks() const
{
    std::vector<int> ticks;
    const std::vector<int> starts = groupStarts();
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (int onset : rhythmValues()[static_cast<std::size_t>(groups[i])].onsets)
            ticks.push_back(starts[i] + onset);
    return ticks;
}

// Joins the untranslated names from the table, unlike rhythmValueName(), so the text does not
// depend on the language in use.
QString Rhythm::stored() const
{
    QStringList names;
    for (int g : groups)
        names << QString::fromLatin1(rhythmValues()[static_cast<std::size_t>(g)].name);
    return names.join(QLatin1String(kRhythmSeparator));
}

// One beat is the smallest length in the table, so a one-beat value fits whatever is left of a
// bar. Indexes outside the table are passed over here and in drawRhythm() alike.
bool canFillBars(const std::vector<int>& ticked)
{
    return std::any_of(ticked.begin(), ticked.end(), [](int v) {
        return v >= 0 && v < kRhythmValueCount && rhythmValues()[static_cast<std::size_t>(v)].beats == 1;
    });
}

// Bars are filled one at a time, so no group crosses a bar line. If only rests were drawn, the
// quarter that replaces the first one is also a single beat, and the bar keeps its length.
Rhythm drawRhythm(int beatsPerBar, int bars, const std::vector<int>& ticked,
                  const std::function<int(const std::vector<int>&)>& drawValue)
{
    Rhythm rhythm;
    rhythm.beatsPerBar = beatsPerBar;
    rhythm.bars = bars;
    // The caller gets a rhythm with its meter set but no groups, which empty() reports.
    if (!canFillBars(ticked))
        return rhythm;
    for (int bar = 0; bar < bars; ++bar) {
        int left = beatsPerBar;
        while (left > 0) {
            // Rebuilt for each draw, as the room shrinks: in 4/4, after a dotted quarter group and
            // a quarter, one beat is left and the two-beat value drops out. The check above keeps
            // the list from being empty. drawValue must return an entry of this list, for its
            // result indexes the table and is taken off the beats left.
            std::vector<int> fitting;
            for (int v : ticked)
                if (v >= 0 && v < kRhythmValueCount &&
                    rhythmValues()[static_cast<std::size_t>(v)].beats <= left)
                    fitting.push_back(v);
            const int value = drawValue(fitting);
            rhythm.groups.push_back(value);
            left -= rhythmValues()[static_cast<std::size_t>(value)].beats;
        }
    }
    // Nothing to tap back is no question.
    if (rhythm.onsetTicks().empty())
        rhythm.groups.front() = Quarter;
    return rhythm;
}

RhythmJudgement judgeTaps(const Rhythm& rhythm, double beatMs, std::vector<double> tapsMs,
                          double tolerance)
{
    RhythmJudgement j;
    // Puts the results in time order whatever order the taps came in; the vector is a copy, so the
    // caller's stays as it was.
    std::sort(tapsMs.begin(), tapsMs.end());
    const std::vector<int> onsetTicks = rhythm.onsetTicks();
    const double tickMs = beatMs / kTicksPerBeat;
    std::vector<double> onsets;
    for (int t : onsetTicks)
        onsets.push_back(t * tickMs);
    j.tapOfOnset.assign(onsets.size(), -1);
    j.taps.resize(tapsMs.size());
    // Each tap goes to its nearest note; of those a note gathers, the nearest answers it.
    for (std::size_t t = 0; t < tapsMs.size(); ++t) {
        TapResult& tap = j.taps[t];
        tap.atMs = tapsMs[t];
        if (onsets.empty())
            continue;
        // Finds the first note at or after the tap, then weighs it against the one before; a tie
        // goes to the earlier note. With notes at 0 and 600 ms, a tap at 300 belongs to the first
        // and one at 310 to the second.
        const auto after = std::lower_bound(onsets.begin(), onsets.end(), tapsMs[t]);
        std::size_t nearest = static_cast<std::size_t>(after - onsets.begin());
        if (after == onsets.end() ||
            (after != onsets.begin() && tapsMs[t] - *(after - 1) <= *after - tapsMs[t]))
            nearest = nearest - 1;
        const int held = j.tapOfOnset[nearest];
        const double off = tapsMs[t] - onsets[nearest];
        // A nearer tap takes the note over and the former holder becomes a tap too many. For a
        // note at 600, a tap at 560 holds it until one at 610 comes; at equal distance the earlier
        // tap keeps it.
        if (held < 0 || std::abs(off) < std::abs(j.taps[static_cast<std::size_t>(held)].offMs)) {
            if (held >= 0)
                j.taps[static_cast<std::size_t>(held)].onset = -1;
            j.tapOfOnset[nearest] = static_cast<int>(t);
            tap.onset = static_cast<int>(nearest);
        }
        tap.offMs = off;
    }
    // The tolerance scales with the tempo: 0.12 at 600 ms a beat allows 72 ms either way, the
    // limit included.
    const double allowed = tolerance * beatMs;
    double offSum = 0;
    int answered = 0;
    bool right = true;
    for (TapResult& tap : j.taps) {
        if (tap.onset < 0) {
            right = false;
            continue;
        }
        tap.inTime = std::abs(tap.offMs) <= allowed;
        right = right && tap.inTime;
        offSum += std::abs(tap.offMs);
        ++answered;
    }
    for (int t : j.tapOfOnset)
        right = right && t >= 0;
    j.right = right;
    j.meanOffMs = answered > 0 ? offSum / answered : 0;

    // Group by group, for the history: what the student missed is named by its value.
    const std::vector<int> starts = rhythm.groupStarts();
    QStringList perGroup;
    // Runs on through all the groups, in step with the order of onsetTicks(). It advances in the
    // inner loop's header, so the continue for a missed note still counts that note.
    std::size_t onset = 0;
    for (std::size_t g = 0; g < rhythm.groups.size(); ++g) {
        const RhythmValue& value = rhythmValues()[static_cast<std::size_t>(rhythm.groups[g])];
        // The group's span takes in its start but not its end, so a tap on the border of two
        // groups is charged to the later one alone.
        const double from = starts[g] * tickMs;
        const double to = (starts[g] + value.beats * kTicksPerBeat) * tickMs;
        bool missed = false, early = false, late = false, extra = false;
        for (std::size_t k = 0; k < value.onsets.size(); ++k, ++onset) {
            const int t = j.tapOfOnset[onset];
            if (t < 0) {
                missed = true;
                continue;
            }
            const TapResult& tap = j.taps[static_cast<std::size_t>(t)];
            if (!tap.inTime)
                (tap.offMs < 0 ? early : late) = true;
        }
        // A tap too many is the fault of the group it falls in (a tap in a rest), the
        // first group's for one before the first beat, the last's for one after the end.
        for (const TapResult& tap : j.taps)
            if (tap.onset < 0 &&
                ((tap.atMs >= from && tap.atMs < to) || (g == 0 && tap.atMs < from) ||
                 (g + 1 == rhythm.groups.size() && tap.atMs >= to)))
                extra = true;
        const char* what = missed  ? kTapMissed
                           : extra ? kTapExtra
                           : early ? kTapEarly
                           : late  ? kTapLate
                                   : value.name;
        perGroup << QString::fromLatin1(what);
    }
    j.stored = perGroup.join(QLatin1String(kRhythmSeparator));
    return j;
}

std::vector<PlayStep> stepsFor(const std::vector<TimedNotes>& moments, double endMs)
{
    std::vector<PlayStep> steps;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        PlayStep step;
        step.notes = moments[i].notes;
        const double next = i + 1 < moments.size() ? moments[i + 1].atMs : endMs;
        // At 333.4 ms a beat, moments at 0, 333.4, 666.8 and an end at 1000.2 give waits of 333,
        // 334 and 333, which add up to 1000.
        step.waitMs = static_cast<int>(std::lround(next) - std::lround(moments[i].atMs));
        steps.push_back(std::move(step));
    }
    return steps;
}

// Skips the count-in, the rhythm and the second count-in: one bar of 4/4 at 600 ms a beat gives (8
// + 4) * 600 = 7200. It must agree with the layout of rhythmSchedule().
double tappedBarsStartMs(const Rhythm& rhythm, double beatMs)
{
    return (2 * rhythm.beatsPerBar + rhythm.beats()) * beatMs;
}

std::vector<TimedNotes> rhythmSchedule(const Rhythm& rhythm, double beatMs, bool tapBack,
                                       const std::vector<double>& tapsMs,
                                       const RhythmSounds& sounds)
{
    std::vector<std::pair<double, int>> hits;
    const double rhythmStart = rhythm.beatsPerBar * beatMs;
    const int beats = rhythm.beatsPerBar + rhythm.beats() + (tapBack ? rhythm.beatsPerBar + rhythm.beats() : 0);
    for (int beat = 0; beat < beats; ++beat)
        hits.emplace_back(beat * beatMs, sounds.click);
    for (int tick : rhythm.onsetTicks())
        hits.emplace_back(rhythmStart + tick * beatMs / kTicksPerBeat, sounds.rhythm);
    if (!tapBack)
        for (double tap : tapsMs)
            hits.emplace_back(std::max(0.0, rhythmStart + tap), sounds.tap);
    // Stable, so hits at the same time keep the order in which they were added: click, rhythm,
    // tap.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TimedNotes> moments;
    for (const auto& [at, note] : hits) {
        // Within a millisecond is together: the player's waits are whole milliseconds.
        if (!moments.empty() && at - moments.back().atMs < 1.0) {
            // The time compared is that of the moment's first hit, so a run of close hits cannot
            // stretch it: after 0, a hit at 0.6 joins and one at 1.2 opens a new moment. A note
            // already in the moment is not added twice.
            std::vector<int>& notes = moments.back().notes;
            if (std::find(notes.begin(), notes.end(), note) == notes.end())
                notes.push_back(note);
            continue;
        }
        moments.push_back({at, {note}});
    }
    return moments;
}

QString storedMeter(int beatsPerBar, int bpm)
{
    return QStringLiteral("%1/4, %2 bpm").arg(beatsPerBar).arg(bpm);
}

} // namespace ordano
