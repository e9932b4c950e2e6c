/*
 * Declares a chords exercise window together with the fields that hold its current question.
 * Question notes and tried-out notes have separate arrays, so sounding one chord does not disturb
 * the other.
 */
#pragma once

#include "chords/chordtable.h"
#include "exercise/choicewindow.h"

#include <array>

class QRadioButton;

namespace ordano {

struct ChordsFields : ExerciseFields {
    int questionchord = 0;
    std::array<int, kChordEntries> chordnotes{}; // entries 1-6, entry 1 the root; 0: no question
    // How many entries of chordnotes are in use, counted from entry 1; 0 before the first
    // question.
    int notecount = 0;
    // Working space for play_Click, rewritten each time a chord button sounds a chord.
    std::array<int, kChordEntries> playnotes{};
};

/// The chords exercise.
class Formchords : public ChoiceWindow {
    Q_OBJECT
public:
    Formchords(Navigator& navigator, ChordsFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;
    void play_Click(int index) override;
    void All_Click();
    void None_Click();
    void Triads_Click();
    void mainbutton_Click();
    void Chordoption_Click();
    void Arpeggiooption_Click();

    QPushButton* All;
    QPushButton* None;
    QPushButton* Triads;
    QPushButton* mainbutton;
    QGroupBox* Frame2;
    QRadioButton* Chordoption;
    QRadioButton* Arpeggiooption;

private:
    void sound(const std::array<int, kChordEntries>& notes, int count);

    // A reference to the caller's object, which must stay alive while the window uses it.
    ChordsFields& m_state;
    // Filled by Form_Load, not by the constructor.
    ChordTable m_table;
};

} // namespace ordano
