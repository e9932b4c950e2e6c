// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace ordano {

/// A control that gets a mnemonic (Alt+letter): a button or an action, with the letter it
/// must have, if any.
struct MnemonicTarget {
    QObject* control;
    QChar fixed = {};
};

/// The property that marks a check box as a choice of its own rather than an item of a
/// list: it gets a mnemonic as the buttons do.
inline constexpr char kOwnMnemonic[] = "ordanoOwnMnemonic";

/// Gives every target a mnemonic in its caption, different from the others: fixed letters
/// first (in place of a designed one), then captions that already hold a mnemonic keep it,
/// then the targets with the fewest letters to choose from, a word's first letter
/// preferred, as many as the letters allow. A caption whose every letter is taken (the
/// second "ALL" of a window) gets none. A disabled control's letter may be another's too.
/// The visible texts and accessible names do not change.
void assignMnemonics(const std::vector<MnemonicTarget>& targets);

/// From now on a button's Alt+letter clicks it at once, as a mouse click does, rather than
/// after Qt's 100 ms animated press; the button still shows pressed for that moment.
void clickMnemonicsAtOnce();

/// Escape in @p window runs @p action, wherever the focus is, unless the focused control
/// takes it; while a list of the window is open (a combo box's), Escape only closes the list.
void onEscape(QWidget* window, std::function<void()> action);

/// The caption as shown: "&New" is "New", "&&" a single "&".
QString shownText(const QString& caption);
/// The letter a caption's mnemonic gives ("&New": N), or none.
QChar mnemonicLetter(const QString& caption);
/// The shown caption @p shown with @p letter as its mnemonic, a word's first letter
/// preferred; where it lacks the letter, with the letter after it in brackets, as
/// languages without it show it ("Aufgeben (&U)"). No letter: the caption escaped.
QString withMnemonic(const QString& shown, QChar letter);

} // namespace ordano
