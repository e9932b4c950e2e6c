// SPDX-License-Identifier: GPL-3.0-or-later
#include "scales/scaleswindow.h"

#include "common/sharedsettings.h"
#include "common/slider.h"
#include "exercise/rootchoice.h"

#include <qortmidi/MidiControl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ordano {

namespace {

// Asks scales and modes by ear and plays them note after note. playNewQuestion() draws one of the
// ticked items, builds its notes from the chosen root into m_state.scaleNotes and plays them;
// repeatQuestion() plays those stored notes again. A click on a choice goes through
// playOrAnswer(), which compares, answers or just plays. Scales and modes share one index range,
// with the modes starting at kFirstMode, and the tick buttons, the answers and buildScale() all
// use that index.
constexpr int kFirstMode = 13;
// Inclusive, unlike the range ends given to setRangeTicked(): indices 0 to 6 are the main scales.
constexpr int kLastMainScale = 6;

ExerciseWindow::Traits scalesTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Scales;
    t.caption = ScalesWindow::tr("Scales");
    t.stopCaption = ScalesWindow::tr("&Stop noise!");
    t.sliderFrameCaption = ScalesWindow::tr("Intervals [ms]");
    t.sliderStart = 250;
    t.sliderLabelText = QStringLiteral("500");
    t.answerPoints = 13.5;
    t.ownButtonName = QStringLiteral("Command1");
    return t;
}

} // namespace

ScalesWindow::ScalesWindow(Navigator& navigator, ScalesFields& fields)
    : ChoiceWindow(navigator, fields, scalesTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("scales");
    choice.buttonName = QStringLiteral("playscale");
    // The buttons follow scaleRows(), so a button's index can be passed straight to buildScale().
    for (std::size_t i = 0; i < scaleRows().size(); ++i) {
        choice.captions << QString::fromLatin1(scaleRows()[i].caption);
        choice.shown << scaleCaption(static_cast<int>(i));
    }
    // The second column starts at the first mode, so the selection buttons placed in columns 0 and
    // 1 stand with the group they tick.
    choice.columnStarts = {0, kFirstMode};
    buildChoices(tr("Scales and Modes"), choice);
    m_allScalesButton = selectionButton("Allscales", tr("All  Scales"), 0, 0);
    m_noScalesButton = selectionButton("Nonescales", tr("None"), 1, 0);
    m_mainScalesButton = selectionButton("Mainscales", tr("Main Scales"), 2, 0);
    m_allModesButton = selectionButton("Allmodes", tr("All Modes"), 0, 1);
    m_noModesButton = selectionButton("Nonemodes", tr("None"), 1, 1);
    buildRootBox();

    // The scales on the left; on the right the question, its timing and modes, the root,
    // the other exercises and the score, top to bottom.
    auto* answer = new QVBoxLayout;
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answerLabel, 2);
    answerRow->addWidget(m_feedbackLabel, 1);
    answer->addLayout(answerRow);
    answer->addWidget(m_stopButton);
    layOutBesideChoices(answer, m_sliderFrame, m_modeFrame, ScorePlace::UnderNavigation);

    connect(m_allScalesButton, &QPushButton::clicked, this, &ScalesWindow::tickAllScales);
    connect(m_noScalesButton, &QPushButton::clicked, this, &ScalesWindow::untickAllScales);
    connect(m_mainScalesButton, &QPushButton::clicked, this, &ScalesWindow::tickMainScales);
    connect(m_allModesButton, &QPushButton::clicked, this, &ScalesWindow::tickAllModes);
    connect(m_noModesButton, &QPushButton::clicked, this, &ScalesWindow::untickAllModes);
}

// The defaults come first and restoreChoices() last, so that they do not overwrite what it brings
// back.
void ScalesWindow::onLoad()
{
    m_rootBox->setCurrentIndex(1); // "Fixed C"
    openOutput();
    sendPatchThenPan();
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    tickMainScales();
    restoreChoices();
}

void ScalesWindow::tickAllScales()
{
    // The end is exclusive: this covers 0 to 12 and leaves the modes as they are.
    setRangeTicked(0, kFirstMode, true);
}

void ScalesWindow::untickAllScales()
{
    setRangeTicked(0, kFirstMode, false);
}

void ScalesWindow::tickAllModes()
{
    setRangeTicked(kFirstMode, kScaleCount, true);
}

void ScalesWindow::untickAllModes()
{
    setRangeTicked(kFirstMode, kScaleCount, false);
}

void ScalesWindow::tickMainScales()
{
    // The test is false for every mode as well as for the scales after index 6.
    setTicks([](int i) { return i <= kLastMainScale; });
}

void ScalesWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    // Leaves before the stored scale and notes are replaced, as there is nothing to draw from.
    if (ticked.empty()) {
        explainNothingToPlay(tr("Tick at least one scale first."));
        return;
    }
    m_state.questionScale = drawQuestion(ticked);
    const int root = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    // The built notes are kept, not just the scale, so a repeat sounds from the same root even
    // where the root was drawn at random.
    m_state.scaleNotes = buildScale(m_state.questionScale, root);
    if (inTestMode()) {
        countQuestion(m_state.questionScale);
        markQuestionAsked(true);
    }
    playQuestion();
}

void ScalesWindow::repeatQuestion()
{
    playQuestion();
}

void ScalesWindow::playQuestion()
{
    // Sent before each playing of the question, so an instrument changed in the shared settings
    // since the last one is heard.
    midi().ChangePatch(SharedSettings::channel, SharedSettings::instrument);
    sound(m_state.scaleNotes);
}

void ScalesWindow::sound(const std::vector<int>& notes)
{
    // Upward, the wait after every note, the last one included.
    std::vector<PlayStep> steps;
    // Each note is a step of its own: eight notes make eight steps, and no notes make none.
    for (int note : notes)
        steps.push_back({{note}, true, {}});
    play(std::move(steps), true);
}

void ScalesWindow::playOrAnswer(int index)
{
    // Tested before the test mode, so that while comparing a click plays the chosen scale from the
    // question's root and is not taken as an answer.
    if (comparing()) {
        sound(buildScale(index, questionRootNote()));
        return;
    }
    if (inTestMode()) {
        answer(index, m_state.questionScale);
        return;
    }
    const int base = baseRoot(rootItem(), currentRandom()); // drawn even when not used
    // While there is a question its root is reused, so the scale clicked can be compared with it
    // by ear; 0 means there is none, and the root just drawn is used.
    const int root = questionRootNote() != 0 ? questionRootNote() : base;
    sound(buildScale(index, root));
}

void ScalesWindow::revealAnswer()
{
    showReveal(scaleRevealText(questionRootNote(), m_state.questionScale));
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Scales>(Navigator& navigator,
                                                         std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<ScalesWindow, ScalesFields>(navigator, fields);
}

std::vector<std::vector<int>> ScalesWindow::itemColumns(int item) const
{
    // Note after note, as it is played.
    std::vector<std::vector<int>> columns;
    // One note per column, from the question's root, so that an item lines up with the question
    // note by note.
    for (int note : buildScale(item, questionRootNote()))
        columns.push_back({note});
    return columns;
}

} // namespace ordano
