// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/choicewindow.h"
#include "sing/singtable.h"

#include <optional>

class QComboBox;

namespace ordano {

class CentsMeter;

struct SingFields : ExerciseFields {
    SingTask task; // task.given 0: no question
    std::optional<double> sungOff; // the judged note's cents from the target
    int sungNote = 0;              // and the note it was nearest
};

/// Sing it back: the program plays a note and names an interval (or the note itself) to
/// sing above or below it; the microphone hears the student, a needle shows the sung pitch
/// against the note to sing, and a note held within the tolerance is right.
class SingWindow : public ChoiceWindow {
    Q_OBJECT
public:
    SingWindow(Navigator& navigator, SingFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    /// The answer is judged from the pitch as it is held, reading by reading.
    void showHeardNow(int note, double cents) override;
    QString soundedAs() const override;
    std::optional<double> measuredAnswer() const override;
    int questionRootNote() const override { return m_state.task.given; }
    std::vector<int> questionNotes() const override;
    int questionItem() const override { return m_state.task.item; }
    std::vector<std::vector<int>> itemColumns(int item) const override;
    void showNoteNames() override;
    StaffContent staffContent() const override;

    const SingTask& task() const { return m_state.task; }
    /// The range chosen: a voice's, or the notes from and to.
    VoiceRange range() const;
    double toleranceCents() const;

    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QLabel* m_directionCaption;
    QComboBox* m_directionBox; // above, below, either
    QLabel* m_rangeCaption;
    QComboBox* m_rangeBox; // low, middle, high voice, or from-to
    QLabel* m_fromCaption;
    QComboBox* m_fromBox;
    QLabel* m_toCaption;
    QComboBox* m_toBox;
    QLabel* m_toleranceCaption;
    QComboBox* m_toleranceBox;
    QLabel* m_taskLabel; // "Sing a major third above"
    CentsMeter* m_meter;

protected:
    void keepMoreChoices(KeptChoices& kept) override;
    void prepareRetry() override;

private:
    void showTask();
    void sound(const std::vector<int>& notes);
    SingDirection drawDirection();
    void followRange();

    /// A note held is judged: counted in a test, shown in free play.
    void judgeSung(bool right, double off, int note);

    SingFields& m_state;
    SungNoteJudge m_judge;
};

} // namespace ordano
