#include "intervals/intervalswindow.h"

#include "common/keptchoices.h"
#include "common/version.h"

#include "common/feedbackplayer.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/twips.h"
#include "exercise/rootchoice.h"

#include <qortmidi/MidiControl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ordano {

namespace {

ExerciseWindow::Traits intervalsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Intervals;
    t.caption = IntervalsWindow::tr("Ordano %1 Intervals").arg(shownVersion());
    t.clientTwips = QSize(6300, 8235);
    t.optionsMenuName = QStringLiteral("optionmnu");
    t.optionsModal = false;
    t.freeCaption = IntervalsWindow::tr("No test");
    t.sliderFrameCaption = IntervalsWindow::tr("Interval time [ms]");
    return t;
}

ExerciseWindow::Layout intervalsLayout()
{
    ExerciseWindow::Layout l;
    l.newButton = {2640, 240, 1215, 495};
    l.repeatButton = {3840, 240, 1215, 495};
    l.revealButton = {5040, 240, 1215, 495};
    l.answer = {2640, 840, 3615, 495};
    l.feedback = {2640, 1560, 1695, 495};
    l.stop = {4560, 1560, 1695, 495};
    l.sliderFrame = {4560, 2400, 1695, 1575};
    l.slider = {120, 480, 1455, 495};
    l.sliderLabel = {360, 1080, 855, 255};
    l.navigationTop = 5520;
    l.navigationLefts = {2640, 3360, 4080, 4800, 5520};
    l.modeFrame = {120, 6480, 1455, 1635};
    l.freeOption = {120, 360, 1095, 255};
    l.testOption = {120, 720, 1095, 255};
    l.focusOption = {120, 1080, 1275, 435};
    l.scoreFrame = {1680, 6480, 4575, 1635};
    l.percent = {1920, 360, 855, 570};
    l.reset = {3480, 480, 855, 375};
    return l;
}

QRadioButton* directionOption(QGroupBox* frame, const char* name, const QString& caption, int top)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(twipsRect(240, top, 1335, 255));
    return option;
}

} // namespace

IntervalsWindow::IntervalsWindow(Navigator& navigator, IntervalsFields& fields)
    : ChoiceWindow(navigator, fields, intervalsTraits()), m_state(fields)
{
    placeSharedControls(intervalsLayout());
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("inter");
    choice.buttonName = QStringLiteral("playint");
    for (std::size_t i = 0; i < intervalRows().size(); ++i) {
        choice.captions << QString::fromLatin1(intervalRows()[i].caption);
        choice.shown << intervalCaption(static_cast<int>(i));
    }
    choice.columns = {{0, 240, 1920}};
    choice.boxWidth = [](int) { return 1635; }; // up to the play buttons, for longer names
    // "Interval Choose" stands over the boxes, "Play" over the buttons.
    buildChoices(tr("Interval Choose              Play"), {120, 120, 2415, 6255}, choice);
    m_allButton = selectionButton("All", tr("All"), {120, 5280, 2175, 255});
    m_noneButton = selectionButton("None", tr("None"), {120, 5520, 2175, 255});
    m_mainIntervalsButton =
        selectionButton("mainintervals", tr("Main intervals"), {120, 5760, 2175, 255});

    m_directionFrame = new QGroupBox(tr("Direction"), client());
    m_directionFrame->setObjectName(QStringLiteral("Frame2"));
    m_directionFrame->setGeometry(twipsRect(2640, 2400, 1695, 1575));
    m_ascendingOption = directionOption(m_directionFrame, "ascending", tr("Ascending"), 360);
    m_descendingOption = directionOption(m_directionFrame, "discending", tr("Discending"), 720);
    m_togetherOption = directionOption(m_directionFrame, "together", tr("Together"), 1080);
    buildRootBox({2640, 4440, 495, 255}, {3240, 4440, 2895, 315});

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
    m_state.questionSecond =
        secondNote(m_state.questionRoot, m_state.questionInterval, direction());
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
        sound(m_state.questionRoot, secondNote(m_state.questionRoot, index, direction()));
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
    showReveal(intervalAnswer(m_state.questionInterval));
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Intervals>(Navigator& navigator,
                                                            std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<IntervalsWindow, IntervalsFields>(navigator, fields);
}

} // namespace ordano
