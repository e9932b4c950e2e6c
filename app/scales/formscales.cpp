#include "scales/formscales.h"

#include <QLabel>

namespace ordano {

namespace {

ExerciseWindow::Traits scalesTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Scales;
    t.caption = QStringLiteral("Scales");
    t.clientTwips = QSize(9255, 6510);
    t.playerName = QStringLiteral("mci");
    t.optionsMenuName = QStringLiteral("optionsmnu");
    t.optionsModal = true;
    t.modeFrameName = QStringLiteral("Frame4");
    t.freeCaption = QStringLiteral("No Test");
    t.stopName = QStringLiteral("stopnoise");
    t.stopCaption = QStringLiteral("&Stop noise!");
    t.questionsCaptionName = QStringLiteral("Label9");
    t.questionsCountName = QStringLiteral("Label8");
    t.rightCaptionName = QStringLiteral("Label10");
    t.sliderFrameName = QStringLiteral("Frame3");
    t.sliderFrameCaption = QStringLiteral("Intervals [ms]");
    t.sliderMax = 2000;
    t.sliderTicks = 100;
    t.sliderStart = 250;
    t.sliderLabelText = QStringLiteral("500");
    t.feedbackPoints = 18;
    t.answerPoints = 13.5;
    t.scalesButtonName = QStringLiteral("Command1");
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
    l.freeOption = {240, 360, 1095, 255};
    l.testOption = {240, 1080, 1095, 255};
    l.scoreFrame = {5040, 5160, 4095, 1215};
    l.questionsCaption = {240, 360, 975, 255};
    l.questionsCount = {1320, 360, 495, 255};
    l.rightCaption = {240, 840, 975, 255};
    l.rightCount = {1320, 840, 495, 255};
    l.percent = {1800, 360, 855, 495};
    l.percentSign = {2880, 360, 495, 495};
    l.reset = {3360, 240, 615, 855};
    return l;
}

} // namespace

Formscales::Formscales(Navigator& navigator, ScalesFields& fields)
    : ExerciseWindow(navigator, fields, scalesTraits()), m_state(fields)
{
    placeSharedControls(scalesLayout());
    rightwronglabel->setFrameShape(QFrame::Box);
    Label1->setFrameShape(QFrame::Box);
}

void Formscales::Form_Load()
{
    openOutput();
    sendPatchThenPan();
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
}

void Formscales::New_Click() {}
void Formscales::Repeat_Click() {}
void Formscales::Reveal_Click() {}

} // namespace ordano
