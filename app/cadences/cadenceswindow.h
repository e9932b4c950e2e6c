// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cadences/cadencetable.h"
#include "exercise/choicewindow.h"

#include <vector>

class QRadioButton;

namespace ordano {

struct CadencesFields : ExerciseFields {
    int questionCadence = 0;
    int questionTonic = 0; // a note number; 0 while there is no question
    KeyMode questionMode = KeyMode::Major;
};

/// The cadences and progressions exercise: a short progression in four voices in a major
/// or minor key, named by the student.
class CadencesWindow : public ChoiceWindow {
    Q_OBJECT
public:
    CadencesWindow(Navigator& navigator, CadencesFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    QString soundedAs() const override;
    int questionRootNote() const override { return m_state.questionTonic; }
    std::vector<int> questionNotes() const override;
    int questionItem() const override { return m_state.questionCadence; }
    std::vector<std::vector<int>> itemColumns(int item) const override;
    int staffFifths() const override;

    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QPushButton* m_cadencesButton;
    QPushButton* m_progressionsButton;
    QGroupBox* m_keyFrame; // "Key": major, minor or either
    QRadioButton* m_majorOption;
    QRadioButton* m_minorOption;
    QRadioButton* m_eitherOption;

protected:
    void keepMoreChoices(KeptChoices& kept) override;

private:
    /// The mode a new question takes: the chosen one, or either at random.
    KeyMode drawMode();
    /// The mode the play buttons play in without a question.
    KeyMode chosenMode() const;
    void sound(int cadence, int tonic, KeyMode mode);

    CadencesFields& m_state;
};

} // namespace ordano
