// SPDX-License-Identifier: GPL-3.0-or-later
#include "cadences/cadenceswindow.h"

#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/slider.h"
#include "common/version.h"
#include "exercise/rootchoice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ordano {

namespace {

// Asks the student to name a cadence or progression by ear. A new question draws a table row, a
// tonic and a mode into the CadencesFields the window refers to, and repeating, comparing,
// revealing and the staff work from those values. The chords themselves are not stored:
// voiceCadence() works them out whenever they are needed, with the same result each time. A tonic
// of 0 stands for no question, whatever the other two fields hold.
ExerciseWindow::Traits cadencesTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Cadences;
    t.caption = CadencesWindow::tr("Ordano %1 Cadences").arg(shownVersion());
    t.sliderFrameCaption = CadencesWindow::tr("Chord time [ms]");
    return t;
}

} // namespace

// The base class is handed the same fields object that m_state refers to. The window holds only a
// reference, so the object must outlive it.
CadencesWindow::CadencesWindow(Navigator& navigator, CadencesFields& fields)
    : ChoiceWindow(navigator, fields, cadencesTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("cadence");
    choice.buttonName = QStringLiteral("playcadence");
    for (int i = 0; i < kCadenceCount; ++i) {
        // Both lists grow in the same pass, so entry i in each belongs to row i: here the name as
        // the table has it, below it the translated one.
        choice.captions << QString::fromLatin1(cadenceRows()[static_cast<std::size_t>(i)].name);
        choice.shown << cadenceName(i);
    }
    // The cadences in one column, the progressions in the next.
    choice.columnStarts = {0, kFirstProgression};
    buildChoices(tr("Cadences and progressions"), choice);
    m_allButton = selectionButton("All", tr("All"), 0);
    m_noneButton = selectionButton("None", tr("None"), 1);
    m_cadencesButton = selectionButton("cadencesbutton", tr("Cadences"), 0, 1);
    m_progressionsButton = selectionButton("progressionsbutton", tr("Progressions"), 1, 1);

    m_keyFrame = new QGroupBox(tr("Key"), client());
    m_keyFrame->setObjectName(QStringLiteral("Frame2"));
    new QVBoxLayout(m_keyFrame);
    m_majorOption = addOption(m_keyFrame, "majoroption", tr("Major"));
    m_minorOption = addOption(m_keyFrame, "minoroption", tr("Minor"));
    m_eitherOption = addOption(m_keyFrame, "eitheroption", tr("Major or minor"));
    buildRootBox();
    m_rootCaption->setText(tr("Tonic"));
    m_rootBox->setAccessibleName(m_rootCaption->text());

    auto* answer = new QVBoxLayout;
    answer->addWidget(m_answerLabel);
    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->addWidget(m_feedbackLabel, 1);
    feedbackRow->addWidget(m_stopButton, 1);
    answer->addLayout(feedbackRow);
    layOutBesideChoices(answer, m_keyFrame, m_sliderFrame, ScorePlace::AcrossTheFoot);

    connect(m_allButton, &QPushButton::clicked, this, &CadencesWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &CadencesWindow::untickAll);
    connect(m_cadencesButton, &QPushButton::clicked, this,
            [this] { setTicks([](int i) { return i < kFirstProgression; }); });
    connect(m_progressionsButton, &QPushButton::clicked, this,
            [this] { setTicks([](int i) { return i >= kFirstProgression; }); });
}

// The defaults are set first and restoreChoices() runs last, so that what it restores replaces
// them instead of being overwritten.
void CadencesWindow::onLoad()
{
    openOutput();
    m_rootBox->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    m_majorOption->setChecked(true);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    // A first start asks the four cadences in C major.
    setTicks([](int i) { return i < kFirstProgression; });
    restoreChoices();
}

void CadencesWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepOption(QStringLiteral("key"), {m_majorOption, m_minorOption, m_eitherOption});
}

// Only the minor option is tested, so "Major or minor" counts as major here.
KeyMode CadencesWindow::chosenMode() const
{
    return m_minorOption->isChecked() ? KeyMode::Minor : KeyMode::Major;
}

// The random draw is made only for "Major or minor"; a fixed choice uses up no random number.
KeyMode CadencesWindow::drawMode()
{
    if (!m_eitherOption->isChecked())
        return chosenMode();
    return drawFrom({0, 1}) == 0 ? KeyMode::Major : KeyMode::Minor;
}

std::vector<int> CadencesWindow::questionNotes() const
{
    std::vector<int> notes;
    // voiceCadence() would take tonic 0 as a C and return chords for a question that was never
    // asked.
    if (m_state.questionTonic == 0)
        return notes;
    for (const std::vector<int>& chord : itemColumns(m_state.questionCadence))
        notes.insert(notes.end(), chord.begin(), chord.end());
    return notes;
}

// One column for each chord, bass to soprano. The row may be another than the one asked, but the
// key is the question's; a row outside the table gives no columns.
std::vector<std::vector<int>> CadencesWindow::itemColumns(int item) const
{
    std::vector<std::vector<int>> columns;
    for (const Voicing& chord : voiceCadence(item, m_state.questionTonic, m_state.questionMode))
        columns.emplace_back(chord.begin(), chord.end());
    return columns;
}

int CadencesWindow::staffFifths() const
{
    // Note 57 gives 57 % 12 = 9, the pitch class of A, whatever octave the tonic was drawn in.
    return keyFifths(m_state.questionTonic % 12, m_state.questionMode == KeyMode::Minor);
}

void CadencesWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    if (ticked.empty()) {
        explainNothingToPlay(tr("Tick at least one cadence or progression first."));
        return;
    }
    m_state.questionCadence = drawQuestion(ticked);
    // Stored, not drawn again later, so a random tonic stays the same for repeats, comparisons and
    // the reveal.
    m_state.questionTonic = baseRoot(rootItem(), currentRandom());
    m_state.questionMode = drawMode();
    if (inTestMode()) {
        countQuestion(m_state.questionCadence);
        markQuestionAsked(true);
    }
    sound(m_state.questionCadence, m_state.questionTonic, m_state.questionMode);
}

void CadencesWindow::repeatQuestion()
{
    if (m_state.questionTonic == 0)
        return;
    sound(m_state.questionCadence, m_state.questionTonic, m_state.questionMode);
}

void CadencesWindow::sound(int cadence, int tonic, KeyMode mode)
{
    // Chord after chord, the slider's time apart, each let go as the next sounds.
    const std::vector<Voicing> chords = voiceCadence(cadence, tonic, mode);
    std::vector<PlayStep> steps;
    // The flag is true while another chord follows: for three chords true, true, false.
    for (std::size_t i = 0; i < chords.size(); ++i)
        steps.push_back({{chords[i].begin(), chords[i].end()}, i + 1 < chords.size(), {}});
    play(std::move(steps), true);
}

void CadencesWindow::playOrAnswer(int index)
{
    if (comparing()) {
        sound(index, m_state.questionTonic, m_state.questionMode);
        return;
    }
    if (inTestMode()) {
        // Without a question the press is ignored; otherwise row 0, the initial value of
        // questionCadence, would be judged as the right answer.
        if (m_state.questionTonic != 0)
            answer(index, m_state.questionCadence);
        return;
    }
    // Free play: in the question's key, else in the chosen one.
    if (m_state.questionTonic != 0) {
        sound(index, m_state.questionTonic, m_state.questionMode);
        return;
    }
    // Nothing is stored, so this press creates no question and the next one works out its tonic
    // afresh.
    sound(index, baseRoot(rootItem(), currentRandom()), chosenMode());
}

void CadencesWindow::revealAnswer()
{
    // In A minor the first row shows as "i-V-i: Am - E - Am".
    showReveal(
        cadenceRevealText(m_state.questionCadence, m_state.questionTonic, m_state.questionMode));
}

QString CadencesWindow::soundedAs() const
{
    // The history tells the key the question stood in ("A minor").
    return m_state.questionTonic != 0 ? storedKeyName(m_state.questionTonic, m_state.questionMode)
                                      : QString();
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Cadences>(Navigator& navigator,
                                                           std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<CadencesWindow, CadencesFields>(navigator, fields);
}

} // namespace ordano
