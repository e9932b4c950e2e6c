// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/choicewindow.h"
#include "inversions/inversiontable.h"

#include <vector>

namespace ordano {

struct InversionsFields : ExerciseFields {
    int questionQuality = 0;
    int questionInversion = 0;
    int questionRoot = 0;        // the chord's root (a note number); 0 while there is none
    std::vector<int> chordNotes; // the bass first; empty while there is no question
};

/// The inversions exercise: a chord in root position or an inversion, named by the student.
/// The items are the inversions, each with its play button; the chords they are asked on
/// are ticked in a frame of their own.
class InversionsWindow : public ChoiceWindow {
    Q_OBJECT
public:
    InversionsWindow(Navigator& navigator, InversionsFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    /// A MIDI keyboard answers with the bass note: the inversion that has it in the bass.
    void playIncomingNote(int note) override;
    QString soundedAs() const override;
    int questionRootNote() const override { return m_state.questionRoot; }
    std::vector<int> questionNotes() const override { return m_state.chordNotes; }
    int questionItem() const override { return m_state.questionInversion; }
    std::vector<std::vector<int>> itemColumns(int item) const override
    {
        return {buildInversion(m_state.questionQuality, item, m_state.questionRoot)};
    }

    std::vector<QCheckBox*> m_qualityBoxes; // quality(i)
    QGroupBox* m_qualityFrame;
    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QPushButton* m_allQualitiesButton;
    QPushButton* m_noQualitiesButton;

protected:
    void keepMoreChoices(KeptChoices& kept) override;

private:
    void setQualityTicks(bool ticked);
    /// The chord the play buttons play their inversions of: the question's, else the
    /// first ticked one on the root box's root.
    int shownQuality() const;

    InversionsFields& m_state;
};

} // namespace ordano
