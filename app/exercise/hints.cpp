/*
 * Turns a hint (state, mode and the names or count it carries) into the one translated sentence
 * that tells the student what to do next. hintText() is the way in: it sends the melody window to
 * melodyHint(), which translates its sentences where they stand, and the other kinds to a table of
 * six sentences picked by choiceTexts(). The chosen entry is translated first and its placeholders
 * are filled afterwards, so the lookup sees the same text as the table. Nothing is remembered
 * between calls; the same hint gives the same sentence as long as the language stays the same.
 */
#include "exercise/hints.h"

#include <QCoreApplication>

namespace ordano {

namespace {

// For texts that arrive as a pointer from the tables. The context must stay "Hint", the one their
// QT_TRANSLATE_NOOP marks carry, or the lookup finds nothing and the English text is shown.
QString tr(const char* text)
{
    return QCoreApplication::translate("Hint", text);
}

// One sentence per window and state rather than a noun put into a shared sentence, so that
// each language can phrase it whole.
QString melodyHint(const Hint& h)
{
    // There is no default label, so a compiler can warn when a new HintState is not handled here.
    switch (h.state) {
    case HintState::Ready:
        return h.test ? QCoreApplication::translate(
                            "Hint", "Test: press New to hear a melody, then play it back on the "
                                    "keys.")
                      : QCoreApplication::translate(
                            "Hint", "Play the keys freely, or press New to hear a melody and "
                                    "Reveal to see its notes.");
    case HintState::Asked:
        if (!h.test)
            return QCoreApplication::translate(
                "Hint", "Which notes were they? Try them on the keys; Repeat plays the melody "
                        "again, Reveal shows it.");
        // One note gets its own sentence, without a number or "in order". With h.notes 3 the
        // sentence below begins "Play the 3 notes".
        if (h.notes == 1)
            return QCoreApplication::translate(
                "Hint", "Play the note you heard on its key. Repeat plays it again.");
        return QCoreApplication::translate("Hint", "Play the %1 notes you heard on the keys, in "
                                                   "order. Repeat plays the melody again.")
            .arg(h.notes);
    case HintState::Right:
        return QCoreApplication::translate(
            "Hint", "Right! Repeat plays it again with its keys lit up. New plays the next "
                    "melody.");
    case HintState::Wrong:
        // Both names go into one arg() call, which fills the places in a single pass: a
        // translation may put %2 before %1, and a percent sign inside a name is not taken for a
        // place.
        return QCoreApplication::translate(
                   "Hint", "It was %1, you played %2. Repeat plays it with its keys lit up; the "
                           "keys now play your notes.")
            .arg(h.asked, h.answered);
    // The reason arrives as a finished sentence in h.why and is returned untranslated below.
    case HintState::NothingToPlay:
        break;
    }
    return h.why;
}

// The initializers below fill these by position, so their order must match: two swapped sentences
// would still compile. "right" needs %1, "wrong" needs %1 and %2, in each translation too.
struct ChoiceTexts {
    const char* freeReady;
    const char* testReady;
    const char* freeAsked;
    const char* testAsked;
    const char* right;
    const char* wrong;
};

const ChoiceTexts& choiceTexts(ExerciseKind kind)
{
    // Static, so the returned reference stays valid after the call. QT_TRANSLATE_NOOP only marks a
    // text for extraction and leaves it in English; translating at each use lets a changed
    // language take effect. The English text is also the lookup key, so rewording it loses its
    // translations until they are updated.
    static const ChoiceTexts intervals{
        QT_TRANSLATE_NOOP("Hint", "Press the play button beside an interval to hear it, or New "
                                  "for a random one and Reveal to name it."),
        QT_TRANSLATE_NOOP("Hint", "Test: press New to hear an interval, then answer with the play "
                                  "button beside its name."),
        QT_TRANSLATE_NOOP("Hint", "Which interval was it? Compare with the play buttons; Repeat "
                                  "plays it again, Reveal names it."),
        QT_TRANSLATE_NOOP("Hint", "Which interval was it? Answer with the play button beside its "
                                  "name. Repeat plays it again."),
        QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each interval on "
                                  "this root to compare. New asks the next."),
        QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                                  "the difference. New asks the next."),
    };
    static const ChoiceTexts chords{
        QT_TRANSLATE_NOOP("Hint", "Press the play button beside a chord to hear it, or New for a "
                                  "random one and Reveal to name it."),
        QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a chord, then answer with the play "
                                  "button beside its name."),
        QT_TRANSLATE_NOOP("Hint", "Which chord was it? Compare with the play buttons; Repeat "
                                  "plays it again, Reveal names it."),
        QT_TRANSLATE_NOOP("Hint", "Which chord was it? Answer with the play button beside its "
                                  "name. Repeat plays it again."),
        QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each chord on "
                                  "this root to compare. New asks the next."),
        QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                                  "the difference. New asks the next."),
    };
    static const ChoiceTexts scales{
        QT_TRANSLATE_NOOP("Hint", "Press the play button beside a scale to hear it, or New for a "
                                  "random one and Reveal to name it."),
        QT_TRANSLATE_NOOP("Hint", "Test: press New to hear a scale, then answer with the play "
                                  "button beside its name."),
        QT_TRANSLATE_NOOP("Hint", "Which scale was it? Compare with the play buttons; Repeat "
                                  "plays it again, Reveal names it."),
        QT_TRANSLATE_NOOP("Hint", "Which scale was it? Answer with the play button beside its "
                                  "name. Repeat plays it again."),
        QT_TRANSLATE_NOOP("Hint", "Right, it was %1. The play buttons now play each scale on "
                                  "this root to compare. New asks the next."),
        QT_TRANSLATE_NOOP("Hint", "It was %1, not %2. Play both with their play buttons to hear "
                                  "the difference. New asks the next."),
    };
    switch (kind) {
    case ExerciseKind::Intervals:
        return intervals;
    case ExerciseKind::Scales:
        return scales;
    // Chords comes here, and so would any kind without a table of its own.
    default:
        return chords;
    }
}

} // namespace

QString hintText(ExerciseKind kind, const Hint& h)
{
    // Must come before choiceTexts(), which would answer Melody with the chord sentences.
    if (kind == ExerciseKind::Melody)
        return melodyHint(h);
    const ChoiceTexts& t = choiceTexts(kind);
    switch (h.state) {
    case HintState::Ready:
        return tr(h.test ? t.testReady : t.freeReady);
    case HintState::Asked:
        return tr(h.test ? t.testAsked : t.freeAsked);
    case HintState::Right:
        // With asked "min" this begins "Right, it was min." The mode is not looked at for Right
        // and Wrong, since only test answers are judged.
        return tr(t.right).arg(h.asked);
    case HintState::Wrong:
        return tr(t.wrong).arg(h.asked, h.answered);
    case HintState::NothingToPlay:
        break;
    }
    return h.why;
}

} // namespace ordano
