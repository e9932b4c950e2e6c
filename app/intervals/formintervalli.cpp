/*
 * Runs the interval exercise: it sounds two notes, takes the press of an interval button as the
 * answer in test mode, and otherwise plays the interval pressed. New_Click draws the interval and
 * the root, derives the second note from them and stores all three in the shared fields.
 * Repeat_Click, Reveal_Click and play_Click then work from those stored values. The notes go
 * through sound, which asks for the direction again to decide on the pause. One index, the row in
 * intervalRows, stands for an interval throughout.
 */
#include "intervals/formintervalli.h"

#include "exercise/rootchoice.h"
#include "shell/feedbackplayer.h"
#include "shell/slider.h"
#include "shell/twips.h"
#include "shell/variabiliglobali.h"

#include <qortmidi/MidiControl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ordano {

namespace {

constexpr int kDiminishedFifth = 6; // its caption needs the wider box

ExerciseWindow::Traits intervalsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Intervals;
    t.caption = QStringLiteral("Ordano 1.0 Intervals");
    t.clientTwips = QSize(6300, 7815);
    t.optionsMenuName = QStringLiteral("optionmnu");
    t.optionsModal = false;
    t.freeCaption = QStringLiteral("No test");
    t.sliderFrameCaption = QStringLiteral("Interval time [ms]");
    return t;
}

// Each rectangle is left, top, width and height in twips, 1440 to the inch. The New button runs
// from 2640 to 2640 + 1215 = 3855 and Repeat starts at 3840, so the two share a 15-twip edge.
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
    l.percent = {1920, 360, 855, 495};
    l.reset = {3480, 480, 855, 375};
    return l;
}

// Radio buttons with the same parent exclude each other, so giving all three the same frame is
// what keeps a single direction checked.
QRadioButton* directionOption(QGroupBox* frame, const char* name, const QString& caption, int top)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(twipsRect(240, top, 1335, 255));
    return option;
}

} // namespace

Formintervalli::Formintervalli(Navigator& navigator, IntervalsFields& fields)
    : ChoiceWindow(navigator, fields, intervalsTraits()), m_state(fields)
{
    placeSharedControls(intervalsLayout());
    rightwronglabel->setFrameShape(QFrame::Box);
    Label1->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("inter");
    choice.buttonName = QStringLiteral("playint");
    // Captions go in table order, so box i and button i stand for row i; the ticks, the drawn
    // question and the answer all rely on this.
    for (const IntervalRow& row : intervalRows())
        choice.captions << QString::fromLatin1(row.caption);
    choice.columns = {{0, 240, 1920}};
    choice.boxWidth = [](int i) { return i == kDiminishedFifth ? 1455 : 1335; };
    // "Interval Choose" stands over the boxes, "Play" over the buttons.
    buildChoices(QStringLiteral("Interval Choose              Play"), {120, 120, 2415, 6255},
                 choice);
    All = selectionButton("All", tr("All"), {120, 5280, 2175, 255});
    None = selectionButton("None", tr("None"), {120, 5520, 2175, 255});
    mainintervals = selectionButton("mainintervals", tr("Main intervals"), {120, 5760, 2175, 255});

    Frame2 = new QGroupBox(tr("Direction"), client());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(2640, 2400, 1695, 1575));
    ascending = directionOption(Frame2, "ascending", tr("Ascending"), 360);
    discending = directionOption(Frame2, "discending", QStringLiteral("Discending"), 720);
    together = directionOption(Frame2, "together", tr("Together"), 1080);
    buildRootBox({2640, 4440, 495, 255}, {3240, 4440, 2895, 315});

    connect(All, &QPushButton::clicked, this, &Formintervalli::All_Click);
    connect(None, &QPushButton::clicked, this, &Formintervalli::None_Click);
    connect(mainintervals, &QPushButton::clicked, this, &Formintervalli::mainintervals_Click);
    // The interval time only matters while the notes follow each other.
    connect(together, &QRadioButton::toggled, this,
            [this](bool on) { sliderFrame->setEnabled(!on); });
}

void Formintervalli::Form_Load()
{
    openOutput();
    player().setCommand(QStringLiteral("open"));
    variabiliglobali::midivolume = 100;
    Combo1->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    ascending->setChecked(true);
    setSliderStart();
    selectFreeMode();
    disableRevealAndRepeat();
    mainintervals_Click();
}

bool Formintervalli::Form_Unload()
{
    Midi().CloseHandle();
    player().setCommand(QStringLiteral("close"));
    return true;
}

void Formintervalli::All_Click()
{
    setTicks([](int) { return true; });
}

void Formintervalli::None_Click()
{
    setTicks([](int) { return false; });
}

void Formintervalli::mainintervals_Click()
{
    setTicks([](int i) { return intervalRows()[static_cast<std::size_t>(i)].main; });
}

Direction Formintervalli::direction() const
{
    if (together->isChecked())
        return Direction::Together;
    return discending->isChecked() ? Direction::Descending : Direction::Ascending;
}

void Formintervalli::New_Click()
{
    // startNew runs before the ticks are looked at, so it takes effect even when nothing is
    // ticked; the question fields are then not written here.
    startNew();
    const std::vector<int> ticked = tickedList();
    if (ticked.empty())
        return;
    m_state.questionint = drawFrom(ticked);
    m_state.rootnote = baseRoot(rootItem(), currentRandom()); // not lowered: 60-71
    // The second note is fixed here, so changing the direction later does not alter which notes
    // Repeat plays, only whether there is a pause between them.
    m_state.secondnote = secondNote(m_state.rootnote, m_state.questionint, direction());
    {
        Playback playback(*this);
        playquestion();
        // Counted only once the question has sounded, wait included.
        if (inTestMode()) {
            addQuestions(1);
            markQuestionAsked(true);
        }
    }
}

// A root of 0 can serve as the mark for no question, because baseRoot gives 58 at the lowest.
void Formintervalli::Repeat_Click()
{
    // Before any question was ever drawn there are no notes to sound.
    if (m_state.rootnote == 0)
        return;
    playquestion();
}

void Formintervalli::playquestion()
{
    sound(m_state.rootnote, m_state.secondnote);
}

void Formintervalli::sound(int root, int second)
{
    Playback playback(*this);
    playNote(root);
    if (direction() != Direction::Together)
        busywait(Slider1->Value());
    playNote(second);
}

void Formintervalli::play_Click(int index)
{
    if (inTestMode()) {
        answer(index, m_state.questionint);
        return;
    }
    // Drawn before it is known to be needed: with Random chosen, each free-play press reseeds and
    // takes a number even when the last question's root is then used instead.
    const int fresh = baseRoot(rootItem(), currentRandom());
    const int root = m_state.rootnote != 0 ? m_state.rootnote : fresh;
    // Free play reads "Together" as rising, like "Ascending".
    const Direction d =
        direction() == Direction::Descending ? Direction::Descending : Direction::Ascending;
    Midi().ChangePatch(variabiliglobali::midichannel, variabiliglobali::midiinstr);
    // d decides only which second note is played. sound looks at the option itself, so with
    // Together chosen the rising interval sounds without a pause.
    sound(root, secondNote(root, index, d));
}

void Formintervalli::Reveal_Click()
{
    // questionint is 0 before the first draw and 0 is also a real row, so this value alone cannot
    // tell whether there is a question.
    Label1->setText(
        QString::fromLatin1(intervalRows()[static_cast<std::size_t>(m_state.questionint)].answer));
}

} // namespace ordano
