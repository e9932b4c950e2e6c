// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/soundcheck.h"
#include "support/windowfixture.h"

#include "common/mnemonics.h"

#include "common/fonts.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/staffview.h"
#include "melody/melodylogic.h"
#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "shell/app.h"
#include "shell/shell.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace ordano;
using ordano::testing::noteOn;
using ordano::testing::WindowFixture;

class TestMelody : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void loadState();
    void presetsInSequence_data();
    void presetsInSequence();
    void noteCountSwitchesTheDelayFrame();
    void freeKeysSoundTheMiddleOctave();
    void keyboardLooksLikeAPiano();
    void newPlaysNoteByNoteAndCountsBeforeEachWait();
    void aMelodyInAKeyFollowsItsTonicChordByStep();
    void aTonalMelodyIsAnsweredAtItsOctaves();
    void newWithAnEmptyListPlaysNothing_data();
    void newWithAnEmptyListPlaysNothing();
    void typedNoteCountDoesNothing();
    void theLetterRowPlaysAgainAfterACountIsChosen();
    void repeatPlaysTheSameMelodyAgain();
    void answerOfThreeNotes_data();
    void answerOfThreeNotes();
    void secondAnswerIgnoredUntilTheNextTestNew();
    void aKeyBeforeTheFirstNewJudgesNothing();
    void resetWithAQuestionPending();
    void skippedMelodiesChangeThePercentageOnlyAtTheNextAnswer();
    void newStartsAPartlyEnteredAnswerAfresh();
    void revealNamesAndFontSize_data();
    void revealNamesAndFontSize();
    void tenthOctaveNotesArePassedUnchanged();
    void fieldsOutliveTheWindow();
    void aKeyDuringAMelodySoundsAtOnce();
    void aRepeatedNoteClickedFastSoundsTwice();
    void melodyThroughTheRealSynthesizer();

private:
    // init sets both before each test and each data row. m comes from the fixture's shell, so it
    // must not be used once cleanup has reset f.
    std::unique_ptr<WindowFixture> f;
    MelodyWindow* m = nullptr;
};

void TestMelody::init()
{
    f = std::make_unique<WindowFixture>();
    m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
}

void TestMelody::cleanup()
{
    f.reset();
}

void TestMelody::loadState()
{
    for (int i = 0; i < 12; ++i)
        QCOMPARE(m->m_noteBoxes[i]->isChecked(),
                 i == 0 || i == 2 || i == 4 || i == 5 || i == 7 || i == 9 || i == 11);
    // Box j is labelled j + 1, so 3 to 6 are the 4th to the 7th octave. Tests that pass 4 and 7 to
    // drawNotes count on these four octaves and the seven naturals above being ticked by default.
    for (int j = 0; j < 10; ++j)
        QCOMPARE(m->m_octaveBoxes[j]->isChecked(), j >= 3 && j <= 6);
    QCOMPARE(m->m_noteCount->currentText(), QStringLiteral("1"));
    QCOMPARE(m->m_noteCount->count(), 10);
    QVERIFY(!m->m_sliderFrame->isEnabled());
    QCOMPARE(m->m_timingSlider->value(), 1000);
    QCOMPARE(m->m_noteCountLabel->text(), QStringLiteral("N\u00B0 of notes"));
    QCOMPARE(m->m_octaveBoxes[9]->text(), QStringLiteral("10th"));
    QCOMPARE(m->m_noteBoxes[6]->objectName(), QStringLiteral("Nota(6)"));
}

// Each string has one digit per box, in box order, 1 for ticked. A row whose buttons touch one
// group expects the other as the first C major click or the defaults left it.
void TestMelody::presetsInSequence_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("notes");   // ticked note boxes, 0-11
    QTest::addColumn<QString>("octaves"); // ticked octave boxes, 0-9
    QTest::newRow("C major after ALL") << QStringList{"Command13", "Command14"} << "101011010101"
                                       << "0001111000";
    QTest::newRow("NONE") << QStringList{"Command15"} << "000000000000"
                          << "0001111000";
    QTest::newRow("Guitar after ALL") << QStringList{"Command16", "Command18"} << "101011010101"
                                      << "0001111000";
    QTest::newRow("Piano after Guitar") << QStringList{"Command18", "Command19"} << "101011010101"
                                        << "0011111100";
    QTest::newRow("octaves NONE") << QStringList{"Command16", "Command17"} << "101011010101"
                                  << "0000000000";
    QTest::newRow("ALL notes and octaves")
        << QStringList{"Command13", "Command16"} << "111111111111"
        << "1111111111";
}

void TestMelody::presetsInSequence()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, notes);
    QFETCH(QString, octaves);
    m->m_noteBoxes[1]->setChecked(true); // a hand-made tick that the presets must override
    m->m_cMajorButton->click();
    // The buttons are found by object name; a name that matches none gives a null pointer, and the
    // click on it would crash.
    for (const QString& name : buttons)
        m->findChild<QPushButton*>(name)->click();
    QString gotNotes, gotOctaves;
    for (QCheckBox* b : m->m_noteBoxes)
        gotNotes += b->isChecked() ? '1' : '0';
    for (QCheckBox* b : m->m_octaveBoxes)
        gotOctaves += b->isChecked() ? '1' : '0';
    QCOMPARE(gotNotes, notes);
    QCOMPARE(gotOctaves, octaves);
    QVERIFY(f->recorder->journal.empty());
}

// The delay frame follows the count, index 0 being one note, and disabling it must keep the delay
// the user set, 750.
void TestMelody::noteCountSwitchesTheDelayFrame()
{
    m->m_timingSlider->setValue(750);
    m->m_noteCount->setCurrentIndex(1);
    QVERIFY(m->m_sliderFrame->isEnabled());
    m->m_noteCount->setCurrentIndex(9);
    QVERIFY(m->m_sliderFrame->isEnabled());
    m->m_noteCount->setCurrentIndex(0);
    QVERIFY(!m->m_sliderFrame->isEnabled());
    QCOMPARE(m->m_timingSlider->value(), 750);
}

void TestMelody::freeKeysSoundTheMiddleOctave()
{
    m->m_noOctavesButton->click(); // no octave ticked: the keys still sound 60-71
    for (int i = 0; i < 12; ++i)
        m->m_keys[i]->click();
    m->m_keys[4]->click();
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected << noteOn(60 + i);
    // The same key again lets its ringing note go first, so that it sounds from its start.
    expected << testing::noteOff(64) << noteOn(64);
    QCOMPARE(f->recorder->entries(), expected); // no wait
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
}

void TestMelody::keyboardLooksLikeAPiano()
{
    const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int i = 0; i < 12; ++i) {
        PianoKey* key = m->m_keys[i];
        QCOMPARE(key->objectName(), QStringLiteral("tasto(%1)").arg(i));
        QCOMPARE(key->accessibleName(), names[i]);
        const bool black = names[i].endsWith('#');
        QCOMPARE(key->isBlack(), black);
        QCOMPARE(key->text(), black ? names[i] : QString());
        if (black) {
            // Shorter, over the gap between its neighbours, and on top of them.
            PianoKey* left = m->m_keys[i - 1];
            // The black keys are 1, 3, 6, 8 and 10, so both neighbours exist.
            PianoKey* right = m->m_keys[i + 1];
            QVERIFY(key->height() < left->height());
            QVERIFY(key->x() > left->x() && key->x() < right->x());
            // geometry() is in the parent's coordinates, as childAt expects of the keyboard.
            // childAt returns the topmost child, so a white key raised above a black one fails
            // here.
            const QPoint centre = key->geometry().center();
            QCOMPARE(m->m_keyboard->childAt(centre), key);
        }
    }
}

void TestMelody::newPlaysNoteByNoteAndCountsBeforeEachWait()
{
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);
    m->m_timingSlider->setValue(500);
    // Octaves 4-7 and the seven naturals are ticked: 5th/C, 4th/E, 7th/B.
    f->drawNotes({{1, 0}, {0, 2}, {3, 6}}, 4, 7);
    QStringList countsAtWaits;
    f->recorder->duringWait = [&](int) { countsAtWaits << m->m_questionsCount->text(); };
    m->m_newButton->click();
    QCOMPARE(f->recorder->entries(), QStringList({"90 3C 64", "wait 500", "80 3C 00", "90 34 64",
                                                  "wait 500", "80 34 00", "90 5F 64"}));
    QCOMPARE(countsAtWaits, QStringList({"1", "2"}));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("3"));
    QCOMPARE(m->m_percentLabel->text(),
             QStringLiteral("0")); // the percentage is not recomputed at New
    QVERIFY(m->m_repeatButton->isEnabled());
    QVERIFY(!m->m_revealButton->isEnabled()); // test mode
    QCOMPARE(f->recorder->reseeds, 6);        // reseeded before every draw

    // A one-note melody has no wait at all.
    m->m_noteCount->setCurrentIndex(0);
    m->m_timingSlider->setValue(3000);
    f->recorder->clear();
    m->m_newButton->click();
    QCOMPARE(f->recorder->entries(), QStringList({"80 5F 00", f->recorder->noteOns().first()}));
}

// Each preset empties one of the two lists a note is drawn from, and each empty list has its own
// message.
void TestMelody::newWithAnEmptyListPlaysNothing_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("why");
    QTest::newRow("no octave") << "Command17"
                               << "Tick at least one octave first.";
    QTest::newRow("no note") << "Command15"
                             << "Tick at least one note first.";
}

void TestMelody::newWithAnEmptyListPlaysNothing()
{
    QFETCH(QString, preset);
    QFETCH(QString, why);
    m->m_testOption->click();
    m->m_newButton->click(); // one note: the current melody
    const QStringList first = f->recorder->sent();
    m->m_feedbackLabel->setText(QStringLiteral("Right!"));
    m->m_answerLabel->setText(QStringLiteral("C "));
    m->findChild<QPushButton*>(preset)->click();
    m->m_noteCount->setCurrentIndex(3);
    f->recorder->clear();
    m->m_newButton->click();
    QVERIFY(f->recorder->journal.empty());
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    QCOMPARE(m->m_answerLabel->text(), why); // where the user looks
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("1"));
    // The previous melody stays current, whole.
    m->m_repeatButton->click();
    QCOMPARE(f->recorder->noteOns(), first);
}

// A count chosen with the keyboard in the editable box: the next letter plays its key,
// rather than being typed into the box ("3a").
void TestMelody::theLetterRowPlaysAgainAfterACountIsChosen()
{
    // Keyboard focus needs an active window, so the test waits for that before giving it to the
    // box.
    m->show();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    m->m_noteCount->setFocus();
    QVERIFY(m->m_noteCount->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // a choice from the list
    QCOMPARE(m->m_noteCount->currentText(), QStringLiteral("2"));
    f->recorder->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QCOMPARE(m->m_noteCount->currentText(), QStringLiteral("2"));
    QCOMPARE(f->recorder->sent(), QStringList({testing::noteOn(60)}));
}

void TestMelody::typedNoteCountDoesNothing()
{
    m->m_noteCount->setCurrentIndex(1);
    // The text is set without a choice from the list. Even 5, a plausible count, must not start a
    // melody, and Repeat stays disabled at the end because none was ever drawn.
    m->m_noteCount->lineEdit()->setText(QStringLiteral("5"));
    m->m_newButton->click();
    QVERIFY(f->recorder->journal.empty());
    m->m_noteCount->lineEdit()->setText(QStringLiteral("garbage \u00E9\u00E8 99999999999"));
    m->m_newButton->click();
    QVERIFY(f->recorder->journal.empty());
    QVERIFY(!m->m_repeatButton->isEnabled());
}

void TestMelody::repeatPlaysTheSameMelodyAgain()
{
    m->m_noteCount->setCurrentIndex(1);
    m->m_timingSlider->setValue(200);
    f->drawNotes({{0, 1}, {2, 3}}, 4, 7);
    m->m_newButton->click();
    const QStringList played = f->recorder->entries();
    m->m_timingSlider->setValue(0); // read at each wait: no pause now
    f->recorder->clear();
    m->m_repeatButton->click();
    // The melody's last note, ringing, is let go first; at 0 ms no note is let go before the
    // next.
    QCOMPARE(played.size(), 4);
    QCOMPARE(f->recorder->entries(),
             QStringList({QString(played[3]).replace(0, 2, "80").replace(6, 2, "00"), played[0],
                          played[3]}));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("0"));
}

// Keys are compared with the melody in order and by note name, whatever the octave: C5 E4 B7 wants
// 0, 4, 11.
void TestMelody::answerOfThreeNotes_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("right");
    QTest::newRow("right in order") << QList<int>{0, 4, 11} << true;
    QTest::newRow("one wrong key") << QList<int>{0, 4, 10} << false;
    QTest::newRow("wrong order") << QList<int>{4, 0, 11} << false;
}

void TestMelody::answerOfThreeNotes()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, right);
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);
    f->drawNotes({{1, 0}, {0, 2}, {3, 6}}, 4, 7); // C5, E4, B7
    m->m_newButton->click();
    // Drops the melody's own notes, so the journal below holds what answering caused.
    f->recorder->clear();
    m->m_keys[keys[0]]->click();
    m->m_keys[keys[1]]->click();
    QVERIFY(m->m_feedbackLabel->text().isEmpty()); // nothing until the third key
    QVERIFY(f->recorder->journal.empty());         // and the keys make no sound
    m->m_keys[keys[2]]->click();
    QCOMPARE(m->m_feedbackLabel->text(),
             right ? QStringLiteral("Right!") : QStringLiteral("Wrong!"));
    QCOMPARE(f->recorder->entries(),
             QStringList({right ? "MCIWnd1 play right.wav" : "MCIWnd1 play wrong.wav"}));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("3"));
    // A melody scores as a whole: three right notes add 3, and one wrong key gives 0 rather than
    // 2.
    QCOMPARE(m->m_rightCount->text(), right ? QStringLiteral("3") : QStringLiteral("0"));
    QCOMPARE(m->m_percentLabel->text(), right ? QStringLiteral("100") : QStringLiteral("0"));
    QCOMPARE(m->m_answerLabel->text(), QStringLiteral("C E B "));
}

void TestMelody::secondAnswerIgnoredUntilTheNextTestNew()
{
    m->m_testOption->click();
    f->drawNotes({{0, 0}}, 4, 7); // C4
    m->m_newButton->click();
    m->m_keys[0]->click();
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("1"));
    f->recorder->clear();
    // Emptied so that a second verdict would show.
    m->m_feedbackLabel->clear();
    // Once judged, the keys play (the student hears their own answer) and count nothing.
    m->m_keys[0]->click();
    m->m_keys[2]->click();
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    QCOMPARE(f->recorder->entries(), QStringList({"90 3C 64", "90 3E 64"}));
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("1"));
    // A New in free mode leaves the answer judged; back in test mode keys stay ignored.
    m->m_freeOption->click();
    m->m_newButton->click();
    m->m_testOption->click();
    m->m_keys[0]->click();
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("1"));
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    // Until a New in test mode.
    f->drawNotes({{0, 1}}, 4, 7); // D4
    m->m_newButton->click();
    m->m_keys[2]->click();
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("2"));
}

// Nothing asked yet: a key is no answer. Nothing is judged, counted or sounded, and the
// first melody's answer starts with the key pressed after it.
void TestMelody::aKeyBeforeTheFirstNewJudgesNothing()
{
    m->m_testOption->click();
    m->m_keys[5]->click();
    QCOMPARE(m->m_feedbackLabel->text(), QString());
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("0"));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("0"));
    QCOMPARE(f->recorder->entries(), QStringList());
    f->drawNotes({{0, 0}}, 4, 7); // C4
    m->m_newButton->click();
    m->m_keys[0]->click();
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("100"));
}

// Reset clears the counts but leaves the pending melody open to an answer. That gives 1 right of 0
// questions, shown as 0 percent; the next right answer makes it 2 of 1, and 100 * 2 / 1 = 200.
void TestMelody::resetWithAQuestionPending()
{
    m->m_testOption->click();
    f->drawNotes({{0, 0}}, 4, 7);
    m->m_newButton->click();
    m->m_resetButton->click();
    m->m_keys[0]->click();
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("1"));
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("0"));
    f->drawNotes({{0, 0}}, 4, 7);
    m->m_newButton->click();
    m->m_keys[0]->click();
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("2"));
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("200"));
}

void TestMelody::skippedMelodiesChangeThePercentageOnlyAtTheNextAnswer()
{
    m->m_testOption->click();
    f->drawNotes({{0, 0}}, 4, 7);
    m->m_newButton->click();
    m->m_keys[0]->click();
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("100"));
    // These two melodies take whatever the fixture draws when nothing is queued, and the last must
    // not be an F, or key 5 would be right. One right of three questions is then shown as 33.
    m->m_newButton->click();
    m->m_newButton->click(); // two melodies skipped: the other windows would show 33 now
    QCOMPARE(m->m_questionsCount->text(), QStringLiteral("3"));
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("100"));
    m->m_keys[5]->click(); // judged against the latest melody: wrong
    QCOMPARE(m->m_percentLabel->text(), QStringLiteral("33"));
}

void TestMelody::newStartsAPartlyEnteredAnswerAfresh()
{
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(1);
    f->drawNotes({{0, 0}, {0, 1}}, 4, 7); // C D
    m->m_newButton->click();
    m->m_keys[9]->click();                // half an answer, then the user asks for a new melody
    f->drawNotes({{0, 2}, {0, 3}}, 4, 7); // E F
    m->m_newButton->click();
    // Had the A been kept, this E would complete a two-note answer and be judged at once; the
    // empty label shows it was dropped.
    m->m_keys[4]->click();
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    m->m_keys[5]->click();
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
}

// In C major by steps: the tonic chord first, together, then the melody, note by note,
// each note of the key and a step from the one before, from and to the chord; the history
// keeps the key; random notes come back with the first choice.
void TestMelody::aMelodyInAKeyFollowsItsTonicChordByStep()
{
    QVERIFY(!m->m_keyBox->isEnabled()); // random notes, as at the first start
    m->m_styleBox->setCurrentIndex(1);  // in a major key
    QVERIFY(m->m_keyBox->isEnabled() && !m->m_notesFrame->isEnabled());
    m->m_keyBox->setCurrentIndex(0);   // fixed C
    m->m_leapsBox->setCurrentIndex(0); // steps only
    m->m_noteCount->setCurrentIndex(5);
    m->m_timingSlider->setValue(300);
    for (int i = 0; i < 40; ++i)
        f->recorder->draws.push_back(std::fmod(0.37 * (i + 1), 1.0));
    m->m_newButton->click();
    const QStringList entries = f->recorder->entries();
    // The chord: C, E and G struck together, before the first wait.
    QVERIFY(entries.size() > 4);
    QCOMPARE(entries[3], QStringLiteral("wait 300"));
    std::vector<int> chord;
    for (const QString& e : entries.mid(0, 3)) {
        QVERIFY2(e.startsWith(QLatin1String("90 ")), qPrintable(e));
        chord.push_back(e.section(' ', 1, 1).toInt(nullptr, 16));
    }
    QCOMPARE(chord[0] % 12, 0);
    QCOMPARE(chord[1] - chord[0], 4);
    QCOMPARE(chord[2] - chord[0], 7);
    std::vector<int> melody;
    for (const QString& e : f->recorder->noteOns().mid(3))
        melody.push_back(e.section(' ', 1, 1).toInt(nullptr, 16));
    QCOMPARE(melody.size(), std::size_t{6});
    // Reveal names these notes, in their order.
    m->m_revealButton->click();
    QCOMPARE(m->m_answerLabel->text(), melodyRevealText(melody));
    const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
    for (std::size_t i = 0; i < melody.size(); ++i) {
        QVERIFY(std::count(major.begin(), major.end(), melody[i] % 12) == 1);
        if (i > 0)
            QVERIFY(std::abs(melody[i] - melody[i - 1]) <= (i + 1 == melody.size() ? 4 : 2));
    }
    for (int end : {melody.front() % 12, melody.back() % 12})
        QVERIFY(end == 0 || end == 4 || end == 7);
    QCOMPARE(m->soundedAs(), QStringLiteral("C major"));
    m->m_styleBox->setCurrentIndex(0);
    f->recorder->clear();
    m->m_newButton->click();
    QVERIFY(!f->recorder->entries().isEmpty());
    QCOMPARE(m->soundedAs(), QString());
}

// A tonal melody counts the octave of every answered note: the keys stand in the octave of
// its lowest note, Shift plays the octave above and Ctrl the one below, and a MIDI keyboard
// answers at the pitch played. The right names in a wrong octave are wrong.
void TestMelody::aTonalMelodyIsAnsweredAtItsOctaves()
{
    m->m_styleBox->setCurrentIndex(1); // a major key
    m->m_keyBox->setCurrentIndex(0);   // fixed C
    m->m_leapsBox->setCurrentIndex(2); // any leap: the melody may cross into the next octave
    m->m_noteCount->setCurrentIndex(5);
    m->m_testOption->click();
    std::vector<double> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(std::fmod(0.61 * (i + 1), 1.0));
    auto ask = [&] {
        f->recorder->draws.assign(draws.begin(), draws.end());
        f->recorder->clear();
        m->m_newButton->click();
        std::vector<int> melody;
        for (const QString& e : f->recorder->noteOns().mid(3)) // after the tonic chord
            melody.push_back(e.section(' ', 1, 1).toInt(nullptr, 16));
        return melody;
    };
    const std::vector<int> melody = ask();
    QCOMPARE(melody.size(), std::size_t{6});
    const int base = *std::min_element(melody.begin(), melody.end()) / 12 * 12;
    QVERIFY2(*std::max_element(melody.begin(), melody.end()) < base + 24,
             "the melody spans more than the keys and Shift reach");
    // These draws cross into the octave above, so that Shift is needed.
    QVERIFY(*std::max_element(melody.begin(), melody.end()) >= base + 12);
    QCOMPARE(m->m_answerProgress->text(),
             QStringLiteral("The keys play octave %1; with Shift octave %2, with Ctrl octave %3.")
                 .arg(base / 12 - 1)
                 .arg(base / 12)
                 .arg(base / 12 - 2));
    // The right names, an octave too high, from a MIDI keyboard: wrong, and the staff
    // writes them where they were played.
    for (int note : melody)
        m->playIncomingNote(note + 12);
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(m->m_staff->content().answered.front(), std::vector<int>{melody.front() + 12});
    // The same melody on the computer keys, Shift for the octave above the keys'.
    QCOMPARE(ask(), melody);
    const Qt::Key row[] = {Qt::Key_A, Qt::Key_W, Qt::Key_S, Qt::Key_E, Qt::Key_D, Qt::Key_F,
                           Qt::Key_T, Qt::Key_G, Qt::Key_Y, Qt::Key_H, Qt::Key_U, Qt::Key_J};
    for (int note : melody)
        QTest::keyClick(m, row[note % 12], note - base >= 12 ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
    // At their pitches from a MIDI keyboard but the last with Ctrl, which takes its key an
    // octave under the keys' own (the last note is in the keys' octave): wrong.
    QCOMPARE(ask(), melody);
    QVERIFY(melody.back() - base < 12);
    for (std::size_t i = 0; i + 1 < melody.size(); ++i)
        m->playIncomingNote(melody[i]);
    QTest::keyClick(m, row[melody.back() % 12], Qt::ControlModifier);
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(m->m_staff->content().answered.back(), std::vector<int>{melody.back() - 12});
    // And all at their pitches: right.
    QCOMPARE(ask(), melody);
    for (int note : melody)
        m->playIncomingNote(note);
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
    // Sung, each an octave down where a voice sings it: taken by name, right.
    QCOMPARE(ask(), melody);
    for (int note : melody)
        m->hearNote(note - 12, 0);
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
}

void TestMelody::revealNamesAndFontSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstClass");
    QTest::addColumn<int>("secondClass");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<QString>("text");
    QTest::newRow("five notes") << 5 << 2 << 9 << false << "D A D A D ";
    // Longer: at 18 points where the display has the room, else smaller; on one line,
    // never cut off.
    QTest::newRow("five sharps") << 5 << 3 << 10 << true << "D # A# D # A# D # ";
    QTest::newRow("six notes") << 6 << 3 << 10 << true << "D # A# D # A# D # A# ";
}

void TestMelody::revealNamesAndFontSize()
{
    QFETCH(int, count);
    QFETCH(int, firstClass);
    QFETCH(int, secondClass);
    QFETCH(bool, smaller);
    QFETCH(QString, text);
    m->m_allNotesButton->click(); // all twelve notes
    m->m_noteCount->setCurrentIndex(count - 1);
    for (int p = 0; p < count; ++p)
        f->drawNotes({{p % 4, p % 2 ? secondClass : firstClass}}, 4, 12);
    m->m_newButton->click();
    QVERIFY(m->m_revealButton->isEnabled());
    m->m_revealButton->click();
    QCOMPARE(m->m_answerLabel->text(), text);
    // 18 points where the line stands at that size in the display, else smaller.
    const double points = m->m_answerLabel->font().pointSizeF();
    QFont designed = m->m_answerLabel->font();
    designed.setPointSizeF(scaledPoints(18));
    const int room = m->m_answerLabel->contentsRect().width();
    if (QFontMetrics(designed).horizontalAdvance(text.trimmed()) <= room && !smaller)
        QCOMPARE(points, scaledPoints(18));
    else
        QVERIFY2(points <= scaledPoints(18) && points >= scaledPoints(9),
                 qPrintable(QString::number(points)));
    QVERIFY(QFontMetrics(m->m_answerLabel->font()).horizontalAdvance(text.trimmed()) <= room);
}

void TestMelody::tenthOctaveNotesArePassedUnchanged()
{
    m->m_noOctavesButton->click();
    m->m_octaveBoxes[9]->setChecked(true);
    m->m_allNotesButton->click();
    // One octave and twelve notes are ticked now, so the counts passed are 1 and 12. The pair
    // gives 12 * 10 + 11 = 131, above 127, the highest MIDI note.
    f->drawNotes({{0, 11}}, 1, 12);
    m->m_newButton->click();
    QCOMPARE(f->recorder->sent(), QStringList({"90 83 64"})); // 131: the library sounds it as 119
}

void TestMelody::fieldsOutliveTheWindow()
{
    // The melody window lives for the whole run; its fields are the window object's.
    auto* fields = &static_cast<MelodyFields&>(*new MelodyFields);
    std::unique_ptr<MelodyFields> owner(fields);
    fields->melodyNotes = {60, 62};
    MelodyWindow again(*f->shell, *fields);
    again.onLoad();
    f->recorder->clear();
    again.repeatQuestion();
    QCOMPARE(f->recorder->noteOns(), QStringList({"90 3C 64", "90 3E 64"}));
    QCOMPARE(again.m_questionsCount->text(), QStringLiteral("0"));
    QVERIFY(!again.m_repeatButton->isEnabled());
}

void TestMelody::aKeyDuringAMelodySoundsAtOnce()
{
    // The real clock, and a click on a key while the melody plays: the window answers at
    // once, and the melody goes on.
    setClock(nullptr);
    m->m_noteCount->setCurrentIndex(1);
    m->m_timingSlider->setValue(400);
    f->drawNotes({{0, 0}, {0, 1}}, 4, 7); // C4, D4
    QTimer::singleShot(100, m, [&] {
        QCOMPARE(f->recorder->sent(), QStringList({"90 30 64"}));
        QTest::mouseClick(m->m_keys[11], Qt::LeftButton, {},
                          QPoint(m->m_keys[11]->width() / 2, m->m_keys[11]->height() - 5));
        QCOMPARE(f->recorder->sent().last(), QStringLiteral("90 47 64")); // the key B, now
    });
    m->m_newButton->click();
    QVERIFY(f->playedOut());
    setClock(f->recorder.get());
    QCOMPARE(f->recorder->sent(), QStringList({"90 30 64", "90 47 64", "80 30 00", "90 32 64"}));
}

void TestMelody::aRepeatedNoteClickedFastSoundsTwice()
{
    // Two quick clicks on one key from the window system: the second press comes as a double
    // click, and sounds like any press.
    QWindow* window = m->windowHandle();
    QVERIFY(window);
    PianoKey* key = m->m_keys[0];
    const QPointF at = key->mapTo(m, QPoint(key->width() / 2, key->height() - 5));
    const QPointF global = m->mapToGlobal(at);
    for (int i = 0; i < 2; ++i) {
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }
    QCOMPARE(f->recorder->sent(), QStringList({"90 3C 64", "80 3C 00", "90 3C 64"}));
}

void TestMelody::melodyThroughTheRealSynthesizer()
{
    ORDANO_NEED_SOUND_SERVER();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    setClock(nullptr); // real waits between the notes
    m->onActivated();
    QCOMPARE(m->midi().MidiError(), std::string(" 0"));
    m->m_noteCount->setCurrentIndex(2);
    m->m_timingSlider->setValue(700);
    f->drawNotes({{1, 0}, {1, 2}, {1, 4}}, 4, 7); // C5 E5 G5: 60, 64, 67
    testing::AudioCapture capture;
    QVERIFY2(capture.start(), capture.error().c_str());
    QTest::qWait(300);
    m->m_newButton->click();
    QVERIFY(f->playedOut());
    QTest::qWait(900);
    const std::vector<float> heard = capture.stop();
    m->m_stopButton->click();
    setClock(f->recorder.get());

    const QString problem = testing::checkPitches(heard, {261.63, 329.63, 392.00}, 0.7);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestMelody)
#include "tst_melody.moc"
