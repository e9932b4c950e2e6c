/*
 * Declares the scales exercise window and the fields that hold its current question. The window
 * keeps a reference to those fields, while the step table belongs to the window itself.
 */
#pragma once

#include "exercise/choicewindow.h"
#include "scales/scaletable.h"

#include <array>

namespace ordano {

// The first notecount entries of scalenotes are the question; what lies beyond them is not played.
struct ScalesFields : ExerciseFields {
    int questionscale = 0;
    std::array<int, kScaleEntries> scalenotes{}; // entry 0 the root; 0 while no question exists
    int notecount = 0;
    // The scale last tried in free mode, apart from the question.
    std::array<int, kScaleEntries> playnotes{};
};

/// The scales and modes exercise.
class Formscales : public ChoiceWindow {
    Q_OBJECT
public:
    Formscales(Navigator& navigator, ScalesFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;
    void play_Click(int index) override;
    void Allscales_Click();
    void Nonescales_Click();
    void Mainscales_Click();
    void Allmodes_Click();
    void Nonemodes_Click();

    QPushButton* Allscales;
    QPushButton* Nonescales;
    QPushButton* Mainscales;
    QPushButton* Allmodes;
    QPushButton* Nonemodes;

private:
    void playquestion();
    void sound(const std::array<int, kScaleEntries>& notes, int count);

    // A reference, so the fields must outlive the window.
    ScalesFields& m_state;
    ScaleTable m_table;
};

} // namespace ordano
