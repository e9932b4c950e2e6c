#include "intervals/formintervalli.h"

#include "shell/feedbackplayer.h"
#include "shell/variabiliglobali.h"

#include <QLabel>

#include <qortmidi/MidiControl.h>

namespace ordano {

namespace {

ExerciseWindow::Traits intervalsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Intervals;
    t.caption = QStringLiteral("Ordano 1.0 Intervals");
    t.clientTwips = QSize(6300, 7815);
    t.playerName = QStringLiteral("mci");
    t.optionsMenuName = QStringLiteral("optionmnu");
    t.optionsModal = false;
    t.modeFrameName = QStringLiteral("Frame4");
    t.freeCaption = QStringLiteral("No test");
    t.stopName = QStringLiteral("stopnoise");
    t.stopCaption = QStringLiteral("Stop noise!");
    t.questionsCaptionName = QStringLiteral("Label9");
    t.questionsCountName = QStringLiteral("Label8");
    t.rightCaptionName = QStringLiteral("Label10");
    t.sliderFrameName = QStringLiteral("Frame3");
    t.sliderFrameCaption = QStringLiteral("Interval time [ms]");
    t.sliderMax = 2000;
    t.sliderTicks = 100;
    t.sliderStart = 1000;
    t.sliderLabelText = QStringLiteral("1000");
    t.feedbackPoints = 18;
    t.answerPoints = 18;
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
    l.modeFrame = {120, 6480, 1455, 1215};
    l.freeOption = {120, 360, 1095, 255};
    l.testOption = {120, 840, 1095, 255};
    l.scoreFrame = {1680, 6480, 4575, 1215};
    l.questionsCaption = {240, 360, 975, 255};
    l.questionsCount = {1320, 360, 495, 255};
    l.rightCaption = {240, 840, 975, 255};
    l.rightCount = {1320, 840, 495, 255};
    l.percent = {1920, 360, 855, 495};
    l.percentSign = {2880, 360, 495, 495};
    l.reset = {3480, 480, 855, 375};
    return l;
}

} // namespace

Formintervalli::Formintervalli(Navigator& navigator, IntervalsFields& fields)
    : ExerciseWindow(navigator, fields, intervalsTraits()), m_state(fields)
{
    placeSharedControls(intervalsLayout());
    rightwronglabel->setFrameShape(QFrame::Box);
    Label1->setFrameShape(QFrame::Box);
}

void Formintervalli::Form_Load()
{
    openOutput();
    player().setCommand(QStringLiteral("open"));
    variabiliglobali::midivolume = 100;
    sendPatchThenPan();
    setSliderStart();
    selectFreeMode();
    disableRevealAndRepeat();
}

bool Formintervalli::Form_Unload()
{
    Midi().CloseHandle();
    player().setCommand(QStringLiteral("close"));
    return true;
}

void Formintervalli::New_Click() {}
void Formintervalli::Repeat_Click() {}
void Formintervalli::Reveal_Click() {}

} // namespace ordano
