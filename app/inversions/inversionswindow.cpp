// SPDX-License-Identifier: GPL-3.0-or-later
#include "inversions/inversionswindow.h"

#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/slider.h"
#include "common/version.h"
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

namespace {

// Runs the exercise in which a chord is sounded and its inversion is to be named. The constructor
// builds the tick boxes and frames, and onLoad then sets the defaults. playNewQuestion draws a
// chord, an inversion and a root into m_state, which repeating, revealing, the play buttons and
// the MIDI keyboard all read afterwards. A questionRoot of 0 or empty chordNotes mean that there
// is no question yet. The notes themselves come from buildInversion, which returns an empty list
// where a chord lacks the inversion.
constexpr int kFirstSeventh = 4;

// A free function, since the base class takes the traits before the window itself is constructed;
// tr() is therefore called through the class name, which also gives the texts their translation
// context.
ExerciseWindow::Traits inversionsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Inversions;
    t.caption = InversionsWindow::tr("Ordano %1 Inversions").arg(shownVersion());
    t.sliderFrameCaption = InversionsWindow::tr("Arpeggio time [ms]");
    return t;
}

} // namespace

InversionsWindow::InversionsWindow(Navigator& navigator, InversionsFields& fields)
    : ChoiceWindow(navigator, fields, inversionsTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("inversion");
    choice.buttonName = QStringLiteral("playinversion");
    // Each item gets two names in step: the English one from the table and the translated one. The
    // item index is the inversion number used throughout, 0 for the root position.
    for (int i = 0; i < kInversionCount; ++i) {
        choice.captions << QString::fromLatin1(inversionRows()[static_cast<std::size_t>(i)].name);
        choice.shown << inversionName(i);
    }
    buildChoices(tr("Inversions"), choice);
    m_allButton = selectionButton("All", tr("All"), 0);
    m_noneButton = selectionButton("None", tr("None"), 1);

    // The chords the inversions are asked on, triads in one column and sevenths in another;
    // they scroll, as the inversions do, where the window is short.
    m_qualityFrame = new QGroupBox(tr("Chords"), client());
    m_qualityFrame->setObjectName(QStringLiteral("qualityframe"));
    auto* inQualityFrame = new QVBoxLayout(m_qualityFrame);
    auto* qualityList = new QWidget;
    qualityList->setObjectName(QStringLiteral("qualitylist"));
    auto* qualities = new QGridLayout(qualityList);
    qualities->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kQualityCount; ++i) {
        auto* box = new QCheckBox(qualityName(i), qualityList);
        box->setObjectName(QStringLiteral("quality(%1)").arg(i));
        // Relies on the table listing its four triads first: quality 3 goes to row 3 of column 0,
        // quality 4 to row 0 of column 1 and quality 8 to row 4 there.
        const bool seventh = i >= kFirstSeventh;
        qualities->addWidget(box, seventh ? i - kFirstSeventh : i, seventh ? 1 : 0);
        // Added in table order, so that a box's position is its quality number; onLoad,
        // shownQuality and playNewQuestion index the boxes that way.
        m_qualityBoxes.push_back(box);
    }
    // The stretch goes to the row after the last used one, which takes up spare height and keeps
    // the boxes together at the top.
    qualities->setRowStretch(qualities->rowCount(), 1);
    auto* qualityScroll = new ListScroll(qualityList, m_qualityFrame, 2);
    qualityScroll->setObjectName(QStringLiteral("qualityscroll"));
    inQualityFrame->addWidget(qualityScroll, 1);
    auto* qualityButtons = new QHBoxLayout;
    m_allQualitiesButton = new QPushButton(tr("All"), m_qualityFrame);
    m_allQualitiesButton->setObjectName(QStringLiteral("AllChords"));
    m_noQualitiesButton = new QPushButton(tr("None"), m_qualityFrame);
    m_noQualitiesButton->setObjectName(QStringLiteral("NoChords"));
    qualityButtons->addWidget(m_allQualitiesButton);
    qualityButtons->addWidget(m_noQualitiesButton);
    inQualityFrame->addLayout(qualityButtons);

    buildSequenceFrame();
    buildRootBox();

    // The inversions, and the chords under them; on the right the question, how it
    // sounds, the root and the other exercises; the modes and the score across the foot.
    auto* answer = new QVBoxLayout;
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answerLabel, 1);
    answerRow->addWidget(m_feedbackLabel, 1);
    answer->addLayout(answerRow);
    answer->addWidget(m_stopButton);
    layOutBesideChoices(answer, m_sequenceFrame, m_sliderFrame, ScorePlace::AcrossTheFoot,
                        m_qualityFrame);

    connect(m_allButton, &QPushButton::clicked, this, &InversionsWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &InversionsWindow::untickAll);
    connect(m_allQualitiesButton, &QPushButton::clicked, this, [this] { setQualityTicks(true); });
    connect(m_noQualitiesButton, &QPushButton::clicked, this, [this] { setQualityTicks(false); });
}

void InversionsWindow::onLoad()
{
    openOutput();
    m_rootBox->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    m_blockOption->setChecked(true);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    // A first start asks the triads' three positions.
    setTicks([](int i) { return i < 3; });
    // Quality numbers 0 and 1 are the major and the minor triad.
    for (int i = 0; i < kQualityCount; ++i)
        m_qualityBoxes[static_cast<std::size_t>(i)]->setChecked(i < 2);
    // Comes last, because the defaults set above would otherwise overwrite whatever it sets.
    restoreChoices();
}

void InversionsWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepTicks(QStringLiteral("chords"), m_qualityBoxes);
    kept.keepOption(QStringLiteral("sequence"), {m_blockOption, m_arpeggioOption});
}

void InversionsWindow::setQualityTicks(bool ticked)
{
    for (QCheckBox* box : m_qualityBoxes)
        box->setChecked(ticked);
}

void InversionsWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> inversions = tickedList();
    // The chords that have one of the ticked inversions (a triad has no third).
    std::vector<int> chords;
    // A ticked chord is kept only if it can be asked in some ticked inversion. With only the third
    // inversion ticked, Major (0) drops out and Dominant seventh (4) stays.
    for (int q = 0; q < kQualityCount; ++q)
        if (m_qualityBoxes[static_cast<std::size_t>(q)]->isChecked() &&
            std::any_of(inversions.begin(), inversions.end(),
                        [q](int i) { return hasInversion(q, i); }))
            chords.push_back(q);
    // Returns before this method writes a question to m_state. The two causes get different
    // messages, a missing inversion tick being named first.
    if (inversions.empty() || chords.empty()) {
        explainNothingToPlay(
            inversions.empty()
                ? tr("Tick at least one inversion first.")
                : tr("Tick at least one chord that has a ticked inversion (only seventh "
                     "chords have a third)."));
        return;
    }
    // The chord is drawn first and the inversions are then narrowed to those it has: with root
    // position and third inversion ticked, a major triad leaves only 0. The list can't be empty,
    // since each chord in the draw passed the same test above.
    m_state.questionQuality = drawFrom(chords);
    std::vector<int> possible;
    for (int i : inversions)
        if (hasInversion(m_state.questionQuality, i))
            possible.push_back(i);
    m_state.questionInversion = drawQuestion(possible);
    m_state.questionRoot = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    // Kept in m_state so that a repeat sounds the very same notes, without drawing a root again.
    m_state.chordNotes =
        buildInversion(m_state.questionQuality, m_state.questionInversion, m_state.questionRoot);
    if (inTestMode()) {
        countQuestion(m_state.questionInversion);
        markQuestionAsked(true);
    }
    soundChord(m_state.chordNotes);
}

void InversionsWindow::repeatQuestion()
{
    soundChord(m_state.chordNotes);
}

int InversionsWindow::shownQuality() const
{
    // The root tells whether there is a question, as a questionQuality of 0 is also the major
    // triad.
    if (m_state.questionRoot != 0)
        return m_state.questionQuality;
    for (int q = 0; q < kQualityCount; ++q)
        if (m_qualityBoxes[static_cast<std::size_t>(q)]->isChecked())
            return q;
    // With no chord ticked the play buttons still have one to play, the major triad.
    return 0;
}

void InversionsWindow::playOrAnswer(int index)
{
    if (inTestMode() && !comparing()) {
        // In a test a button press is an answer, and before the first question it does nothing.
        if (m_state.questionRoot != 0)
            answer(index, m_state.questionInversion);
        return;
    }
    // Free play and, after a test answer, comparing: this inversion of the chord now.
    const int quality = shownQuality();
    // With a question, all buttons build on its root, so the inversions can be compared on one
    // chord. Without one, the root is worked out afresh at each press. Nothing is written to
    // m_state, so the question stays as it was.
    const int root = m_state.questionRoot != 0
                         ? m_state.questionRoot
                         : loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    const std::vector<int> notes = buildInversion(quality, index, root);
    // Quality is always a valid row here, so for the four buttons an empty list can only mean the
    // third inversion of a triad.
    if (notes.empty()) {
        explainNothingToPlay(tr("A triad has no third inversion."));
        return;
    }
    soundChord(notes);
}

void InversionsWindow::playIncomingNote(int note)
{
    // The base class handles the note first, whatever the mode; the checks after it only decide
    // whether the note also counts as an answer.
    ChoiceWindow::playIncomingNote(note);
    if (!inTestMode() || m_fields.answered || m_state.chordNotes.empty())
        return;
    // The chord's notes are of different pitch classes: the bass names one inversion.
    for (int i = 0; i < kInversionCount; ++i) {
        const std::vector<int> notes =
            buildInversion(m_state.questionQuality, i, m_state.questionRoot);
        // Only the pitch class counts, so the bass may be played in any octave. For C major on 48
        // the first inversion is 52, 55, 60; a played 64 matches its bass, as both leave 4, and
        // answers 1. A note outside the chord matches nothing and isn't counted as an answer here.
        if (!notes.empty() && notes.front() % 12 == note % 12) {
            answer(i, m_state.questionInversion);
            return;
        }
    }
}

void InversionsWindow::revealAnswer()
{
    showReveal(inversionRevealText(m_state.questionRoot, m_state.questionQuality,
                                   m_state.questionInversion));
}

QString InversionsWindow::soundedAs() const
{
    return sequenceSoundedAs();
}

// Ties the Inversions kind to its window and its fields type. The window holds the fields only by
// reference, so they must outlive it.
template <>
ExerciseWindow*
makeExerciseWindow<ExerciseKind::Inversions>(Navigator& navigator,
                                             std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<InversionsWindow, InversionsFields>(navigator, fields);
}

} // namespace ordano
