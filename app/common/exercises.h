// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace ordano {

/// The exercises; each has its row in the exercise table below.
enum class ExerciseKind { Melody, Intervals, Chords, Scales, Inversions, Cadences, Rhythm, Singing };

/// What the hint line says in each state, untranslated (context "Hint"): one sentence per
/// exercise and state rather than a noun put into a shared sentence, so that each language
/// can phrase it whole. In testAsked "%1" is how many notes to play back (where it has
/// one); in right and wrong "%1" is what was asked, "%2" what was answered.
struct ExerciseHints {
    const char* freeReady;
    const char* testReady;
    const char* freeAsked;
    const char* testAsked;
    const char* testAskedOne; // testAsked for a single note; null: testAsked
    const char* right;
    const char* wrong;
};

/// Which column of the CSV export says how a question sounded (what the window's
/// soundedAs() gives): an interval's direction, a chord's sequence, a key, a rhythm's
/// meter and tempo.
enum class HowColumn { None, Direction, Sequence, Key, Meter };

/// What the history measures of an answer beside right or wrong, where the exercise has it:
/// how far a rhythm's taps fell from their notes, in milliseconds on average; how far a sung
/// note was from the one to sing, in cents.
enum class Measure { None, TimingMs, Cents };

/// One exercise, as everything that lists exercises knows it.
struct ExerciseInfo {
    ExerciseKind kind;
    /// How the progress history names it, and what its kept choices are filed under (in
    /// lower case); never translated, never changed once answers are kept under it.
    const char* historyName;
    /// Its name on screen (translation context "Exercise"): its navigation button, Progress.
    const char* shownName;
    const char* windowObjectName; // its window's object name ("formmelody")
    const char* buttonObjectName; // its navigation button's object name ("melody")
    const char* picture;          // its navigation button's picture
    /// The translation context of its items as the history keeps them ("ChordTable");
    /// null where the items are note names (the melody's "C E G").
    const char* itemContext;
    const ExerciseHints* hints; // the hint line's sentences
    HowColumn howColumn;        // where the CSV puts how its questions sounded
    /// What stands between the items of one question where it asks several (a melody's
    /// notes, a rhythm's groups), each judged at its place; null where a question is one.
    const char* itemSeparator = nullptr;
    Measure measure = Measure::None; // what is measured of each answer
};

namespace hints {

inline constexpr ExerciseHints kMelodyHints{
    QT_TRANSLATE_NOOP("Hint", "Play the keys freely, or press New to hear a melody and Reveal to "
                              "see its notes."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a melody, then play it back on the keys."),
    QT_TRANSLATE_NOOP("Hint", "Which notes were they? Try them on the keys; Repeat plays the "
                              "melody again, Reveal shows it."),
    QT_TRANSLATE_NOOP("Hint", "Play the %1 notes you heard on the keys, in order. Repeat plays "
                              "the melody again."),
    QT_TRANSLATE_NOOP("Hint", "Play the note you heard on its key. Repeat plays it again."),
    QT_TRANSLATE_NOOP("Hint", "Right! Repeat plays it again with its keys lit up. New plays the "
                              "next melody."),
    QT_TRANSLATE_NOOP("Hint", "It was %1, you played %2. Repeat plays it with its keys lit up; "
                              "the keys now play your notes."),
};
inline constexpr ExerciseHints kIntervalHints{
    QT_TRANSLATE_NOOP("Hint", "Press the play button beside an interval to hear it, or New "
                              "for a random one and Reveal to name it."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear an interval, then answer with the play "
                              "button beside its name."),
    QT_TRANSLATE_NOOP("Hint", "Which interval was it? Compare with the play buttons; Repeat "
                              "plays it again, Reveal names it."),
    QT_TRANSLATE_NOOP("Hint", "Which interval was it? Answer with the play button beside its "
                              "name. Repeat plays it again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each interval on "
                              "this root to compare. New asks the next."),
    QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                              "the difference. New asks the next."),
};
inline constexpr ExerciseHints kChordHints{
    QT_TRANSLATE_NOOP("Hint", "Press the play button beside a chord to hear it, or New for a "
                              "random one and Reveal to name it."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a chord, then answer with the play "
                              "button beside its name."),
    QT_TRANSLATE_NOOP("Hint", "Which chord was it? Compare with the play buttons; Repeat "
                              "plays it again, Reveal names it."),
    QT_TRANSLATE_NOOP("Hint", "Which chord was it? Answer with the play button beside its "
                              "name. Repeat plays it again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each chord on "
                              "this root to compare. New asks the next."),
    QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                              "the difference. New asks the next."),
};
inline constexpr ExerciseHints kScaleHints{
    QT_TRANSLATE_NOOP("Hint", "Press the play button beside a scale to hear it, or New for a "
                              "random one and Reveal to name it."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a scale, then answer with the play "
                              "button beside its name."),
    QT_TRANSLATE_NOOP("Hint", "Which scale was it? Compare with the play buttons; Repeat "
                              "plays it again, Reveal names it."),
    QT_TRANSLATE_NOOP("Hint", "Which scale was it? Answer with the play button beside its "
                              "name. Repeat plays it again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each scale on "
                              "this root to compare. New asks the next."),
    QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                              "the difference. New asks the next."),
};
inline constexpr ExerciseHints kInversionHints{
    QT_TRANSLATE_NOOP("Hint", "Press the play button beside an inversion to hear it, or New "
                              "for a random chord and Reveal to name its inversion."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a chord, then answer with the play "
                              "button beside its inversion."),
    QT_TRANSLATE_NOOP("Hint", "Which inversion was it? Compare with the play buttons; Repeat "
                              "plays it again, Reveal names it."),
    QT_TRANSLATE_NOOP("Hint", "Which inversion was it? Answer with the play button beside "
                              "its name, or play its bass note on a MIDI keyboard. Repeat "
                              "plays it again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each inversion "
                              "of this chord to compare. New asks the next."),
    QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                              "the difference. New asks the next."),
};
inline constexpr ExerciseHints kCadenceHints{
    QT_TRANSLATE_NOOP("Hint", "Press the play button beside a cadence or progression to hear "
                              "it, or New for a random one and Reveal to name it."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a progression, then answer with the "
                              "play button beside its name."),
    QT_TRANSLATE_NOOP("Hint", "Which was it? Compare with the play buttons; Repeat plays it "
                              "again, Reveal names its chords."),
    QT_TRANSLATE_NOOP("Hint", "Which was it? Answer with the play button beside its name. "
                              "Repeat plays it again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each one in this "
                              "key to compare. New asks the next."),
    QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                              "the difference. New asks the next."),
};
inline constexpr ExerciseHints kRhythmHints{
    QT_TRANSLATE_NOOP("Hint", "Press the play button beside a note value to hear a bar of it, "
                              "or New for a rhythm: after the count-in, tap it back."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a rhythm after a bar of count-in, then "
                              "tap it back after the second count-in."),
    QT_TRANSLATE_NOOP("Hint", "Tap it back after the count-in on Space, a letter key, the pad "
                              "or a MIDI key; Repeat plays it again, Reveal shows it."),
    QT_TRANSLATE_NOOP("Hint", "Tap the rhythm back after the count-in on Space, a letter key, "
                              "the pad or a MIDI key. Repeat plays it again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right: %1, all tapped in time. Repeat plays it with your taps; "
                              "New plays the next."),
    QT_TRANSLATE_NOOP("Hint", "%1: %2. The picture shows where each tap fell; Repeat plays it "
                              "with your taps."),
};
inline constexpr ExerciseHints kSingHints{
    QT_TRANSLATE_NOOP("Hint", "Press New to hear a note and sing the interval named above or "
                              "below it; the needle shows how close you are."),
    QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a note, then sing the interval named, "
                              "held steady, into the microphone."),
    QT_TRANSLATE_NOOP("Hint", "Sing it and watch the needle; Repeat plays the note again, "
                              "Reveal plays the note to sing."),
    QT_TRANSLATE_NOOP("Hint", "Sing the interval named and hold it steady. Repeat plays the "
                              "note again."),
    nullptr,
    QT_TRANSLATE_NOOP("Hint", "Right, that was %1. The play buttons now play each interval "
                              "on this note. New asks the next."),
    QT_TRANSLATE_NOOP("Hint", "The answer was %1; you sang %2. Play both with their play "
                              "buttons to hear the difference. New asks the next."),
};
} // namespace hints

// The exercise table. Each exercise is one row: its names, its window's and button's object
// names, its picture, how its items are translated, its hint sentences. Everything that
// lists the exercises reads them here, in this order.
inline constexpr std::array kExercises{
    ExerciseInfo{ExerciseKind::Melody, "Melody", QT_TRANSLATE_NOOP("Exercise", "Melody"),
                 "formmelody", "melody", ":/pictures/nav-melody.svg", nullptr, &hints::kMelodyHints,
                 HowColumn::Key, " "},
    ExerciseInfo{ExerciseKind::Intervals, "Intervals", QT_TRANSLATE_NOOP("Exercise", "Intervals"),
                 "Formintervalli", "intervals", ":/pictures/nav-intervals.svg", "IntervalTable",
                 &hints::kIntervalHints, HowColumn::Direction},
    ExerciseInfo{ExerciseKind::Chords, "Chords", QT_TRANSLATE_NOOP("Exercise", "Chords"),
                 "Formchords", "chords", ":/pictures/nav-chords.svg", "ChordTable",
                 &hints::kChordHints, HowColumn::Sequence},
    ExerciseInfo{ExerciseKind::Scales, "Scales", QT_TRANSLATE_NOOP("Exercise", "Scales"),
                 "Formscales", "scalescmdbtn", ":/pictures/nav-scales.svg", "ScaleTable",
                 &hints::kScaleHints, HowColumn::None},
    ExerciseInfo{ExerciseKind::Inversions, "Inversions",
                 QT_TRANSLATE_NOOP("Exercise", "Inversions"), "Forminversions", "inversions",
                 ":/pictures/nav-inversions.svg", "InversionTable", &hints::kInversionHints,
                 HowColumn::Sequence},
    ExerciseInfo{ExerciseKind::Cadences, "Cadences", QT_TRANSLATE_NOOP("Exercise", "Cadences"),
                 "Formcadences", "cadences", ":/pictures/nav-cadences.svg", "CadenceTable",
                 &hints::kCadenceHints, HowColumn::Key},
    ExerciseInfo{ExerciseKind::Rhythm, "Rhythm", QT_TRANSLATE_NOOP("Exercise", "Rhythm"),
                 "Formrhythm", "rhythm", ":/pictures/nav-rhythm.svg", "RhythmTable",
                 &hints::kRhythmHints, HowColumn::Meter, ", ", Measure::TimingMs},
    ExerciseInfo{ExerciseKind::Singing, "Singing", QT_TRANSLATE_NOOP("Exercise", "Sing it back"),
                 "Formsing", "sing", ":/pictures/nav-sing.svg", "SingTable", &hints::kSingHints,
                 HowColumn::Direction, nullptr, Measure::Cents},
};

/// The exercise table: every exercise, in navigation order.
/// Each exercise's navigation button is pressed with Ctrl and its place in the table (Ctrl+1
/// for the first): letters run out as exercises are added, places do not.
std::span<const ExerciseInfo> exercises();
const ExerciseInfo& exerciseInfo(ExerciseKind kind);
/// The exercise the history names @p historyName, or null.
const ExerciseInfo* exerciseNamed(QStringView historyName);
/// The exercises as the history names them, in table order.
const QStringList& exerciseHistoryNames();
/// The exercise's name on screen, in the user's language.
QString shownName(const ExerciseInfo& exercise);
/// The items of a question as the history keeps it (@p stored): one, or each of a melody's
/// notes, each of a rhythm's groups.
QStringList questionItems(const ExerciseInfo& exercise, const QString& stored);

} // namespace ordano
