#pragma once

#include "chords/chordtable.h"
#include "exercise/choicewindow.h"

#include <array>

class QRadioButton;

namespace ordano {

struct ChordsFields : ExerciseFields {
    int questionChord = 0;
    std::array<int, kChordEntries> chordNotes{}; // entries 1-6, entry 1 the root; 0: no question
    int noteCount = 0;
    std::array<int, kChordEntries> playNotes{};
};

/// The chords exercise.
class ChordsWindow : public ChoiceWindow {
    Q_OBJECT
public:
    ChordsWindow(Navigator& navigator, ChordsFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    int questionRootNote() const override { return m_state.chordNotes[1]; }
    std::vector<int> questionNotes() const override
    {
        return {m_state.chordNotes.begin() + 1, m_state.chordNotes.begin() + 1 + m_state.noteCount};
    }
    void tickTriads();
    void tickMainChords();
    void chooseBlockChords();
    void chooseArpeggio();

    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QPushButton* m_triadsButton;
    QPushButton* m_mainChordsButton;
    QGroupBox* m_sequenceFrame;
    QRadioButton* m_blockOption;
    QRadioButton* m_arpeggioOption;

private:
    void sound(const std::array<int, kChordEntries>& notes, int count);

    ChordsFields& m_state;
    ChordTable m_table;
};

} // namespace ordano
