// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/choicewindow.h"

#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/mnemonics.h"
#include "common/playbutton.h"
#include "exercise/rootchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ordano {

// Builds and runs an exercise window in which the student ticks the items that may be asked and
// answers with the button beside one. The build methods make the frames, the root box and the
// sequence options, and layOutBesideChoices() then places them, so it has to run after them. One
// index ties an item's name, tick box and button to the question and the answer. startNew() clears
// m_answeredItem, answer() sets it and staffContent() reads it to show a wrong answer next to the
// question.
void ChoiceWindow::buildChoices(const QString& frameCaption, const ChoiceLayout& layout)
{
    m_choiceFrame = new QGroupBox(frameCaption, client());
    m_choiceFrame->setObjectName(QStringLiteral("Frame1"));
    auto* inFrame = new QVBoxLayout(m_choiceFrame);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("choicelist"));
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins(0, 0, 0, 0);
    const int count = static_cast<int>(layout.captions.size());
    m_itemNames = layout.captions;
    // Sized before the loops because boxes and buttons are stored by item index. Entries stay null
    // until their column is built, so the column starts have to begin at 0 and rise for every item
    // to get its widgets.
    m_choiceBoxes.resize(static_cast<std::size_t>(count));
    m_playButtons.resize(static_cast<std::size_t>(count));
    const std::vector<int>& starts = layout.columnStarts;
    for (std::size_t c = 0; c < starts.size(); ++c) {
        // A column ends where the next one starts, the last one at the item count. With starts 0
        // and 5 and 12 items, the first column holds items 0 to 4 and the second 5 to 11, in grid
        // columns 2 and 3.
        const int end = c + 1 < starts.size() ? starts[c + 1] : count;
        const int column = 2 * static_cast<int>(c);
        for (int i = starts[c]; i < end; ++i) {
            const int row = i - starts[c];
            // An item without a shown text falls back to its caption. The model gets the captions
            // in either case.
            const QString caption = layout.shown.value(i, layout.captions[i]);
            auto* box = new QCheckBox(caption, list);
            box->setObjectName(QStringLiteral("%1(%2)").arg(layout.boxName).arg(i));
            auto* button = new PlayButton(caption, list);
            button->setObjectName(QStringLiteral("%1(%2)").arg(layout.buttonName).arg(i));
            grid->addWidget(box, row, column);
            grid->addWidget(button, row, column + 1);
            // The index is captured by value, so each button keeps its own item after the loop has
            // moved on.
            connect(button, &QPushButton::clicked, this, [this, i] {
                settlePlayback();
                playOrAnswer(i);
            });
            m_choiceBoxes[static_cast<std::size_t>(i)] = box;
            m_playButtons[static_cast<std::size_t>(i)] = button;
        }
        grid->setColumnStretch(column, 1);
    }
    // The empty row after the last one takes the spare height, which keeps the items together at
    // the top.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* scroll = new ListScroll(list, m_choiceFrame);
    scroll->setObjectName(QStringLiteral("choicescroll"));
    inFrame->addWidget(scroll, 1);
    // Left empty here; selectionButton() fills it, so that can be called only after this method.
    m_selectionGrid = new QGridLayout;
    m_selectionGrid->setVerticalSpacing(0);
    inFrame->addLayout(m_selectionGrid);
    model().setItems(m_itemNames);
    tieTicksTo(m_choiceBoxes);
}

void ChoiceWindow::buildRootBox()
{
    m_rootCaption = new QLabel(tr("Root"), client());
    m_rootCaption->setObjectName(QStringLiteral("Label2"));
    m_rootBox = new QComboBox(client());
    m_rootBox->setObjectName(QStringLiteral("Combo1"));
    // The box takes typed text, which chooses no item: see rootItem().
    m_rootBox->setEditable(true);
    // Typed text must not become an item: showNoteNames() matches the box's items to
    // rootBoxItems() by index.
    m_rootBox->setInsertPolicy(QComboBox::NoInsert);
    m_rootBox->addItems(rootBoxItems());
    // Filling an empty combo box selects its first item; this returns it to no choice.
    m_rootBox->setCurrentIndex(-1);
    m_rootBox->setAccessibleName(m_rootCaption->text());
    m_rootCaption->setBuddy(m_rootBox);
}

void ChoiceWindow::buildSequenceFrame()
{
    m_sequenceFrame = new QGroupBox(tr("Sequence"), client());
    m_sequenceFrame->setObjectName(QStringLiteral("Frame2"));
    auto* sequence = new QVBoxLayout(m_sequenceFrame);
    m_blockOption = addOption(m_sequenceFrame, "Chordoption", tr("Chord"));
    m_arpeggioOption = addOption(m_sequenceFrame, "Arpeggiooption", tr("Arpeggio"));
    sequence->addStretch(1);
    // One connection serves both options: choosing the arpeggio switches this one off, which
    // enables the slider frame again. The frame has to exist by the first toggle.
    connect(m_blockOption, &QRadioButton::toggled, this,
            [this](bool on) { m_sliderFrame->setEnabled(!on); });
}

// Notes 60, 64 and 67 become three steps of one note each as an arpeggio, or one step of three
// notes as a chord.
void ChoiceWindow::soundChord(const std::vector<int>& notes)
{
    // No patch goes before a chord.
    std::vector<PlayStep> steps;
    if (m_arpeggioOption->isChecked()) {
        for (int note : notes)
            steps.push_back({{note}, true, {}});
    } else {
        steps.push_back({notes, false, {}});
    }
    play(std::move(steps), false);
}

// The words are not translated, so they are the same in every language. As in soundChord(),
// anything but a checked arpeggio option counts as a block chord.
QString ChoiceWindow::sequenceSoundedAs() const
{
    return m_arpeggioOption->isChecked() ? QStringLiteral("arpeggio") : QStringLiteral("block");
}

void ChoiceWindow::layOutBesideChoices(QLayout* answer, QWidget* first, QWidget* second,
                                       ScorePlace score, QWidget* underChoices)
{
    auto* grid = new QGridLayout(client());
    if (underChoices) {
        auto* left = new QVBoxLayout;
        left->addWidget(m_choiceFrame);
        left->addWidget(underChoices, 1);
        grid->addLayout(left, 0, 0);
    } else {
        grid->addWidget(m_choiceFrame, 0, 0);
    }
    auto* right = new QVBoxLayout;
    grid->addLayout(right, 0, 1);
    right->addLayout(questionButtonsRow());
    right->addLayout(answer);
    auto* frames = new QHBoxLayout;
    frames->addWidget(first, 1);
    frames->addWidget(second, 1);
    right->addLayout(frames);
    right->addLayout(captionedRow(m_rootCaption, m_rootBox));
    right->addWidget(navigationRow());
    if (score == ScorePlace::UnderNavigation) {
        right->addLayout(scoreAndStaffRow());
    } else {
        // The foot spans both columns, and the row above it takes the spare height. Only this
        // branch places the mode frame itself.
        auto* foot = new QHBoxLayout;
        foot->addWidget(m_modeFrame);
        foot->addLayout(scoreAndStaffRow(), 1);
        grid->addLayout(foot, 1, 0, 1, 2);
        grid->setRowStretch(0, 1);
    }
    right->addStretch(1);
}

QPushButton* ChoiceWindow::selectionButton(const char* name, const QString& caption, int row,
                                           int column)
{
    auto* button = new QPushButton(caption, m_choiceFrame);
    button->setObjectName(QString::fromLatin1(name));
    m_selectionGrid->addWidget(button, row, column);
    return button;
}

// Asks for each box's new state just before setting it, so the function may read the box's present
// state, as setRangeTicked() does.
void ChoiceWindow::setTicks(const std::function<bool(int)>& ticked)
{
    for (std::size_t i = 0; i < m_choiceBoxes.size(); ++i)
        m_choiceBoxes[i]->setChecked(ticked(static_cast<int>(i)));
}

void ChoiceWindow::showNoteNames()
{
    if (!m_rootBox)
        return;
    const QStringList items = rootBoxItems();
    // Renaming the items in place, rather than refilling the box, keeps the chosen index.
    for (int i = 0; i < items.size() && i < m_rootBox->count(); ++i)
        m_rootBox->setItemText(i, items[i]);
}

// Compares lengths in characters, not in drawn width; the first of equally long names wins, and
// without boxes the result is empty.
QString ChoiceWindow::longestItemName() const
{
    QString longest;
    for (const QCheckBox* box : m_choiceBoxes)
        if (shownText(box->text()).size() > longest.size())
            longest = shownText(box->text());
    return longest;
}

int ChoiceWindow::rootItem() const
{
    return chosenItem(m_rootBox);
}

void ChoiceWindow::tickAll()
{
    setTicks([](int) { return true; });
}

void ChoiceWindow::untickAll()
{
    setTicks([](int) { return false; });
}

// The range excludes its end: 3 and 6 set items 3, 4 and 5, and the others keep their ticks.
void ChoiceWindow::setRangeTicked(int first, int end, bool ticked)
{
    setTicks([&](int i) {
        return i >= first && i < end ? ticked
                                     : m_choiceBoxes[static_cast<std::size_t>(i)]->isChecked();
    });
}

StaffContent ChoiceWindow::staffContent() const
{
    StaffContent content;
    // A root note of 0 stands for no question, and the staff stays empty.
    if (questionRootNote() == 0)
        return content;
    content.chords = itemColumns(questionItem());
    // A right answer is not added, since its notes already stand there as the question.
    if (m_answeredItem >= 0 && m_answeredItem != questionItem())
        content.answered = itemColumns(m_answeredItem);
    content.fifths = staffFifths();
    return content;
}

void ChoiceWindow::startNew()
{
    // Without this, staffContent() would show the previous question's wrong answer beside the new
    // one.
    m_answeredItem = -1;
    m_answerLabel->clear();
    m_feedbackLabel->clear();
    if (!inTestMode())
        m_revealButton->setEnabled(true);
    m_repeatButton->setEnabled(true);
    showHint({HintState::Asked, inTestMode()});
}

int ChoiceWindow::drawQuestion(const std::vector<int>& ticked)
{
    return drawQuestionItem(ticked);
}

void ChoiceWindow::keepOwnChoices(KeptChoices& kept)
{
    kept.keepTicks(QStringLiteral("ticked"), m_choiceBoxes);
    if (m_rootBox)
        kept.keepItem(QStringLiteral("root"), m_rootBox);
    keepMoreChoices(kept);
}

QString ChoiceWindow::storedRoot() const
{
    return questionRootNote() > 0 ? rootName(questionRootNote()) : QString();
}

void ChoiceWindow::countQuestion(int question)
{
    addQuestions(1);
    questionAsked({storedItemName(question), storedRoot(), questionNotes(), 1});
}

void ChoiceWindow::answer(int index, int question)
{
    // Once the question counts as answered, further answers change neither the feedback nor
    // m_answeredItem.
    if (m_fields.answered)
        return;
    m_answeredItem = index;
    giveFeedback(index == question, 1, storedItemName(question), storedRoot(),
                 storedItemName(index));
}

} // namespace ordano
