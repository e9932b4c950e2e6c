// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/soundcheck.h"
#include "support/windowfixture.h"

#include "common/mnemonics.h"

#include "common/keptchoices.h"
#include "common/progressstore.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "exercise/player.h"
#include "intervals/intervalswindow.h"
#include "shell/app.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ordano;
using ordano::testing::choose;
using ordano::testing::noteOn;
using ordano::testing::WindowFixture;

// Drives the intervals exercise window through its own buttons, boxes and slider, then compares
// the labels it shows and the exact MIDI traffic it produces with expected values. Before a test
// function or data row runs, a new fixture opens a window, and its recorder supplies the random
// draws and logs messages, waits and sound-file commands. A typical test narrows the choice to one
// interval, sets root, direction and slider, clears the recorder if earlier sounds would intrude,
// clicks, and compares the log. Tests that close the window must take the pointer from a new open
// before touching it again. The synthesizer test instead captures real audio and measures its
// pitch.
class TestIntervals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    // Qt Test calls this before each test function and again before each data row, so scores,
    // slider and recorder log don't carry over through the fixture.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        w = f->open<IntervalsWindow>(ExerciseKind::Intervals);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void newSoundsTheIntervalThenCounts_data();
    void newSoundsTheIntervalThenCounts();
    void randomRootIsNotLowered();
    void repeatReadsTheDirectionWhenItPlays();
    void freePlaySendsThePatchAndUsesTheQuestionRootOnceOneExists();
    void aWrongAnswerThenTheRightOneToCompare();
    void scoreSequence();
    void revealAndAnswerBeforeTheFirstNew();
    void reopenedWindowKeepsTheQuestionRoot();
    void repeatBeforeAnyQuestionSoundsNothing();
    void typedRootTextGivesA58Root();
    void loadingSetsTheDesignedVolumeUnlessOneWasKept_data();
    void loadingSetsTheDesignedVolumeUnlessOneWasKept();
    void upToTwoOctaves_data();
    void upToTwoOctaves();
    void intervalThroughTheRealSynthesizer();

private:
    // Leaves one candidate ticked, so the interval draw has a single outcome whatever number the
    // recorder supplies. The None click has to come first, because ticking a box does not untick
    // the others.
    void only(int index)
    {
        w->m_noneButton->click();
        w->m_choiceBoxes[static_cast<std::size_t>(index)]->setChecked(true);
    }

    // Declared as the owner of the test's surroundings; w is a plain pointer to the window opened
    // through it and must not be used after cleanup resets this.
    std::unique_ptr<WindowFixture> f;
    IntervalsWindow* w = nullptr;
};

void TestIntervals::loadState()
{
    QCOMPARE(w->m_choiceFrame->title(), QStringLiteral("Interval Choose              Play"));
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed C"));
    QVERIFY(w->m_ascendingOption->isChecked());
    QVERIFY(w->m_sliderFrame->isEnabled());
    QCOMPARE(w->m_timingSlider->value(), 1000);
    QCOMPARE(w->m_sliderValueLabel->text(), QStringLiteral("1000"));
    // Builds one digit per box, in semitone order from unison to octave. The expected string has
    // ones at 0, 2, 4, 5, 7, 9, 11 and 12, the steps of a major scale.
    QString ticked;
    for (QCheckBox* b : w->m_choiceBoxes)
        ticked += b->isChecked() ? '1' : '0';
    QCOMPARE(ticked, QStringLiteral("1010110101011"));
    QCOMPARE(w->m_choiceBoxes[5]->text(), QStringLiteral("4th perfect"));
    QCOMPARE(w->m_choiceBoxes[7]->text(), QStringLiteral("5th perfect"));
    QCOMPARE(shownText(w->m_descendingOption->text()), QStringLiteral("Discending"));
    QCOMPARE(w->m_playButtons[0]->accessibleName(), QStringLiteral("Play Unison"));
    // Every box reaches its play button, so that longer names (another language) stand.
    for (std::size_t i = 0; i < w->m_choiceBoxes.size(); ++i)
        QVERIFY(w->m_choiceBoxes[i]->geometry().right() < w->m_playButtons[i]->x());
    QCOMPARE(w->m_choiceBoxes[6]->width(), w->m_choiceBoxes[5]->width());
    QCOMPARE(shownText(w->m_freeOption->text()), QStringLiteral("No test"));
}

// The sent column holds MIDI bytes in hex: 90 starts a note, 80 releases it, then come pitch and
// velocity. For the first row, Fixed B is 71 (47) and an octave down is 59 (3B), both at velocity
// 100 (64). A wait and a release of the first note stand between the two notes unless they sound
// together.
void TestIntervals::newSoundsTheIntervalThenCounts_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("reveal");
    QTest::newRow("octave on Fixed B falling")
        << 12 << "Fixed B"
        << "discending" << 1000 << QStringList{"90 47 64", "wait 1000", "80 47 00", "90 3B 64"}
        << "Octave";
    QTest::newRow("unison") << 0 << "Fixed C"
                            << "ascending" << 500
                            << QStringList{"90 3C 64", "wait 500", "80 3C 00", "90 3C 64"}
                            << "Unison";
    QTest::newRow("together ignores the slider")
        << 7 << "Fixed C"
        << "together" << 1500 << QStringList{"90 3C 64", "90 43 64"} << "Perfect 5th";
    // A delay of 0 leaves out both the wait and the release in between, so D (62, 3E) is still
    // held when G (67, 43) starts.
    QTest::newRow("slider at 0") << 5 << "Fixed D"
                                 << "ascending" << 0 << QStringList{"90 3E 64", "90 43 64"}
                                 << "Perfect 4th";
    QTest::newRow("tritone falling from F#")
        << 6 << "Fixed F#"
        << "discending" << 200 << QStringList{"90 42 64", "wait 200", "80 42 00", "90 3C 64"}
        << "5th diminished";
}

void TestIntervals::newSoundsTheIntervalThenCounts()
{
    QFETCH(int, interval);
    QFETCH(QString, root);
    QFETCH(QString, direction);
    QFETCH(int, slider);
    QFETCH(QStringList, sent);
    QFETCH(QString, reveal);
    only(interval);
    choose(w->m_rootBox, root);
    w->m_timingSlider->setValue(slider);
    // Looks the radio button up by object name, so the data rows must spell it exactly as the
    // window does; a mismatch gives a null pointer here.
    w->findChild<QRadioButton*>(direction)->click();
    QCOMPARE(w->m_sliderFrame->isEnabled(), direction != QLatin1String("together"));
    w->m_testOption->click();
    QStringList countDuringWait;
    // Samples the question count while the window is waiting between the two notes. Rows without a
    // wait leave the list empty, and for them the loop below checks nothing.
    f->recorder->duringWait = [&](int) { countDuringWait << w->m_questionsCount->text(); };
    w->m_newButton->click();
    QCOMPARE(f->recorder->entries(), sent);
    for (const QString& c : countDuringWait)
        QCOMPARE(c, QStringLiteral("0")); // counted only after the sounding
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0"));
    // Reveal is disabled when a window loads, and clicking a disabled button does nothing.
    // Switching from the test option to this one enables it, so the order of these clicks matters.
    w->m_freeOption->click();
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), reveal);
}

void TestIntervals::randomRootIsNotLowered()
{
    // The widest interval below an octave meets the highest random root: 71 + 11 = 82. The root is
    // expected to stay at 71 even so.
    only(11);
    choose(w->m_rootBox, QStringLiteral("Random"));
    w->m_timingSlider->setValue(0);
    f->recorder->draws = {0.5, 0.99}; // the interval (only one), then the root: 71
    w->m_newButton->click();
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(71), noteOn(82)}));
}

// Repeat keeps the notes of the question but looks at the direction buttons again. Choosing
// descending after a rising 60–64 question still gives 60 then 64, while choosing together drops
// the wait and the release between them.
void TestIntervals::repeatReadsTheDirectionWhenItPlays()
{
    only(4);
    w->m_timingSlider->setValue(300);
    w->m_newButton->click(); // 60 then 64
    w->m_descendingOption->click();
    f->recorder->clear();
    w->m_repeatButton->click();
    // The question's last note, still ringing, is let go first; the first note is let go as
    // the second sounds.
    QCOMPARE(f->recorder->entries(), QStringList({"80 40 00", "90 3C 64", "wait 300", "80 3C 00",
                                                  "90 40 64"})); // still rises
    w->m_togetherOption->click();
    f->recorder->clear();
    w->m_repeatButton->click();
    QCOMPARE(f->recorder->entries(), QStringList({"80 40 00", "90 3C 64", "90 40 64"}));
}

void TestIntervals::freePlaySendsThePatchAndUsesTheQuestionRootOnceOneExists()
{
    choose(w->m_rootBox, QStringLiteral("Random"));
    w->m_timingSlider->setValue(100);
    // No question exists yet, so each click draws just a root and uses one number: 0.0 gives 60
    // and 0.5 gives 66. With button 3 the pairs are 60–63 and 66–69.
    f->recorder->draws = {0.0, 0.5};
    w->m_playButtons[3]->click();
    w->m_playButtons[3]->click();
    QCOMPARE(f->recorder->entries(),
             QStringList({"C0 18 00", "90 3C 64", "wait 100", "80 3C 00", "90 3F 64", "C0 18 00",
                          "80 3F 00", "90 42 64", "wait 100", "80 42 00", "90 45 64"}));
    only(9);
    choose(w->m_rootBox, QStringLiteral("Fixed E"));
    // This question rises from 64 to 73, leaving 73 (49) ringing. The next free play releases it,
    // ignores the newly chosen G, and falls from the question's 64 to 62 (3E). The direction,
    // unlike the root, is taken from the current buttons.
    w->m_newButton->click(); // question on 64
    choose(w->m_rootBox, QStringLiteral("Fixed G"));
    w->m_descendingOption->click();
    f->recorder->clear();
    w->m_playButtons[2]->click();
    QCOMPARE(f->recorder->entries(),
             QStringList({"C0 18 00", "80 49 00", "90 40 64", "wait 100", "80 40 00", "90 3E 64"}));
    // New was clicked without the test option, so the question is not counted.
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
}

void TestIntervals::aWrongAnswerThenTheRightOneToCompare()
{
    only(3);
    w->m_testOption->click();
    w->m_newButton->click();
    f->recorder->clear();
    w->m_playButtons[4]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("3rd minor"));
    QCOMPARE(f->recorder->entries(), QStringList({"mci play wrong.wav"})); // the answer sounds not
    f->recorder->clear();
    // Once judged, a play button plays its interval on the question's root and direction:
    // the one asked, to compare; judged no more.
    w->m_timingSlider->setValue(0);
    // Unlike free play, this comparison sends no patch message (C0 18 00) before its notes.
    w->m_playButtons[3]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    // The question's last note let go first; at 0 ms the two sound together.
    QCOMPARE(f->recorder->sent(), QStringList({"80 3F 00", noteOn(60), noteOn(63)}));
}

// Traces how the percentage follows the counts. One right of one gives 100, and one of two gives
// 50.
void TestIntervals::scoreSequence()
{
    only(2);
    w->m_testOption->click();
    w->m_timingSlider->setValue(0);
    auto score = [this] {
        return QStringList{w->m_questionsCount->text(), w->m_rightCount->text(),
                           w->m_percentLabel->text()};
    };
    w->m_newButton->click();
    w->m_playButtons[2]->click();
    QCOMPARE(score(), QStringList({"1", "1", "100"}));
    w->m_newButton->click();
    w->m_playButtons[0]->click();
    QCOMPARE(score(), QStringList({"2", "1", "50"}));
    // The previous question was answered, so asking another raises the count to 3 but leaves the
    // percentage at 50 for now.
    w->m_newButton->click();
    QCOMPARE(score(), QStringList({"3", "1", "50"}));
    // The third question was left unanswered. Moving on brings the percentage up to date with the
    // new count: 1 right of 4 gives 25.
    w->m_newButton->click();
    QCOMPARE(score(), QStringList({"4", "1", "25"}));
}

// With no question asked, the answer stands at unison, so button 0 is judged right. That leaves
// one right answer against zero questions, and the percentage must show 0 rather than come from a
// division by zero.
void TestIntervals::revealAndAnswerBeforeTheFirstNew()
{
    QVERIFY(!w->m_revealButton->isEnabled());
    w->m_testOption->click();
    w->m_freeOption->click();
    QVERIFY(w->m_revealButton->isEnabled());
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("Unison"));
    w->m_testOption->click();
    w->m_playButtons[0]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0"));
}

void TestIntervals::reopenedWindowKeepsTheQuestionRoot()
{
    only(7);
    choose(w->m_rootBox, QStringLiteral("Fixed E"));
    w->m_testOption->click();
    w->m_newButton->click();
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    f->recorder->clear();
    // The old window is finished with here; settling lets the close complete before its log
    // entries are compared and a new window is opened.
    w->close();
    WindowFixture::settle();
    QCOMPARE(f->recorder->entries(), QStringList({"close", "mci close", "close"}));
    w = f->open<IntervalsWindow>(ExerciseKind::Intervals);
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    QVERIFY(!w->m_repeatButton->isEnabled());
    QVERIFY(w->m_testOption->isChecked()); // as it was left
    w->m_freeOption->click();
    w->m_timingSlider->setValue(0);
    // The root box is not set again, yet the octave runs from 64 to 76: the root of the earlier
    // question outlives its window, although the question count starts again at 0.
    w->m_playButtons[12]->click();
    QCOMPARE(f->recorder->sent(), QStringList({"C0 18 00", noteOn(64), noteOn(76)}));
    w->m_testOption->click();
    w->m_playButtons[7]->click(); // judged against the question asked before the close
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
}

// New enables Repeat even when no interval is ticked, so Repeat has to cope with having no
// question. The journal must stay empty after both clicks.
void TestIntervals::repeatBeforeAnyQuestionSoundsNothing()
{
    w->m_noneButton->click();
    w->m_newButton->click(); // no candidate: nothing drawn
    QVERIFY(w->m_repeatButton->isEnabled());
    w->m_repeatButton->click();
    QVERIFY(f->recorder->journal.empty());
}

void TestIntervals::typedRootTextGivesA58Root()
{
    only(2);
    w->m_timingSlider->setValue(0);
    // Writes straight into the combo box's edit field, which exists only while the box is
    // editable. Text matching no root falls back to 58, so interval 2 ends on 60.
    w->m_rootBox->lineEdit()->setText(QStringLiteral("somewhere"));
    w->m_newButton->click();
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(58), noteOn(60)}));
}

void TestIntervals::loadingSetsTheDesignedVolumeUnlessOneWasKept_data()
{
    QTest::addColumn<int>("kept"); // -1: nothing kept
    QTest::addColumn<QString>("noteOn");
    QTest::newRow("nothing kept: the designed 100") << -1 << "90 3C 64";
    // The student's own volume from an earlier run is not overwritten.
    QTest::newRow("kept 60: the student's") << 60 << "90 3C 3C";
}

void TestIntervals::loadingSetsTheDesignedVolumeUnlessOneWasKept()
{
    QFETCH(int, kept);
    QFETCH(QString, noteOn);
    // The window opened by init has already done its loading, so it must be closed before the kept
    // value is prepared and loading is tried again.
    w->close();
    WindowFixture::settle();
    if (kept >= 0) {
        SharedSettings::velocity = kept;
        keepSoundSettings();
    }
    // 50 matches neither expected result (100 or 60), so a pass shows that opening the window
    // really set the velocity.
    SharedSettings::velocity = 50; // as the settings window leaves it
    w = f->open<IntervalsWindow>(ExerciseKind::Intervals);
    // Unison makes both notes identical, so one expected message from the data row serves for
    // both.
    only(0);
    w->m_timingSlider->setValue(0);
    w->m_newButton->click();
    QCOMPARE(f->recorder->sent(), QStringList({noteOn, noteOn}));
    QCOMPARE(SharedSettings::velocity, kept >= 0 ? kept : 100);
}

void TestIntervals::intervalThroughTheRealSynthesizer()
{
    ORDANO_NEED_SOUND_SERVER();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    // Takes the recorder out as clock, since the captured audio must have its real 800 ms between
    // notes. It is put back once recording has stopped.
    setClock(nullptr);
    w->onActivated();
    QCOMPARE(w->midi().MidiError(), std::string(" 0"));
    only(7);
    choose(w->m_rootBox, QStringLiteral("Fixed A")); // 69 and 76: 440 and 659.3 Hz
    w->m_timingSlider->setValue(800);
    testing::AudioCapture capture;
    QVERIFY2(capture.start(), capture.error().c_str());
    QTest::qWait(300);
    w->m_newButton->click();
    QVERIFY(f->playedOut());
    // Recording must run on after playing: the second analysis window begins 850 ms after the
    // onset and needs another 16384 samples.
    QTest::qWait(900);
    const std::vector<float> heard = capture.stop();
    w->m_stopButton->click();
    setClock(f->recorder.get());

    const int rate = testing::AudioCapture::kRate;
    const std::size_t first = testing::onsetAt(heard, 0, 0.01, rate);
    QVERIFY2(first < heard.size(), "nothing was heard");
    // Starts 50 ms after the onset, past the attack. The tolerance of 4.4 Hz is 1% of 440, well
    // inside a semitone, which is about 6%.
    const double root = testing::fundamentalHz(heard, first + rate / 20, 16384, rate, 150, 1000);
    QVERIFY2(std::abs(root - 440.0) < 4.4, qPrintable(QString::number(root)));
    // The second note starts 800 ms later; the root still rings under it, so look for
    // the strongest peak near the fifth.
    const std::size_t second = first + static_cast<std::size_t>(0.8 * rate) + rate / 20;
    // The band from 600 to 720 Hz shuts out the root at 440 and its octave harmonic at 880, either
    // of which could otherwise be the strongest peak.
    const double fifth = testing::strongestHz(heard, second, 16384, rate, 600, 720);
    QVERIFY2(std::abs(fifth - 659.26) < 6.6, qPrintable(QString::number(fifth)));
}

// With "Up to two octaves" a ticked interval may come an octave wider, named as such; the
// play button of the ticked one answers it. Unticked, the same draw asks the ticked one.
void TestIntervals::upToTwoOctaves_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("twoOctaves");
    QTest::addColumn<double>("coin");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("named");
    // Widening adds 12 semitones in the direction played: 60 + 1 + 12 = 73 here, 60 - 7 - 12 = 41
    // for the falling fifth, and 60 + 24 = 84 for the octave. Draws of 0.5 and above widen in
    // these rows, and 0.2 does not.
    QTest::newRow("m2 widened, rising")
        << 1 << true << 0.7 << "ascending" << ordano::testing::notesWithWaits({60, 73}, -1)
        << "Minor Ninth";
    QTest::newRow("P5 widened, falling")
        << 7 << true << 0.5 << "discending" << ordano::testing::notesWithWaits({60, 41}, -1)
        << "Perfect Twelfth";
    QTest::newRow("octave widened, together")
        << 12 << true << 0.9 << "together" << ordano::testing::notesWithWaits({60, 84}, -1)
        << "Double Octave";
    QTest::newRow("m2 not widened") << 1 << true << 0.2 << "ascending"
                                    << ordano::testing::notesWithWaits({60, 61}, -1) << "2nd minor";
    // A draw of 0.9 would widen another interval, but unison stays 60–60 instead of turning into
    // an octave.
    QTest::newRow("unison never widened")
        << 0 << true << 0.9 << "ascending" << ordano::testing::notesWithWaits({60, 60}, -1)
        << "Unison";
    QTest::newRow("box unticked") << 1 << false << 0.9 << "ascending"
                                  << ordano::testing::notesWithWaits({60, 61}, -1) << "2nd minor";
}

void TestIntervals::upToTwoOctaves()
{
    QFETCH(int, interval);
    QFETCH(bool, twoOctaves);
    QFETCH(double, coin);
    QFETCH(QString, direction);
    QFETCH(QStringList, sent);
    QFETCH(QString, named);
    // A new directory per row gives the shared progress store an empty database, which the check
    // for exactly one item below depends on.
    QTemporaryDir home;
    ProgressStore& store = ProgressStore::instance();
    QVERIFY(store.open(home.filePath(QStringLiteral("progress.sqlite"))));
    only(interval);
    w->findChild<QRadioButton*>(direction)->setChecked(true);
    w->m_twoOctavesBox->setChecked(twoOctaves);
    w->m_timingSlider->setValue(0);
    w->m_testOption->click();
    f->recorder->draws = {0.0, coin}; // the interval (the only one), then the octave
    f->recorder->clear();
    w->m_newButton->click();
    QCOMPARE(f->recorder->sent(), sent);
    // The ticked interval's button answers; the answer names the interval as it came.
    w->m_playButtons[static_cast<std::size_t>(interval)]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_answerLabel->text(), named);
    // Progress is filed under the name of the interval as it sounded, so a widened minor second is
    // stored as Minor Ninth, apart from 2nd minor.
    const QVector<ProgressStore::ItemRow> items = store.items(QStringLiteral("Intervals"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].item, named);
    QCOMPARE(items[0].right, 1);
    // The store is a single shared instance that outlives this function, so it lets go of the file
    // before the temporary directory is removed on return.
    store.close();
}

// Supplies main with a Qt application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestIntervals)
#include "tst_intervals.moc"
