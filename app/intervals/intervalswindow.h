// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/choicewindow.h"
#include "intervals/intervaltable.h"

class QRadioButton;

namespace ordano {

struct IntervalsFields : ExerciseFields {
    int questionRoot = 0; // 0 while no question was ever drawn
    int questionSecond = 0;
    int questionInterval = 0;
    bool questionWider = false; // an octave wider than the ticked interval
};

/// The intervals exercise.
class IntervalsWindow : public ChoiceWindow {
    Q_OBJECT
public:
    QString soundedAs() const override;
    IntervalsWindow(Navigator& navigator, IntervalsFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    int questionRootNote() const override { return m_state.questionRoot; }
    std::vector<int> questionNotes() const override
    {
        return {m_state.questionRoot, m_state.questionSecond};
    }
    int questionItem() const override { return m_state.questionInterval; }
    std::vector<std::vector<int>> itemColumns(int item) const override;
    void tickMainIntervals();

    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QPushButton* m_mainIntervalsButton;
    QGroupBox* m_directionFrame;
    QRadioButton* m_ascendingOption;
    QRadioButton* m_descendingOption;
    QRadioButton* m_togetherOption;
    QCheckBox* m_twoOctavesBox; // "Up to two octaves"

protected:
    bool onUnload() override;
    void keepMoreChoices(KeptChoices& kept) override;
    QString storedItemName(int index) const override;

private:
    Direction direction() const;
    /// Sounds root then second note, at once for "Together", else a slider wait apart.
    /// Sounds the two notes in the chosen direction; @p afterwards runs once the second
    /// has sounded.
    void sound(int root, int second, std::function<void()> afterwards = {});
    void playQuestion();
    /// The semitones of item @p index as the question now asks it.
    int questionSemitones(int index) const;

    // The object passed to the constructor must outlive the window.
    IntervalsFields& m_state;
};

} // namespace ordano
