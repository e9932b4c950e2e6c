#include "chords/chordswindow.h"

#include "common/keptchoices.h"
#include "common/version.h"

#include "common/slider.h"
#include "common/twips.h"
#include "exercise/rootchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ordano {

namespace {

constexpr int kLastMainChord = 6;
constexpr int kSecondColumn = 10;

bool isTriad(int i)
{
    return i == 0 || i == 1 || i == 11 || i == 12; // maj, min, dim, aug
}

ExerciseWindow::Traits chordsTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Chords;
    t.caption = ChordsWindow::tr("Ordano %1 Chords").arg(shownVersion());
    t.clientTwips = QSize(6795, 7410);
    t.sliderFrameCaption = ChordsWindow::tr("Arpeggio time [ms]");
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
    l.modeFrame = {120, 5640, 1455, 1635};
    l.freeOption = {120, 360, 1095, 255};
    l.testOption = {120, 720, 1095, 255};
    l.focusOption = {120, 1080, 1275, 435};
    l.scoreFrame = {1680, 5640, 5055, 1635};
    l.reset = {3600, 480, 1095, 375};
    return l;
}

} // namespace

ChordsWindow::ChordsWindow(Navigator& navigator, ChordsFields& fields)
    : ChoiceWindow(navigator, fields, chordsTraits()), m_state(fields)
{
    placeSharedControls(chordsLayout());
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("chord");
    choice.buttonName = QStringLiteral("playchord");
    for (std::size_t i = 0; i < chordRows().size(); ++i) {
        choice.captions << QString::fromLatin1(chordRows()[i].name);
        choice.shown << chordName(static_cast<int>(i));
    }
    choice.columns = {{0, 240, 1080}, {kSecondColumn, 1680, 2520}};
    choice.boxWidth = [](int) { return 825; }; // up to the play button, for longer names
    buildChoices(tr("Chords"), {120, 120, 2895, 5415}, choice);
    m_allButton = selectionButton("All", tr("All"), {120, 4200, 2655, 255});
    m_noneButton = selectionButton("None", tr("None"), {120, 4440, 2655, 255});
    m_triadsButton = selectionButton("Triads", tr("Triads"), {120, 4680, 2655, 255});
    m_mainChordsButton = selectionButton("mainbutton", tr("Main"), {120, 4920, 2655, 255});

    m_sequenceFrame = new QGroupBox(tr("Sequence"), client());
    m_sequenceFrame->setObjectName(QStringLiteral("Frame2"));
    m_sequenceFrame->setGeometry(twipsRect(3120, 1920, 1695, 1575));
    m_blockOption = new QRadioButton(tr("Chord"), m_sequenceFrame);
    m_blockOption->setObjectName(QStringLiteral("Chordoption"));
    m_blockOption->setGeometry(twipsRect(240, 360, 1335, 255));
    m_arpeggioOption = new QRadioButton(tr("Arpeggio"), m_sequenceFrame);
    m_arpeggioOption->setObjectName(QStringLiteral("Arpeggiooption"));
    m_arpeggioOption->setGeometry(twipsRect(240, 960, 1335, 255));
    buildRootBox({3120, 3840, 495, 255}, {3720, 3840, 2775, 315});

    connect(m_allButton, &QPushButton::clicked, this, &ChordsWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &ChordsWindow::untickAll);
    connect(m_triadsButton, &QPushButton::clicked, this, &ChordsWindow::tickTriads);
    connect(m_mainChordsButton, &QPushButton::clicked, this, &ChordsWindow::tickMainChords);
    connect(m_blockOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseBlockChords();
    });
    connect(m_arpeggioOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseArpeggio();
    });
}

void ChordsWindow::onLoad()
{
    openOutput();
    m_rootBox->setCurrentIndex(1); // "Fixed C"
    sendPatchThenPan();
    m_blockOption->setChecked(true);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    tickMainChords();
    restoreChoices();
}

void ChordsWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepOption(QStringLiteral("sequence"), {m_blockOption, m_arpeggioOption});
}

void ChordsWindow::tickTriads()
{
    setTicks(isTriad);
}

void ChordsWindow::tickMainChords()
{
    setTicks([](int i) { return i <= kLastMainChord; });
}

void ChordsWindow::chooseBlockChords()
{
    m_sliderFrame->setEnabled(false);
}

void ChordsWindow::chooseArpeggio()
{
    m_sliderFrame->setEnabled(true);
}

void ChordsWindow::playNewQuestion()
{
    startNew();
    const std::vector<int> ticked = tickedList();
    if (ticked.empty()) {
        explainNothingToPlay(tr("Tick at least one chord first."));
        return;
    }
    m_state.questionChord = drawQuestion(ticked);
    const int root = loweredQuestionRoot(baseRoot(rootItem(), currentRandom()));
    m_state.chordNotes = buildChord(m_state.questionChord, root);
    if (inTestMode()) {
        countQuestion(m_state.questionChord);
        markQuestionAsked(true);
    }
    sound(m_state.chordNotes);
}

void ChordsWindow::repeatQuestion()
{
    sound(m_state.chordNotes);
}

void ChordsWindow::sound(const std::vector<int>& notes)
{
    // The sequence is read each time a chord sounds; no patch goes before a chord.
    const bool arpeggio = !m_blockOption->isChecked();
    std::vector<PlayStep> steps;
    if (arpeggio) {
        // Note by note, the wait after every note, the last one included; they sound on
        // together, a chord.
        for (int note : notes)
            steps.push_back({{note}, true, {}});
    } else {
        steps.push_back({notes, false, {}});
    }
    play(std::move(steps), false);
}

void ChordsWindow::playOrAnswer(int index)
{
    if (comparing()) {
        sound(buildChord(index, questionRootNote()));
        return;
    }
    if (inTestMode()) {
        answer(index, m_state.questionChord);
        return;
    }
    const int base = baseRoot(rootItem(), currentRandom()); // drawn even when not used
    const int root = questionRootNote() != 0 ? questionRootNote() : base;
    sound(buildChord(index, root));
}

void ChordsWindow::revealAnswer()
{
    showReveal(chordRevealText(questionRootNote(), m_state.questionChord));
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Chords>(Navigator& navigator,
                                                         std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<ChordsWindow, ChordsFields>(navigator, fields);
}

} // namespace ordano
