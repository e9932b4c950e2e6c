// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowfixture.h"

#include "common/mnemonics.h"

#include "common/slider.h"
#include "scales/scaleswindow.h"
#include "shell/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "exercise/player.h"

using namespace ordano;
using ordano::testing::notesOff;
using ordano::testing::notesWithWaits;
using ordano::testing::WindowFixture;

namespace {

// Drives a ScalesWindow through its own widgets and checks the MIDI messages, labels and counters
// that follow. init opens a new window for each test and data row, with a recorder that logs
// messages and also acts as the clock, so a wait becomes a journal entry instead of a delay; the
// stop test alone switches to real time. Much of what is checked turns on the current question: it
// sets the root for later free play, it is what an answer is judged against, and it outlives the
// window, while the counters start again.
QString ticks(const ScalesWindow* w)
{
    QString out;
    for (QCheckBox* b : w->m_choiceBoxes)
        out += b->isChecked() ? '1' : '0';
    return out;
}

} // namespace

// The tests read and click the window's members directly, so the indexes into m_choiceBoxes and
// m_playButtons matter: 0 is the major scale, and both lists share the same order.
class TestScales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        f = std::make_unique<WindowFixture>();
        w = f->open<ScalesWindow>(ExerciseKind::Scales);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void selectionButtons_data();
    void selectionButtons();
    void newSendsThePatchThenEveryNoteWithAWaitAfterEach();
    void stopDuringAScaleEndsIt_data();
    void stopDuringAScaleEndsIt();
    void questionRoots_data();
    void questionRoots();
    void freePlayRootsBeforeAndAfterANew();
    void repeatAfterAShorterFreePlayPlaysTheWholeQuestion();
    void firstTestAnswerOnMajorCountsRight();
    void skippedQuestionsLowerThePercentage();
    void answeredQuestionComparesButJudgesOnce();
    void nothingTickedPlaysNothing();
    void reopenedWindowKeepsTheQuestion();

private:
    std::unique_ptr<WindowFixture> f;
    // Set by init and again by the test that closes and reopens the window; the test class never
    // deletes it.
    ScalesWindow* w = nullptr;
};

void TestScales::loadState()
{
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed C"));
    QCOMPARE(w->m_rootBox->count(), 13);
    QVERIFY(w->m_freeOption->isChecked());
    QCOMPARE(w->m_sliderValueLabel->text(), QStringLiteral("250"));
    // The boxes run in one row of 18: 0 to 12 are scales, 13 to 17 modes. The first seven are
    // ticked at the start.
    QCOMPARE(ticks(w), QStringLiteral("111111100000000000"));
    QVERIFY(!w->m_revealButton->isEnabled() && !w->m_repeatButton->isEnabled());
    QCOMPARE(w->m_choiceBoxes[2]->text(), QStringLiteral("Armonic Minor"));
    QCOMPARE(w->m_choiceBoxes[13]->text(), QStringLiteral("Doric"));
    QCOMPARE(w->m_playButtons[0]->accessibleName(), QStringLiteral("Play Major"));
    QCOMPARE(w->m_playButtons[17]->objectName(), QStringLiteral("playscale(17)"));
    QCOMPARE(shownText(w->m_allScalesButton->text()), QStringLiteral("All  Scales"));
    QCOMPARE(w->m_choiceFrame->title(), QStringLiteral("Scales and Modes"));
}

void TestScales::selectionButtons_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("ticked");
    QTest::newRow("All Scales") << QStringList{"Allscales"} << "111111111111100000";
    // The buttons of one group leave the other alone, so the seven scales ticked at the start are
    // still there beside the five modes.
    QTest::newRow("All Modes") << QStringList{"Allmodes"} << "111111100000011111";
    // Main Scales is the exception: it ticks the first seven and clears all the rest, the modes
    // included.
    QTest::newRow("Main Scales after All Modes")
        << QStringList{"Allmodes", "Mainscales"} << "111111100000000000";
    QTest::newRow("None of the scales keeps the modes")
        << QStringList{"Allmodes", "Nonescales"} << "000000000000011111";
    QTest::newRow("None of the modes")
        << QStringList{"Allscales", "Allmodes", "Nonemodes"} << "111111111111100000";
}

void TestScales::selectionButtons()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, ticked);
    // The rows name the buttons by object name, without the spaces of their captions.
    for (const QString& name : buttons)
        w->findChild<QPushButton*>(name)->click();
    QCOMPARE(ticks(w), ticked);
    // Choosing what may be asked must not make a sound.
    QVERIFY(f->recorder->journal.empty());
}

void TestScales::newSendsThePatchThenEveryNoteWithAWaitAfterEach()
{
    // With one box ticked the draw has a single outcome, so the messages can be compared exactly.
    w->m_noScalesButton->click();
    w->m_choiceBoxes[0]->setChecked(true);
    w->m_timingSlider->setValue(300);
    w->m_newButton->click();
    // Each note is let go as the next sounds; the last rings on.
    QCOMPARE(f->recorder->entries(),
             QStringList({"C0 18 00", "90 3C 64", "wait 300", "80 3C 00", "90 3E 64", "wait 300",
                          "80 3E 00", "90 40 64", "wait 300", "80 40 00", "90 41 64", "wait 300",
                          "80 41 00", "90 43 64", "wait 300", "80 43 00", "90 45 64", "wait 300",
                          "80 45 00", "90 47 64", "wait 300", "80 47 00", "90 48 64", "wait 300"}));
    QVERIFY(w->m_repeatButton->isEnabled() && w->m_revealButton->isEnabled());
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C major"));
    // Cromatic: 13 notes.
    w->m_choiceBoxes[0]->setChecked(false);
    w->m_choiceBoxes[8]->setChecked(true);
    w->m_timingSlider->setValue(0);
    // Clearing the journal does not release the sounding C, so its note-off is still to come in
    // the next playback.
    f->recorder->clear();
    w->m_newButton->click();
    // The patch, the C major's last note let go, and 13 notes, no waits at 0.
    QCOMPARE(f->recorder->sent().size(), 15);
    QCOMPARE(f->recorder->noteOns().size(), 13);
}

void TestScales::stopDuringAScaleEndsIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop noise! clicked") << "click";
    QTest::newRow("Escape") << "escape";
    // A screen reader's or switch user's activate action, which is no mouse event.
    QTest::newRow("accessibility press") << "accessible";
}

// The real clock, and the stop after the third note: no note of the scale sounds after it.
void TestScales::stopDuringAScaleEndsIt()
{
    QFETCH(QString, how);
    // With the recorder as clock the scale would be over at once and there would be nothing to
    // stop.
    setClock(nullptr);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->m_noScalesButton->click();
    w->m_choiceBoxes[0]->setChecked(true);
    w->m_timingSlider->setValue(300);
    // At 300 ms a note the third sounds at 600 and the fourth is due at 900, so 750 leaves 150 ms
    // on both sides. The timer is started before New is clicked, so that it goes off while the
    // scale plays.
    QTimer::singleShot(750, w, [&] {
        if (how == QLatin1String("escape")) {
            // The key goes to New and not to the stop button, so Escape has to work from where the
            // focus is after a click on New.
            QTest::keyClick(w->m_newButton, Qt::Key_Escape);
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(w->m_stopButton, Qt::LeftButton);
        } else {
            QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(w->m_stopButton);
            QVERIFY(stop && stop->actionInterface());
            stop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    });
    QElapsedTimer took;
    took.start();
    w->m_newButton->click();
    QVERIFY(f->playedOut());
    setClock(f->recorder.get());
    // All eight notes would take 8 * 300 = 2400 ms; ending below 1500 shows that the playback was
    // cut short and not just silenced.
    QVERIFY2(took.elapsed() < 1500, "the playback ran on after the stop");
    const QStringList sent = f->recorder->sent();
    const QStringList noteOns = sent.filter(QRegularExpression(QStringLiteral("^9")));
    QCOMPARE(noteOns, QStringList({"90 3C 64", "90 3E 64", "90 40 64"}));
    // The third note-on is also the last one, so whatever stands after it in the list was sent by
    // the stop.
    const qsizetype lastOn = sent.lastIndexOf(QStringLiteral("90 40 64"));
    QCOMPARE(sent.size() - lastOn - 1, 6400); // Stop noise's note-offs, nothing else
    // Afterwards the window is as after a scale that ended.
    QVERIFY(w->m_repeatButton->isEnabled() && w->m_revealButton->isEnabled());
    // A note still queued would be due within this time at the latest 150 ms spacing tried above
    // only in part, so the count of messages is compared once more after the event loop has run.
    QTest::qWait(100); // nothing is left to arrive: the stop was all
    QCOMPARE(f->recorder->sent().size(), sent.size());
}

void TestScales::questionRoots_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("reveal");
    QTest::newRow("Fixed C") << "Fixed C" << 60 << "C major";
    QTest::newRow("Fixed F") << "Fixed F" << 65 << "F major";
    // From F# on the root is an octave lower: F# would be 66 and becomes 54, B would be 71 and
    // becomes 59. The roots checked here thus stay between 54 and 65.
    QTest::newRow("Fixed F# lowered") << "Fixed F#" << 54 << "F# major";
    QTest::newRow("Fixed B lowered") << "Fixed B" << 59 << "B major";
    // The empty entry stands for text that is not in the list. The root is then 58, and the name
    // shown has to agree with it.
    QTest::newRow("typed text") << "" << 58 << "A# major";
}

void TestScales::questionRoots()
{
    QFETCH(QString, entry);
    QFETCH(int, root);
    QFETCH(QString, reveal);
    w->m_noScalesButton->click();
    w->m_choiceBoxes[0]->setChecked(true);
    if (entry.isEmpty())
        w->m_rootBox->lineEdit()->setText(QStringLiteral("Fixed Q"));
    else
        ordano::testing::choose(w->m_rootBox, entry);
    w->m_newButton->click();
    // The patch is message 0, so the root is message 1. value() gives an empty string when nothing
    // was sent, which fails the comparison without reading past the end.
    QCOMPARE(f->recorder->sent().value(1), ordano::testing::noteOn(root));
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), reveal);
}

void TestScales::freePlayRootsBeforeAndAfterANew()
{
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed D"));
    w->m_timingSlider->setValue(0);
    w->m_playButtons[0]->click(); // no patch before a free play
    // Before the first New the root comes from the box: D is 62. Waits of -1 ask the helper for
    // the bare note-ons, to match what noteOns() returns.
    QCOMPARE(f->recorder->noteOns(), notesWithWaits({62, 64, 66, 67, 69, 71, 73, 74}, -1));
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed C"));
    w->m_noScalesButton->click();
    w->m_choiceBoxes[1]->setChecked(true);
    w->m_newButton->click();
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed D"));
    f->recorder->clear();
    w->m_playButtons[0]->click();
    // The box says D again, but the question was asked on C, and free play keeps to the question's
    // root so that the two can be compared.
    QCOMPARE(f->recorder->noteOns(), notesWithWaits({60, 62, 64, 65, 67, 69, 71, 72}, -1));
    // New in free mode asks nothing that has to be answered, so it is not counted.
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
}

void TestScales::repeatAfterAShorterFreePlayPlaysTheWholeQuestion()
{
    w->m_noScalesButton->click();
    w->m_choiceBoxes[0]->setChecked(true);
    w->m_timingSlider->setValue(0);
    w->m_newButton->click();
    // Six notes against the question's eight: if both shared one list of notes, Repeat would now
    // play the wrong scale or stop short.
    w->m_playButtons[4]->click(); // a pentatonic free play
    f->recorder->clear();
    w->m_repeatButton->click();
    // At 0 ms no note had time to be let go before the next: the pentatonic's notes all
    // rang, and all are let go before the question's.
    QCOMPARE(f->recorder->sent(), QStringList{"C0 18 00"} + notesOff({60, 62, 64, 67, 69, 72}) +
                                      notesWithWaits({60, 62, 64, 65, 67, 69, 71, 72}, -1));
}

void TestScales::firstTestAnswerOnMajorCountsRight()
{
    w->m_testOption->click();
    // New was never clicked, so the answer is judged against the question that a fresh start
    // holds, C major.
    w->m_playButtons[0]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0")); // no question counted yet
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C major"));
    QCOMPARE(f->recorder->entries(), QStringList({"mci play right.wav"})); // nothing sounded
}

void TestScales::skippedQuestionsLowerThePercentage()
{
    w->m_testOption->click();
    w->m_noScalesButton->click();
    w->m_choiceBoxes[3]->setChecked(true);
    w->m_timingSlider->setValue(0);
    w->m_newButton->click();
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0")); // 0 of 1 at once
    // One right of one asked makes 100. The next New leaves that figure alone, as the question
    // before it was answered.
    w->m_playButtons[3]->click();
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("100"));
    w->m_newButton->click();
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("100")); // answered: not recomputed
    // This New passes over the second question. With three asked and one right the figure drops to
    // 33.
    w->m_newButton->click();
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("3"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("33")); // the skipped one counts at once
}

// After the answer a play button plays its scale on the question's root, to compare with
// the one asked; nothing more is judged or counted.
void TestScales::answeredQuestionComparesButJudgesOnce()
{
    w->m_testOption->click();
    w->m_noScalesButton->click();
    w->m_choiceBoxes[5]->setChecked(true);
    w->m_timingSlider->setValue(0);
    w->m_newButton->click();
    // The wrong answer reveals the right one at once, which closes the question; the clicks from
    // here on just play.
    w->m_playButtons[0]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C minor pentatonic"));
    f->recorder->clear();
    w->m_playButtons[0]->click(); // C major, the wrong answer, on the question's C
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(f->recorder->noteOns(), QStringList({"90 3C 64", "90 3E 64", "90 40 64", "90 41 64",
                                                  "90 43 64", "90 45 64", "90 47 64", "90 48 64"}));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    f->recorder->clear();
    // Picking the right scale after the answer must not turn Wrong into Right or raise the count.
    w->m_playButtons[5]->click(); // the minor pentatonic: what was asked
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    QCOMPARE(f->recorder->noteOns().size(), 6);
    f->recorder->clear();
    w->m_repeatButton->click();
    QCOMPARE(f->recorder->sent().first(), QStringLiteral("C0 18 00")); // the patch first
    QCOMPARE(f->recorder->noteOns().size(), 6);
}

void TestScales::nothingTickedPlaysNothing()
{
    // A text that the window never shows by itself, so the message found afterwards must have been
    // written by New.
    w->m_answerLabel->setText(QStringLiteral("x"));
    w->m_noScalesButton->click();
    w->m_newButton->click();
    QVERIFY(f->recorder->journal.empty());
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("Tick at least one scale first."));
    // Repeat is enabled even though New refused, and with no notes stored it sends the patch and
    // stops there.
    QVERIFY(w->m_repeatButton->isEnabled());
    w->m_repeatButton->click(); // no question yet: only the patch
    QCOMPARE(f->recorder->entries(), QStringList({"C0 18 00"}));
    // The refused New left the starting question in place, so that is what gets revealed.
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C major"));
}

void TestScales::reopenedWindowKeepsTheQuestion()
{
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed E"));
    w->m_testOption->click();
    w->m_noScalesButton->click();
    w->m_choiceBoxes[0]->setChecked(true);
    w->m_timingSlider->setValue(0);
    w->m_newButton->click(); // unanswered question on E
    w->close();
    WindowFixture::settle();
    // The pointer from before the close is not used again; w now means the new window.
    w = f->open<ScalesWindow>(ExerciseKind::Scales);
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    // The counter is back at 0 and Repeat is off, although the question itself is still kept, as
    // the steps below show.
    QVERIFY(!w->m_repeatButton->isEnabled());
    // The choices come back as they were left (the counters do not).
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed E"));
    QVERIFY(w->m_testOption->isChecked());
    QVERIFY(w->m_choiceBoxes[0]->isChecked() && !w->m_choiceBoxes[1]->isChecked());
    w->m_freeOption->click();
    ordano::testing::choose(w->m_rootBox, QStringLiteral("Fixed C"));
    w->m_timingSlider->setValue(0);
    w->m_playButtons[7]->click(); // free play still on the old question's root
    // E is 64. The box has been set to C, so this root can only come from the question asked in
    // the closed window.
    QCOMPARE(f->recorder->sent().first(), ordano::testing::noteOn(64));
    w->m_testOption->click();
    // That question was major and had not been answered, so major is right here without a new New.
    w->m_playButtons[0]->click(); // judged against the earlier question
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
}

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
