#pragma once

#include "exercise/choicewindow.h"
#include "intervals/intervaltable.h"

class QRadioButton;

namespace ordano {

struct IntervalsFields : ExerciseFields {
    int rootnote = 0; // 0 while no question was ever drawn
    int secondnote = 0;
    int questionint = 0;
};

/// The intervals exercise.
class Formintervalli : public ChoiceWindow {
    Q_OBJECT
public:
    Formintervalli(Navigator& navigator, IntervalsFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;
    void play_Click(int index) override;
    void All_Click();
    void None_Click();
    void mainintervals_Click();

    QPushButton* All;
    QPushButton* None;
    QPushButton* mainintervals;
    QGroupBox* Frame2;
    QRadioButton* ascending;
    QRadioButton* discending;
    QRadioButton* together;

protected:
    bool Form_Unload() override;

private:
    Direction direction() const;
    /// Sounds root then second note, at once for "Together", else a slider wait apart.
    void sound(int root, int second);
    void playquestion();

    IntervalsFields& m_state;
};

} // namespace ordano
