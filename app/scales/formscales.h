#pragma once

#include "exercise/exercisewindow.h"

#include <array>

namespace ordano {

struct ScalesFields : ExerciseFields {
    int questionscale = 0;
    std::array<int, 13> scalenotes{}; // entry 0 the root
    int notecount = 0;
    std::array<int, 13> playnotes{};
};

/// The scales and modes exercise.
class Formscales : public ExerciseWindow {
    Q_OBJECT
public:
    Formscales(Navigator& navigator, ScalesFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;

private:
    ScalesFields& m_state;
};

} // namespace ordano
