#pragma once

#include "exercise/exercisewindow.h"

#include <array>

namespace ordano {

struct ChordsFields : ExerciseFields {
    int questionchord = 0;
    std::array<int, 7> chordnotes{}; // entries 1-6, entry 1 the root
    int notecount = 0;
    std::array<int, 7> playnotes{};
};

/// The chords exercise.
class Formchords : public ExerciseWindow {
    Q_OBJECT
public:
    Formchords(Navigator& navigator, ChordsFields& fields);

    void Form_Load() override;
    void New_Click() override;
    void Repeat_Click() override;
    void Reveal_Click() override;

private:
    ChordsFields& m_state;
};

} // namespace ordano
