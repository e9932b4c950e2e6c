// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/hints.h"

#include <QCoreApplication>

namespace ordano {

namespace {

// The exercise table's texts arrive here as variables and are looked up at run time; one without a
// translation comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("Hint", text);
}

} // namespace

namespace {

QString sentenceFor(ExerciseKind kind, const Hint& h)
{
    const ExerciseHints& t = *exerciseInfo(kind).hints;
    switch (h.state) {
    case HintState::Ready:
        return tr(h.test ? t.testReady : t.freeReady);
    case HintState::Asked: {
        if (!h.test)
            return tr(t.freeAsked);
        // A null testAskedOne means the exercise has no singular wording, so one note falls
        // through to the general text.
        if (h.notes == 1 && t.testAskedOne)
            return tr(t.testAskedOne);
        const QString asked = tr(t.testAsked);
        // The count goes in only where the translated text has a place for it, since arg() on a
        // text without a marker warns; with notes 3, "%1" becomes "3".
        return asked.contains(QLatin1String("%1")) ? asked.arg(h.notes) : asked;
    }
    case HintState::Right: {
        const QString right = tr(t.right);
        return right.contains(QLatin1String("%1")) ? right.arg(h.asked) : right;
    }
    case HintState::Wrong:
        // Both values go in with one call, so a "%2" inside the first is not itself replaced.
        return tr(t.wrong).arg(h.asked, h.answered);
    case HintState::GaveUp:
        return QCoreApplication::translate("Hint", "It was %1; it counts as wrong. Try again lets "
                                                   "you answer it once more, New asks the next.")
            .arg(h.asked);
    case HintState::Retrying:
        return QCoreApplication::translate(
            "Hint", "Once more: answer it again. This answer is not counted; the first one was.");
    case HintState::NothingToPlay:
        break;
    }
    // NothingToPlay arrives here: its reason is shown as the caller worded it, empty if none was
    // set.
    return h.why;
}

} // namespace

QString hintText(ExerciseKind kind, const Hint& h)
{
    const QString sentence = sentenceFor(kind, h);
    // The skipped notice goes before the sentence whatever the state.
    if (!h.skipped)
        return sentence;
    return QCoreApplication::translate(
               "Hint", "The question before was left unanswered: it counts as skipped.") +
           QLatin1Char(' ') + sentence;
}

} // namespace ordano
