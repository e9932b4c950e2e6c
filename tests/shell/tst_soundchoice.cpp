// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of the output and how it is chosen: the status line of the exercise
// windows, the output and soundfont choice in Settings, kept for the next start.
#include "support/apprecorder.h"
#include "support/midireceiver.h"
#include "support/needjack.h"

#include "exercise/choicewindow.h"
#include "exercise/exercisewindow.h"
#include "exercise/player.h"
#include "shell/app.h"
#include "shell/midikeyboard.h"
#include "shell/outputchoice.h"
#include "shell/settingswindow.h"
#include "shell/shell.h"
#include "shell/splash.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/Outputs.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>

using namespace ordano;
using ordano::testing::MidiReceiver;

namespace {

// Five passes of the event loop, so that work queued by one pass can run in a later one. It does
// not wait for time to go by: what depends on a timer or on another process needs a QTRY macro,
// qWait or a receive with a time limit instead.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs init and cleanup around every test and every data row, so each starts with empty
// settings and a new Shell. The output and soundfont choices in qortmidi are shared by the whole
// process and outlive a Shell, which is why they are reset by hand on both sides.
class TestSoundChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Never the user's own configuration.
        QStandardPaths::setTestModeEnabled(true);
        // Comes after test mode is on, so that standard paths looked up during set-up already lead
        // to the test locations.
        setUpApplication();
    }
    void init();
    void cleanup();

    void statusLineSaysWhatSoundsOrWhy_data();
    void statusLineSaysWhatSoundsOrWhy();
    void statusLineNamesTheJackPort();
    void choosingAnOutputTakesEffectAtOnceAndIsKept();
    void testSoundPlaysACMajorChord();
    void aMidiKeyboardIsChosenAndKept();
    void aFileThatIsNoSoundfontIsRefusedWithItsReason_data();
    void aFileThatIsNoSoundfontIsRefusedWithItsReason();
    void aSoundfontFileIsKept();
    void aChoiceThatCannotBeKeptSaysSo();
    void anUnreadableSettingsFileIsWrittenAnew();
    void savedValuesAreCheckedBeforeUse_data();
    void savedValuesAreCheckedBeforeUse();

private:
    ExerciseWindow* startTo(ExerciseKind kind);
    SettingsWindow* openSettingsFromIntervals();

    // Made in init and dropped in cleanup; aMidiKeyboardIsChosenAndKept also replaces it halfway,
    // to play a second start of the program.
    std::unique_ptr<Shell> m_shell;
    // Shared by all tests and not emptied between them, so a test that reuses a file name has to
    // truncate the file.
    QTemporaryDir m_dir;
};

void TestSoundChoice::init()
{
    // Cleared before the Shell is made, so that nothing an earlier test kept can reach it.
    QSettings().clear();
    qortmidi::chooseSoundfont("");
    qortmidi::chooseOutput("synth");
    m_shell = std::make_unique<Shell>();
    // Answers the exit question with yes, so that closing a window never stops the test at a
    // dialog.
    m_shell->askExitQuestion = [](QWidget*) { return true; };
}

void TestSoundChoice::cleanup()
{
    // The windows go while the driver they used is still installed; settle then runs what their
    // end has queued, and only after that are the driver and the choices replaced.
    m_shell.reset();
    settle();
    qortmidi::setOutputDriver(nullptr);
    qortmidi::chooseSoundfont("");
    qortmidi::chooseOutput("synth");
}

// Takes the user's way in: start, dismiss the splash, then ask for the exercise. Melody is not
// asked for, because dismissing the splash already brings it up. Calling this twice in one test
// repeats the start on the same Shell and adds the second window.
ExerciseWindow* TestSoundChoice::startTo(ExerciseKind kind)
{
    m_shell->start();
    emit m_shell->splash()->dismissed();
    settle();
    if (kind != ExerciseKind::Melody)
        m_shell->showExercise(kind);
    settle();
    return m_shell->window(kind);
}

// Goes through the Options action of the intervals window, so that window stays open behind
// Settings and tests can watch its status line follow a choice. Callers check the result for null
// before using it.
SettingsWindow* TestSoundChoice::openSettingsFromIntervals()
{
    ExerciseWindow* intervals = startTo(ExerciseKind::Intervals);
    intervals->m_optionsAction->trigger(); // modeless from the intervals window
    settle();
    return m_shell->settingsWindow();
}

// The warning column is true exactly for the rows whose text begins with "No sound"; it says
// whether the warning icon must show beside the text.
void TestSoundChoice::statusLineSaysWhatSoundsOrWhy_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warning");
    const QString log = m_dir.filePath(QStringLiteral("status.log"));
    QTest::newRow("log") << QStringLiteral("log:") + log << QStringLiteral("MIDI log: ") + log
                         << false;
    QTest::newRow("none") << "none"
                          << "No sound: the output is switched off. Choose another output in "
                             "Options."
                          << true;
    // A name that matches no output still yields a driver, and the message repeats the name as it
    // was given.
    QTest::newRow("unknown") << "bogus"
                             << "No sound: there is no output called bogus. Choose another "
                                "output in Options."
                             << true;
    // On Linux /dev/full can be opened but refuses every write for lack of space, so this row
    // passes only if the failure of a write is noticed, not just that of an open.
    QTest::newRow("log that cannot be written")
        << "log:/dev/full"
        << "No sound: the MIDI log cannot be written: /dev/full. Choose another output in "
           "Options."
        << true;
    // True only on a machine without /dev/snd/seq; the test skips this row where that device
    // exists.
    QTest::newRow("no ALSA sequencer")
        << "alsa"
        << "No sound: there is no ALSA MIDI sequencer on this system. Choose another output in "
           "Options."
        << true;
}

void TestSoundChoice::statusLineSaysWhatSoundsOrWhy()
{
    QFETCH(QString, spec);
    QFETCH(QString, text);
    QFETCH(bool, warning);
    if (spec == QLatin1String("alsa") && QFile::exists(QStringLiteral("/dev/snd/seq")))
        QSKIP("this machine has an ALSA sequencer");
    // Installed before any window opens, since a window takes its status text at its open.
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver(spec.toStdString()));
    ExerciseWindow* melody = startTo(ExerciseKind::Melody);
    QVERIFY(melody);
    QCOMPARE(melody->m_outputStatus->text(), text);
    // Screen readers are given the accessible name, so it has to carry the same words as the
    // visible label.
    QCOMPARE(melody->m_outputStatus->accessibleName(), text);
    // isVisibleTo asks whether the icon would show whenever its window does, so the answer does
    // not hang on the window being on screen at this moment.
    QCOMPARE(melody->m_outputIcon->isVisibleTo(melody), warning);
    // Every exercise window says it, each at its own open.
    ExerciseWindow* chords = startTo(ExerciseKind::Chords);
    QCOMPARE(chords->m_outputStatus->text(), text);
}

void TestSoundChoice::statusLineNamesTheJackPort()
{
    ORDANO_NEED_JACK();
    // The receiver must exist before its port is chosen, and stays connected until the test
    // returns. The spec is "jack:" followed by the port name, and the status line shows the name
    // without that prefix.
    MidiReceiver synth("ordano-status");
    qortmidi::chooseOutput("jack:ordano-status:in");
    ExerciseWindow* scales = startTo(ExerciseKind::Scales);
    QCOMPARE(scales->m_outputStatus->text(), QStringLiteral("MIDI out: ordano-status:in"));
    QVERIFY(!scales->m_outputIcon->isVisibleTo(scales));
}

void TestSoundChoice::choosingAnOutputTakesEffectAtOnceAndIsKept()
{
    ORDANO_NEED_JACK();
    MidiReceiver synth("ordano-choice");
    // Starting from silence makes the later change of the status line visible.
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    ExerciseWindow* intervals = m_shell->window(ExerciseKind::Intervals);
    QVERIFY(intervals->m_outputStatus->text().startsWith(QStringLiteral("No sound:")));

    // The buddy link ties the caption to its box for keyboard shortcuts and assistive tools.
    QCOMPARE(settings->m_outputCaption->buddy(), settings->m_outputBox);
    // Entries are found by the spec stored as their data, not by their label; findData gives -1
    // when there is none.
    const int index = settings->m_outputBox->findData(QStringLiteral("jack:ordano-choice:in"));
    QVERIFY2(index >= 0, "the receiver's port is not listed");
    QCOMPARE(settings->m_outputBox->itemText(index), QStringLiteral("ordano-choice:in (JACK)"));
    settings->m_outputBox->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to act as one.
    emit settings->m_outputBox->activated(index);
    // The messages read next are program 0x18 = 24 and controller 0x0A = 10, pan, at 0x40 = 64,
    // the middle of 0 to 127, both on the first channel.
    settle();
    // The window behind reopened on the new output and sent its instrument and pan there.
    QCOMPARE(synth.receive(2), (std::vector<std::string>{"C0 18", "B0 0A 40"}));
    QCOMPARE(intervals->m_outputStatus->text(), QStringLiteral("MIDI out: ordano-choice:in"));
    QCOMPARE(QSettings().value("sound/output").toString(), QStringLiteral("jack:ordano-choice:in"));

    // The next start.
    qortmidi::chooseOutput("synth");
    // The choice in effect has just been moved to synth, so the comparison below can hold only if
    // the JACK port comes back from the settings.
    applySavedOutputChoice();
    QCOMPARE(QString::fromStdString(qortmidi::outputInEffect()),
             QStringLiteral("jack:ordano-choice:in"));
    settings->close();
    settle();
}

void TestSoundChoice::testSoundPlaysACMajorChord()
{
    ORDANO_NEED_JACK();
    MidiReceiver synth("ordano-test-sound");
    qortmidi::chooseOutput("jack:ordano-test-sound:in");
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    // Asks for far more messages than are due, so the call ends by its time limit and leaves
    // nothing that could be mistaken for the chord.
    synth.receive(100, std::chrono::milliseconds(300)); // what the windows sent at their opens
    settings->m_testSoundButton->click();
    // 90 is a note-on for the first channel; 3C, 40 and 43 are 60, 64 and 67, the notes C, E and
    // G, each at velocity 0x64 = 100.
    QCOMPARE(synth.receive(3), (std::vector<std::string>{"90 3C 64", "90 40 64", "90 43 64"}));
    // Let go a second on.
    QTest::qWait(1200);
    // The matching note-offs (80), in the order in which the notes began.
    QCOMPARE(synth.receive(3, std::chrono::milliseconds(300)),
             (std::vector<std::string>{"80 3C 00", "80 40 00", "80 43 00"}));
    // A question within that second ends the chord at once; nothing of the chord comes after
    // it, so the question's notes (a C, E or G among them) sound on.
    m_shell->notePlayer().setRingMs(5000); // the question's own let-go stays out of the way
    settings->m_testSoundButton->click();
    // Takes the three note-ons out of the receiver, so that the next read begins with what the
    // question causes.
    QCOMPARE(synth.receive(3).size(), 3u);
    // An unchecked cast: it holds only as long as the intervals window is a ChoiceWindow.
    auto* intervals = static_cast<ChoiceWindow*>(m_shell->window(ExerciseKind::Intervals));
    // With both notes of the interval sounding together, their two note-ons arrive without a
    // note-off between them.
    intervals->findChild<QRadioButton*>(QStringLiteral("together"))->click();
    intervals->m_newButton->click();
    // Five messages: three note-offs that end the chord, then the two note-ons of the question.
    const std::vector<std::string> atNew = synth.receive(5);
    QCOMPARE(std::vector<std::string>(atNew.begin(), atNew.begin() + 3),
             (std::vector<std::string>{"80 3C 00", "80 40 00", "80 43 00"}));
    // The question's pitches are not fixed here, so only the kind of message is checked.
    QVERIFY(atNew[3].starts_with("90 ") && atNew[4].starts_with("90 "));
    QTest::qWait(1500); // past the second at which the chord was to be let go
    // An empty result is the point: a late "80 3C 00" from the chord would cut off a C that
    // belongs to the question. The ring of 5000 ms outlasts this wait of about 1600 ms, so the
    // question's own note-offs cannot appear either.
    QCOMPARE(synth.receive(1, std::chrono::milliseconds(100)), std::vector<std::string>{});
    m_shell->notePlayer().setRingMs(Player::kRingMs);
    settings->close();
    settle();
}

void TestSoundChoice::aMidiKeyboardIsChosenAndKept()
{
    ORDANO_NEED_JACK();
    // Plays the part of a keyboard: its virtual output port is what the program sees as an input.
    // It stays open across the restart below, so the kept choice has something to connect to.
    RtMidiOut keyboard(RtMidi::UNIX_JACK, "ordano-choice-keys");
    keyboard.openVirtualPort("out");
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    QCOMPARE(settings->m_inputCaption->buddy(), settings->m_inputBox);
    QCOMPARE(settings->m_inputBox->itemText(0), QStringLiteral("None"));
    const int index = settings->m_inputBox->findData(QStringLiteral("jack:ordano-choice-keys:out"));
    // Above zero, not merely found, because entry 0 is "None".
    QVERIFY2(index > 0, "the test keyboard is not listed");
    settings->m_inputBox->setCurrentIndex(index);
    emit settings->m_inputBox->activated(index);
    QCOMPARE(QSettings().value("sound/midiinput").toString(),
             QStringLiteral("jack:ordano-choice-keys:out"));
    ExerciseWindow* intervals = m_shell->window(ExerciseKind::Intervals);
    QCOMPARE(intervals->m_inputStatus->text(), QStringLiteral("MIDI in: ordano-choice-keys:out"));
    settings->close();
    settle();
    // The next start ties the input to it again, a moment after its first window shows.
    m_shell.reset();
    settle();
    // The settings are not cleared here as they are in init, so the new Shell finds the keyboard
    // kept by the old one.
    m_shell = std::make_unique<Shell>();
    m_shell->askExitQuestion = [](QWidget*) { return true; };
    ExerciseWindow* melody = startTo(ExerciseKind::Melody);
    QTRY_COMPARE_WITH_TIMEOUT(melody->m_inputStatus->text(),
                              QStringLiteral("MIDI in: ordano-choice-keys:out"), 3000);
}

void TestSoundChoice::aFileThatIsNoSoundfontIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("empty") << QByteArray() << "not a soundfont";
    QTest::newRow("text") << QByteArray("just some text, not RIFF at all") << "not a soundfont";
    // The length is given because the bytes contain zeros, at which a plain string would end. The
    // size field reads FF FF 00 00, low byte first, so it promises 65535 bytes, while only 8
    // follow it: "sfbk" and "0123".
    QTest::newRow("cut short") << QByteArray("RIFF\xFF\xFF\x00\x00sfbk0123", 16)
                               << "soundfont is cut short";
}

void TestSoundChoice::aFileThatIsNoSoundfontIsRefusedWithItsReason()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reasonStart);
    const QString path = m_dir.filePath(QStringLiteral("bad.sf2"));
    {
        // The inner scope closes the file, so its bytes are written out before the program reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    // Takes the place of the file dialog and returns the prepared path at once.
    settings->askSoundfontFile = [path](QWidget*) { return path; };
    const int before = settings->m_soundfontBox->currentIndex();
    // "Other..." is the last entry, after however many soundfonts are listed.
    const int other = settings->m_soundfontBox->count() - 1;
    QCOMPARE(settings->m_soundfontBox->itemText(other), QStringLiteral("Other..."));
    settings->m_soundfontBox->setCurrentIndex(other);
    emit settings->m_soundfontBox->activated(other);
    QVERIFY2(settings->m_choiceProblem->text().startsWith(reasonStart),
             qPrintable(settings->m_choiceProblem->text()));
    QVERIFY(settings->m_choiceProblem->text().endsWith(path));
    // After a refusal the box returns to the entry it had and does not rest on "Other...".
    QCOMPARE(settings->m_soundfontBox->currentIndex(), before);
    QVERIFY(QSettings().value("sound/soundfont").toString().isEmpty());
    settings->close();
    settle();
}

void TestSoundChoice::aSoundfontFileIsKept()
{
    QStringList installed;
    for (const std::string& f : qortmidi::installedSoundfonts())
        installed << QString::fromStdString(f);
    if (installed.isEmpty())
        QSKIP("no General MIDI soundfont is installed");
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    const QString chosen = installed.first();
    // An installed soundfont is picked through "Other...", which gives the test a valid file
    // without bringing one along.
    settings->askSoundfontFile = [chosen](QWidget*) { return chosen; };
    const int other = settings->m_soundfontBox->count() - 1;
    settings->m_soundfontBox->setCurrentIndex(other);
    emit settings->m_soundfontBox->activated(other);
    QVERIFY(settings->m_choiceProblem->text().isEmpty());
    QCOMPARE(QSettings().value("sound/soundfont").toString(), chosen);
    // The box must end on an entry that carries the chosen path, not on "Other...", from which the
    // choice was made.
    QCOMPARE(settings->m_soundfontBox->currentData().toString(), chosen);
    settings->close();
    settle();
}

// A configuration folder that cannot be written (here: it would have to be made under a
// plain file, which stops root as well): the output chosen sounds, and the window says it
// will not be kept.
void TestSoundChoice::aChoiceThatCannotBeKeptSaysSo()
{
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    const QString plain = m_dir.filePath(QStringLiteral("plainfile"));
    QFile(plain).open(QIODevice::WriteOnly);
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // setPath acts only on QSettings objects made after it, so the folder is switched after
    // Settings has opened and just before the choice that has to be stored.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, plain + "/config");
    const int none = settings->m_outputBox->findData(QStringLiteral("none"));
    QVERIFY(none >= 0);
    settings->m_outputBox->setCurrentIndex(none);
    emit settings->m_outputBox->activated(none);
    // Put back before the checks, because a failed QVERIFY returns from the function at once and
    // would leave the unusable folder to later tests.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder);
    QVERIFY2(settings->m_choiceProblem->text().startsWith(
                 QStringLiteral("In use now, but not kept for the next start: the settings file ")),
             qPrintable(settings->m_choiceProblem->text()));
    QCOMPARE(QString::fromStdString(qortmidi::outputInEffect()), QStringLiteral("none"));
    settings->close();
    settle();
}

// A settings file that is no settings file (binary bytes, as a crash or another program
// can leave): the choice is written into a new one and kept, and the window says nothing
// is wrong.
void TestSoundChoice::anUnreadableSettingsFileIsWrittenAnew()
{
    const QString file = QSettings().fileName();
    // The folder may not exist yet, and QFile does not create missing folders.
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        QFile junk(file);
        QVERIFY(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The test's own executable is binary data sure to be at hand; at most its first 65536
        // bytes are copied.
        QFile program(QCoreApplication::applicationFilePath()); // an executable's bytes
        QVERIFY(program.open(QIODevice::ReadOnly));
        junk.write(program.read(65536));
    }
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    SettingsWindow* settings = openSettingsFromIntervals();
    QVERIFY(settings);
    const int none = settings->m_outputBox->findData(QStringLiteral("none"));
    QVERIFY(none >= 0);
    settings->m_outputBox->setCurrentIndex(none);
    emit settings->m_outputBox->activated(none);
    QVERIFY2(settings->m_choiceProblem->text().isEmpty(),
             qPrintable(settings->m_choiceProblem->text()));
    const QSettings again;
    QCOMPARE(again.value("sound/output").toString(), QStringLiteral("none"));
    // QSettings reports a file it cannot parse through status(), so NoError shows that the junk is
    // gone and not merely that the value can be found.
    QCOMPARE(again.status(), QSettings::NoError);
    settings->close();
    settle();
}

void TestSoundChoice::savedValuesAreCheckedBeforeUse_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("20 million characters") << "sound/output" << QVariant(QString(20'000'000, 'x'));
    // The log output does exist, as the status line test shows, so a value has to be refused for
    // not being offered in Options, even if a driver could be made from it.
    QTest::newRow("an output Options never lists") << "sound/output" << QVariant("log:/tmp/x");
    QTest::newRow("a number for an output") << "sound/output" << QVariant(42);
    QTest::newRow("an input Options never lists")
        << "sound/midiinput" << QVariant("file:/dev/zero");
    QTest::newRow("a soundfont path longer than any")
        << "sound/soundfont" << QVariant(QString(5000, 'a'));
}

void TestSoundChoice::savedValuesAreCheckedBeforeUse()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    {
        // The scope ends the object, which writes the value out before loadOutputChoice reads it.
        QSettings settings;
        settings.setValue(key, value);
    }
    // Only one key is set per row and init has cleared the others, so all three fields must come
    // back empty, whichever key was spoilt.
    const SavedOutputChoice choice = loadOutputChoice();
    QVERIFY(choice.output.isEmpty());
    QVERIFY(choice.soundfont.isEmpty());
    QVERIFY(choice.midiInput.isEmpty());
}

// Supplies main with a QApplication. The moc file is included below it because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TestSoundChoice)
#include "tst_soundchoice.moc"
