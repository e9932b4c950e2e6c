// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace ordano {

/// What the student sings above or below the note played: the note itself (item 0), or the
/// interval of as many semitones as the item's index, up to the octave.
constexpr int kSingItemCount = 13;
/// The item's check box caption and its name in the history ("Major third").
const char* singItemName(int item);
/// The same in the user's language.
QString shownSingItem(int item);

enum class SingDirection { Above, Below };

/// Where a voice sings comfortably, as note numbers.
struct VoiceRange {
    int low;
    int high;
};
/// Low (F2-D4), middle (C3-A4) and high (G3-E5) voices.
const std::array<VoiceRange, 3>& voiceRanges();

/// A question: the note played, and the one to sing.
struct SingTask {
    int item = 0;
    SingDirection direction = SingDirection::Above;
    int given = 0;  // a note number; 0: no question
    int target = 0;
};

/// A task for @p item in @p direction whose notes both lie within @p range, the note played
/// at @p r (0 <= r < 1) of the places it may take; none where the interval is wider than
/// the range.
std::optional<SingTask> drawSingTask(int item, SingDirection direction, VoiceRange range,
                                     double r);

/// How far a note heard (@p note and @p cents off it) is from @p target, in cents.
double centsFrom(int target, int note, double cents);

/// What the history keeps as the answer to @p task of a note sung @p off cents from the
/// target: the item itself when within @p toleranceCents; else the item of the interval
/// that was sung (to the nearest semitone, in the task's direction), "Sharp" or "Flat"
/// where the semitone was right but not the tuning, or "Out of range".
QString sungAnswer(const SingTask& task, double off, double toleranceCents);

/// A sung answer as it is held: what the microphone heard now and then, each reading's
/// distance from the note to sing. It is judged once the last readings, without a silence
/// between them, span the hold: right when all are within the tolerance, wrong when all are
/// outside it and steady (within a quarter tone of each other: a note held, not a slide).
class SungNoteJudge {
public:
    static constexpr double kHoldMs = 300;
    static constexpr double kSteadyCents = 50;

    /// A reading at @p atMs (any clock in milliseconds); none: silence.
    void hear(double atMs, std::optional<double> off);
    void clear() { m_readings.clear(); }
    /// Once judged: right or wrong, and the readings' mean distance.
    struct Verdict {
        bool right;
        double meanOff;
    };
    std::optional<Verdict> verdict(double toleranceCents) const;

private:
    struct Reading {
        double atMs;
        double off;
    };
    std::vector<Reading> m_readings; // since the last silence, oldest first
};

/// "E4": a note's name in the chosen names, and its octave (middle C is C4).
QString noteWithOctave(int note);

/// The tolerance steps the student chooses from, in cents either side.
inline constexpr std::array<double, 3> kSingTolerances{50, 35, 20};

} // namespace ordano
