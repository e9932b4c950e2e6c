// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace ordano {

/// One key of the on-screen keyboard, drawn as a piano key: white keys tall, black keys
/// shorter; each shows its note's name and, smaller below it, the letter of the computer
/// key that plays it (a letter alone would read as a note name).
class PianoKey : public QPushButton {
    Q_OBJECT
public:
    PianoKey(bool black, const QString& caption, QWidget* parent);
    bool isBlack() const { return m_black; }
    /// The note's name as the key shows it: "C", "C#", ...
    QString noteName() const { return m_noteName; }
    /// Another name for the same note (the user chose other note names).
    void setNoteName(const QString& name);

    /// The computer key's letter, drawn small at the bottom of the key.
    void setKeyHint(const QString& letter);
    QString keyHint() const { return m_hint; }
    /// Shows the key pressed for a moment, when it was played from the computer keyboard
    /// or a MIDI keyboard.
    void flash(int milliseconds = kFlashMilliseconds);
    static constexpr int kFlashMilliseconds = 150;
    bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;
    /// A key sounds as it goes down (pressed()). A quick second press comes as a double click,
    /// a press of its own; one that follows a press still down (input given back after a wait
    /// comes so) must not sound again.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_black;
    QString m_noteName;
    bool m_lit = false;
    int m_flashes = 0;
    QString m_hint;
};

} // namespace ordano
