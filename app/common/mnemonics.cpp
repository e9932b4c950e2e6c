// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>

#include <QHash>

#include <algorithm>
#include <functional>

namespace ordano {

namespace {

QString textOf(QObject* control)
{
    return control->property("text").toString();
}

/// The position of the mnemonic marker in @p text, or -1.
int markerAt(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

/// Where @p letter stands in the shown caption, a word's first letter first; -1 if nowhere.
int positionOf(const QString& shown, QChar letter)
{
    int any = -1;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i].toUpper() != letter)
            continue;
        if (i == 0 || !shown[i - 1].isLetterOrNumber())
            return i;
        if (any < 0)
            any = i;
    }
    return any;
}

QList<QChar> candidates(const QString& shown)
{
    QList<QChar> initials;
    QList<QChar> others;
    for (int i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i].toUpper();
        if (!c.isLetterOrNumber() || initials.contains(c) || others.contains(c))
            continue;
        (i == 0 || !shown[i - 1].isLetterOrNumber() ? initials : others).append(c);
    }
    return initials + others;
}

/// @p shown escaped, with the marker before its character @p at (none for -1).
QString markedAt(const QString& shown, int at)
{
    QString escaped;
    for (int i = 0; i < shown.size(); ++i) {
        if (i == at)
            escaped += QLatin1Char('&');
        escaped += shown[i] == QLatin1Char('&') ? QStringLiteral("&&") : QString(shown[i]);
    }
    return escaped;
}

void setMarker(QObject* control, const QString& shown, QChar letter)
{
    const int at = positionOf(shown, letter);
    if (at < 0)
        return;
    control->setProperty("text", markedAt(shown, at));
}

} // namespace

QString shownText(const QString& caption)
{
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                shown += QLatin1Char('&');
            ++i;
            if (i < caption.size() && caption[i] != QLatin1Char('&'))
                shown += caption[i];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

QChar mnemonicLetter(const QString& caption)
{
    const int at = markerAt(caption);
    return at >= 0 ? caption[at + 1].toUpper() : QChar();
}

QString withMnemonic(const QString& shown, QChar letter)
{
    if (letter.isNull())
        return markedAt(shown, -1);
    const int at = positionOf(shown, letter.toUpper());
    if (at >= 0)
        return markedAt(shown, at);
    return markedAt(shown, -1) + QStringLiteral(" (&%1)").arg(letter.toUpper());
}

void assignMnemonics(const std::vector<MnemonicTarget>& targets)
{
    QHash<QChar, QString> owner; // letter -> the shown caption that has it
    struct Open {
        QObject* control;
        QString shown;
        mutable QList<QChar> letters;
    };
    std::vector<Open> open;
    auto counts = [](const QObject* control) {
        // A disabled button's letter does nothing (the window's own navigation button):
        // another control may have it.
        const auto* widget = qobject_cast<const QWidget*>(control);
        return !widget || widget->isEnabled();
    };
    // Fixed letters first, where the caption has the letter; a caption that lacks it (in
    // another language) is chosen for like any other.
    std::vector<const MnemonicTarget*> rest;
    for (const MnemonicTarget& t : targets) {
        const QString shown = shownText(textOf(t.control));
        const QChar fixed = t.fixed.toUpper();
        if (!t.fixed.isNull() && positionOf(shown, fixed) >= 0 &&
            !(counts(t.control) && owner.contains(fixed))) {
            if (counts(t.control))
                owner.insert(fixed, shown);
            setMarker(t.control, shown, fixed);
        } else {
            rest.push_back(&t);
        }
    }
    // Then the letter a caption carries (the design's, a translator's), where it is free.
    for (const MnemonicTarget* t : rest) {
        const QString text = textOf(t->control);
        const int marker = markerAt(text);
        const QChar letter = marker >= 0 ? text[marker + 1].toUpper() : QChar();
        if (!letter.isNull() && t->fixed.isNull() &&
            !(counts(t->control) && owner.contains(letter))) {
            if (counts(t->control))
                owner.insert(letter, shownText(text));
            continue;
        }
        const QString shown = shownText(text);
        open.push_back({t->control, shown, candidates(shown)});
    }
    // The captions with the fewest free letters choose first, a caption the window shows
    // twice last (its second one may go without); then a letter taken by an earlier
    // caption is handed on when that one can take another (a maximum matching), so that
    // as many captions as possible get a letter of their own.
    QHash<QString, int> times;
    for (const Open& o : open) {
        ++times[o.shown];
        o.letters.removeIf([&](QChar c) { return owner.contains(c); });
    }
    std::stable_sort(open.begin(), open.end(), [&](const Open& a, const Open& b) {
        const bool aTwice = times.value(a.shown) > 1;
        const bool bTwice = times.value(b.shown) > 1;
        if (aTwice != bTwice)
            return bTwice;
        return a.letters.size() < b.letters.size();
    });
    QHash<QChar, int> holder; // letter -> index into open
    std::function<bool(int, QSet<QChar>&)> place = [&](int i, QSet<QChar>& seen) {
        for (QChar c : open[static_cast<std::size_t>(i)].letters) {
            if (owner.contains(c) || seen.contains(c))
                continue;
            seen.insert(c);
            if (!holder.contains(c) || place(holder[c], seen)) {
                holder[c] = i;
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < static_cast<int>(open.size()); ++i) {
        QSet<QChar> seen;
        place(i, seen);
    }
    QHash<int, QChar> letterOf;
    for (auto it = holder.cbegin(); it != holder.cend(); ++it) {
        letterOf.insert(it.value(), it.key());
        owner.insert(it.key(), open[static_cast<std::size_t>(it.value())].shown);
    }
    for (int i = 0; i < static_cast<int>(open.size()); ++i) {
        const Open& o = open[static_cast<std::size_t>(i)];
        // Every letter taken (a second "ALL"): none rather than one that two controls share,
        // which Alt would only move between.
        const QChar letter = letterOf.value(i);
        if (!letter.isNull())
            setMarker(o.control, o.shown, letter);
        else
            o.control->setProperty("text",
                                   QString(o.shown).replace(QLatin1Char('&'), QLatin1String("&&")));
    }
}

namespace {

/// Takes a button's mnemonic before the button does: what Qt does for it, with a click now.
class InstantMnemonics final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(receiver);
        // Two controls with one letter: Qt moves the focus between them, clicking none.
        if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous() || !button->isEnabled())
            return false;
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        const QPointer<QAbstractButton> guard(button);
        button->click();
        if (guard && !guard->isDown()) {
            // Seen pressed for a moment, as a key's click always was; nothing waits for it.
            guard->setDown(true);
            QTimer::singleShot(kShownPressedMs, guard, [guard] {
                if (guard)
                    guard->setDown(false);
            });
        }
        return true;
    }

private:
    static constexpr int kShownPressedMs = 100;
};

} // namespace

void clickMnemonicsAtOnce()
{
    static InstantMnemonics* filter = [] {
        auto* f = new InstantMnemonics(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

namespace {

/// Runs an action for an Escape that reaches its window: one that no control took, nor an
/// open list, which is a window of its own.
class EscapeFilter : public QObject {
public:
    EscapeFilter(QWidget* window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void onEscape(QWidget* window, std::function<void()> action)
{
    // Not a shortcut: a shortcut also fires for the Escape with which an open list (a
    // combo box's) closes itself, and would close the window under it.
    new EscapeFilter(window, std::move(action));
}

} // namespace ordano
