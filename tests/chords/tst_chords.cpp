// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/soundcheck.h"
#include "support/windowfixture.h"

#include "chords/chordswindow.h"
#include "common/slider.h"
#include "exercise/player.h"
#include "shell/app.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ordano;
using ordano::testing::notesOff;
using ordano::testing::notesWithWaits;
using ordano::testing::WindowFixture;

namespace {

// Drives the chord window through its own buttons, boxes and slider, then compares what the
// fixture's recorder noted (MIDI messages, waits and feedback sounds) with the expected lists. Qt
// Test calls init() and cleanup() around every test and data row, so no question or score carries
// over between them. Within a test the order of clicks matters: the question, the notes still
// ringing and the score build up from one click to the next. The last test swaps the recording
// driver and clock for the real synthesizer and checks the pitches heard.
QString ticks(const ChordsWindow* w)
{
    QString out;
    for (QCheckBox* b : w->m_choiceBoxes)
        out += b->isChecked() ? '1' : '0';
    return out;
}

} // namespace

class TestChords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        f = std::make_unique<WindowFixture>();
        w = f->open<ChordsWindow>(ExerciseKind::Chords);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void selectionButtons_data();
    void selectionButtons();
    void blockChordSoundsAtOnceWithoutAPatch();
    void arpeggioWaitsAfterEveryNoteReadingTheSliderEachTime();
    void highestChordsOnTheirRoots_data();
    void highestChordsOnTheirRoots();
    void freePlayRootsBeforeAndAfterANew();
    void repeatAfterASmallerFreePlayPlaysTheWholeQuestion();
    void sequenceIsReadEachTimeAChordSounds();
    void testModeAnswers();
    void repeatAndRevealBeforeAnyQuestion();
    void arpeggioThroughTheRealSynthesizer();

private:
    // Clears the seven default ticks first; otherwise New could draw one of those chords instead
    // of the one wanted.
    void only(int index)
    {
        w->m_noneButton->click();
        w->m_choiceBoxes[static_cast<std::size_t>(index)]->setChecked(true);
    }

    std::unique_ptr<WindowFixture> f;
    // Set anew by init() along with the fixture it comes from; cleanup() drops that fixture, so
    // the pointer must not be kept beyond one test.
    ChordsWindow* w = nullptr;
};

void TestChords::loadState()
{
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed C"));
    QVERIFY(w->m_blockOption->isChecked());
    QVERIFY(!w->m_sliderFrame->isEnabled());
    QVERIFY(w->m_freeOption->isChecked());
    QCOMPARE(w->m_sliderValueLabel->text(), QStringLiteral("1000"));
    // One digit per box in index order, leftmost index 0: the first seven of twenty are ticked.
    QCOMPARE(ticks(w), QStringLiteral("11111110000000000000"));
    QVERIFY(!w->m_revealButton->isEnabled() && !w->m_repeatButton->isEnabled());
    QCOMPARE(w->m_playButtons[0]->accessibleName(), QStringLiteral("Play maj"));
    QCOMPARE(w->m_choiceBoxes[19]->text(), QStringLiteral("13"));
    QCOMPARE(w->m_sequenceFrame->title(), QStringLiteral("Sequence"));
}

void TestChords::selectionButtons_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("ticked");
    QTest::newRow("All") << QStringList{"All"} << "11111111111111111111";
    // Starting from All shows that Triads also unticks: just indexes 0, 1, 11 and 12 remain. The
    // next row checks the same for 11 and 12 when Main follows.
    QTest::newRow("Triads after All") << QStringList{"All", "Triads"} << "11000000000110000000";
    QTest::newRow("Main after Triads")
        << QStringList{"Triads", "mainbutton"} << "11111110000000000000";
    QTest::newRow("None") << QStringList{"None"} << "00000000000000000000";
}

void TestChords::selectionButtons()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, ticked);
    // The lookup goes by object name, not by caption, and yields null for an unknown one, so a
    // renamed button has to be renamed in the rows too.
    for (const QString& name : buttons)
        w->findChild<QPushButton*>(name)->click();
    QCOMPARE(ticks(w), ticked);
}

void TestChords::blockChordSoundsAtOnceWithoutAPatch()
{
    only(11); // dim
    w->m_newButton->click();
    // The whole journal is compared, so an extra message before or between the notes would fail as
    // well. Dim is the root plus 3 and 6 semitones: 60, 63, 66.
    QCOMPARE(f->recorder->entries(), notesWithWaits({60, 63, 66}, -1));
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C dim"));
}

void TestChords::arpeggioWaitsAfterEveryNoteReadingTheSliderEachTime()
{
    w->m_arpeggioOption->click();
    QVERIFY(w->m_sliderFrame->isEnabled());
    only(12); // aug
    w->m_timingSlider->setValue(1000);
    int waits = 0;
    // Runs inside a wait. The first was already noted as 1000 when the slider moves, so the change
    // shows from the second wait on.
    f->recorder->duringWait = [&](int) {
        if (++waits == 1)
            w->m_timingSlider->setValue(400); // as if the user had moved it: read anew per note
    };
    w->m_newButton->click();
    // In hex, 3C, 40 and 44 are notes 60, 64 and 68, and 64 is velocity 100. The last note is
    // followed by a wait too.
    QCOMPARE(f->recorder->entries(), QStringList({"90 3C 64", "wait 1000", "90 40 64", "wait 400",
                                                  "90 44 64", "wait 400"}));
}

void TestChords::highestChordsOnTheirRoots_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("notes");
    // The chord spans 21 semitones: from 65 it reaches 86 and stays put. On F# it would run from
    // 66 to 87 and is expected an octave lower, 54 to 75, while the free play on B keeps 71 to 92.
    QTest::newRow("13 as a question on Fixed F")
        << "Fixed F" << true << notesWithWaits({65, 69, 72, 75, 79, 86}, -1);
    QTest::newRow("13 as a question on Fixed F# is lowered")
        << "Fixed F#" << true << notesWithWaits({54, 58, 61, 64, 68, 75}, -1);
    QTest::newRow("13 free on Fixed B before any question")
        << "Fixed B" << false << notesWithWaits({71, 75, 78, 81, 85, 92}, -1);
}

void TestChords::highestChordsOnTheirRoots()
{
    QFETCH(QString, entry);
    QFETCH(bool, question);
    QFETCH(QStringList, notes);
    only(19);
    ordano::testing::choose(w->m_rootBox, entry);
    if (question)
        w->m_newButton->click();
    else
        w->m_playButtons[19]->click();
    QCOMPARE(f->recorder->sent(), notes);
}

void TestChords::freePlayRootsBeforeAndAfterANew()
{
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed D"));
    // With no question asked yet, free play takes its root from the box: D, 62. After a New it
    // takes the question's root, so the later change back to D has no effect.
    w->m_playButtons[0]->click();
    QCOMPARE(f->recorder->sent(), notesWithWaits({62, 66, 69}, -1));
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed C"));
    only(1);
    w->m_newButton->click();
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed D"));
    // Empties the journal alone; the window still knows which notes ring, hence the note-offs
    // expected next.
    f->recorder->clear();
    w->m_playButtons[0]->click();
    // The question's chord (C minor), still ringing, is let go first.
    QCOMPARE(f->recorder->sent(), notesOff({60, 63, 67}) + notesWithWaits({60, 64, 67}, -1));
    // Random is drawn on every free play, even when the question's root is used.
    w->m_rootBox->setCurrentIndex(0);
    // Earlier clicks may have reseeded already, so the difference is tested and not the total.
    const int before = f->recorder->reseeds;
    w->m_playButtons[0]->click();
    QCOMPARE(f->recorder->reseeds, before + 1);
}

void TestChords::repeatAfterASmallerFreePlayPlaysTheWholeQuestion()
{
    only(9); // "9", five notes
    w->m_newButton->click();
    // Leaves three notes as the last ones played. Repeat must release those three, yet sound the
    // question's five.
    w->m_playButtons[0]->click(); // "maj", three notes
    f->recorder->clear();
    w->m_repeatButton->click();
    QCOMPARE(f->recorder->sent(),
             notesOff({60, 64, 67}) + notesWithWaits({60, 64, 67, 70, 74}, -1));
}

void TestChords::sequenceIsReadEachTimeAChordSounds()
{
    only(0);
    w->m_newButton->click(); // a block chord
    w->m_arpeggioOption->click();
    // Set after the question was asked as a block chord: the repeat has to follow the present
    // option and time, not those in force at New.
    w->m_timingSlider->setValue(250);
    f->recorder->clear();
    w->m_repeatButton->click();
    // An arpeggio's notes sound on together: none is let go until the next playback.
    QCOMPARE(f->recorder->entries(), notesOff({60, 64, 67}) + notesWithWaits({60, 64, 67}, 250));
}

void TestChords::testModeAnswers()
{
    w->m_testOption->click();
    w->m_playButtons[0]->click(); // before any New: question 0 on no root, judged right
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C maj"));
    // One answer is right but no question has been counted, so the percentage stays at 0.
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0"));
    only(4);
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed A#"));
    w->m_newButton->click();
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0")); // answered before: not recomputed
    f->recorder->clear();
    w->m_playButtons[3]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("A# min7"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("100")); // 1 right of 1
    // The wrong answer brings the feedback sound alone; the chord behind the pressed button is not
    // played.
    QCOMPARE(f->recorder->entries(), QStringList({"mci play wrong.wav"}));
    w->m_playButtons[4]->click(); // ignored until New
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    w->m_newButton->click();
    w->m_newButton->click();
    // Three questions against one right answer: 1/3, shown as 33 without its fraction.
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("33"));
}

void TestChords::repeatAndRevealBeforeAnyQuestion()
{
    w->m_noneButton->click();
    w->m_newButton->click();
    QVERIFY(w->m_repeatButton->isEnabled());
    w->m_repeatButton->click();
    QVERIFY(f->recorder->journal.empty());
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C maj"));
}

void TestChords::arpeggioThroughTheRealSynthesizer()
{
    ORDANO_NEED_SOUND_SERVER();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    // Takes the recorder out as the clock, so that the waits last real time and the notes can be
    // told apart in the capture. It is put back once the recording is done.
    setClock(nullptr);
    w->onActivated();
    QCOMPARE(w->midi().MidiError(), std::string(" 0"));
    only(1); // min on Fixed A (69, lowered to 57): 57 60 64
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed A"));
    w->m_arpeggioOption->click();
    w->m_timingSlider->setValue(700);
    testing::AudioCapture capture;
    QVERIFY2(capture.start(), capture.error().c_str());
    // Lets the capture run a moment before the first note, so that its onset is not lost.
    QTest::qWait(300);
    w->m_newButton->click();
    QVERIFY(f->playedOut());
    const std::vector<float> heard = capture.stop();
    w->m_stopButton->click();
    setClock(f->recorder.get());

    // Notes 57, 60 and 64 in equal temperament with A at 440 Hz; 0.7 is the slider's 700 ms in
    // seconds.
    const QString problem = testing::checkPitches(heard, {220.00, 261.63, 329.63}, 0.7);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestChords)
#include "tst_chords.moc"
