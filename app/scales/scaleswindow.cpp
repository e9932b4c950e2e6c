#include "scales/scaleswindow.h"

#include "common/sharedsettings.h"
#include "common/slider.h"
#include "exercise/rootchoice.h"

#include <qortmidi/MidiControl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace ordano {

namespace {

constexpr int kFirstMode = 13;
constexpr int kLastMainScale = 6;

ExerciseWindow::Traits scalesTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Scales;
    t.caption = ScalesWindow::tr("Scales");
    t.clientTwips = QSize(9255, 6510);
    t.stopCaption = ScalesWindow::tr("&Stop noise!");
    t.sliderFrameCaption = ScalesWindow::tr("Intervals [ms]");
    t.sliderStart = 250;
    t.sliderLabelText = QStringLiteral("500");
    t.answerPoints = 13.5;
    t.ownButtonName = QStringLiteral("Command1");
    return t;
}

ExerciseWindow::Layout scalesLayout()
{
    ExerciseWindow::Layout l;
    l.newButton = {5040, 240, 1335, 495};
    l.repeatButton = {6480, 240, 1215, 495};
    l.revealButton = {7800, 240, 1215, 495};
    l.answer = {5040, 840, 2535, 495};
    l.feedback = {7680, 840, 1335, 495};
    l.stop = {5040, 1440, 3975, 375};
    l.sliderFrame = {5040, 2040, 1815, 1575};
    l.slider = {120, 600, 1455, 375};
    l.sliderLabel = {480, 1080, 855, 255};
    l.navigationTop = 4320;
    l.navigationLefts = {5040, 5880, 6720, 7560, 8400};
    l.modeFrame = {7200, 2040, 1935, 1575};
    l.freeOption = {240, 360, 1575, 255};
    l.testOption = {240, 720, 1575, 255};
    l.focusOption = {240, 1080, 1575, 435};
    l.scoreFrame = {5040, 5160, 4095, 1215};
    l.percentSign = {2760, 360, 495, 570}; // clear of Reset
    l.reset = {3360, 240, 615, 855};
    return l;
}

} // namespace

ScalesWindow::ScalesWindow(Navigator& navigator, ScalesFields& fields)
    : ChoiceWindow(navigator, fields, scalesTraits()), m_state(fields)
{
    placeSharedControls(scalesLayout());
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("scales");
    choice.buttonName = QStringLiteral("playscale");
    for (std::size_t i = 0; i < scaleRows().size(); ++i) {
        choice.captions << QString::fromLatin1(scaleRows()[i].caption);
        choice.shown << scaleCaption(static_cast<int>(i));
    }
    choice.columns = {{0, 240, 1920}, {kFirstMode, 2520, 4200}};
    choice.boxWidth = [](int) { return 1635; };
    buildChoices(tr("Scales and Modes"), {120, 120, 4815, 6255}, choice);
    m_allScalesButton = selectionButton("Allscales", tr("All  Scales"), {120, 5280, 2175, 255});
    m_noScalesButton = selectionButton("Nonescales", tr("None"), {120, 5520, 2175, 255});
    m_mainScalesButton = selectionButton("Mainscales", tr("Main Scales"), {120, 5760, 2175, 255});
    m_allModesButton = selectionButton("Allmodes", tr("All Modes"), {2520, 5280, 2175, 255});
    m_noModesButton = selectionButton("Nonemodes", tr("None"), {2520, 5520, 2175, 255});
    buildRootBox({5160, 3840, 495, 255}, {5760, 3840, 2775, 315});

    connect(m_allScalesButton, &QPushButton::clicked, this, &ScalesWindow::tickAllScales);
    connect(m_noScalesButton, &QPushButton::clicked, this, &ScalesWindow::untickAllScales);
    connect(m_mainScalesButton, &QPushButton::clicked, this, &ScalesWindow::tickMainScales);
    connect(m_allModesButton, &QPushButton::clicked, this, &ScalesWindow::tickAllModes);
    connect(m_noModesButton, &QPushButton::clicked, this, &ScalesWindow::untickAllModes);
}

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
    setTicks([](int i) { return i <= kLastMainScale; });
}

void ScalesWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    if (ticked.empty()) {
        explainNothingToPlay(tr("Tick at least one scale first."));
        return;
    }
    m_state.questionScale = drawQuestion(ticked);
    const int root = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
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
    midi().ChangePatch(SharedSettings::channel, SharedSettings::instrument);
    sound(m_state.scaleNotes);
}

void ScalesWindow::sound(const std::vector<int>& notes)
{
    // Upward, the wait after every note, the last one included.
    std::vector<PlayStep> steps;
    for (int note : notes)
        steps.push_back({{note}, true, {}});
    play(std::move(steps), true);
}

void ScalesWindow::playOrAnswer(int index)
{
    if (comparing()) {
        sound(buildScale(index, questionRootNote()));
        return;
    }
    if (inTestMode()) {
        answer(index, m_state.questionScale);
        return;
    }
    const int base = baseRoot(rootItem(), currentRandom()); // drawn even when not used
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

} // namespace ordano
