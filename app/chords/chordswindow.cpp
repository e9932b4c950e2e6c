// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/chordswindow.h"

#include "common/keptchoices.h"
#include "common/version.h"

#include "common/slider.h"
#include "exercise/rootchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ordano {

namespace {

// Asks the student to name a chord by ear. playNewQuestion() draws a ticked row and a root, builds
// the notes once and keeps row and notes in the ChordsFields the window refers to. Repeating plays
// those stored notes, while comparing builds another row on the first of them, the root. An empty
// note list therefore means that there is no question.
constexpr int kLastMainChord = 6;
// Rows 0 to 9 fill the first column and 10 to 19 the second.
constexpr int kSecondColumn = 10;

// Holds only for the present order of chordRows(): moving a row there calls for new numbers here
// and in kLastMainChord.
bool isTriad(int i)
{
    return i == 0 || i == 1 || i == 11 || i == 12; // maj, min, dim, aug
}

ExerciseWindow::Traits chordsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Chords;
    t.caption = ChordsWindow::tr("Ordano %1 Chords").arg(shownVersion());
    t.sliderFrameCaption = ChordsWindow::tr("Arpeggio time [ms]");
    return t;
}

} // namespace

ChordsWindow::ChordsWindow(Navigator& navigator, ChordsFields& fields)
    : ChoiceWindow(navigator, fields, chordsTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("chord");
    choice.buttonName = QStringLiteral("playchord");
    for (std::size_t i = 0; i < chordRows().size(); ++i) {
        choice.captions << QString::fromLatin1(chordRows()[i].name);
        choice.shown << chordName(static_cast<int>(i));
    }
    choice.columnStarts = {0, kSecondColumn};
    buildChoices(tr("Chords"), choice);
    m_allButton = selectionButton("All", tr("All"), 0);
    m_noneButton = selectionButton("None", tr("None"), 1);
    m_triadsButton = selectionButton("Triads", tr("Triads"), 2);
    m_mainChordsButton = selectionButton("mainbutton", tr("Main"), 3);

    buildSequenceFrame();
    buildRootBox();

    // The chords on the left; on the right the question, how it sounds, the root and the
    // other exercises; the modes and the score across the foot.
    auto* answer = new QVBoxLayout;
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answerLabel, 1);
    answerRow->addWidget(m_feedbackLabel, 1);
    answer->addLayout(answerRow);
    answer->addWidget(m_stopButton);
    layOutBesideChoices(answer, m_sequenceFrame, m_sliderFrame, ScorePlace::AcrossTheFoot);

    connect(m_allButton, &QPushButton::clicked, this, &ChordsWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &ChordsWindow::untickAll);
    connect(m_triadsButton, &QPushButton::clicked, this, &ChordsWindow::tickTriads);
    connect(m_mainChordsButton, &QPushButton::clicked, this, &ChordsWindow::tickMainChords);
}

// The main chords are ticked as a default before restoreChoices(), which has to come last or the
// defaults would overwrite what it restores.
void ChordsWindow::onLoad()
{
    openOutput();
    m_rootBox->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    m_blockOption->setChecked(true);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    tickMainChords();
    restoreChoices();
}

void ChordsWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepOption(QStringLiteral("sequence"), {m_blockOption, m_arpeggioOption});
}

void ChordsWindow::tickTriads()
{
    setTicks(isTriad);
}

void ChordsWindow::tickMainChords()
{
    // Rows 0 to 6, from maj to 7sus4.
    setTicks([](int i) { return i <= kLastMainChord; });
}

void ChordsWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    // With nothing ticked the method stops before anything is drawn or counted.
    if (ticked.empty()) {
        explainNothingToPlay(tr("Tick at least one chord first."));
        return;
    }
    m_state.questionChord = drawQuestion(ticked);
    // The lowered root goes into the chord as its first note, and questionRootNote() reads it back
    // from there, so no separate root is kept.
    const int root = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    m_state.chordNotes = buildChord(m_state.questionChord, root);
    if (inTestMode()) {
        countQuestion(m_state.questionChord);
        markQuestionAsked(true);
    }
    soundChord(m_state.chordNotes);
}

void ChordsWindow::repeatQuestion()
{
    soundChord(m_state.chordNotes);
}

// A press has three meanings, tested in this order: while comparing, the chord sounds on the
// question's root and is not judged, even in test mode; in test mode it is the answer; otherwise
// it is free play.
void ChordsWindow::playOrAnswer(int index)
{
    if (comparing()) {
        soundChord(buildChord(index, questionRootNote()));
        return;
    }
    if (inTestMode()) {
        answer(index, m_state.questionChord);
        return;
    }
    // It takes the random source, so calling it only when its result is needed could change the
    // draws that come later.
    const int base = baseRoot(rootItem(), currentRandom()); // drawn even when not used
    const int root = questionRootNote() != 0 ? questionRootNote() : base;
    soundChord(buildChord(index, root));
}

void ChordsWindow::revealAnswer()
{
    showReveal(chordRevealText(questionRootNote(), m_state.questionChord));
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Chords>(Navigator& navigator,
                                                         std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<ChordsWindow, ChordsFields>(navigator, fields);
}

QString ChordsWindow::soundedAs() const
{
    return sequenceSoundedAs();
}

} // namespace ordano
