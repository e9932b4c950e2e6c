// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/player.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace ordano {

/// A beat is cut in twelfths, so that halves, quarters and thirds of it are whole numbers.
constexpr int kTicksPerBeat = 12;

/// One note value as the student ticks it: a group of notes that fills one or two beats
/// (the dotted quarter takes its eighth along), or a quarter rest.
struct RhythmValue {
    const char* name; // its check box, and how the history names it ("Eighths")
    int beats;
    std::vector<int> onsets; // in ticks from the group's start; empty for the rest
};

constexpr int kRhythmValueCount = 6;
enum RhythmValueIndex { Quarter, Eighths, DottedQuarter, Sixteenths, Triplet, QuarterRest };
const std::array<RhythmValue, kRhythmValueCount>& rhythmValues();
/// The value's check box caption, in the user's language.
QString rhythmValueName(int value);

/// A rhythm: its groups, one after another from the first beat.
struct Rhythm {
    int beatsPerBar = 4;
    int bars = 1;
    std::vector<int> groups; // indexes of rhythmValues()

    bool empty() const { return groups.empty(); }
    int beats() const { return beatsPerBar * bars; }
    /// Where each note starts, in ticks from the first beat.
    std::vector<int> onsetTicks() const;
    /// Where each group starts, in ticks.
    std::vector<int> groupStarts() const;
    /// The groups as the history names them, ", " between ("Quarter, Eighths").
    QString stored() const;
};

/// The history keeps a rhythm's groups with this between them.
inline constexpr char kRhythmSeparator[] = ", ";

/// A rhythm of @p bars bars of @p beatsPerBar beats, each group drawn by @p drawValue
/// among the values that still fit the bar (always one: the one-beat values are never all
/// left out by the caller). At least one note sounds: a rhythm drawn all rests takes a
/// quarter on its first beat.
Rhythm drawRhythm(int beatsPerBar, int bars, const std::vector<int>& ticked,
                  const std::function<int(const std::vector<int>&)>& drawValue);

/// Whether the ticked values can fill a bar at all: some one-beat value is among them.
bool canFillBars(const std::vector<int>& ticked);

/// One tap of the student's, judged against the rhythm.
struct TapResult {
    double atMs = 0;      // from the first beat of the tapped bars
    int onset = -1;       // the note it answers, or -1: a tap too many
    double offMs = 0;     // early (below 0) or late, against that note
    bool inTime = false;  // within the tolerance
};

/// How each group of the rhythm was tapped, as the history keeps it beside the group's name.
inline constexpr const char* kTapEarly = QT_TRANSLATE_NOOP("RhythmTable", "Early");
inline constexpr const char* kTapLate = QT_TRANSLATE_NOOP("RhythmTable", "Late");
inline constexpr const char* kTapMissed = QT_TRANSLATE_NOOP("RhythmTable", "Missed");
inline constexpr const char* kTapExtra = QT_TRANSLATE_NOOP("RhythmTable", "Extra tap");

struct RhythmJudgement {
    std::vector<TapResult> taps;     // in time order
    std::vector<int> tapOfOnset;     // per note: the tap that answers it, or -1 (missed)
    bool right = false;              // every note tapped in time, no tap too many
    /// Per group: its own name when tapped right, else what went wrong first (missed, a
    /// tap too many, early, late), ", " between, as the history keeps the answer.
    QString stored;
    double meanOffMs = 0; // the mean distance of the answering taps from their notes
};

/// Judges @p tapsMs (from the first tapped beat) against @p rhythm at @p beatMs a beat:
/// each tap answers the nearest note; the nearest of the taps a note gathers answers it
/// and the others are taps too many; an answer within @p tolerance beats of its note
/// (0.12: 12 % of a beat) is in time.
RhythmJudgement judgeTaps(const Rhythm& rhythm, double beatMs, std::vector<double> tapsMs,
                          double tolerance);

/// The tolerance steps the student chooses from, as a fraction of a beat.
inline constexpr std::array<double, 3> kToleranceSteps{0.08, 0.12, 0.18};

/// The notes struck together at one moment of a rhythm's playback.
struct TimedNotes {
    double atMs; // from the playback's start
    std::vector<int> notes;
};

/// The sounds of a rhythm's playback (General MIDI percussion notes).
struct RhythmSounds {
    int click;  // each beat
    int rhythm; // the rhythm's notes
    int tap;    // the student's taps
};

/// A rhythm's playback: a bar of count-in, then the rhythm with each beat clicked; where
/// @p tapBack, a second bar of count-in and the rhythm's bars clicked for the student to
/// tap it back in; else @p tapsMs (from the rhythm's first beat) on their own sound with
/// it. Notes that fall together are one moment; the moments are in time order.
std::vector<TimedNotes> rhythmSchedule(const Rhythm& rhythm, double beatMs, bool tapBack,
                                       const std::vector<double>& tapsMs,
                                       const RhythmSounds& sounds);
/// The player's steps for @p moments: each moment's notes, its wait the time to the next
/// moment (to @p endMs after the last). Each wait is the difference of the rounded moments,
/// so that no rounding adds up over a rhythm.
std::vector<PlayStep> stepsFor(const std::vector<TimedNotes>& moments, double endMs);

/// Where the bars to tap in start, from the playback's start.
double tappedBarsStartMs(const Rhythm& rhythm, double beatMs);

/// "4/4, 100 bpm": how the question sounded, for the history.
QString storedMeter(int beatsPerBar, int bpm);

} // namespace ordano
