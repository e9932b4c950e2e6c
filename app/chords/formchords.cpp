/*
 * Lays out a chords exercise and plays, repeats, judges and reveals its questions. New_Click draws
 * a ticked chord and writes its notes and their count to the shared fields, which the other
 * handlers read afterwards. Notes sit in fixed arrays counted from entry 1, with the root in that
 * entry. Form_Load has to run before a chord is built, because it fills the table that the
 * building reads.
 */
#include "chords/formchords.h"

#include "exercise/rootchoice.h"
#include "shell/slider.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ordano {

namespace {

// The last index included by the Main button, so seven chords are ticked: 0 to 6.
constexpr int kLastMainChord = 6;
constexpr int kSecondColumn = 10;

// The indices follow the order of the chord rows and must be kept in step with it.
bool isTriad(int i)
{
    return i == 0 || i == 1 || i == 11 || i == 12; // maj, min, dim, aug
}

ExerciseWindow::Traits chordsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Chords;
    t.caption = QStringLiteral("Ordano 1.0 Chords");
    t.clientTwips = QSize(6795, 7110);
    t.sliderFrameCaption = QStringLiteral("Arpeggio time [ms]");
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
    l.reset = {3600, 480, 1095, 375};
    return l;
}

} // namespace

Formchords::Formchords(Navigator& navigator, ChordsFields& fields)
    : ChoiceWindow(navigator, fields, chordsTraits()), m_state(fields)
{
    placeSharedControls(chordsLayout());
    rightwronglabel->setFrameShape(QFrame::Box);
    Label1->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("chord");
    choice.buttonName = QStringLiteral("playchord");
    // Captions are added in row order, so a box's index is also its chord's index in play_Click
    // and New_Click.
    for (const ChordRow& row : chordRows())
        choice.captions << QString::fromLatin1(row.name);
    choice.columns = {{0, 240, 1080}, {kSecondColumn, 1680, 2520}};
    choice.boxWidth = [](int) { return 735; };
    buildChoices(tr("Chords"), {120, 120, 2895, 5415}, choice);
    All = selectionButton("All", tr("All"), {120, 4200, 2655, 255});
    None = selectionButton("None", tr("None"), {120, 4440, 2655, 255});
    Triads = selectionButton("Triads", tr("Triads"), {120, 4680, 2655, 255});
    mainbutton = selectionButton("mainbutton", tr("Main"), {120, 4920, 2655, 255});

    Frame2 = new QGroupBox(tr("Sequence"), client());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(3120, 1920, 1695, 1575));
    Chordoption = new QRadioButton(tr("Chord"), Frame2);
    Chordoption->setObjectName(QStringLiteral("Chordoption"));
    Chordoption->setGeometry(twipsRect(240, 360, 855, 255));
    Arpeggiooption = new QRadioButton(tr("Arpeggio"), Frame2);
    Arpeggiooption->setObjectName(QStringLiteral("Arpeggiooption"));
    Arpeggiooption->setGeometry(twipsRect(240, 960, 1095, 255));
    buildRootBox({3120, 3840, 495, 255}, {3720, 3840, 2775, 315});

    connect(All, &QPushButton::clicked, this, &Formchords::All_Click);
    connect(None, &QPushButton::clicked, this, &Formchords::None_Click);
    connect(Triads, &QPushButton::clicked, this, &Formchords::Triads_Click);
    connect(mainbutton, &QPushButton::clicked, this, &Formchords::mainbutton_Click);
    // Choosing one option switches the other off, and both emit toggled; without the check the
    // handler would also run for the option being left.
    connect(Chordoption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Chordoption_Click();
    });
    connect(Arpeggiooption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Arpeggiooption_Click();
    });
}

void Formchords::Form_Load()
{
    openOutput();
    Combo1->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    // Fires the toggled connection made in the constructor, so the slider frame starts out
    // disabled.
    Chordoption->setChecked(true);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    // Calls the button's handler directly, so the starting ticks and the Main button share one
    // rule.
    mainbutton_Click();
    // New_Click and play_Click pass this table to buildChord, so it must be filled before either
    // runs.
    buildchordtable(m_table);
}

void Formchords::All_Click()
{
    // The function is given a chord index and returns whether that chord is to be ticked; here the
    // answer does not depend on the index.
    setTicks([](int) { return true; });
}

void Formchords::None_Click()
{
    setTicks([](int) { return false; });
}

void Formchords::Triads_Click()
{
    setTicks(isTriad);
}

void Formchords::mainbutton_Click()
{
    setTicks([](int i) { return i <= kLastMainChord; });
}

void Formchords::Chordoption_Click()
{
    // Block chords have no wait between notes, so the time setting has no effect on them.
    sliderFrame->setEnabled(false);
}

void Formchords::Arpeggiooption_Click()
{
    sliderFrame->setEnabled(true);
}

void Formchords::New_Click()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    // Leaves before drawFrom is given an empty list; no chord is stored or counted.
    if (ticked.empty())
        return;
    m_state.questionchord = drawFrom(ticked);
    const int root = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    // buildChord writes the notes into chordnotes and returns how many there are. The two must be
    // kept together, since sound() trusts the count.
    m_state.notecount = buildChord(m_table, m_state.questionchord, root, m_state.chordnotes);
    if (inTestMode()) {
        // The count goes up when the question is asked, not when it is answered, and only in test
        // mode.
        addQuestions(1);
        markQuestionAsked(true);
    }
    sound(m_state.chordnotes, m_state.notecount);
}

void Formchords::Repeat_Click()
{
    // notecount starts at 0, so before the first question the loop in sound() plays nothing.
    sound(m_state.chordnotes, m_state.notecount);
}

void Formchords::sound(const std::array<int, kChordEntries>& notes, int count)
{
    // The sequence is read each time a chord sounds; no patch goes before a chord.
    const bool arpeggio = !Chordoption->isChecked();
    Playback playback(*this);
    // Entry 0 is skipped because notes start at entry 1: a count of 3 plays entries 1, 2 and 3.
    // The count must stay below kChordEntries, as the array access is unchecked.
    for (int k = 1; k <= count; ++k) {
        playNote(notes[static_cast<std::size_t>(k)]);
        // Runs after each note, the last included, so four notes at 200 take four waits, about 800
        // ms.
        if (arpeggio)
            busywait(Slider1->Value());
    }
}

void Formchords::play_Click(int index)
{
    // In test mode a press is an answer: no chord is sounded here and no root is drawn.
    if (inTestMode()) {
        answer(index, m_state.questionchord);
        return;
    }
    const int base = baseRoot(rootItem(), currentRandom()); // drawn even when not used
    // Entry 1 is 0 until a question has been built. After that its root is reused, so the chords
    // tried out can be compared with the question on the same note.
    const int root = m_state.chordnotes[1] != 0 ? m_state.chordnotes[1] : base;
    // Built into playnotes, not chordnotes, so trying out chords leaves the question intact for
    // Repeat_Click and Reveal_Click.
    const int count = buildChord(m_table, index, root, m_state.playnotes);
    sound(m_state.playnotes, count);
}

void Formchords::Reveal_Click()
{
    // The root comes from entry 1, the first one in use.
    Label1->setText(chordRevealText(m_state.chordnotes[1], m_state.questionchord));
}

} // namespace ordano
