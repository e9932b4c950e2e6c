// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/chordtable.h"
#include "exercise/choicewindow.h"

#include <array>

namespace ordano {

// Keeps a chord question and declares the window that plays and judges it. The question lives in
// ChordsFields, outside the window, and the accessors read it from there.
struct ChordsFields : ExerciseFields {
    int questionChord = 0;
    std::vector<int> chordNotes; // the root first; empty while there is no question
};

/// The chords exercise.
class ChordsWindow : public ChoiceWindow {
    Q_OBJECT
public:
    QString soundedAs() const override;
    ChordsWindow(Navigator& navigator, ChordsFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    int questionRootNote() const override
    {
        // front() on an empty vector is undefined, so 0 is returned for the root while there is no
        // question.
        return m_state.chordNotes.empty() ? 0 : m_state.chordNotes.front();
    }
    std::vector<int> questionNotes() const override { return m_state.chordNotes; }
    int questionItem() const override { return m_state.questionChord; }
    std::vector<std::vector<int>> itemColumns(int item) const override
    {
        // A chord makes a single column, built on the question's root whichever row is passed.
        return {buildChord(item, questionRootNote())};
    }
    void tickTriads();
    void tickMainChords();

    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QPushButton* m_triadsButton;
    QPushButton* m_mainChordsButton;

protected:
    void keepMoreChoices(KeptChoices& kept) override;

private:
    ChordsFields& m_state;
};

} // namespace ordano
