// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/everyexercise.h"
#include "support/windowfixture.h"

#include "chords/chordswindow.h"
#include "chords/chordtable.h"
#include "common/progressstore.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/staffview.h"
#include "intervals/intervalswindow.h"
#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "scales/scaleswindow.h"
#include "shell/app.h"
#include "shell/settingswindow.h"

#include "common/focusdraw.h"
#include "common/mnemonics.h"
#include "exercise/choicewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

using namespace ordano;
using ordano::testing::choose;
using ordano::testing::noteOn;
using ordano::testing::WindowFixture;

// Checks how the windows guide a student: hints, comparing after an answer, giving up and trying
// again, the staff picture, the focus on past mistakes, and choices that return later. Each test
// starts with a fresh window fixture and an empty progress database in a temporary folder. Draws
// are laid down beforehand in the recorder, so a test knows which question comes, presses the real
// buttons and then compares labels, sounded notes and stored answers. Tests of a later run destroy
// the Shell and build a new one, while the kept settings stay.
Q_DECLARE_METATYPE(ordano::ExerciseKind)

// What the windows say to do, what they let a student compare after an answer, the draw
// that follows the student's mistakes, and the choices that outlast a run.
class TestTeaching : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void hintFollowsTheChordsWindow_data();
    void hintFollowsTheChordsWindow();
    void everyWindowHasTheHintUnderItsControls_data();
    void everyWindowHasTheHintUnderItsControls();
    void chordsCompareOnTheQuestionsRootAfterAnAnswer();
    void aJudgedMelodyPlaysAgainWithItsKeysLit();
    void focusDrawsMissedChordsMoreOftenAndUniformWhenOff();
    void focusFollowsTheMelodysMissedNotes();
    void choicesComeBackInASecondWindowAndALaterRun_data();
    void choicesComeBackInASecondWindowAndALaterRun();
    void damagedKeptValuesLeaveTheFirstStartState();
    void soundSettingsComeBackInALaterRun();
    void aQuestionIsGivenUpThenTriedAgainOnce_data();
    void aQuestionIsGivenUpThenTriedAgainOnce();
    void aMelodyNoteIsTakenBack();
    void newOverAnOpenQuestionSaysItCountsAsSkipped();
    void theRevealShowsTheQuestionOnTheStaff_data() { everyWindowHasTheHintUnderItsControls_data(); }
    void theRevealShowsTheQuestionOnTheStaff();

private:
    // Holds the progress database of one test row. It has to outlive the open store, which keeps
    // its file in here.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowFixture> f;
};

void TestTeaching::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    f = std::make_unique<WindowFixture>();
    // The store is one object for the whole process, so it is pointed at a new file for each row;
    // answers recorded by one test would otherwise change the weights and counts of the next.
    QVERIFY(ProgressStore::instance().open(m_dir->filePath(QStringLiteral("progress.sqlite"))));
}

void TestTeaching::cleanup()
{
    // The order matters: the windows go first, as they may still use the store, then the store
    // lets go of its file, and only then is the folder removed. Some systems refuse to delete a
    // file that is still open.
    f.reset();
    ProgressStore::instance().close();
    m_dir.reset();
}

void TestTeaching::hintFollowsTheChordsWindow_data()
{
    // A list of words separated by blanks, which the test turns into clicks: "test new answer1"
    // switches to test mode, asks a question and answers with the second play button. An empty
    // list checks the window as it was set up.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("hint");
    QTest::newRow("loaded, free") << ""
                                  << "Press the play button beside a chord to hear it, or New "
                                     "for a random one and Reveal to name it.";
    QTest::newRow("free, after New")
        << "new"
        << "Which chord was it? Compare with the play buttons; Repeat plays it again, Reveal "
           "names it.";
    QTest::newRow("test, before a question")
        << "test"
        << "Test: press New to hear a chord, then answer with the play button beside its name.";
    QTest::newRow("test, waiting for the answer")
        << "test new"
        << "Which chord was it? Answer with the play button beside its name. Repeat plays it "
           "again.";
    QTest::newRow("test, right")
        << "test new answer0"
        << "Right, it was maj. The play buttons now play each chord on this root to compare. "
           "New asks the next.";
    QTest::newRow("test, wrong")
        << "test new answer1"
        << "It was maj, not min. Play both with their play buttons to hear the difference. New "
           "asks the next.";
    QTest::newRow("test, wrong, then a new question")
        << "test new answer1 new"
        << "Which chord was it? Answer with the play button beside its name. Repeat plays it "
           "again.";
    // The word "none" unticks the one chord the test had ticked, so New has nothing to draw from.
    QTest::newRow("nothing ticked") << "none new"
                                    << "Tick at least one chord first.";
    QTest::newRow("back to free mode")
        << "test new free"
        << "Press the play button beside a chord to hear it, or New for a random one and "
           "Reveal to name it.";
}

void TestTeaching::hintFollowsTheChordsWindow()
{
    QFETCH(QString, steps);
    QFETCH(QString, hint);
    auto* w = f->open<ChordsWindow>(ExerciseKind::Chords);
    // Leaves maj as the only possible question, which is what lets the rows name the chord in
    // their hints: answer0 is right and answer1, min, is wrong.
    w->m_noneButton->click();
    w->m_choiceBoxes[0]->setChecked(true); // maj: every draw asks it
    // The number of an answer starts after the six letters of "answer". A word that fits none of
    // the branches is passed over without a failure, so a new one needs its own branch here.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "test")
            w->m_testOption->click();
        else if (step == "free")
            w->m_freeOption->click();
        else if (step == "new")
            w->m_newButton->click();
        else if (step == "none")
            w->m_noneButton->click();
        else if (step.startsWith("answer"))
            w->m_playButtons[static_cast<std::size_t>(step.mid(6).toInt())]->click();
    }
    QCOMPARE(w->m_hintLine->text(), hint);
    // Read whole by a screen reader, as it changes.
    QCOMPARE(w->m_hintLine->accessibleName(), hint);
}

// Also supplies the rows of two other tests, which go through the same windows.
void TestTeaching::everyWindowHasTheHintUnderItsControls_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    ordano::testing::addEveryExercise();
}

void TestTeaching::everyWindowHasTheHintUnderItsControls()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = f->open<ExerciseWindow>(kind);
    // The area that holds the controls; the hint line is placed against its edges.
    QWidget* client = w->findChild<QWidget*>("client");
    QVERIFY(w->m_hintLine->isVisible());
    // Under every control, across the window (beside the microphone's readout where one
    // listens), above the status line.
    QCOMPARE(w->m_hintLine->y(), client->geometry().bottom() + 1);
    // A window that listens shares the row between the hint and its readout: the hint starts at
    // the left edge and has to end before the readout. Elsewhere the hint takes the full width.
    if (w->m_heardLabel->isVisible())
        QVERIFY(w->m_hintLine->x() == client->x() &&
                w->m_hintLine->geometry().right() < w->m_heardLabel->x());
    else
        QCOMPARE(w->m_hintLine->width(), client->width());
    const QString freeHint = w->m_hintLine->text();
    QVERIFY(!freeHint.isEmpty());
    w->m_testOption->click();
    QCOMPARE(w->hint().state, HintState::Ready);
    QVERIFY(w->m_hintLine->text() != freeHint);
    QVERIFY(w->m_hintLine->text().startsWith("Test: press New"));
    w->m_newButton->click();
    QCOMPARE(w->hint().state, HintState::Asked);
    // Judged by a direct call, because the windows are answered in different ways: by buttons,
    // keys, taps or voice. "maj" and "min" are just two names that the hint then has to mention,
    // whatever the window asks about.
    w->giveFeedback(false, 1, "maj", {}, "min");
    QCOMPARE(w->hint().state, HintState::Wrong);
    QVERIFY2(w->m_hintLine->text().contains("maj") && w->m_hintLine->text().contains("min"),
             qPrintable(w->m_hintLine->text()));
}

void TestTeaching::chordsCompareOnTheQuestionsRootAfterAnAnswer()
{
    auto* w = f->open<ChordsWindow>(ExerciseKind::Chords);
    // A fixed root makes the expected notes known: the question is D minor, 62 65 69.
    choose(w->m_rootBox, QStringLiteral("Fixed D"));
    w->m_testOption->click();
    w->m_noneButton->click();
    w->m_choiceBoxes[1]->setChecked(true); // min
    w->m_newButton->click();
    // This button's chord is not ticked; it can still be pressed as an answer, and it is wrong
    // because only min can be asked.
    w->m_playButtons[0]->click(); // maj: wrong
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    f->recorder->clear();
    // Both chords on the question's D, as often as the student likes; nothing counted.
    w->m_playButtons[0]->click();
    w->m_playButtons[1]->click();
    // First D major, 62 66 69, then D minor, 62 65 69: the same root and fifth, with only the
    // third differing.
    QCOMPARE(f->recorder->noteOns(),
             QStringList({noteOn(62), noteOn(66), noteOn(69), noteOn(62), noteOn(65), noteOn(69)}));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    // The two presses for comparing must not reach the history either, so it still holds the one
    // judged answer.
    QCOMPARE(ProgressStore::instance().summaries()[2].questions, 1); // one judged answer
    // The next question is answered again.
    w->m_newButton->click();
    // The same button that compared a moment ago answers again, as New has opened another
    // question.
    w->m_playButtons[1]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
}

void TestTeaching::aJudgedMelodyPlaysAgainWithItsKeysLit()
{
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);           // three notes
    f->drawNotes({{0, 0}, {0, 2}, {0, 4}}, 4, 7); // C4 E4 G4
    m->m_newButton->click();
    // Before the answer a repeat lights nothing: the keys would give it away.
    QStringList lit;
    // Looks at the keys during each wait. Three notes have two waits, and a key stays lit once its
    // note has sounded: the first wait sees C, the second C and E, which gives the list C, C, E
    // further down.
    f->recorder->duringWait = [&](int) {
        for (PianoKey* k : m->m_keys)
            if (k->isLit())
                lit << k->noteName();
    };
    m->m_repeatButton->click();
    QVERIFY2(lit.isEmpty(), qPrintable(lit.join(' ')));
    // The keys are numbered in semitones from C, so 4 is E and 5 is F. The third press completes
    // the answer and has it judged.
    m->m_keys[0]->click();
    m->m_keys[4]->click();
    m->m_keys[5]->click(); // C E F: wrong
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(m->m_hintLine->text(), QStringLiteral("It was C E G, you played C E F. Repeat plays "
                                                   "it with its keys lit up; the keys now play "
                                                   "your notes."));
    f->recorder->clear();
    m->m_repeatButton->click();
    // Each note's key lights as it sounds (seen at the wait after it).
    QCOMPARE(lit, QStringList({"C", "C", "E"}));
    QCOMPARE(f->recorder->noteOns(), QStringList({"90 30 64", "90 34 64", "90 37 64"}));
    QVERIFY(m->m_keys[7]->isLit()); // the last one, after the last note
    // The hook refers to the local list and window, so it is removed before they go out of scope.
    f->recorder->duringWait = {};
}

void TestTeaching::focusDrawsMissedChordsMoreOftenAndUniformWhenOff()
{
    ProgressStore& store = ProgressStore::instance();
    // Whether the answer was right follows from the two names, so a row of history cannot
    // contradict itself.
    auto record = [&store](const char* asked, const char* answered) {
        JudgedAnswer a;
        a.exercise = QStringLiteral("Chords");
        a.asked = QString::fromLatin1(asked);
        a.answered = QString::fromLatin1(answered);
        a.right = a.asked == a.answered;
        QVERIFY(store.record(a));
    };
    // The history behind the weights: maj and 7 each asked once and right, min asked twice and
    // missed both times.
    record("maj", "maj");
    record("min", "maj");
    record("min", "dim");
    record("7", "7");
    auto* w = f->open<ChordsWindow>(ExerciseKind::Chords);
    w->m_noneButton->click();
    for (int i : {0, 1, 2})
        w->m_choiceBoxes[static_cast<std::size_t>(i)]->setChecked(true); // maj min 7
    // Asks 90 questions with draws spread evenly between 0 and 1, from 0.5/90 to 89.5/90. No
    // chance is left in it, so the counts can be compared exactly, and as no draw falls on a
    // border between two chords, rounding cannot move one.
    auto countDraws = [&] {
        constexpr int kDraws = 90;
        std::map<int, int> drawn;
        for (int i = 0; i < kDraws; ++i) {
            f->recorder->draws = {(i + 0.5) / kDraws};
            w->m_newButton->click();
            // The root may differ from question to question, so each candidate chord is built on
            // the lowest note that was asked and compared as a whole. A question that fits none is
            // counted under -1 and fails the comparison of the maps.
            const std::vector<int> notes = w->questionNotes();
            int chord = -1;
            for (int c : {0, 1, 2})
                if (notes == buildChord(c, notes.front()))
                    chord = c;
            ++drawn[chord];
        }
        return drawn;
    };
    // With the focus off the history must not matter: three chords share 90 draws, 30 each.
    const std::map<int, int> uniform = countDraws();
    QCOMPARE(uniform, (std::map<int, int>{{0, 30}, {1, 30}, {2, 30}}));
    // The same draws are repeated with the focus on, so any difference in the counts comes from
    // this box alone.
    w->m_focusBox->click();
    const std::map<int, int> focused = countDraws();
    // min, missed twice, weighs 7 against 1 and 1: 70 of the 90 questions; none starved.
    QCOMPARE(focused, (std::map<int, int>{{0, 10}, {1, 70}, {2, 10}}));
}

void TestTeaching::focusFollowsTheMelodysMissedNotes()
{
    JudgedAnswer a;
    a.exercise = QStringLiteral("Melody");
    // A melody is stored as one answer with its notes separated by blanks and is weighed note by
    // note: place one, C for C, is right; place two, E for D, is a miss of D.
    a.asked = QStringLiteral("C D");
    a.answered = QStringLiteral("C E");
    a.counted = 2;
    QVERIFY(ProgressStore::instance().record(a)); // C right, D missed
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    m->m_noNotesButton->click();
    // Boxes 0 and 2 are C and D, so each one-note melody has just these two to choose from.
    m->m_noteBoxes[0]->setChecked(true);
    m->m_noteBoxes[2]->setChecked(true);
    m->m_focusBox->click();
    constexpr int kMelodies = 50;
    int missedNote = 0;
    // The 50 draws lie evenly between 0 and 1. With weights 1 and 4, C takes the draws below 1/5,
    // which are 10 of them, and D the other 40.
    for (int i = 0; i < kMelodies; ++i) {
        f->recorder->clear();
        f->recorder->draws = {0.0, (i + 0.5) / kMelodies}; // the octave, the note
        m->m_newButton->click();
        const QStringList sent = f->recorder->noteOns();
        QCOMPARE(sent.size(), 1);
        // The second field of the message is the note in hexadecimal: "90 32 64" gives 50, and 50
        // % 12 = 2 is a D in any octave.
        const int note = sent.first().section(' ', 1, 1).toInt(nullptr, 16);
        QVERIFY(note % 12 == 0 || note % 12 == 2);
        missedNote += note % 12 == 2 ? 1 : 0;
    }
    QCOMPARE(missedNote, 40); // D weighs 4 against C's 1
}

void TestTeaching::choicesComeBackInASecondWindowAndALaterRun_data()
{
    QTest::addColumn<bool>("laterRun");
    QTest::newRow("the window opened again") << false;
    QTest::newRow("a later run") << true;
}

// Makes choices that differ from the first start in four windows, then brings the windows back in
// one of two ways and reads every choice again. The expected values are the same for both ways,
// except for the melody's count of questions.
void TestTeaching::choicesComeBackInASecondWindowAndALaterRun()
{
    QFETCH(bool, laterRun);
    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    chords->m_triadsButton->click();
    chords->m_arpeggioOption->click();
    choose(chords->m_rootBox, QStringLiteral("Fixed E"));
    chords->m_timingSlider->setValue(420);
    chords->m_testOption->click();
    chords->m_focusBox->click();
    auto* intervals = f->open<IntervalsWindow>(ExerciseKind::Intervals);
    intervals->m_togetherOption->click();
    intervals->m_allButton->click();
    auto* scales = f->open<ScalesWindow>(ExerciseKind::Scales);
    scales->m_allModesButton->click();
    auto* melody = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    melody->m_allNotesButton->click();
    melody->m_pianoButton->click();
    melody->m_noteCount->setCurrentIndex(3);
    melody->m_timingSlider->setValue(1500);
    melody->m_testOption->click();
    // A count is no choice: it starts at zero again.
    melody->m_newButton->click();

    // A later run is played by a new Shell. Everything that lived in the old one is gone,
    // including its replaced exit question, which therefore has to be set again before a window
    // can ask it.
    if (laterRun) {
        f->shell.reset(); // the run ends; what was chosen stays kept
        WindowFixture::settle();
        f->shell = std::make_unique<Shell>();
        f->shell->askExitQuestion = [](QWidget*) { return false; };
        f->shell->showExercise(ExerciseKind::Melody);
        WindowFixture::settle();
    } else {
        // The melody window is left open here, so it still shows the 4 questions of its one
        // four-note melody at the end; in a later run it starts at 0.
        for (ExerciseKind k : {ExerciseKind::Chords, ExerciseKind::Intervals, ExerciseKind::Scales})
            f->shell->window(k)->close();
        WindowFixture::settle();
    }
    // The windows closed above may no longer exist, so every pointer is fetched again before it is
    // used.
    melody = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    intervals = f->open<IntervalsWindow>(ExerciseKind::Intervals);
    scales = f->open<ScalesWindow>(ExerciseKind::Scales);

    // Written as a string of ticks so that a failure shows the whole pattern at once: places 0, 1,
    // 11 and 12 of twenty.
    QString chordTicks;
    for (QCheckBox* b : chords->m_choiceBoxes)
        chordTicks += b->isChecked() ? '1' : '0';
    QCOMPARE(chordTicks, QStringLiteral("11000000000110000000")); // maj min, dim aug
    QVERIFY(chords->m_arpeggioOption->isChecked());
    QVERIFY(chords->m_sliderFrame->isEnabled()); // as the arpeggio choice makes it
    QCOMPARE(chords->m_rootBox->currentText(), QStringLiteral("Fixed E"));
    QCOMPARE(chords->m_timingSlider->value(), 420);
    QVERIFY(chords->m_testOption->isChecked());
    QVERIFY(chords->m_focusBox->isChecked());
    QVERIFY(chords->m_scoreFrame->isEnabled());
    QCOMPARE(chords->m_questionsCount->text(), QStringLiteral("0"));
    QVERIFY(intervals->m_togetherOption->isChecked());
    // Notes sounded together need no time between them, so restoring this choice also has to
    // switch the slider's frame off.
    QVERIFY(!intervals->m_sliderFrame->isEnabled());
    for (QCheckBox* b : intervals->m_choiceBoxes)
        QVERIFY(b->isChecked());
    for (std::size_t i = 0; i < scales->m_choiceBoxes.size(); ++i)
        QCOMPARE(scales->m_choiceBoxes[i]->isChecked(), i <= 6 || i >= 13); // main and modes
    for (QCheckBox* b : melody->m_noteBoxes)
        QVERIFY(b->isChecked());
    // One character per octave box, ten in all: places 2 to 7 are ticked, the six that the piano
    // button chose.
    QString octaves;
    for (QCheckBox* b : melody->m_octaveBoxes)
        octaves += b->isChecked() ? '1' : '0';
    QCOMPARE(octaves, QStringLiteral("0011111100")); // the piano's
    QCOMPARE(melody->m_noteCount->currentText(), QStringLiteral("4"));
    QCOMPARE(melody->m_timingSlider->value(), 1500);
    QVERIFY(melody->m_testOption->isChecked());
    QCOMPARE(melody->m_questionsCount->text(),
             laterRun ? QStringLiteral("0") : QStringLiteral("4"));
}

void TestTeaching::damagedKeptValuesLeaveTheFirstStartState()
{
    // The values are planted while no Shell exists. The next one then finds them at its start, and
    // no open window can write its own choices over them.
    f->shell.reset();
    WindowFixture::settle();
    QSettings settings;
    settings.setValue("chords/ticked", "0,1,99");         // a place the window does not have
    settings.setValue("chords/root", "Fixed C");          // not an index
    settings.setValue("chords/time", 99999);              // beyond the slider
    settings.setValue("chords/mode", QString(5000, '1')); // far too long
    settings.setValue("chords/sequence", 1);              // valid: kept
    settings.sync();
    f->shell = std::make_unique<Shell>();
    f->shell->askExitQuestion = [](QWidget*) { return false; };
    f->shell->showExercise(ExerciseKind::Melody);
    WindowFixture::settle();
    auto* w = f->open<ChordsWindow>(ExerciseKind::Chords);
    QString ticks;
    // One bad place discards the whole list: had only 99 been dropped, places 0 and 1 alone would
    // be ticked instead of the first seven.
    for (QCheckBox* b : w->m_choiceBoxes)
        ticks += b->isChecked() ? '1' : '0';
    QCOMPARE(ticks, QStringLiteral("11111110000000000000")); // the main chords
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed C"));
    // Back at the start value, not cut down to the slider's maximum of 2000.
    QCOMPARE(w->m_timingSlider->value(), 1000);
    QVERIFY(w->m_freeOption->isChecked());
    // Each value is judged by itself: this one was valid and is taken over although those beside
    // it were refused.
    QVERIFY(w->m_arpeggioOption->isChecked());
}

void TestTeaching::soundSettingsComeBackInALaterRun()
{
    QCOMPARE(SharedSettings::instrument, 24); // the first start's guitar
    auto* melody = f->shell->window(ExerciseKind::Melody);
    // Made without being shown, so its loading step is called by hand; until then its controls do
    // not stand for the current settings.
    auto* settings = new SettingsWindow(nullptr);
    settings->onLoad();
    settings->m_instrumentBox->setCurrentIndex(40);
    // The box counts from 0 and the setting from 1, so index 2 is channel 3.
    settings->m_channelBox->setCurrentIndex(2);
    settings->m_velocitySlider->setValue(77);
    settings->m_panSlider->setValue(30);
    settings->done(QDialog::Accepted); // closed: what it shows is applied
    delete settings;
    QVERIFY(melody);
    f->shell.reset();
    WindowFixture::settle();
    // SharedSettings is static and outlives the Shell. Without this line the 40 expected below
    // could simply be left over from before.
    SharedSettings::instrument = 0; // a new process starts from nothing
    // Empties the journal so that the messages checked at the end can only come from the new
    // Shell.
    f->recorder->clear();
    f->shell = std::make_unique<Shell>();
    f->shell->askExitQuestion = [](QWidget*) { return false; };
    f->shell->showExercise(ExerciseKind::Melody);
    WindowFixture::settle();
    QCOMPARE(SharedSettings::instrument, 40);
    QCOMPARE(SharedSettings::channel, 3);
    QCOMPARE(SharedSettings::velocity, 77);
    QCOMPARE(SharedSettings::pan, 30);
    // Sent on load as the first start sends its defaults: pan, then the patch.
    const QStringList sent = f->recorder->sent();
    // Both on channel 3, written as the digit 2: B2 0A 1E is controller 10, pan, at 1E = 30, and
    // C2 28 selects instrument 28 hexadecimal = 40.
    QVERIFY2(sent.contains("B2 0A 1E") && sent.contains("C2 28 00"), qPrintable(sent.join(' ')));
}

void TestTeaching::aQuestionIsGivenUpThenTriedAgainOnce_data()
{
    everyWindowHasTheHintUnderItsControls_data();
}

// Give up reveals the question and counts it wrong, in the window and the history; Try
// again then plays it once more, and that answer is judged on screen but counted nowhere.
void TestTeaching::aQuestionIsGivenUpThenTriedAgainOnce()
{
    QFETCH(ExerciseKind, kind);
    if (kind == ExerciseKind::Rhythm)
        QSKIP("A rhythm is answered by taps in time, on the real clock: tst_rhythm gives it up "
              "and tries it again");
    if (kind == ExerciseKind::Singing)
        QSKIP("Sung answers come from the microphone: tst_sing gives one up and tries it again");
    ExerciseWindow* w = f->open<ExerciseWindow>(kind);
    // Once the two kinds above are skipped, a window is either a choice window or the melody
    // window. One of the two pointers is therefore null, and it decides which branch is taken from
    // here on.
    auto* choice = qobject_cast<ChoiceWindow*>(w);
    auto* melody = qobject_cast<MelodyWindow*>(w);
    w->m_testOption->click();
    // One question known beforehand: the first of two ticked items, or C alone.
    if (choice) {
        for (QCheckBox* box : choice->m_choiceBoxes)
            box->setChecked(false);
        choice->m_choiceBoxes[0]->setChecked(true);
        choice->m_choiceBoxes[1]->setChecked(true);
        // The lowest possible draw picks the first ticked item, so play button 0 is the right
        // answer.
        f->recorder->draws.push_back(0.0);
    } else {
        melody->m_noteCount->setCurrentIndex(0);
        f->drawNotes({{0, 0}}, 4, 7);
    }
    // Gives the known right answer by the window's own controls: the first play button, or the C
    // key.
    auto answerRight = [&] {
        if (choice)
            choice->m_playButtons[0]->click();
        else
            melody->m_keys[0]->click();
    };
    QVERIFY(!w->m_giveUpButton->isEnabled()); // nothing asked yet
    w->m_newButton->click();
    QVERIFY(w->m_giveUpButton->isEnabled());
    QCOMPARE(shownText(w->m_giveUpButton->text()), QStringLiteral("Give up"));
    w->m_giveUpButton->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QVERIFY(!w->m_answerLabel->text().isEmpty()); // revealed
    QCOMPARE(w->hint().state, HintState::GaveUp);
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    // The history is kept under this name, so it also selects which answers are read back.
    const QString exercise = ExerciseWindow::exerciseName(kind);
    std::vector<PastAnswer> kept = ProgressStore::instance().recentAnswers(exercise, 10);
    QCOMPARE(kept.size(), std::size_t{1});
    // Giving up is stored as an answer of its own kind, unlike a skipped question, whose answer is
    // empty.
    QCOMPARE(kept[0].answered, QStringLiteral("gave up"));
    QVERIFY(!kept[0].right);

    QVERIFY(w->m_giveUpButton->isEnabled());
    // One button has both roles: after giving up it offers the second try, and once that is
    // answered it goes back to its first caption, disabled.
    QCOMPARE(shownText(w->m_giveUpButton->text()), QStringLiteral("Try again (uncounted)"));
    // Whatever sounds after this belongs to the replay, not to the question's first playing.
    f->recorder->clear();
    w->m_giveUpButton->click();
    QVERIFY(!f->recorder->noteOns().isEmpty()); // the question once more
    QCOMPARE(w->hint().state, HintState::Retrying);
    QVERIFY(w->m_feedbackLabel->text().isEmpty());
    answerRight();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0")); // the first answer counts
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    // Still the one entry from giving up: the right answer of the second try was not added.
    QCOMPARE(ProgressStore::instance().recentAnswers(exercise, 10).size(), std::size_t{1});
    // Once: the question is answered for good.
    QVERIFY(!w->m_giveUpButton->isEnabled());
    QCOMPARE(shownText(w->m_giveUpButton->text()), QStringLiteral("Give up"));
}

// Backspace takes back the last note of an answer not yet judged, and nothing after it.
void TestTeaching::aMelodyNoteIsTakenBack()
{
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    // The key presses below go to the window itself and not to one of its buttons, as a student
    // would type them.
    m->activateWindow();
    m->m_testOption->click();
    // Index 1 is two notes, so one press leaves the answer open and the second has it judged.
    m->m_noteCount->setCurrentIndex(1);
    f->drawNotes({{0, 0}, {0, 2}}, 4, 7); // C, E
    m->m_newButton->click();
    QTest::keyClick(m, Qt::Key_Backspace); // nothing to take back: nothing happens
    QVERIFY(m->m_answerProgress->text().isEmpty());
    m->m_keys[2]->click(); // D: a slip
    QCOMPARE(m->m_answerProgress->text(), QStringLiteral("Your answer: D (1 of 2)"));
    QTest::keyClick(m, Qt::Key_Backspace);
    QVERIFY(m->m_answerProgress->text().isEmpty());
    m->m_keys[0]->click();
    QCOMPARE(m->m_answerProgress->text(), QStringLiteral("Your answer: C (1 of 2)"));
    // The slip D is gone from the answer: C and E now complete it, and both places count as right,
    // which gives 2 at the end.
    m->m_keys[4]->click();
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
    // Kept as it stands after judging, since only the fact that Delete leaves it alone matters
    // here.
    const QString judged = m->m_answerProgress->text();
    QTest::keyClick(m, Qt::Key_Delete); // judged: nothing is taken back
    QCOMPARE(m->m_answerProgress->text(), judged);
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("2"));
}

// A New over a question left unanswered counts it as skipped, as it always did, and says so.
void TestTeaching::newOverAnOpenQuestionSaysItCountsAsSkipped()
{
    // Skipping shows in three places: the hint of the next question, the count on screen and an
    // entry in the history.
    auto* w = f->open<ChordsWindow>(ExerciseKind::Chords);
    w->m_testOption->click();
    w->m_newButton->click();
    QVERIFY(!w->m_hintLine->text().contains(QLatin1String("skipped")));
    w->m_newButton->click();
    QVERIFY2(w->m_hintLine->text().startsWith(
                 QLatin1String("The question before was left unanswered: it counts as skipped.")),
             qPrintable(w->m_hintLine->text()));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("2"));
    const std::vector<PastAnswer> kept =
        ProgressStore::instance().recentAnswers(QStringLiteral("Chords"), 10);
    // Two questions were asked but only the first is stored; the second is still open and gets its
    // entry when it is answered, given up or skipped.
    QCOMPARE(kept.size(), std::size_t{1});
    QVERIFY(kept[0].answered.isEmpty()); // skipped
    // The next answer's hint says nothing of it any more.
    w->m_playButtons[0]->click();
    QVERIFY(!w->m_hintLine->text().contains(QLatin1String("skipped")));
}

// In every window the reveal writes the question's notes on the staff, and after a wrong
// test answer what was answered beside them; a new question clears it.
void TestTeaching::theRevealShowsTheQuestionOnTheStaff()
{
    QFETCH(ExerciseKind, kind);
    if (kind == ExerciseKind::Rhythm)
        QSKIP("A rhythm has no pitches to write on a staff: its picture shows it (tst_rhythm)");
    if (kind == ExerciseKind::Singing)
        QSKIP("Its staff writes the note to sing beside the one heard: tst_sing checks it");
    ExerciseWindow* w = f->open<ExerciseWindow>(kind);
    // The staff holds columns of notes, one column for each chord sounded together. They are
    // flattened and sorted so that a melody and a chord can be compared with the journal in the
    // same way; the order of the notes is not checked by this.
    auto notesOf = [](const std::vector<std::vector<int>>& columns) {
        QList<int> notes;
        for (const std::vector<int>& column : columns)
            notes.append(QList<int>(column.begin(), column.end()));
        std::sort(notes.begin(), notes.end());
        return notes;
    };
    // Reads the notes out of the journal: "90 3C 64" has its note at characters 3 and 4, and 3C is
    // 60.
    auto sounded = [this] {
        QList<int> notes;
        for (const QString& on : f->recorder->noteOns())
            notes << on.mid(3, 2).toInt(nullptr, 16);
        std::sort(notes.begin(), notes.end());
        return notes;
    };
    QVERIFY(w->m_staff->content().empty());
    // Only the notes of the coming question may be in the journal when it is compared with the
    // staff.
    f->recorder->clear();
    w->m_newButton->click();
    const QList<int> heard = sounded();
    QVERIFY(!heard.isEmpty());
    QVERIFY(w->m_staff->content().empty()); // nothing given away before the reveal
    w->m_revealButton->click();
    QCOMPARE(notesOf(w->m_staff->content().chords), heard);
    // In free mode nothing was answered, so nothing may stand beside the question.
    QVERIFY(w->m_staff->content().answered.empty());
    // A wrong test answer: beside the question, what was answered.
    w->m_testOption->click();
    f->recorder->draws = {0.0};
    w->m_newButton->click();
    QVERIFY(w->m_staff->content().empty());
    if (auto* choice = qobject_cast<ChoiceWindow*>(w)) {
        // The first ticked item is asked (the draw); the last ticked one answers.
        const std::vector<int> ticked = choice->model().tickedItems();
        // With fewer than two ticked items the first and the last would be the same, and the
        // answer meant to be wrong would be right.
        QVERIFY(ticked.size() >= 2);
        choice->m_playButtons[static_cast<std::size_t>(ticked.back())]->click();
    } else {
        auto* melody = static_cast<MelodyWindow*>(w);
        // A key a semitone off the melody's one note.
        const QString on = f->recorder->noteOns().value(0);
        const int played = on.mid(3, 2).toInt(nullptr, 16);
        melody->pressKey((played + 1) % 12);
    }
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    // Both sides have to be filled before they are compared: an empty list would also differ from
    // the question and pass.
    const StaffContent shown = w->m_staff->content();
    QVERIFY(!shown.chords.empty());
    QVERIFY(!shown.answered.empty());
    QVERIFY(notesOf(shown.answered) != notesOf(shown.chords));
}

QTEST_MAIN(TestTeaching)
#include "tst_teaching.moc"
