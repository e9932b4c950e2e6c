// SPDX-License-Identifier: GPL-3.0-or-later
// Playing and answering in the melody window: keys you can hit, the computer keyboard,
// a MIDI keyboard (a port of the test's own on the JACK dummy server), the answer line.
#include "support/needjack.h"
#include "support/windowfixture.h"

#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "shell/app.h"
#include "shell/midikeyboard.h"
#include "shell/shell.h"

#include <rtmidi/RtMidi.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ordano;
using ordano::testing::noteOn;
using ordano::testing::WindowFixture;

namespace {

// The scan codes of A W S E D F T G Y H U J (X11 and Wayland: evdev + 8).
constexpr int kScanCodes[12] = {38, 25, 39, 26, 40, 41, 28, 42, 29, 43, 30, 44};

/// A key press as the window system delivers it: by position, with the layout's key.
void press(QWidget* target, int scanCode, Qt::Key key, bool autoRepeat = false)
{
    const QString text = QKeySequence(key).toString().toLower();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, static_cast<quint32>(scanCode), 0, 0,
                   text, autoRepeat);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, static_cast<quint32>(scanCode), 0, 0,
                 text, autoRepeat);
    QApplication::sendEvent(target, &up);
}

/// A MIDI keyboard: an output port of the test's own on the JACK server.
class TestKeyboard {
public:
    TestKeyboard() : m_out(std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "ordano-test-keyboard"))
    {
        m_out->openVirtualPort("out");
    }
    void noteOn(int note, int velocity = 90)
    {
        const unsigned char bytes[3] = {0x90, static_cast<unsigned char>(note),
                                        static_cast<unsigned char>(velocity)};
        m_out->sendMessage(bytes, 3);
    }

private:
    std::unique_ptr<RtMidiOut> m_out;
};

} // namespace

class TestPlaying : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void theCentreOfEveryKeyPlaysThatKey_data();
    void theCentreOfEveryKeyPlaysThatKey();
    void letterKeysPlayByPositionOnAnyLayout();
    void aHeldKeyPlaysOnce();
    void aFocusedTextFieldKeepsItsLetters();
    void letterKeysAnswerInTestMode();
    void answerLineGrowsWithEachNote();
    void midiKeyboardAnswersInAnyOctave_data();
    void midiKeyboardAnswersInAnyOctave();
    void midiKeyboardSoundsAtItsPitchInFreeMode();
    void midiNotesDuringAPlaybackAreDropped();
    void midiNotesBehindAModalDialogAreDropped();

private:
    bool connectTestKeyboard();

    std::unique_ptr<WindowFixture> f;
    MelodyWindow* m = nullptr;
};

void TestPlaying::init()
{
    f = std::make_unique<WindowFixture>();
    m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
}

void TestPlaying::cleanup()
{
    f.reset();
}

void TestPlaying::theCentreOfEveryKeyPlaysThatKey_data()
{
    QTest::addColumn<int>("index");
    const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int i = 0; i < 12; ++i)
        QTest::newRow(names[i]) << i;
}

void TestPlaying::theCentreOfEveryKeyPlaysThatKey()
{
    QFETCH(int, index);
    PianoKey* key = m->m_keys[index];
    // Where the user aims: the middle of the key as it is drawn.
    const QPoint centre = key->geometry().center();
    auto* hit = qobject_cast<PianoKey*>(m->m_keyboard->childAt(centre));
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), QStringLiteral("tasto(%1)").arg(index));
    // It sounds as it goes down, and once: letting it go plays nothing more.
    QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(m->m_keyboard, centre));
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(60 + index)}));
    QTest::mouseRelease(hit, Qt::LeftButton, {}, hit->mapFrom(m->m_keyboard, centre));
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(60 + index)}));
    if (key->isBlack()) {
        // About 0.6 of a white key, both ways.
        PianoKey* white = m->m_keys[index - 1];
        QVERIFY(key->width() * 10 >= white->width() * 5 && key->width() * 10 <= white->width() * 7);
        QVERIFY(key->height() * 10 >= white->height() * 5 &&
                key->height() * 10 <= white->height() * 7);
    }
}

void TestPlaying::letterKeysPlayByPositionOnAnyLayout()
{
    // The keys of the same places on QWERTY, AZERTY (Q Z for A W) and QWERTZ (Z for Y).
    const Qt::Key qwerty[12] = {Qt::Key_A, Qt::Key_W, Qt::Key_S, Qt::Key_E, Qt::Key_D, Qt::Key_F,
                                Qt::Key_T, Qt::Key_G, Qt::Key_Y, Qt::Key_H, Qt::Key_U, Qt::Key_J};
    const Qt::Key azerty[12] = {Qt::Key_Q, Qt::Key_Z, Qt::Key_S, Qt::Key_E, Qt::Key_D, Qt::Key_F,
                                Qt::Key_T, Qt::Key_G, Qt::Key_Y, Qt::Key_H, Qt::Key_U, Qt::Key_J};
    const Qt::Key qwertz[12] = {Qt::Key_A, Qt::Key_W, Qt::Key_S, Qt::Key_E, Qt::Key_D, Qt::Key_F,
                                Qt::Key_T, Qt::Key_G, Qt::Key_Z, Qt::Key_H, Qt::Key_U, Qt::Key_J};
    const char* letters = "AWSEDFTGYHUJ";
    for (const Qt::Key* layout : {qwerty, azerty, qwertz}) {
        f->recorder->clear();
        for (int i = 0; i < 12; ++i)
            press(m, kScanCodes[i], layout[i]);
        QStringList expected;
        for (int i = 0; i < 12; ++i)
            expected << noteOn(60 + i);
        QCOMPARE(f->recorder->noteOns(), expected);
    }
    // Each key shows its note, and smaller the computer key that plays it: the letters
    // alone would read as note names ("A" plays C).
    const QStringList notes{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(m->m_keys[i]->keyHint(), QString(QLatin1Char(letters[i])));
        QCOMPARE(m->m_keys[i]->noteName(), notes[i]);
    }
    QVERIFY(m->m_keys[11]->isLit()); // shown pressed for a moment
    QTRY_VERIFY(!m->m_keys[11]->isLit());
    // A key press reaches the window from a focused button too; other letters do nothing.
    f->recorder->clear();
    press(m->m_newButton, kScanCodes[4], Qt::Key_E);
    press(m, 58, Qt::Key_M);
    QCOMPARE(f->recorder->noteOns(), QStringList({noteOn(64)}));
}

void TestPlaying::aHeldKeyPlaysOnce()
{
    press(m, kScanCodes[0], Qt::Key_A);
    press(m, kScanCodes[0], Qt::Key_A, true);
    press(m, kScanCodes[0], Qt::Key_A, true);
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(60)}));
}

void TestPlaying::aFocusedTextFieldKeepsItsLetters()
{
    QLineEdit* field = m->m_noteCount->lineEdit();
    QVERIFY(field);
    field->clear();
    press(field, kScanCodes[0], Qt::Key_A);
    press(field, kScanCodes[2], Qt::Key_S);
    QCOMPARE(field->text(), QStringLiteral("as"));
    QVERIFY(f->recorder->sent().isEmpty());
}

void TestPlaying::letterKeysAnswerInTestMode()
{
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);
    f->drawNotes({{1, 0}, {0, 2}, {3, 6}}, 4, 7); // C5, E4, B7
    m->m_newButton->click();
    f->recorder->clear();
    press(m, kScanCodes[0], Qt::Key_A);  // C
    press(m, kScanCodes[4], Qt::Key_D);  // E
    press(m, kScanCodes[11], Qt::Key_J); // B
    QCOMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("3"));
    QVERIFY(f->recorder->sent().isEmpty()); // answers make no sound
}

void TestPlaying::answerLineGrowsWithEachNote()
{
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);
    f->drawNotes({{1, 1}, {0, 2}, {3, 6}}, 4, 7); // D5, E4, B7
    m->m_newButton->click();
    QCOMPARE(m->m_answerProgress->text(), QString());
    m->m_keys[2]->click();
    QCOMPARE(m->m_answerProgress->text(), QStringLiteral("Your answer: D (1 of 3)"));
    m->m_keys[1]->click();
    QCOMPARE(m->m_answerProgress->text(), QStringLiteral("Your answer: D, C # (2 of 3)"));
    m->m_keys[11]->click();
    QCOMPARE(m->m_answerProgress->text(), QStringLiteral("Your answer: D, C #, B (3 of 3)"));
    QCOMPARE(m->m_answerProgress->accessibleName(), m->m_answerProgress->text());
    m->m_keys[0]->click(); // judged: the line stays as it was until the next New
    QCOMPARE(m->m_answerProgress->text(), QStringLiteral("Your answer: D, C #, B (3 of 3)"));
    f->drawNotes({{0, 0}, {0, 0}, {0, 0}}, 4, 7);
    m->m_newButton->click();
    QCOMPARE(m->m_answerProgress->text(), QString());
}

bool TestPlaying::connectTestKeyboard()
{
    f->shell->startMidiInput();
    MidiKeyboard* input = f->shell->midiKeyboard();
    return input && input->connectTo(QStringLiteral("jack:ordano-test-keyboard:out"));
}

void TestPlaying::midiKeyboardAnswersInAnyOctave_data()
{
    QTest::addColumn<QList<int>>("played");
    QTest::addColumn<bool>("right");
    QTest::newRow("right, two octaves down") << QList<int>{36, 40, 47} << true;
    QTest::newRow("wrong order") << QList<int>{40, 36, 47} << false;
}

void TestPlaying::midiKeyboardAnswersInAnyOctave()
{
    ORDANO_NEED_JACK();
    QFETCH(QList<int>, played);
    QFETCH(bool, right);
    TestKeyboard keyboard;
    QVERIFY(connectTestKeyboard());
    QCOMPARE(m->m_inputStatus->text(), QStringLiteral("MIDI in: ordano-test-keyboard:out"));
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);
    f->drawNotes({{1, 0}, {0, 2}, {3, 6}}, 4, 7); // C5, E4, B7
    m->m_newButton->click();
    f->recorder->clear();
    for (int note : played)
        keyboard.noteOn(note);
    QTRY_COMPARE(m->m_feedbackLabel->text(),
                 right ? QStringLiteral("Right!") : QStringLiteral("Wrong!"));
    QCOMPARE(m->m_rightCount->text(), right ? QStringLiteral("3") : QStringLiteral("0"));
    QVERIFY(f->recorder->sent().isEmpty());
}

void TestPlaying::midiKeyboardSoundsAtItsPitchInFreeMode()
{
    ORDANO_NEED_JACK();
    TestKeyboard keyboard;
    QVERIFY(connectTestKeyboard());
    keyboard.noteOn(50, 30);
    keyboard.noteOn(50, 0); // a note-off written as note-on 0: nothing
    // At the pitch played, with the window's velocity and channel.
    QTRY_COMPARE(f->recorder->sent(), QStringList({noteOn(50)}));
    QTest::qWait(100);
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(50)}));
    QTRY_VERIFY(!m->m_keys[2]->isLit()); // D was shown pressed, and let go
}

void TestPlaying::midiNotesDuringAPlaybackAreDropped()
{
    ORDANO_NEED_JACK();
    TestKeyboard keyboard;
    QVERIFY(connectTestKeyboard());
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(1);
    f->drawNotes({{1, 0}, {1, 2}}, 4, 7); // C5, E5
    // Playing along with the question while it sounds, as the real wait lets it arrive.
    f->recorder->duringWait = [&](int) {
        keyboard.noteOn(60);
        keyboard.noteOn(64);
        QTest::qWait(100);
    };
    m->m_newButton->click();
    f->recorder->duringWait = nullptr;
    QTest::qWait(100);
    QCOMPARE(m->m_answerProgress->text(), QString());
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    // After the playback the keyboard answers again.
    keyboard.noteOn(60);
    keyboard.noteOn(64);
    QTRY_COMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
}

// A modal dialog (the exit question) holds every input to the window behind it, the MIDI
// keyboard's too: a note played meanwhile answers nothing.
void TestPlaying::midiNotesBehindAModalDialogAreDropped()
{
    ORDANO_NEED_JACK();
    TestKeyboard keyboard;
    QVERIFY(connectTestKeyboard());
    m->m_testOption->click();
    f->drawNotes({{1, 0}}, 4, 7); // C5
    m->m_newButton->click();
    QMessageBox question(QMessageBox::Question, QStringLiteral("Ordano"), QStringLiteral("Exit?"),
                         QMessageBox::Yes | QMessageBox::No, m);
    QTimer::singleShot(0, &question, [&] {
        keyboard.noteOn(60);
        QTest::qWait(300);
        question.reject();
    });
    question.exec();
    QTest::qWait(100);
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    QCOMPARE(m->m_rightCount->text(), QStringLiteral("0"));
    // The dialog gone, the keyboard answers again.
    keyboard.noteOn(60);
    QTRY_COMPARE(m->m_feedbackLabel->text(), QStringLiteral("Right!"));
}

QTEST_MAIN(TestPlaying)
#include "tst_playing.moc"
