// SPDX-License-Identifier: GPL-3.0-or-later
#include "melody/melodywindow.h"

#include "common/fonts.h"
#include "common/version.h"

#include "common/feedbackplayer.h"
#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/notenames.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "melody/pianokey.h"
#include "melody/pianokeyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ordano {

namespace {

ExerciseWindow::Traits melodyTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Melody;
    t.caption = MelodyWindow::tr("Ordano %1 Melody").arg(shownVersion());
    t.playerName = QStringLiteral("MCIWnd1");
    t.modeFrameName = QStringLiteral("Frame6");
    t.freeCaption = MelodyWindow::tr("No test");
    t.stopName = QStringLiteral("stoponoise");
    t.questionsCaptionName = QStringLiteral("Label3");
    t.questionsCountName = QStringLiteral("Label4");
    t.rightCaptionName = QStringLiteral("Label2");
    t.sliderFrameName = QStringLiteral("delayframe");
    t.sliderFrameCaption = MelodyWindow::tr("Delay ");
    t.sliderMax = 3000;
    t.sliderTicks = 250;
    t.sliderLabelText = QString(); // the melody window shows no value
    t.feedbackPoints = 13.5;
    t.testOptionFirst = true;
    t.resetUnderCounts = true;
    return t;
}

// The row of letters plays the octave as a piano's keys lie, read by the key's position
// (X11 and Wayland scan codes: evdev + 8), so AZERTY and QWERTZ keyboards play alike.
struct ComputerKey {
    const char* letter; // on a QWERTY layout
    quint32 scanCode;
    Qt::Key qwertyKey; // where the platform gives no scan code
};
constexpr std::array<ComputerKey, 12> kComputerKeys{{
    {"A", 38, Qt::Key_A},
    {"W", 25, Qt::Key_W},
    {"S", 39, Qt::Key_S},
    {"E", 26, Qt::Key_E},
    {"D", 40, Qt::Key_D},
    {"F", 41, Qt::Key_F},
    {"T", 28, Qt::Key_T},
    {"G", 42, Qt::Key_G},
    {"Y", 29, Qt::Key_Y},
    {"H", 43, Qt::Key_H},
    {"U", 30, Qt::Key_U},
    {"J", 44, Qt::Key_J},
}};
constexpr std::array<const char*, 10> kOctaveNames{
    QT_TRANSLATE_NOOP("MelodyWindow", "1st"), QT_TRANSLATE_NOOP("MelodyWindow", "2nd"),
    QT_TRANSLATE_NOOP("MelodyWindow", "3rd"), QT_TRANSLATE_NOOP("MelodyWindow", "4th"),
    QT_TRANSLATE_NOOP("MelodyWindow", "5th"), QT_TRANSLATE_NOOP("MelodyWindow", "6th"),
    QT_TRANSLATE_NOOP("MelodyWindow", "7th"), QT_TRANSLATE_NOOP("MelodyWindow", "8th"),
    QT_TRANSLATE_NOOP("MelodyWindow", "9th"), QT_TRANSLATE_NOOP("MelodyWindow", "10th")};

// The shortest a key stays lit while a judged melody plays again.
constexpr int kLitAtLeast = 150;

QPushButton* presetButton(QGroupBox* frame, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, frame);
    b->setObjectName(QString::fromLatin1(name));
    frame->layout()->addWidget(b);
    return b;
}

/// A frame whose check boxes scroll where the window is too short for them, with room
/// under them for its buttons.
QGroupBox* listFrame(QWidget* parent, const char* name, const QString& caption, QWidget** list)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(frame);
    *list = new QWidget;
    auto* boxes = new QVBoxLayout(*list);
    boxes->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ListScroll(*list, frame), 1);
    return frame;
}

} // namespace

MelodyWindow::MelodyWindow(Navigator& navigator, MelodyFields& fields)
    : ExerciseWindow(navigator, fields, melodyTraits()), m_state(fields)
{
    QWidget* c = client();

    QWidget* noteList = nullptr;
    m_notesFrame = listFrame(c, "frame2", tr("Notes"), &noteList);
    for (int i = 0; i < 12; ++i) {
        auto* box = new QCheckBox(noteName(i), noteList);
        box->setObjectName(QStringLiteral("Nota(%1)").arg(i));
        noteList->layout()->addWidget(box);
        m_noteBoxes.push_back(box);
    }
    static_cast<QVBoxLayout*>(noteList->layout())->addStretch(1);
    // The notes a melody may use are the exercise's items.
    model().setItems(historyNoteNames());
    tieTicksTo(m_noteBoxes);
    m_allNotesButton = presetButton(m_notesFrame, "Command13", tr("ALL"));
    m_cMajorButton = presetButton(m_notesFrame, "Command14", tr("C major"));
    m_noNotesButton = presetButton(m_notesFrame, "Command15", tr("NONE"));

    QWidget* octaveList = nullptr;
    m_choiceFrame = listFrame(c, "Frame1", tr("Octaves"), &octaveList);
    for (int j = 0; j < 10; ++j) {
        auto* box = new QCheckBox(
            QCoreApplication::translate("MelodyWindow", kOctaveNames[static_cast<std::size_t>(j)]),
            octaveList);
        box->setObjectName(QStringLiteral("octave(%1)").arg(j));
        octaveList->layout()->addWidget(box);
        m_octaveBoxes.push_back(box);
    }
    static_cast<QVBoxLayout*>(octaveList->layout())->addStretch(1);
    m_allOctavesButton = presetButton(m_choiceFrame, "Command16", tr("ALL"));
    m_noOctavesButton = presetButton(m_choiceFrame, "Command17", tr("NONE"));
    m_guitarButton = presetButton(m_choiceFrame, "Command18", tr("Guitar"));
    m_pianoButton = presetButton(m_choiceFrame, "Command19", tr("Piano"));

    auto* keyboard = new PianoKeyboard(c);
    m_keyboard = keyboard;
    m_keyboard->setObjectName(QStringLiteral("keyboard"));
    std::array<QString, 12> names;
    for (int i = 0; i < 12; ++i)
        names[static_cast<std::size_t>(i)] = noteName(i);
    keyboard->addKeys(names);
    for (int i = 0; i < 12; ++i) {
        PianoKey* key = keyboard->key(i);
        key->setObjectName(QStringLiteral("tasto(%1)").arg(i));
        key->setAccessibleName(names[static_cast<std::size_t>(i)]);
        key->setKeyHint(QString::fromLatin1(kComputerKeys[static_cast<std::size_t>(i)].letter));
        m_keys[static_cast<std::size_t>(i)] = key;
        // As on an instrument, the key sounds when it goes down, not when it is let go.
        connect(key, &QPushButton::pressed, this,
                [this, i] { pressKey(i, octavesFrom(QApplication::keyboardModifiers())); });
    }

    // The answer as it grows, in test mode.
    m_answerProgress = new LiveLabel(c);
    m_answerProgress->setObjectName(QStringLiteral("answerprogress"));

    m_noteCountLabel = new QLabel(tr("N° of notes"), c);
    m_noteCountLabel->setObjectName(QStringLiteral("nnoteslabel"));
    m_noteCount = new QComboBox(c);
    m_noteCount->setObjectName(QStringLiteral("nnotescombo"));
    m_noteCount->setEditable(true);
    m_noteCount->setInsertPolicy(QComboBox::NoInsert);
    m_noteCount->setAccessibleName(m_noteCountLabel->text());
    for (int k = 1; k <= kMelodyMaxNotes; ++k)
        m_noteCount->addItem(QString::number(k));
    m_noteCount->setCurrentIndex(-1);
    m_noteCountLabel->setBuddy(m_noteCount);
    // Tonal melodies beside the random notes, which stay the first start's.
    auto choice = [c](const char* captionName, const QString& caption, const char* boxName,
                      const QStringList& items, QLabel** label, QComboBox** box) {
        *label = new QLabel(caption, c);
        (*label)->setObjectName(QString::fromLatin1(captionName));
        *box = new QComboBox(c);
        (*box)->setObjectName(QString::fromLatin1(boxName));
        (*box)->addItems(items);
        (*box)->setAccessibleName(caption);
    };
    m_styleFrame = new QGroupBox(tr("Melodies"), c);
    m_styleFrame->setObjectName(QStringLiteral("melodyframe"));
    m_styleBox = new QComboBox(m_styleFrame);
    m_styleBox->setObjectName(QStringLiteral("melodystyle"));
    m_styleBox->addItems({tr("Random notes"), tr("In a major key"), tr("In a minor key")});
    m_styleBox->setAccessibleName(m_styleFrame->title());
    choice("melodykeylabel", tr("Key"), "melodykey",
           {tr("Fixed %1").arg(noteName(0)), tr("Random key")}, &m_keyCaption, &m_keyBox);
    choice("melodyleapslabel", tr("Leaps"), "melodyleaps",
           {tr("Steps only"), tr("Steps and small leaps"), tr("Any leap")}, &m_leapsCaption,
           &m_leapsBox);
    auto* style = new QGridLayout(m_styleFrame);
    style->addWidget(m_styleBox, 0, 0, 1, 2);
    style->addWidget(m_keyCaption, 1, 0);
    style->addWidget(m_keyBox, 1, 1);
    style->addWidget(m_leapsCaption, 2, 0);
    style->addWidget(m_leapsBox, 2, 1);
    m_keyCaption->setBuddy(m_keyBox);
    m_leapsCaption->setBuddy(m_leapsBox);
    style->setColumnStretch(1, 1);
    m_leapsBox->setCurrentIndex(1);
    auto followStyle = [this] {
        const bool tonal = m_styleBox->currentIndex() > 0;
        for (QWidget* w :
             {static_cast<QWidget*>(m_keyBox), static_cast<QWidget*>(m_leapsBox),
              static_cast<QWidget*>(m_keyCaption), static_cast<QWidget*>(m_leapsCaption)})
            w->setEnabled(tonal);
        // A tonal melody takes the key's notes: the ticked notes are for random ones.
        m_notesFrame->setEnabled(!tonal);
    };
    connect(m_styleBox, &QComboBox::currentIndexChanged, this, followStyle);
    followStyle();

    // The notes on the left, the octaves on the right; between them the keyboard, the
    // question, the modes beside the number of notes and the delay, the score and the
    // other exercises, top to bottom.
    auto* grid = new QGridLayout(c);
    auto* left = new QVBoxLayout;
    left->addWidget(m_notesFrame, 1);
    left->addWidget(m_styleFrame);
    grid->addLayout(left, 0, 0);
    auto* middle = new QVBoxLayout;
    grid->addLayout(middle, 0, 1);
    grid->addWidget(m_choiceFrame, 0, 2);
    grid->setColumnStretch(1, 1);
    middle->addWidget(m_keyboard, 0, Qt::AlignHCenter);
    middle->addLayout(questionButtonsRow());
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_feedbackLabel);
    answerRow->addWidget(m_answerLabel, 1);
    answerRow->addWidget(m_stopButton);
    middle->addLayout(answerRow);
    middle->addWidget(m_answerProgress);
    auto* options = new QHBoxLayout;
    options->addWidget(m_modeFrame);
    auto* timing = new QVBoxLayout;
    timing->addLayout(captionedRow(m_noteCountLabel, m_noteCount));
    timing->addWidget(m_sliderFrame);
    options->addLayout(timing, 1);
    middle->addLayout(options);
    middle->addLayout(scoreAndStaffRow());
    middle->addWidget(navigationRow());
    middle->addStretch(1);

    connect(m_allNotesButton, &QPushButton::clicked, this, &MelodyWindow::tickAllNotes);
    connect(m_cMajorButton, &QPushButton::clicked, this, &MelodyWindow::tickCMajorNotes);
    connect(m_noNotesButton, &QPushButton::clicked, this, &MelodyWindow::untickAllNotes);
    connect(m_allOctavesButton, &QPushButton::clicked, this, &MelodyWindow::tickAllOctaves);
    connect(m_noOctavesButton, &QPushButton::clicked, this, &MelodyWindow::untickAllOctaves);
    connect(m_guitarButton, &QPushButton::clicked, this, &MelodyWindow::tickGuitarOctaves);
    connect(m_pianoButton, &QPushButton::clicked, this, &MelodyWindow::tickPianoOctaves);
    connect(m_noteCount, &QComboBox::currentIndexChanged, this, &MelodyWindow::updateDelayFrame);
    // A count chosen from the list: the letter row plays the keyboard again, instead of
    // typing into the box.
    connect(m_noteCount, &QComboBox::activated, this,
            [this] { m_newButton->setFocus(Qt::OtherFocusReason); });
}

void MelodyWindow::onLoad()
{
    openOutput();
    player().setCommand(QStringLiteral("open"));
    SharedSettings::instrument = 24;
    SharedSettings::velocity = 100;
    SharedSettings::channel = 1;
    SharedSettings::pan = 64;
    restoreKeptSoundSettings(); // what the settings window was set to in an earlier run
    sendPanThenPatch();
    selectFreeMode();
    disableRevealAndRepeat();
    m_questionsCount->setText(QStringLiteral("0"));
    m_rightCount->setText(QStringLiteral("0"));
    m_noteCount->setCurrentIndex(0);
    setSliderStart();
    tickCMajorNotes();
    tickGuitarOctaves();
    restoreChoices();
}

void MelodyWindow::keepOwnChoices(KeptChoices& kept)
{
    kept.keepTicks(QStringLiteral("notes"), m_noteBoxes);
    kept.keepTicks(QStringLiteral("octaves"), m_octaveBoxes);
    kept.keepItem(QStringLiteral("count"), m_noteCount);
    kept.keepItem(QStringLiteral("style"), m_styleBox);
    kept.keepItem(QStringLiteral("key"), m_keyBox);
    kept.keepItem(QStringLiteral("leaps"), m_leapsBox);
}

QString MelodyWindow::soundedAs() const
{
    // The history tells a tonal melody by its key ("G major"); random notes say nothing.
    return m_state.keyName;
}

bool MelodyWindow::onUnload()
{
    return m_navigator.confirmExit();
}

void MelodyWindow::afterUnload()
{
    m_navigator.closeOtherExerciseWindows();
}

void MelodyWindow::applyNotes(NotePreset preset)
{
    const std::array<bool, 12> ticked = notePreset(preset);
    for (std::size_t i = 0; i < m_noteBoxes.size(); ++i)
        m_noteBoxes[i]->setChecked(ticked[i]);
}

void MelodyWindow::applyOctaves(OctavePreset preset)
{
    const std::array<bool, 10> ticked = octavePreset(preset);
    for (std::size_t j = 0; j < m_octaveBoxes.size(); ++j)
        m_octaveBoxes[j]->setChecked(ticked[j]);
}

void MelodyWindow::tickGuitarOctaves()
{
    untickAllOctaves();
    applyOctaves(OctavePreset::Guitar);
}

void MelodyWindow::tickPianoOctaves()
{
    untickAllOctaves();
    applyOctaves(OctavePreset::Piano);
}

void MelodyWindow::updateDelayFrame()
{
    m_sliderFrame->setEnabled(m_noteCount->currentIndex() != 0);
}

void MelodyWindow::playNewQuestion()
{
    const int length = chosenItem(m_noteCount) + 1;
    // A typed count, or an empty note or octave list, plays nothing and leaves the
    // previous melody current, so Repeat, Reveal and the answer still work on it.
    if (length == 0) {
        explainNothingToPlay(tr("Choose the number of notes from the list first."));
        return;
    }
    if (tickedIndexes(m_octaveBoxes).empty() || model().tickedItems().empty()) {
        m_feedbackLabel->clear();
        explainNothingToPlay(model().tickedItems().empty() ? tr("Tick at least one note first.")
                                                           : tr("Tick at least one octave first."));
        return;
    }
    // The whole melody is drawn first, note by note as it will sound: the octave, then the
    // pitch class.
    const std::vector<int> octaves = tickedIndexes(m_octaveBoxes); // 0 stands for the "1st"
    const std::vector<int> classes = model().tickedItems();
    std::vector<int> notes;
    std::vector<int> keyChord;
    const auto style = static_cast<MelodyStyle>(std::max(0, m_styleBox->currentIndex()));
    if (style == MelodyStyle::RandomNotes) {
        for (int p = 1; p <= length; ++p) {
            const int oct = drawFrom(octaves) + 1;
            notes.push_back(melodyNote(oct, drawQuestionItem(classes)));
        }
    } else {
        RandomSource& random = currentRandom();
        random.reseed();
        const int tonic = m_keyBox->currentIndex() == 1 ? pickIndex(random.next(), 12) : 0;
        const KeyMelody drawn = drawKeyMelody(
            tonic, style == MelodyStyle::MinorKey, octaves.front() + 1, octaves.back() + 1, length,
            static_cast<LeapRule>(std::max(0, m_leapsBox->currentIndex())),
            [&random] { return random.next(); });
        notes = drawn.notes;
        keyChord = drawn.chord;
        m_state.keyName = QStringLiteral("%1 %2").arg(
            letterName(tonic),
            style == MelodyStyle::MinorKey ? QStringLiteral("minor") : QStringLiteral("major"));
        m_state.keySignature = keyFifths(tonic, style == MelodyStyle::MinorKey);
    }
    if (style == MelodyStyle::RandomNotes) {
        m_state.keyName.clear();
        m_state.keySignature = 0;
    }
    m_state.judgedNotes.clear();
    const bool test = inTestMode();
    showHint(Hint(HintState::Asked, test, length));
    m_state.melodyNotes = notes;
    // A partly entered answer belongs to the old melody: start afresh.
    m_state.answerNotes.clear();
    m_answerNames.clear();
    showAnswerProgress();
    std::vector<PlayStep> steps;
    // The key first: its tonic chord, then the slider's wait.
    if (!keyChord.empty())
        steps.push_back(PlayStep{keyChord, true, {}});
    for (int p = 1; p <= length; ++p) {
        PlayStep step{{notes[static_cast<std::size_t>(p - 1)]}, p < length, {}};
        // Each note is counted as it sounds.
        step.then = [this, test] {
            m_answerLabel->clear();
            m_feedbackLabel->clear();
            m_repeatButton->setEnabled(true);
            m_revealButton->setEnabled(true);
            if (test) {
                addQuestions(1);
                markQuestionAsked(false);
                m_revealButton->setEnabled(false);
            }
        };
        steps.push_back(std::move(step));
    }
    if (test)
        steps.back().then = [this, count = std::move(steps.back().then), notes] {
            count();
            Question question;
            question.notes = notes;
            QStringList asked;
            for (int note : notes)
                asked << melodyNoteName(note % 12).simplified();
            question.item = asked.join(QLatin1Char(' '));
            question.counted = static_cast<int>(notes.size()); // one per note
            questionAsked(std::move(question));
        };
    play(std::move(steps), true);
}

void MelodyWindow::repeatQuestion()
{
    // After the answer each note's key lights up as it sounds: where the melody lies.
    const bool showKeys = inTestMode() && m_fields.answered;
    const int lit = std::max(kLitAtLeast, m_timingSlider->value() * 4 / 5);
    std::vector<PlayStep> steps;
    for (std::size_t p = 0; p < m_state.melodyNotes.size(); ++p) {
        const int note = m_state.melodyNotes[p];
        PlayStep step{{note}, p + 1 < m_state.melodyNotes.size(), {}};
        if (showKeys)
            step.then = [this, note, lit] {
                m_keys[static_cast<std::size_t>(note % 12)]->flash(lit);
            };
        steps.push_back(std::move(step));
    }
    play(std::move(steps), true);
}

bool MelodyWindow::octavesCount() const
{
    return !m_state.keyName.isEmpty() && !m_state.melodyNotes.empty();
}

void MelodyWindow::pressKey(int index, int octaves)
{
    // A tonal melody's keys stand in the octave its lowest note is in; elsewhere the keys
    // are the C every exercise calls "C" and the octave does not count.
    const int base = octavesCount() ? keyboardBase(m_state.melodyNotes) : kKeyboardC;
    answerNote(base + index + (octavesCount() ? 12 * octaves : 0));
}

void MelodyWindow::answerNote(int note)
{
    settlePlayback();
    // Free, or once the melody was judged: the keys play, so the student can hear their
    // own answer beside the melody; nothing is counted.
    if (!inTestMode() || (m_fields.answered && !m_state.melodyNotes.empty())) {
        playNote(note);
        return;
    }
    const std::vector<int>& notes = m_state.melodyNotes;
    // Nothing asked yet: nothing to answer, so nothing is judged or kept (a judgement of no
    // notes would say "Right!" and count a right answer to no question).
    if (notes.empty())
        return;
    if (!m_fields.answered) {
        QString name = revealNoteName(note % 12).simplified();
        if (octavesCount())
            name += QString::number(note / 12 - 1); // E4
        m_answerNames << name;
        showAnswerProgress();
    }
    m_state.answerNotes.push_back(note);
    if (m_state.answerNotes.size() < notes.size())
        return;
    // As many notes as the melody has make the answer.
    std::vector<int> played(m_state.answerNotes.begin(),
                            m_state.answerNotes.begin() +
                                static_cast<std::ptrdiff_t>(notes.size()));
    m_state.answerNotes.clear();
    if (m_fields.answered)
        return;
    QStringList asked;
    QStringList answered;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        asked << melodyNoteName(notes[i] % 12).simplified();
        answered << melodyNoteName(played[i] % 12).simplified();
    }
    m_state.judgedNotes = played;
    giveFeedback(answerIsRight(played), static_cast<int>(notes.size()),
                 asked.join(QLatin1Char(' ')), QString(), answered.join(QLatin1Char(' ')));
}

bool MelodyWindow::answerIsRight(const std::vector<int>& played) const
{
    // A tonal melody note by note at its pitch; random notes by their names.
    if (octavesCount())
        return melodyAnswerRightInOctave(m_state.melodyNotes, played);
    std::vector<int> keys;
    for (int note : played)
        keys.push_back(note % 12);
    return melodyAnswerRight(m_state.melodyNotes, keys);
}

QStringList MelodyWindow::historyNoteNames()
{
    // As the history writes each note, without the reveal's blank ("C#").
    QStringList names;
    for (int pc = 0; pc < 12; ++pc)
        names << letterName(pc);
    return names;
}

void MelodyWindow::takeBackNote()
{
    settlePlayback();
    if (!inTestMode() || m_fields.answered || m_state.answerNotes.empty())
        return;
    m_state.answerNotes.pop_back();
    if (!m_answerNames.isEmpty())
        m_answerNames.removeLast();
    showAnswerProgress();
}

void MelodyWindow::prepareRetry()
{
    m_state.answerNotes.clear();
    m_answerNames.clear();
    showAnswerProgress();
}

void MelodyWindow::showAnswerProgress()
{
    QString text;
    if (!m_answerNames.isEmpty())
        text = tr("Your answer: %1 (%2 of %3)")
                   .arg(m_answerNames.join(QStringLiteral(", ")))
                   .arg(m_answerNames.size())
                   .arg(m_state.melodyNotes.size());
    else if (octavesCount() && inTestMode() && !m_fields.answered) {
        // A tonal melody is answered at its octaves: say where the keys are.
        const int octave = keyboardBase(m_state.melodyNotes) / 12 - 1;
        text = tr("The keys play octave %1; with Shift octave %2, with Ctrl octave %3.")
                   .arg(octave)
                   .arg(octave + 1)
                   .arg(octave - 1);
    }
    m_answerProgress->setAccessibleName(text);
    m_answerProgress->setText(text); // announced as it grows
}

void MelodyWindow::keyPressEvent(QKeyEvent* event)
{
    // A slip is taken back: the last note of an answer not yet judged.
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        takeBackNote();
        return;
    }
    const int index = computerKeyIndex(*event);
    if (index < 0) {
        ExerciseWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return; // a held key plays once
    m_keys[static_cast<std::size_t>(index)]->flash();
    pressKey(index, octavesFrom(event->modifiers()));
}

int MelodyWindow::octavesFrom(Qt::KeyboardModifiers modifiers) const
{
    if (!octavesCount())
        return 0;
    return (modifiers & Qt::ShiftModifier) ? 1 : (modifiers & Qt::ControlModifier) ? -1 : 0;
}

int MelodyWindow::computerKeyIndex(const QKeyEvent& event) const
{
    // Ctrl with a letter of the row is the octave below while a tonal melody is answered;
    // otherwise Ctrl and Alt belong to shortcuts and mnemonics.
    Qt::KeyboardModifiers allowed = Qt::KeypadModifier | Qt::ShiftModifier;
    if (octavesCount() && inTestMode() && !m_fields.answered)
        allowed |= Qt::ControlModifier;
    if (event.modifiers() & ~allowed)
        return -1;
    for (std::size_t i = 0; i < kComputerKeys.size(); ++i) {
        const ComputerKey& k = kComputerKeys[i];
        if (event.nativeScanCode() != 0 ? event.nativeScanCode() == k.scanCode
                                        : event.key() == k.qwertyKey)
            return static_cast<int>(i);
    }
    return -1;
}

void MelodyWindow::playIncomingNote(int note)
{
    const int index = note % 12;
    m_keys[static_cast<std::size_t>(index)]->flash();
    if (!inTestMode()) {
        playNote(note); // at the pitch played
        return;
    }
    // An answer: at its octave for a tonal melody, by its name as the keys answer otherwise.
    if (octavesCount())
        answerNote(note);
    else
        pressKey(index);
}

QString MelodyWindow::longestItemName() const
{
    // The longest melody: ten notes of the longest name.
    QString longest;
    for (int pc = 0; pc < 12; ++pc)
        if (noteName(pc).size() > longest.size())
            longest = noteName(pc);
    return QStringList(kMelodyMaxNotes, longest).join(QLatin1Char(' '));
}

void MelodyWindow::showNoteNames()
{
    for (int pc = 0; pc < 12; ++pc) {
        m_noteBoxes[static_cast<std::size_t>(pc)]->setText(noteName(pc));
        m_keys[static_cast<std::size_t>(pc)]->setNoteName(noteName(pc));
    }
    m_keyBox->setItemText(0, tr("Fixed %1").arg(noteName(0)));
}

void MelodyWindow::hearNote(int note, double cents)
{
    ExerciseWindow::hearNote(note, cents);
    const int index = note % 12;
    m_keys[static_cast<std::size_t>(index)]->flash();
    // An answer, only heard, never played back, and by its name: a voice sings where it
    // can, so a tonal melody's note is taken in the octave of the note it answers.
    if (!inTestMode() || m_fields.answered || m_state.melodyNotes.empty())
        return;
    const std::size_t at = m_state.answerNotes.size();
    if (octavesCount() && at < m_state.melodyNotes.size()) {
        const int expected = m_state.melodyNotes[at];
        answerNote(expected - expected % 12 + index);
        return;
    }
    pressKey(index);
}

void MelodyWindow::revealAnswer()
{
    const std::vector<int>& notes = m_state.melodyNotes;
    QFont f = m_answerLabel->font();
    const QString text = melodyRevealText(notes);
    // Up to five notes stand on one line at 18 points, more wrap onto two at 10; a line
    // too long for the display (five sharps) gets a smaller size rather than being cut.
    const bool wraps = notes.size() > 5;
    f.setPointSizeF(scaledPoints(wraps ? 10 : 18));
    if (!wraps)
        f = fittedFont(f, text.trimmed(), m_answerLabel->contentsRect().width(), scaledPoints(9),
                       1);
    m_answerLabel->setFont(f);
    m_answerLabel->setWordWrap(wraps);
    m_answerLabel->setText(text);
}

StaffContent MelodyWindow::staffContent() const
{
    StaffContent content;
    content.fifths = m_state.keySignature;
    const std::vector<int>& notes = m_state.melodyNotes;
    for (int note : notes)
        content.chords.push_back({note});
    // A wrong answer note by note: a tonal melody's as played, random notes each in the
    // octave of the note it answered (their octave does not count).
    const std::vector<int>& played = m_state.judgedNotes;
    if (played.size() != notes.size() || answerIsRight(played))
        return content;
    for (std::size_t i = 0; i < played.size(); ++i)
        content.answered.push_back(
            {octavesCount() ? played[i] : notes[i] - notes[i] % 12 + played[i] % 12});
    return content;
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Melody>(Navigator& navigator,
                                                         std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<MelodyWindow, MelodyFields>(navigator, fields);
}

} // namespace ordano
