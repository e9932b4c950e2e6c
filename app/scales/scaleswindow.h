// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/choicewindow.h"
#include "scales/scaletable.h"

#include <array>

namespace ordano {

// Holds the state of the scales exercise and declares the window that works on it. The window
// keeps only a reference to the fields, so they must outlive it. The base class learns about the
// question through the small overrides, which read these fields directly.
struct ScalesFields : ExerciseFields {
    // 0 is also a valid scale, so this cannot show whether a question exists; scaleNotes does.
    int questionScale = 0;
    std::vector<int> scaleNotes; // from the root; empty while there is no question
};

/// The scales and modes exercise.
class ScalesWindow : public ChoiceWindow {
    Q_OBJECT
public:
    ScalesWindow(Navigator& navigator, ScalesFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    int questionRootNote() const override
    {
        // The first note is the root; 0 stands for no question, and playOrAnswer() relies on that.
        return m_state.scaleNotes.empty() ? 0 : m_state.scaleNotes.front();
    }
    std::vector<int> questionNotes() const override { return m_state.scaleNotes; }
    int questionItem() const override { return m_state.questionScale; }
    std::vector<std::vector<int>> itemColumns(int item) const override;
    void tickAllScales();
    void untickAllScales();
    void tickMainScales();
    void tickAllModes();
    void untickAllModes();

    QPushButton* m_allScalesButton;
    QPushButton* m_noScalesButton;
    QPushButton* m_mainScalesButton;
    QPushButton* m_allModesButton;
    QPushButton* m_noModesButton;

private:
    void playQuestion();
    void sound(const std::vector<int>& notes);

    ScalesFields& m_state;
};

} // namespace ordano
