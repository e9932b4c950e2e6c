// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/livelabel.h"
#include "exercise/exercisewindow.h"
#include "melody/melodylogic.h"

#include <QStringList>

#include <array>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ordano {

class PianoKey;

struct MelodyFields : ExerciseFields {
    std::vector<int> melodyNotes; // the current melody, first note first
    std::vector<int> answerNotes; // the notes played so far in answer to it
    QString keyName;              // a tonal melody's key ("G major"); empty for random notes
    int keySignature = 0;         // its sharps or flats, for the staff
    std::vector<int> judgedNotes; // the notes of the last judged answer
};

/// The melody exercise and the main window of the run: it owns the exit question.
class MelodyWindow : public ExerciseWindow {
    Q_OBJECT
public:
    QString soundedAs() const override;
    MelodyWindow(Navigator& navigator, MelodyFields& fields);

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    StaffContent staffContent() const override;
    /// Key @p index (0 C to 11 B) pressed, @p octaves above or below the keyboard's octave
    /// (Shift and Ctrl, where a tonal melody's octave counts).
    void pressKey(int index, int octaves = 0);
    /// A note played at its pitch (a MIDI keyboard): an answer to a tonal melody at that
    /// octave, to random notes by its name.
    void answerNote(int note);
    /// Whether the open question is answered octave by octave: a tonal melody's.
    bool octavesCount() const;
    /// Whether @p played, as many notes as the melody has, answers it.
    bool answerIsRight(const std::vector<int>& played) const;
    void updateDelayFrame();
    void tickAllNotes() { applyNotes(NotePreset::All); }
    void tickCMajorNotes() { applyNotes(NotePreset::CMajor); }
    void untickAllNotes() { applyNotes(NotePreset::None); }
    void tickAllOctaves() { applyOctaves(OctavePreset::All); }
    void untickAllOctaves() { applyOctaves(OctavePreset::None); }
    void tickGuitarOctaves();
    void tickPianoOctaves();

    QGroupBox* m_notesFrame;
    std::vector<QCheckBox*> m_noteBoxes; // 12 boxes
    QPushButton* m_allNotesButton;
    QPushButton* m_cMajorButton;
    QPushButton* m_noNotesButton;
    QGroupBox* m_choiceFrame;
    std::vector<QCheckBox*> m_octaveBoxes; // 10 boxes
    QPushButton* m_allOctavesButton;
    QPushButton* m_noOctavesButton;
    QPushButton* m_guitarButton;
    QPushButton* m_pianoButton;
    QWidget* m_keyboard;
    std::array<PianoKey*, 12> m_keys{};
    LiveLabel* m_answerProgress;
    QLabel* m_noteCountLabel;
    QComboBox* m_noteCount;
    QGroupBox* m_styleFrame; // "Melodies": random notes, or in a major or minor key
    QComboBox* m_styleBox;
    QLabel* m_keyCaption; // "Key": fixed C or a random one
    QComboBox* m_keyBox;
    QLabel* m_leapsCaption; // "Leaps": steps only, small leaps, any leap
    QComboBox* m_leapsBox;

    void playIncomingNote(int note) override;
    void hearNote(int note, double cents) override;
    void showNoteNames() override;
    QString longestItemName() const override;
    /// The key (0-11) that a computer key plays, or -1.
    int computerKeyIndex(const QKeyEvent& event) const;

protected:
    bool onUnload() override;
    void keepOwnChoices(KeptChoices& kept) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// The octaves above (Shift) or below (Ctrl) a key plays, where they count.
    int octavesFrom(Qt::KeyboardModifiers modifiers) const;
    void afterUnload() override;

private:
    void applyNotes(NotePreset preset);
    void applyOctaves(OctavePreset preset);
    void playMelodyNote(int note);

    void showAnswerProgress();
    /// Backspace: the last note of the answer being entered is taken back.
    void takeBackNote();
    void prepareRetry() override;
    static QStringList historyNoteNames();

    MelodyFields& m_state;
    QStringList m_answerNames; // of the answer being entered, or of the one judged
};

} // namespace ordano
