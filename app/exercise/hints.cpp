#include "exercise/hints.h"

#include <QCoreApplication>

namespace ordano {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Hint", text);
}

} // namespace

QString hintText(ExerciseKind kind, const Hint& h)
{
    const ExerciseHints& t = *exerciseInfo(kind).hints;
    switch (h.state) {
    case HintState::Ready:
        return tr(h.test ? t.testReady : t.freeReady);
    case HintState::Asked: {
        if (!h.test)
            return tr(t.freeAsked);
        if (h.notes == 1 && t.testAskedOne)
            return tr(t.testAskedOne);
        const QString asked = tr(t.testAsked);
        return asked.contains(QLatin1String("%1")) ? asked.arg(h.notes) : asked;
    }
    case HintState::Right: {
        const QString right = tr(t.right);
        return right.contains(QLatin1String("%1")) ? right.arg(h.asked) : right;
    }
    case HintState::Wrong:
        return tr(t.wrong).arg(h.asked, h.answered);
    case HintState::NothingToPlay:
        break;
    }
    return h.why;
}

} // namespace ordano
