#include "chords/formchords.h"

#include <QLabel>

namespace ordano {

namespace {

ExerciseWindow::Traits chordsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Chords;
    t.caption = QStringLiteral("Ordano 1.0 Chords");
    t.clientTwips = QSize(6795, 7110);
    t.playerName = QStringLiteral("mci");
    t.optionsMenuName = QStringLiteral("optionsmnu");
    t.optionsModal = true;
    t.modeFrameName = QStringLiteral("Frame4");
    t.freeCaption = QStringLiteral("No Test");
    t.stopName = QStringLiteral("stopnoise");
    t.stopCaption = QStringLiteral("Stop noise!");
    t.questionsCaptionName = QStringLiteral("Label9");
    t.questionsCountName = QStringLiteral("Label8");
    t.rightCaptionName = QStringLiteral("Label10");
    t.sliderFrameName = QStringLiteral("Frame3");
    t.sliderFrameCaption = QStringLiteral("Arpeggio time [ms]");
    t.sliderMax = 2000;
    t.sliderTicks = 100;
    t.sliderStart = 1000;
    t.sliderLabelText = QStringLiteral("1000");
    t.feedbackPoints = 18;
    t.answerPoints = 18;
    return t;
}

ExerciseWindow::Layout chordsLayout()
{
    ExerciseWindow::Layout l;
    l.newButton = {3120, 240, 1215, 495};
    l.repeatButton = {4320, 240, 1215, 495};
    l.revealButton = {5520, 240, 1215, 495};
    l.answer = {3120, 840, 1815, 495};
    l.feedback = {5040, 840, 1695, 495};
    l.stop = {3120, 1440, 3615, 375};
    l.sliderFrame = {4920, 1920, 1815, 1575};
    l.slider = {120, 480, 1575, 495};
    l.sliderLabel = {480, 1080, 855, 255};
    l.navigationTop = 4680;
    l.navigationLefts = {3120, 3840, 4560, 5280, 6000};
    l.modeFrame = {120, 5640, 1455, 1335};
    l.freeOption = {120, 360, 1095, 255};
    l.testOption = {120, 840, 1095, 255};
    l.scoreFrame = {1680, 5640, 5055, 1335};
    l.questionsCaption = {240, 360, 975, 255};
    l.questionsCount = {1320, 360, 495, 255};
    l.rightCaption = {240, 840, 975, 255};
    l.rightCount = {1320, 840, 495, 255};
    l.percent = {1800, 360, 855, 495};
    l.percentSign = {2880, 360, 495, 495};
    l.reset = {3600, 480, 1095, 375};
    return l;
}

} // namespace

Formchords::Formchords(Navigator& navigator, ChordsFields& fields)
    : ExerciseWindow(navigator, fields, chordsTraits()), m_state(fields)
{
    placeSharedControls(chordsLayout());
    rightwronglabel->setFrameShape(QFrame::Box);
    Label1->setFrameShape(QFrame::Box);
}

void Formchords::Form_Load()
{
    openOutput();
    sendPatchThenPan();
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
}

void Formchords::New_Click() {}
void Formchords::Repeat_Click() {}
void Formchords::Reveal_Click() {}

} // namespace ordano
