// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/everyexercise.h"
#include "support/windowfixture.h"

#include "common/mnemonics.h"

#include "common/sharedsettings.h"
#include "common/slider.h"
#include "exercise/exercisewindow.h"
#include "exercise/player.h"
#include "shell/app.h"
#include "shell/shell.h"

#include <qortmidi/OutputDriver.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ordano;
using ordano::testing::WindowFixture;

// Runs one set of checks over the exercise windows: start state, mode switches, feedback, reset,
// Stop noise and how a playback ends. Each test row gets a fresh WindowFixture, opens its window
// through it, works the window's own buttons and then reads two things, the labels on screen and
// the fixture's recorder. The recorder journals the MIDI messages and the sound files, and it
// normally stands in as the clock too, so waits can be hooked through duringWait. Tests that need
// real time take it off with setClock(nullptr) and must put it back before they end.
Q_DECLARE_METATYPE(ordano::ExerciseKind)

namespace {

// Qt Test needs a column before the first row that fills it, so this runs before addEveryWindow().
// The name "kind" is the one each test fetches.
void addWindowColumn()
{
    QTest::addColumn<ExerciseKind>("kind");
}

void addEveryWindow()
{
    ordano::testing::addEveryExercise();
}

} // namespace

// What the four exercise windows share, run on each of them.
class TestExercise : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    // Runs before every row of every test, not once per function, so counters and journal start
    // empty for each window kind.
    void init();
    void cleanup();
    void aLongStatusLineNeverWidensItsWindow();

    void designedStateAfterLoad_data();
    void designedStateAfterLoad();
    void modeSwitchesNeverRestoreTheLabels_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void modeSwitchesNeverRestoreTheLabels();
    void feedbackRightAndWrong_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void feedbackRightAndWrong();
    void resetZeroesOnlyTheCounters_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void resetZeroesOnlyTheCounters();
    void stopNoiseSends6400NoteOffsOnTheChannel_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void stopNoiseSends6400NoteOffsOnTheChannel();
    void closeDuringPlaybackWaitsForItsEnd();
    void everyNoteOfAQuestionIsLetGo_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void everyNoteOfAQuestionIsLetGo();
    void aNewDuringAPlaybackEndsItWhole();

private:
    ExerciseWindow* open(ExerciseKind kind) { return f->open<ExerciseWindow>(kind); }
    /// @p n test questions asked with New (one note each in the melody window), as a
    /// student asks them; what they sounded is left out of the journal.
    void ask(ExerciseWindow* w, int n)
    {
        // Nothing answers these questions, so each further New leaves the one before open and
        // still counts it. After ask(w, 4) the window shows 4 questions, with the last one waiting
        // for its answer.
        for (int i = 0; i < n; ++i)
            w->m_newButton->click();
        // Tests compare the journal with exact lists afterwards, so the notes of the questions
        // must not be in it.
        f->recorder->clear();
    }

    std::unique_ptr<WindowFixture> f;
};

void TestExercise::init()
{
    f = std::make_unique<WindowFixture>();
}

void TestExercise::cleanup()
{
    f.reset();
}

// One row per window with the values its design gives it. The values are streamed in the order of
// the columns, so a new column has to go into the same place in every row and in the fetches of
// the test.
void TestExercise::designedStateAfterLoad_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("freeCaption");
    QTest::addColumn<bool>("testAbove");
    QTest::addColumn<QString>("stopName");
    QTest::addColumn<QString>("stopCaption");
    QTest::addColumn<QString>("questionsName");
    QTest::addColumn<QString>("sliderFrame");
    QTest::addColumn<int>("sliderMax");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("start");
    // Empty for a window that has no value label beside its slider.
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<double>("feedbackPoints");
    QTest::addColumn<double>("answerPoints");
    // The only row with the test option above the free one, with no value label, and with a Stop
    // button of a different object name.
    QTest::newRow("melody") << ExerciseKind::Melody << "No test" << true << "stoponoise"
                            << "Stop noise!"
                            << "Label4"
                            << "Delay " << 3000 << 250 << 1000 << "" << 13.5 << 18.0;
    QTest::newRow("intervals") << ExerciseKind::Intervals << "No test" << false << "stopnoise"
                               << "Stop noise!"
                               << "Label8"
                               << "Interval time [ms]" << 2000 << 100 << 1000 << "1000" << 18.0
                               << 18.0;
    QTest::newRow("chords") << ExerciseKind::Chords << "No Test" << false << "stopnoise"
                            << "Stop noise!"
                            << "Label8"
                            << "Arpeggio time [ms]" << 2000 << 100 << 1000 << "1000" << 18.0
                            << 18.0;
    // The design text of its value label is "500"; setting the slider at load shows 250.
    QTest::newRow("scales") << ExerciseKind::Scales << "No Test" << false << "stopnoise"
                            << "&Stop noise!"
                            << "Label8"
                            << "Intervals [ms]" << 2000 << 100 << 250 << "250" << 18.0 << 13.5;
    QTest::newRow("inversions") << ExerciseKind::Inversions << "No Test" << false << "stopnoise"
                                << "Stop noise!"
                                << "Label8"
                                << "Arpeggio time [ms]" << 2000 << 100 << 1000 << "1000" << 18.0
                                << 18.0;
    QTest::newRow("cadences") << ExerciseKind::Cadences << "No Test" << false << "stopnoise"
                              << "Stop noise!"
                              << "Label8"
                              << "Chord time [ms]" << 2000 << 100 << 1000 << "1000" << 18.0 << 18.0;
    // Here the slider is a tempo, not a time: a higher value plays faster.
    // everyNoteOfAQuestionIsLetGo() has to allow for that when it looks for the shortest playback.
    QTest::newRow("rhythm") << ExerciseKind::Rhythm << "No Test" << false << "stopnoise"
                            << "Stop noise!"
                            << "Label8"
                            << "Tempo [bpm]" << 160 << 10 << 100 << "100" << 18.0 << 18.0;
    QTest::newRow("singing") << ExerciseKind::Singing << "No Test" << false << "stopnoise"
                             << "Stop noise!"
                             << "Label8"
                             << "Note time [ms]" << 3000 << 100 << 1500 << "1500" << 18.0 << 18.0;
}

void TestExercise::designedStateAfterLoad()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, freeCaption);
    QFETCH(bool, testAbove);
    QFETCH(QString, stopName);
    QFETCH(QString, stopCaption);
    QFETCH(QString, questionsName);
    QFETCH(QString, sliderFrame);
    QFETCH(int, sliderMax);
    QFETCH(int, ticks);
    QFETCH(int, start);
    QFETCH(QString, valueLabel);
    QFETCH(double, feedbackPoints);
    QFETCH(double, answerPoints);
    ExerciseWindow* w = open(kind);
    QVERIFY(w->m_freeOption->isChecked());
    // Captions are compared through shownText(), so an ampersand marking a keyboard shortcut, as
    // in the scales row's "&Stop noise!", makes no difference.
    QCOMPARE(shownText(w->m_freeOption->text()), freeCaption);
    QCOMPARE(w->m_testOption->y() < w->m_freeOption->y(), testAbove);
    QVERIFY(!w->m_scoreFrame->isEnabled());
    for (QLabel* l : {w->m_questionsCount, w->m_rightCount, w->m_percentLabel, w->m_percentSign})
        QVERIFY(!l->isEnabled());
    QVERIFY(!w->m_resetButton->isEnabled());
    QVERIFY(!w->m_revealButton->isEnabled());
    QVERIFY(!w->m_repeatButton->isEnabled());
    QCOMPARE(w->m_questionsCount->objectName(), questionsName);
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0"));
    QCOMPARE(w->m_percentSign->text(), QStringLiteral("%"));
    QVERIFY(w->m_feedbackLabel->text().isEmpty());
    QVERIFY(w->m_answerLabel->text().isEmpty());
    // Looked up by object name and not by member, because the name itself is part of what the row
    // checks; a wrong name gives a null pointer and stops the test here.
    QPushButton* stop = w->findChild<QPushButton*>(stopName);
    QVERIFY(stop);
    QCOMPARE(shownText(stop->text()), shownText(stopCaption));
    QCOMPARE(w->m_sliderFrame->title(), sliderFrame);
    QCOMPARE(w->m_timingSlider->maximum(), sliderMax);
    QCOMPARE(w->m_timingSlider->tickInterval(), ticks);
    QCOMPARE(w->m_timingSlider->singleStep(), 1);
    QCOMPARE(w->m_timingSlider->pageStep(), 5);
    QCOMPARE(w->m_timingSlider->value(), start);
    // The label pointer is null in a window without one, which then compares as the empty text of
    // its row.
    QCOMPARE(w->m_sliderValueLabel ? w->m_sliderValueLabel->text() : QString(), valueLabel);
    QCOMPARE(w->m_feedbackLabel->font().pointSizeF(), feedbackPoints);
    QCOMPARE(w->m_answerLabel->font().pointSizeF(), answerPoints);
    QCOMPARE(w->m_percentLabel->font().pointSizeF(), 24.0);
    if (w->m_sliderValueLabel) {
        // A value that differs from the start, so the slider really reports a change: for
        // intervals (1000 + 2000) / 2 + 1 = 1501, for scales (250 + 2000) / 2 + 1 = 1126. It also
        // lies between two ticks, which shows that the label follows single steps.
        const int value = (start + sliderMax) / 2 + 1;
        w->m_timingSlider->setValue(value);
        QCOMPARE(w->m_sliderValueLabel->text(), QString::number(value));
    }
}

// Goes from test to free and back after one judged answer. The counters must survive both
// switches, while the feedback and answer texts are cleared by the first and stay cleared after
// the second.
void TestExercise::modeSwitchesNeverRestoreTheLabels()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    w->m_testOption->click();
    QVERIFY(w->m_scoreFrame->isEnabled() && w->m_resetButton->isEnabled() &&
            w->m_percentLabel->isEnabled());
    QVERIFY(!w->m_revealButton->isEnabled());
    ask(w, 4);
    w->giveFeedback(true);
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    // Kept as the window wrote it, so the later comparison needs no knowledge of how 1 right of 4
    // is rounded or formatted.
    const QString percent = w->m_percentLabel->text();
    w->m_freeOption->click();
    QVERIFY(w->m_feedbackLabel->text().isEmpty());
    QVERIFY(w->m_answerLabel->text().isEmpty());
    QVERIFY(w->m_revealButton->isEnabled());
    w->m_testOption->click();
    QVERIFY(w->m_feedbackLabel->text().isEmpty()); // not restored
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("4"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_percentLabel->text(), percent);
    // The journal was emptied by ask(), so this covers the feedback and both switches: none of
    // them sent a MIDI message. The feedback's sound file is not among sent(); it shows up in
    // entries().
    QVERIFY(f->recorder->sent().isEmpty());
}

void TestExercise::feedbackRightAndWrong()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    // The journal puts the player's object name before each file it plays, so the name is needed
    // to build the expected lines.
    const QString player = w->player().objectName();
    w->m_testOption->click();
    // Two questions make the percentage easy to follow: one right answer out of two gives 50.
    ask(w, 2);
    w->giveFeedback(true);
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_feedbackLabel->palette().color(QPalette::WindowText), QColor(0x00, 0x64, 0x00));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("50"));
    // A second verdict without a new question: the text and colour change, and the count of right
    // answers stays at 1.
    w->giveFeedback(false);
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_feedbackLabel->palette().color(QPalette::WindowText), QColor(0xB0, 0x00, 0x00));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    // The whole journal since ask(), so it proves the order of the two sounds and also that
    // nothing else was played or sent.
    QCOMPARE(f->recorder->entries(),
             QStringList({player + " play right.wav", player + " play wrong.wav"}));
    QCOMPARE(w->player().fileName(), QStringLiteral("wrong.wav"));
}

void TestExercise::resetZeroesOnlyTheCounters()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    w->m_testOption->click();
    ask(w, 3);
    w->giveFeedback(false);
    // Both texts are saved before the reset, since the answer text differs from window to window
    // and only has to stay as it was.
    const QString feedback = w->m_feedbackLabel->text();
    const QString answer = w->m_answerLabel->text();
    w->m_resetButton->click();
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("0"));
    QCOMPARE(w->m_feedbackLabel->text(), feedback);
    QCOMPARE(w->m_answerLabel->text(), answer);
}

void TestExercise::stopNoiseSends6400NoteOffsOnTheChannel()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    // Set after the window was opened, so the button has to use the channel in force at the click.
    // Channels count from 1 here and from 0 in the message: channel 3 gives the status byte 82.
    SharedSettings::channel = 3;
    w->m_stopButton->click();
    const QStringList sent = f->recorder->sent();
    QCOMPARE(sent.size(), 6400);
    QCOMPARE(f->recorder->entries().size(), 6400); // nothing else
    // The order matters too: 50 passes over notes 0 to 127, 50 * 128 = 6400 messages. Note 10 of
    // the second pass is entry 1 * 128 + 10 = 138 and reads "82 0A 00"; the hexadecimal digits
    // come out in lower case and are raised to match the journal.
    for (int pass = 0; pass < 50; ++pass)
        for (int n = 0; n < 128; ++n)
            QCOMPARE(sent[pass * 128 + n],
                     QStringLiteral("82 %1 00").arg(n, 2, 16, QLatin1Char('0')).toUpper());
}

void TestExercise::closeDuringPlaybackWaitsForItsEnd()
{
    ExerciseWindow* chords = open(ExerciseKind::Chords);
    ExerciseWindow* w = open(ExerciseKind::Melody);
    int asked = 0;
    // Replaces the exit question, so that no dialog waits for a person, and counts how often it
    // would have been asked.
    f->shell->askExitQuestion = [&asked](QWidget*) {
        ++asked;
        return false;
    };
    auto* combo = w->findChild<QComboBox*>("nnotescombo");
    QVERIFY(combo);
    combo->setCurrentIndex(2); // three notes: two waits
    // Starts at a value the hook cannot produce: had the melody played without any wait, -1 would
    // remain and the comparison below would fail instead of passing unnoticed.
    int askedDuringWait = -1;
    bool chordsOpenDuringWait = false;
    // Called from inside the playback's waits, which is how the closes land in the middle of the
    // melody. It runs at both waits, and the variables keep what the last one saw.
    f->recorder->duringWait = [&](int) {
        // The close boxes of the playing window and of another one, pressed meanwhile.
        w->close();
        chords->close();
        askedDuringWait = asked;
        chordsOpenDuringWait = f->shell->window(ExerciseKind::Chords) != nullptr;
    };
    w->m_newButton->click();
    // The hook refers to local variables, so it must be gone before this function returns, and
    // settle() below must not press the close boxes again.
    f->recorder->duringWait = nullptr;
    QCOMPARE(askedDuringWait, 0);
    QVERIFY(chordsOpenDuringWait);
    // The melody played to its end on an open output: closing the chords window
    // meanwhile would have closed it for every window.
    QCOMPARE(f->recorder->noteOns().size(), 3);
    // A message sent to an output that had been closed would not return 0, so each Send is checked
    // and not just the number of notes.
    for (const auto& call : f->recorder->driver->calls)
        if (call.op == ordano::testing::RecordingDriver::Op::Send)
            QCOMPARE(call.result, 0);
    // The postponed closes are carried out only when events are processed, so the checks after
    // this line need it.
    WindowFixture::settle();
    QCOMPARE(asked, 1); // then the closes were carried out: the exit question
    QVERIFY(!f->shell->window(ExerciseKind::Chords));
}

// A sustained instrument (an organ) would sound until Stop noise: each note of a question is
// let go once it has had its time, on the real clock, and nothing is left held.
void TestExercise::everyNoteOfAQuestionIsLetGo()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    // Only a window that has this box or the arpeggio choice is set up by them; in the others the
    // search gives null and the step is skipped.
    if (auto* count = w->findChild<QComboBox*>("nnotescombo"))
        count->setCurrentIndex(4); // five notes
    if (auto* arpeggio = w->findChild<QRadioButton*>("Arpeggiooption"))
        arpeggio->click();
    // The shortest time the slider gives: the least wait, or the fastest tempo.
    w->m_timingSlider->setValue(w->m_timingSlider->minimum() > 20 ? w->m_timingSlider->maximum()
                                                                  : 20);
    setClock(nullptr);
    // A shorter ring than the player's own keeps the test quick. It is set back to kRingMs below,
    // once nothing is held.
    f->shell->notePlayer().setRingMs(50);
    for (int question = 0; question < 2; ++question) {
        w->m_newButton->click();
        QVERIFY(f->playedOut());
    }
    // The last notes may still be ringing when playedOut() returns, so this keeps trying while
    // events run instead of looking once.
    QTRY_COMPARE(f->shell->notePlayer().heldCount(), std::size_t(0));
    setClock(f->recorder.get());
    f->shell->notePlayer().setRingMs(Player::kRingMs);
    // Every note-on has its note-off after it, on its channel.
    QMap<QString, int> sounding;
    // Counts the open notes under a key of channel digit and note: "93 3C 64" and "83 3C 00" both
    // give "33C". A note-off with no note-on before it is ignored, so that it cannot hide a later
    // note that stays held; each count has to end at 0.
    const QStringList sent = f->recorder->sent();
    for (const QString& m : sent) {
        const QString note = m.mid(1, 1) + m.section(' ', 1, 1);
        if (m.startsWith(QLatin1Char('9')))
            ++sounding[note];
        else if (m.startsWith(QLatin1Char('8')) && sounding.value(note) > 0)
            --sounding[note];
    }
    QVERIFY(f->recorder->noteOns().size() >= 2); // both questions sounded
    for (auto it = sounding.cbegin(); it != sounding.cend(); ++it)
        QVERIFY2(it.value() == 0, qPrintable(QStringLiteral("note %1 is held").arg(it.key())));
}

// New while a melody plays: the melody is ended (no more of its notes), but whole in what it
// counts, and the new one plays; on the real clock, as the student clicks.
void TestExercise::aNewDuringAPlaybackEndsItWhole()
{
    ExerciseWindow* w = open(ExerciseKind::Melody);
    w->m_testOption->click();
    w->findChild<QComboBox*>("nnotescombo")->setCurrentIndex(2); // three notes
    // With 300 ms between notes, the click at 100 ms falls after the first note and before the
    // second. That fixes the expected numbers: 1 + 3 notes sounded, but 3 + 3 questions counted.
    w->m_timingSlider->setValue(300);
    setClock(nullptr);
    // Set before the first New is clicked, because the playback may already be running inside that
    // click.
    QTimer::singleShot(100, w, [w] { QTest::mouseClick(w->m_newButton, Qt::LeftButton); });
    w->m_newButton->click();
    QTest::qWait(200);
    QVERIFY(f->playedOut());
    setClock(f->recorder.get());
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("6")); // both melodies, whole
    // Every message in order, note-offs included. If the first is "90 3C 64", the second has to be
    // "80 3C 00": same note, status 80, velocity 00.
    const QStringList sent = f->recorder->sent();
    QCOMPARE(f->recorder->noteOns().size(), 4); // one of the first, three of the second
    // The first melody's note let go before the second's first.
    QCOMPARE(sent[1], QString(sent[0]).replace(0, 2, "80").replace(6, 2, "00"));
}

// The no-sound line is long: it ends in "..." where the window has no room for it, whole in
// its tooltip and for screen readers, and the window stays as wide as its controls.
void TestExercise::aLongStatusLineNeverWidensItsWindow()
{
    // Chosen before the window opens, so that the window finds no output and has a reason to write
    // its status line.
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    ExerciseWindow* w = open(ExerciseKind::Chords);
    // Measured before the status line has its text, as the width to hold on to.
    const int width = w->minimumSizeHint().width();
    w->onActivated();
    const QString said = w->m_outputStatus->text();
    QVERIFY(said.startsWith(QStringLiteral("No sound: ")));
    const QString longer = said + said + said;
    w->m_outputStatus->setText(longer);
    QCOMPARE(w->minimumSizeHint().width(), width);
    // Makes sure the text really is wider than the window; otherwise an unchanged minimum width
    // would prove nothing.
    QVERIFY(w->m_outputStatus->fontMetrics().horizontalAdvance(longer) > w->width());
    // The text was replaced directly on the label, so the tooltip and the accessible name still
    // hold what the window itself gave them, in full.
    QCOMPARE(w->m_outputStatus->toolTip(), said);
    QCOMPARE(w->m_outputStatus->accessibleName(), said);
    // The driver is set for the whole library and not for this window, so it is taken off again
    // for the tests that follow.
    qortmidi::setOutputDriver(nullptr);
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
