// SPDX-License-Identifier: GPL-3.0-or-later
#include "intervals/intervalswindow.h"

#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/mnemonics.h"
#include "common/version.h"

#include "common/feedbackplayer.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "exercise/rootchoice.h"

#include <qortmidi/MidiControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace ordano {

namespace {

ExerciseWindow::Traits intervalsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Intervals;
    t.caption = IntervalsWindow::tr("Ordano %1 Intervals").arg(shownVersion());
    t.optionsMenuName = QStringLiteral("optionmnu");
    t.optionsModal = false;
    t.freeCaption = IntervalsWindow::tr("No test");
    t.sliderFrameCaption = IntervalsWindow::tr("Interval time [ms]");
    return t;
}

} // namespace

IntervalsWindow::IntervalsWindow(Navigator& navigator, IntervalsFields& fields)
    : ChoiceWindow(navigator, fields, intervalsTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("inter");
    choice.buttonName = QStringLiteral("playint");
    for (std::size_t i = 0; i < intervalRows().size(); ++i) {
        choice.captions << QString::fromLatin1(intervalRows()[i].caption);
        choice.shown << intervalCaption(static_cast<int>(i));
    }
    // "Interval Choose" stands over the boxes, "Play" over the buttons: on a right-to-left
    // desktop, where the buttons stand left of the boxes, the two change places.
    QString header = tr("Interval Choose              Play");
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
        const QRegularExpressionMatch m = gap.match(header);
        if (m.hasMatch())
            header = header.mid(m.capturedEnd()) + m.captured() + header.left(m.capturedStart());
    }
    buildChoices(header, choice);
    m_allButton = selectionButton("All", tr("All"), 0);
    m_noneButton = selectionButton("None", tr("None"), 1);
    m_mainIntervalsButton = selectionButton("mainintervals", tr("Main intervals"), 2);

    m_directionFrame = new QGroupBox(tr("Direction"), client());
    m_directionFrame->setObjectName(QStringLiteral("Frame2"));
    new QVBoxLayout(m_directionFrame);
    m_ascendingOption = addOption(m_directionFrame, "ascending", tr("Ascending"));
    m_descendingOption = addOption(m_directionFrame, "discending", tr("Discending"));
    m_togetherOption = addOption(m_directionFrame, "together", tr("Together"));
    // Each ticked interval may also come an octave wider (a ninth for a second).
    m_twoOctavesBox = new QCheckBox(tr("Up to two octaves"), m_directionFrame);
    m_twoOctavesBox->setObjectName(QStringLiteral("twooctaves"));
    m_twoOctavesBox->setProperty(kOwnMnemonic, true);
    m_directionFrame->layout()->addWidget(m_twoOctavesBox);
    buildRootBox();

    // The intervals on the left; on the right the question, its direction and timing, the
    // root and the other exercises; the modes and the score across the foot.
    auto* answer = new QVBoxLayout;
    answer->addWidget(m_answerLabel);
    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->addWidget(m_feedbackLabel, 1);
    feedbackRow->addWidget(m_stopButton, 1);
    answer->addLayout(feedbackRow);
    layOutBesideChoices(answer, m_directionFrame, m_sliderFrame, ScorePlace::AcrossTheFoot);

    connect(m_allButton, &QPushButton::clicked, this, &IntervalsWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &IntervalsWindow::untickAll);
    connect(m_mainIntervalsButton, &QPushButton::clicked, this,
            &IntervalsWindow::tickMainIntervals);
    // The interval time only matters while the notes follow each other.
    connect(m_togetherOption, &QRadioButton::toggled, this,
            [this](bool on) { m_sliderFrame->setEnabled(!on); });
}

void IntervalsWindow::onLoad()
{
    openOutput();
    player().setCommand(QStringLiteral("open"));
    SharedSettings::velocity = 100;
    restoreKeptVolume();           // the designed 100 only where the student kept none
    m_rootBox->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    m_ascendingOption->setChecked(true);
    setSliderStart();
    selectFreeMode();
    disableRevealAndRepeat();
    tickMainIntervals();
    restoreChoices();
}

void IntervalsWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepOption(QStringLiteral("direction"),
                    {m_ascendingOption, m_descendingOption, m_togetherOption});
    kept.keepTicked(QStringLiteral("twooctaves"), m_twoOctavesBox);
}

int IntervalsWindow::questionSemitones(int index) const
{
    return index + (m_state.questionWider && index > 0 ? 12 : 0);
}

QString IntervalsWindow::storedItemName(int index) const
{
    return storedIntervalName(questionSemitones(index));
}

bool IntervalsWindow::onUnload()
{
    midi().CloseHandle();
    player().setCommand(QStringLiteral("close"));
    return true;
}

void IntervalsWindow::tickMainIntervals()
{
    setTicks([](int i) { return intervalRows()[static_cast<std::size_t>(i)].main; });
}

Direction IntervalsWindow::direction() const
{
    if (m_togetherOption->isChecked())
        return Direction::Together;
    return m_descendingOption->isChecked() ? Direction::Descending : Direction::Ascending;
}

void IntervalsWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    if (ticked.empty()) {
        explainNothingToPlay(tr("Tick at least one interval first."));
        return;
    }
    m_state.questionInterval = drawQuestion(ticked);
    m_state.questionRoot = baseRoot(rootItem(), currentRandom()); // not lowered: 60-71
    m_state.questionWider = false;
    if (m_twoOctavesBox->isChecked() && m_state.questionInterval > 0) {
        // Even odds for the ticked interval and the one an octave wider.
        currentRandom().reseed();
        m_state.questionWider = currentRandom().next() >= 0.5;
    }
    m_state.questionSecond =
        secondNote(m_state.questionRoot, questionSemitones(m_state.questionInterval), direction());
    // Counted only once the question has sounded, wait included.
    std::function<void()> count;
    if (inTestMode())
        count = [this] {
            countQuestion(m_state.questionInterval);
            markQuestionAsked(true);
        };
    sound(m_state.questionRoot, m_state.questionSecond, std::move(count));
}

void IntervalsWindow::repeatQuestion()
{
    // Before any question was ever drawn there are no notes to sound.
    if (m_state.questionRoot == 0)
        return;
    playQuestion();
}

void IntervalsWindow::playQuestion()
{
    sound(m_state.questionRoot, m_state.questionSecond);
}

void IntervalsWindow::sound(int root, int second, std::function<void()> afterwards)
{
    if (direction() == Direction::Together) {
        play({{{root, second}, false, std::move(afterwards)}}, false);
        return;
    }
    // One after the other: the first let go as the second sounds.
    play({{{root}, true, {}}, {{second}, false, std::move(afterwards)}}, true);
}

void IntervalsWindow::playOrAnswer(int index)
{
    if (comparing()) {
        // On the question's root, in the question's direction.
        sound(m_state.questionRoot,
              secondNote(m_state.questionRoot, questionSemitones(index), direction()));
        return;
    }
    if (inTestMode()) {
        answer(index, m_state.questionInterval);
        return;
    }
    const int fresh = baseRoot(rootItem(), currentRandom());
    const int root = m_state.questionRoot != 0 ? m_state.questionRoot : fresh;
    // Free play reads "Together" as rising, like "Ascending".
    const Direction d =
        direction() == Direction::Descending ? Direction::Descending : Direction::Ascending;
    midi().ChangePatch(SharedSettings::channel, SharedSettings::instrument);
    sound(root, secondNote(root, index, d));
}

void IntervalsWindow::revealAnswer()
{
    showReveal(intervalAnswer(questionSemitones(m_state.questionInterval)));
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Intervals>(Navigator& navigator,
                                                            std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<IntervalsWindow, IntervalsFields>(navigator, fields);
}

QString IntervalsWindow::soundedAs() const
{
    if (m_togetherOption->isChecked())
        return QStringLiteral("together");
    return m_descendingOption->isChecked() ? QStringLiteral("descending")
                                           : QStringLiteral("ascending");
}

std::vector<std::vector<int>> IntervalsWindow::itemColumns(int item) const
{
    // Together, one above the other; else one after the other, as they sounded.
    const int root = m_state.questionRoot;
    const int second = secondNote(root, questionSemitones(item), direction());
    if (direction() == Direction::Together)
        return {{root, second}};
    return {{root}, {second}};
}

} // namespace ordano
