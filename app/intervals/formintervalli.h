#pragma once

#include "exercise/exercisewindow.h"

namespace ordano {

struct IntervalsFields : ExerciseFields {
    int rootnote = 0;
    int secondnote = 0;
    int questionint = 0;
};

/// The intervals exercise.
class Formintervalli : public ExerciseWindow {
    Q_OBJECT
public:
    Formintervalli(Navigator& navigator, IntervalsFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;

protected:
    bool Form_Unload() override;

private:
    IntervalsFields& m_state;
};

} // namespace ordano
