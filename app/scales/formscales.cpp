/*
 * Runs an ear training exercise on scales: it draws one of the ticked scales and a root, plays the
 * notes, and lets the user answer, hear other scales or reveal the name. New_Click() stores the
 * question in the shared fields, and Repeat_Click(), play_Click() and Reveal_Click() work from
 * what it stored. Form_Load() has to run before any scale is built, because it fills the step
 * table. In test mode a scale button is an answer; otherwise it plays that scale, on the
 * question's root if there is one.
 */
#include "scales/formscales.h"

#include "exercise/rootchoice.h"
#include "shell/slider.h"
#include "shell/variabiliglobali.h"

#include <qortmidi/MidiControl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace ordano {

namespace {

// Indices 0 to 12 are scales and 13 to 17 modes; the loops below split the check boxes at this
// bound.
constexpr int kFirstMode = 13;
// Last index ticked by Mainscales_Click(), so indices 0 to 6 are the starting selection.
constexpr int kLastMainScale = 6;

ExerciseWindow::Traits scalesTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Scales;
    t.caption = QStringLiteral("Scales");
    t.clientTwips = QSize(9255, 6510);
    t.stopCaption = QStringLiteral("&Stop noise!");
    t.sliderFrameCaption = QStringLiteral("Intervals [ms]");
    t.sliderStart = 250;
    t.sliderLabelText = QStringLiteral("500");
    t.answerPoints = 13.5;
    t.scalesButtonName = QStringLiteral("Command1");
    return t;
}

// Positions are given in the same units as clientTwips above, not in pixels.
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
    l.reset = {3360, 240, 615, 855};
    return l;
}

} // namespace

Formscales::Formscales(Navigator& navigator, ScalesFields& fields)
    : ChoiceWindow(navigator, fields, scalesTraits()), m_state(fields)
{
    placeSharedControls(scalesLayout());
    rightwronglabel->setFrameShape(QFrame::Box);
    Label1->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("scales");
    choice.buttonName = QStringLiteral("playscale");
    // Captions are added in table order, so a box's index is also the scale's index in the table.
    for (const ScaleRow& row : scaleRows())
        choice.captions << QString::fromLatin1(row.caption);
    // The columns divide at kFirstMode, as the tick handlers do, so the buttons placed under a
    // column act on the boxes in it.
    choice.columns = {{0, 240, 1920}, {kFirstMode, 2520, 4200}};
    choice.boxWidth = [](int) { return 1635; };
    buildChoices(tr("Scales and Modes"), {120, 120, 4815, 6255}, choice);
    Allscales = selectionButton("Allscales", QStringLiteral("All  Scales"), {120, 5280, 2175, 255});
    Nonescales = selectionButton("Nonescales", tr("None"), {120, 5520, 2175, 255});
    Mainscales = selectionButton("Mainscales", tr("Main Scales"), {120, 5760, 2175, 255});
    Allmodes = selectionButton("Allmodes", tr("All Modes"), {2520, 5280, 2175, 255});
    Nonemodes = selectionButton("Nonemodes", tr("None"), {2520, 5520, 2175, 255});
    buildRootBox({5160, 3840, 495, 255}, {5760, 3840, 2775, 315});

    connect(Allscales, &QPushButton::clicked, this, &Formscales::Allscales_Click);
    connect(Nonescales, &QPushButton::clicked, this, &Formscales::Nonescales_Click);
    connect(Mainscales, &QPushButton::clicked, this, &Formscales::Mainscales_Click);
    connect(Allmodes, &QPushButton::clicked, this, &Formscales::Allmodes_Click);
    connect(Nonemodes, &QPushButton::clicked, this, &Formscales::Nonemodes_Click);
}

void Formscales::Form_Load()
{
    Combo1->setCurrentIndex(1); // "Fixed C"
    openOutput();
    sendPatchThenPan();
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    // Called directly rather than through a click, so that a first question can be drawn without
    // ticking anything.
    Mainscales_Click();
    // New_Click() and play_Click() both pass this table to buildScale(), so it must be filled
    // before either runs.
    buildscaletable(m_table);
}

void Formscales::Allscales_Click()
{
    // Stops before the modes and leaves their ticks as they were, so scales and modes can be
    // combined freely.
    for (int i = 0; i < kFirstMode; ++i)
        choices[static_cast<std::size_t>(i)]->setChecked(true);
}

void Formscales::Nonescales_Click()
{
    for (int i = 0; i < kFirstMode; ++i)
        choices[static_cast<std::size_t>(i)]->setChecked(false);
}

void Formscales::Allmodes_Click()
{
    for (int i = kFirstMode; i < kScaleCount; ++i)
        choices[static_cast<std::size_t>(i)]->setChecked(true);
}

void Formscales::Nonemodes_Click()
{
    for (int i = kFirstMode; i < kScaleCount; ++i)
        choices[static_cast<std::size_t>(i)]->setChecked(false);
}

void Formscales::Mainscales_Click()
{
    // Unlike the loops above, this test is given for the whole list: it is false from index 7 on,
    // modes included.
    setTicks([](int i) { return i <= kLastMainScale; });
}

void Formscales::New_Click()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    // With nothing ticked there is nothing to draw from; the fields keep the previous question and
    // nothing is counted or played.
    if (ticked.empty())
        return;
    m_state.questionscale = drawFrom(ticked);
    const int root = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    // The notes go into the shared fields and their number into notecount, since the array has a
    // fixed size and a five-step scale fills less of it than a twelve-step one.
    m_state.notecount = buildScale(m_table, m_state.questionscale, root, m_state.scalenotes);
    // Questions are counted only in test mode, and before playing starts.
    if (inTestMode()) {
        addQuestions(1);
        markQuestionAsked(true);
    }
    playquestion();
}

void Formscales::Repeat_Click()
{
    playquestion();
}

void Formscales::playquestion()
{
    // Sent before each playing of the question, so a repeat uses the channel and instrument set at
    // that time.
    Midi().ChangePatch(variabiliglobali::midichannel, variabiliglobali::midiinstr);
    sound(m_state.scalenotes, m_state.notecount);
}

void Formscales::sound(const std::array<int, kScaleEntries>& notes, int count)
{
    // Lives until the function returns, so it spans all the notes and the waits between them.
    Playback playback(*this);
    for (int k = 0; k < count; ++k) {
        playNote(notes[static_cast<std::size_t>(k)]);
        // The slider is read again after each note rather than once for the scale.
        busywait(Slider1->Value());
    }
}

void Formscales::play_Click(int index)
{
    if (inTestMode()) {
        answer(index, m_state.questionscale);
        return;
    }
    const int base = baseRoot(rootItem(), currentRandom()); // drawn even when not used
    // Entry 0 is 0 while no question exists. After a question on root 60, every scale tried in
    // free mode also starts on 60, so only the scale differs; before one, the root chosen in the
    // box is used.
    const int root = m_state.scalenotes[0] != 0 ? m_state.scalenotes[0] : base;
    // Built into playnotes, not scalenotes, so that trying a scale leaves the question intact for
    // Repeat and Reveal.
    const int count = buildScale(m_table, index, root, m_state.playnotes);
    sound(m_state.playnotes, count);
}

void Formscales::Reveal_Click()
{
    Label1->setText(scaleRevealText(m_state.scalenotes[0], m_state.questionscale));
}

} // namespace ordano
