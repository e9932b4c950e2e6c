#pragma once

#include "exercise/choicewindow.h"
#include "scales/scaletable.h"

#include <array>

namespace ordano {

struct ScalesFields : ExerciseFields {
    int questionScale = 0;
    std::array<int, kScaleEntries> scaleNotes{}; // entry 0 the root; 0 while no question exists
    int noteCount = 0;
    std::array<int, kScaleEntries> playNotes{};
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
    int questionRootNote() const override { return m_state.scaleNotes[0]; }
    std::vector<int> questionNotes() const override
    {
        return {m_state.scaleNotes.begin(), m_state.scaleNotes.begin() + m_state.noteCount};
    }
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
    void sound(const std::array<int, kScaleEntries>& notes, int count);

    ScalesFields& m_state;
    ScaleTable m_table;
};

} // namespace ordano
