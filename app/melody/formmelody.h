/*
 * Declares the melody exercise window and the state it keeps between clicks. The handlers work on
 * one MelodyFields object: a new melody fills it, Repeat and Reveal read it, and key presses add
 * the answer.
 */
#pragma once

#include "exercise/exercisewindow.h"
#include "melody/melodylogic.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ordano {

class PianoKey;

struct MelodyFields : ExerciseFields {
    // 0 until a first melody is played.
    int melodylength = 0;
    std::array<int, kMelodyMaxNotes + 1> melodynotes{}; // positions 1-10
    // Pitch classes 0-11, while melodynotes holds full note numbers.
    std::array<int, kMelodyMaxNotes + 1> answerkeys{};  // positions 1-10
    // Keys entered so far; back to 0 when the answer is complete or a new melody starts.
    int answercount = 0;
};

/// The melody exercise and the main window of the run: it owns the exit question.
class formmelody : public ExerciseWindow {
    Q_OBJECT
public:
    formmelody(Navigator& navigator, MelodyFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;
    void tasto_click(int index);
    void nnotescombo_click();
    void Command13_Click() { applyNotes(NotePreset::All); }
    void Command14_Click() { applyNotes(NotePreset::CMajor); }
    void Command15_Click() { applyNotes(NotePreset::None); }
    void Command16_Click() { applyOctaves(OctavePreset::All); }
    void Command17_Click() { applyOctaves(OctavePreset::None); }
    void Command18_Click();
    void Command19_Click();

    QGroupBox* frame2;
    std::vector<QCheckBox*> Nota; // 12 boxes
    QPushButton* Command13;
    QPushButton* Command14;
    QPushButton* Command15;
    QGroupBox* Frame1;
    std::vector<QCheckBox*> octave; // 10 boxes
    QPushButton* Command16;
    QPushButton* Command17;
    QPushButton* Command18;
    QPushButton* Command19;
    QWidget* keyboard;
    // Indexed by pitch class, with C at 0.
    std::array<PianoKey*, 12> tasto{};
    QLabel* nnoteslabel;
    QComboBox* nnotescombo;

protected:
    bool Form_Unload() override;
    void afterUnload() override;

private:
    void applyNotes(NotePreset preset);
    void applyOctaves(OctavePreset preset);
    void playMelodyNote(int note);

    // The same object the base class receives, seen with its melody fields. The caller owns it, so
    // it must outlive the window.
    MelodyFields& m_state;
};

} // namespace ordano
