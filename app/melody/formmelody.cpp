/*
 * Builds the melody exercise window and runs its cycle of question and answer. New_Click() draws
 * notes from the ticked boxes, plays them and stores them in m_state, where Repeat_Click() and
 * Reveal_Click() read them back. In test mode tasto_click() collects key presses until there are
 * as many as the melody has notes, then has them judged. Form_Load() opens the output and sets the
 * starting choices, so it has to come before any playing. Melody and answer positions count from
 * 1, and slot 0 of both arrays stays unused.
 */
#include "melody/formmelody.h"

#include "melody/pianokey.h"
#include "shell/feedbackplayer.h"
#include "shell/slider.h"
#include "shell/twips.h"
#include "shell/variabiliglobali.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ordano {

namespace {

// A free function, because the base class needs the traits before any member of formmelody exists.
ExerciseWindow::Traits melodyTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Melody;
    t.caption = QStringLiteral("Ordano 1.0 Melody");
    // Wide enough for the Octaves frame, which ends at 5520 + 1335 = 6855 twips, and high enough
    // for both side frames at 6015.
    t.clientTwips = QSize(6960, 6135);
    t.playerName = QStringLiteral("MCIWnd1");
    t.modeFrameName = QStringLiteral("Frame6");
    t.freeCaption = QStringLiteral("No test");
    t.stopName = QStringLiteral("stoponoise");
    t.questionsCaptionName = QStringLiteral("Label3");
    t.questionsCountName = QStringLiteral("Label4");
    t.rightCaptionName = QStringLiteral("Label2");
    t.sliderFrameName = QStringLiteral("delayframe");
    t.sliderFrameCaption = QStringLiteral("Delay ");
    t.sliderMax = 3000;
    t.sliderTicks = 250;
    t.sliderLabelText = QString(); // the melody window shows no value
    t.feedbackPoints = 13.5;
    return t;
}

// The shared controls fill the middle column, from 1560 to 5415 twips. The Notes frame ends at
// 1455 on its left and the Octaves frame starts at 5520 on its right.
ExerciseWindow::Layout melodyLayout()
{
    ExerciseWindow::Layout l;
    l.newButton = {1560, 1080, 1335, 495};
    l.repeatButton = {3000, 1080, 975, 495};
    l.revealButton = {4080, 1080, 1335, 495};
    l.feedback = {1560, 1680, 1095, 495};
    l.answer = {2760, 1680, 1935, 495};
    l.stop = {4800, 1680, 615, 495};
    l.modeFrame = {1560, 2400, 1455, 1335};
    l.testOption = {120, 360, 1215, 255};
    l.freeOption = {120, 720, 1215, 255};
    l.sliderFrame = {3120, 2880, 2295, 855};
    l.slider = {360, 240, 1695, 375};
    l.scoreFrame = {1560, 3720, 3855, 1455};
    l.rightCaption = {240, 720, 975, 255};
    l.rightCount = {1320, 720, 495, 255};
    l.percentSign = {2760, 360, 495, 495};
    l.reset = {1440, 1080, 975, 255};
    l.navigationTop = 5280;
    l.navigationLefts = {1560, 2280, 3120, 3960, 4680};
    return l;
}

constexpr std::array<const char*, 12> kKeyNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                "F#", "G",  "G#", "A",  "A#", "B"};
// Left edges in client twips, indexed by pitch class. White keys lie 480 apart with a black key
// 240 after the white one below it; E to F is a full 480 because no black key lies between them.
constexpr std::array<int, 12> kKeyLefts{1800, 2040, 2280, 2520, 2760, 3240,
                                        3480, 3720, 3960, 4200, 4440, 4680};
constexpr std::array<const char*, 10> kOctaveNames{"1st", "2nd", "3rd", "4th", "5th",
                                                   "6th", "7th", "8th", "9th", "10th"};
// Top of the first check box in both columns. With kRowStep the last note box starts at 360 + 360
// x 11 = 4320, clear of the ALL button at 4800.
constexpr int kSliderFirstTop = 360;
constexpr int kRowStep = 360;

// Expects a pitch class from 0 to 11, not a full note number.
bool isBlackKey(int pc)
{
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

QPushButton* presetButton(QWidget* parent, const char* name, const QString& text, int top)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(120, top, 1095, 375));
    return b;
}

} // namespace

// The signals are connected last, so that filling the controls here calls none of the handlers.
// The widgets belong to their Qt parents, so nothing has to be deleted by hand.
formmelody::formmelody(Navigator& navigator, MelodyFields& fields)
    : ExerciseWindow(navigator, fields, melodyTraits()), m_state(fields)
{
    placeSharedControls(melodyLayout());
    QWidget* c = client();

    frame2 = new QGroupBox(tr("Notes"), c);
    frame2->setObjectName(QStringLiteral("frame2"));
    frame2->setGeometry(twipsRect(120, 0, 1335, 6015));
    // Boxes are added in pitch class order, so a box's index can be used directly as the pitch
    // class when a note is drawn.
    for (int i = 0; i < 12; ++i) {
        auto* box =
            new QCheckBox(QString::fromLatin1(kKeyNames[static_cast<std::size_t>(i)]), frame2);
        box->setObjectName(QStringLiteral("Nota(%1)").arg(i));
        box->setGeometry(twipsRect(240, kSliderFirstTop + kRowStep * i, i == 0 ? 615 : 735, 375));
        Nota.push_back(box);
    }
    Command13 = presetButton(frame2, "Command13", tr("ALL"), 4800);
    Command14 = presetButton(frame2, "Command14", tr("C major"), 5160);
    Command15 = presetButton(frame2, "Command15", tr("NONE"), 5520);

    Frame1 = new QGroupBox(tr("Octaves"), c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(5520, 0, 1335, 6015));
    for (int j = 0; j < 10; ++j) {
        auto* box =
            new QCheckBox(QString::fromLatin1(kOctaveNames[static_cast<std::size_t>(j)]), Frame1);
        box->setObjectName(QStringLiteral("octave(%1)").arg(j));
        box->setGeometry(twipsRect(240, kSliderFirstTop + kRowStep * j, 615, 375));
        octave.push_back(box);
    }
    Command16 = presetButton(Frame1, "Command16", tr("ALL"), 4440);
    Command17 = presetButton(Frame1, "Command17", tr("NONE"), 4800);
    Command18 = presetButton(Frame1, "Command18", tr("Guitar"), 5160);
    Command19 = presetButton(Frame1, "Command19", tr("Piano"), 5520);

    keyboard = new QWidget(c);
    keyboard->setObjectName(QStringLiteral("keyboard"));
    keyboard->setGeometry(twipsRect(1800, 0, 4680 + 495 - 1800, 975));
    for (int i = 0; i < 12; ++i) {
        const bool black = isBlackKey(i);
        const QString name = QString::fromLatin1(kKeyNames[static_cast<std::size_t>(i)]);
        auto* key = new PianoKey(black, name, keyboard);
        key->setObjectName(QStringLiteral("tasto(%1)").arg(i));
        key->setAccessibleName(name);
        // The keyboard widget itself starts at 1800, which is therefore taken off each key's
        // client position: C# lands at 2040 - 1800 = 240.
        key->setGeometry(
            twipsRect(kKeyLefts[static_cast<std::size_t>(i)] - 1800, 0, 495, black ? 615 : 975));
        tasto[static_cast<std::size_t>(i)] = key;
        connect(key, &QPushButton::clicked, this, [this, i] { tasto_click(i); });
    }
    // Qt stacks later siblings above earlier ones, so D would cover part of C#. The raising has to
    // wait until all twelve keys exist.
    for (PianoKey* key : tasto)
        if (key->isBlack())
            key->raise(); // over the gaps, on top of the white keys

    nnoteslabel = new QLabel(QStringLiteral("N\u00B0 of notes"), c);
    nnoteslabel->setObjectName(QStringLiteral("nnoteslabel"));
    nnoteslabel->setGeometry(twipsRect(3240, 2520, 975, 255));
    nnotescombo = new QComboBox(c);
    nnotescombo->setObjectName(QStringLiteral("nnotescombo"));
    nnotescombo->setEditable(true);
    // Typed text is not added to the list, so an item's index stays its note count minus one.
    nnotescombo->setInsertPolicy(QComboBox::NoInsert);
    nnotescombo->setAccessibleName(nnoteslabel->text());
    nnotescombo->setGeometry(twipsRect(4320, 2520, 975, 315));
    for (int k = 1; k <= kMelodyMaxNotes; ++k)
        nnotescombo->addItem(QString::number(k));
    // Adding the first item made it current. Back at -1, the index really changes when Form_Load()
    // sets it to 0, and that signal disables the delay frame.
    nnotescombo->setCurrentIndex(-1);
    nnoteslabel->setBuddy(nnotescombo);

    connect(Command13, &QPushButton::clicked, this, &formmelody::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &formmelody::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &formmelody::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &formmelody::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &formmelody::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &formmelody::Command18_Click);
    connect(Command19, &QPushButton::clicked, this, &formmelody::Command19_Click);
    connect(nnotescombo, &QComboBox::currentIndexChanged, this, &formmelody::nnotescombo_click);
}

void formmelody::Form_Load()
{
    openOutput();
    player().setCommand(QStringLiteral("open"));
    // These settings are shared by the whole program, so loading this window replaces earlier
    // values. They are set before sendPanThenPatch() is called.
    variabiliglobali::midiinstr = 24;
    variabiliglobali::midivolume = 100;
    variabiliglobali::midichannel = 1;
    variabiliglobali::midipan = 64;
    sendPanThenPatch();
    selectFreeMode();
    disableRevealAndRepeat();
    questionsCount->setText(QStringLiteral("0"));
    rightCount->setText(QStringLiteral("0"));
    nnotescombo->setCurrentIndex(0);
    setSliderStart();
    // Starts with the seven notes of C major over four octaves, so New has something to draw from
    // at once.
    Command14_Click();
    Command18_Click();
}

bool formmelody::Form_Unload()
{
    return m_navigator.confirmExit();
}

// Kept apart from Form_Unload(), which only asks the exit question.
void formmelody::afterUnload()
{
    m_navigator.closeOtherExerciseWindows();
}

// Sets every box on or off, so a preset replaces the earlier ticks instead of adding to them.
void formmelody::applyNotes(NotePreset preset)
{
    const std::array<bool, 12> ticked = notePreset(preset);
    for (std::size_t i = 0; i < Nota.size(); ++i)
        Nota[i]->setChecked(ticked[i]);
}

void formmelody::applyOctaves(OctavePreset preset)
{
    const std::array<bool, 10> ticked = octavePreset(preset);
    for (std::size_t j = 0; j < octave.size(); ++j)
        octave[j]->setChecked(ticked[j]);
}

void formmelody::Command18_Click()
{
    Command17_Click();
    applyOctaves(OctavePreset::Guitar);
}

void formmelody::Command19_Click()
{
    Command17_Click();
    applyOctaves(OctavePreset::Piano);
}

void formmelody::nnotescombo_click()
{
    // Index 0 means one note, which has no gap to delay.
    sliderFrame->setEnabled(nnotescombo->currentIndex() != 0);
}

void formmelody::New_Click()
{
    const int length = chosenItem(nnotescombo) + 1;
    // A typed count, or an empty note or octave list, plays nothing and leaves the
    // previous melody current, so Repeat, Reveal and the answer still work on it.
    if (length == 0)
        return;
    // Created after the length check, so a refused count never starts a playback. As a local it
    // also ends on the early returns inside the loop.
    Playback playback(*this);
    for (int p = 1; p <= length; ++p) {
        Label1->clear();
        rightwronglabel->clear();
        // The ticks are read again for each note, not once per melody.
        const std::vector<int> octaves = tickedIndexes(octave); // 0 stands for the "1st"
        if (octaves.empty())
            return;
        const int oct = drawFrom(octaves) + 1;
        const std::vector<int> classes = tickedIndexes(Nota);
        if (classes.empty())
            return;
        // The box with index 3 gives octave number 4, so pitch class 9 becomes 12 x 4 + 9 = 57.
        const int note = melodyNote(oct, drawFrom(classes));
        if (p == 1) {
            m_state.melodylength = length;
            // A partly entered answer belongs to the old melody: start afresh.
            m_state.answercount = 0;
        }
        playNote(note);
        Repeat->setEnabled(true);
        Reveal->setEnabled(true);
        // Each note counts as one question, so a melody of four adds four. Reveal, enabled just
        // above, is switched off again in test mode.
        if (inTestMode()) {
            addQuestions(1);
            markQuestionAsked(false);
            Reveal->setEnabled(false);
        }
        if (p < length)
            busywait(Slider1->Value());
        m_state.melodynotes[static_cast<std::size_t>(p)] = note;
    }
}

void formmelody::Repeat_Click()
{
    Playback playback(*this);
    for (int p = 1; p <= m_state.melodylength; ++p) {
        playNote(m_state.melodynotes[static_cast<std::size_t>(p)]);
        // The pause falls between notes only, with none after the last.
        if (p < m_state.melodylength)
            busywait(Slider1->Value());
    }
}

void formmelody::tasto_click(int index)
{
    if (!inTestMode()) {
        // In free mode the keys just play: index 9 sounds 60 + 9 = 69.
        playNote(kKeyboardC + index);
        return;
    }
    // Counting up first puts the first key at position 1. With three notes, two presses return
    // early and the third completes the answer.
    m_state.answercount += 1;
    m_state.answerkeys[static_cast<std::size_t>(m_state.answercount)] = index;
    if (m_state.answercount < m_state.melodylength)
        return;
    // Reset before the answered check, so that further presses on a judged melody start counting
    // afresh and never run past the end of answerkeys.
    m_state.answercount = 0;
    if (m_fields.answered)
        return;
    std::vector<int> notes;
    std::vector<int> keys;
    for (int p = 1; p <= m_state.melodylength; ++p) {
        notes.push_back(m_state.melodynotes[static_cast<std::size_t>(p)]);
        keys.push_back(m_state.answerkeys[static_cast<std::size_t>(p)]);
    }
    // The melody's length goes along as the weight, matching the one question per note added by
    // New_Click().
    givefeedback(melodyAnswerRight(notes, keys), m_state.melodylength);
}

void formmelody::Reveal_Click()
{
    std::vector<int> notes;
    for (int p = 1; p <= m_state.melodylength; ++p)
        notes.push_back(m_state.melodynotes[static_cast<std::size_t>(p)]);
    QFont f = Label1->font();
    // Set on every reveal, so a short melody after a long one gets its 18 points back.
    f.setPointSizeF(m_state.melodylength > 5 ? 10 : 18);
    Label1->setFont(f);
    Label1->setText(melodyRevealText(notes));
}

} // namespace ordano
