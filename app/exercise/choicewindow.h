// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/exercisewindow.h"

#include <functional>
#include <vector>

class QCheckBox;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ordano {

/// An exercise window whose items are ticked in a frame of check boxes, each with a small
/// play button that plays it in free mode and answers with it in test mode, and whose
/// questions stand on a root chosen in the root box: the scales, chords and intervals.
class ChoiceWindow : public ExerciseWindow {
    Q_OBJECT
public:
    using ExerciseWindow::ExerciseWindow;

    QGroupBox* m_choiceFrame = nullptr;
    std::vector<QCheckBox*> m_choiceBoxes;   // scales(i), chord(i), inter(i)
    std::vector<QPushButton*> m_playButtons; // playscale(i), playchord(i), playint(i)
    QStringList m_itemNames;                 // the items as the history names them
    QLabel* m_rootCaption = nullptr;         // "Root"
    QComboBox* m_rootBox = nullptr;          // null where the window has no root to choose
    // Where the items are chords: "Sequence", at once ("Chord") or note by note.
    QGroupBox* m_sequenceFrame = nullptr;
    QRadioButton* m_blockOption = nullptr;
    QRadioButton* m_arpeggioOption = nullptr;

    void showNoteNames() override;
    QString longestItemName() const override;
    /// The play button handler: free play or the answer.
    virtual void playOrAnswer(int index) = 0;
    /// The root of the current question (a note number), or 0 while there is none.
    virtual int questionRootNote() const = 0;
    /// The notes the current question sounds, in their order.
    virtual std::vector<int> questionNotes() const = 0;
    /// The item the current question asks.
    virtual int questionItem() const = 0;
    /// Item @p item as the staff writes it on the question's root: a column of notes for
    /// each chord or note, left to right.
    virtual std::vector<std::vector<int>> itemColumns(int item) const = 0;
    /// The key signature the staff writes the question in (0: none).
    virtual int staffFifths() const { return 0; }
    StaffContent staffContent() const override;

protected:
    struct ChoiceLayout {
        QString boxName;      // "scales"
        QString buttonName;   // "playscale"
        QStringList captions; // as the history names the items: the English captions
        QStringList shown;    // as the boxes show them, in the user's language
        /// The first index of each column of boxes, each box with its play button beside it.
        std::vector<int> columnStarts{0};
    };
    /// The frame of check boxes, which scroll where the window is too short for them, and
    /// under them the room for the selection buttons.
    void buildChoices(const QString& frameCaption, const ChoiceLayout& layout);
    /// The root caption and box.
    void buildRootBox();
    /// The "Sequence" frame of a window whose items are chords: they sound at once, or
    /// note by note from the lowest, the slider's time apart (the slider only then applies).
    void buildSequenceFrame();
    /// Sounds @p notes as the sequence frame says, which is read each time: together, or
    /// one after another with the wait after each, ringing on together.
    void soundChord(const std::vector<int>& notes);
    /// "block" or "arpeggio", as the history keeps how a chord sounded.
    QString sequenceSoundedAs() const;
    /// Where the modes and the score stand beside the list.
    enum class ScorePlace { UnderNavigation, AcrossTheFoot };
    /// The arrangement the choice windows share: the list's frame on the left, and under it
    /// @p underChoices where the window has more to choose (it takes the room left); on the
    /// right New, Repeat and Reveal, then @p answer (the answer box, the feedback and Stop
    /// noise as the window places them), the frames @p first and @p second side by side,
    /// the root and the navigation row; the score under them, or the modes and the score
    /// across the foot.
    void layOutBesideChoices(QLayout* answer, QWidget* first, QWidget* second, ScorePlace score,
                             QWidget* underChoices = nullptr);
    /// A selection button ("All", "None", ...) under the boxes, at @p row of @p column
    /// (the column of boxes it belongs to).
    QPushButton* selectionButton(const char* name, const QString& caption, int row, int column = 0);

    /// Ticks each box for which @p ticked holds, unticks the others, in index order.
    void setTicks(const std::function<bool(int)>& ticked);
    void tickAll();
    void untickAll();
    /// Ticks (or unticks) the boxes @p first to @p end - 1; the others stay as they are.
    void setRangeTicked(int first, int end, bool ticked);
    /// The indexes of the ticked boxes, ascending.
    std::vector<int> tickedList() { return model().tickedItems(); }
    /// The root box's item, or -1 when its text was typed rather than chosen.
    int rootItem() const;
    /// The shared steps at the start of New: labels cleared, Repeat (and in free mode
    /// Reveal) enabled.
    void startNew();
    /// A test-mode answer: judged once per question.
    void answer(int index, int question);
    /// The question's root as the history names it ("F#"), empty while there is none.
    QString storedRoot() const;
    /// A test question @p question was drawn and counted: named for the progress history.
    void countQuestion(int question);
    /// How the history names the item @p index as the question now asks it.
    virtual QString storedItemName(int index) const { return m_itemNames.value(index); }
    /// The item of a new question among the ticked ones (not empty).
    int drawQuestion(const std::vector<int>& ticked);
    /// After a test answer the play buttons play their item on the question's root, to
    /// compare, counting nothing.
    bool comparing() const { return inTestMode() && m_fields.answered && questionRootNote() != 0; }
    /// The ticked items and the root rule (where there is one) last from run to run; a
    /// window adds its own.
    void keepOwnChoices(KeptChoices& kept) override;
    virtual void keepMoreChoices(KeptChoices&) {}

private:
    QGridLayout* m_selectionGrid = nullptr;
    int m_answeredItem = -1; // the item the question was answered with, -1 before
};

} // namespace ordano
