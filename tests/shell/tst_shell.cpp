// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/apprecorder.h"
#include "support/everyexercise.h"
#include "support/windowfixture.h"

#include "common/logging.h"
#include "common/mnemonics.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "exercise/exercisewindow.h"
#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "shell/app.h"
#include "shell/exitquestion.h"
#include "shell/handbook.h"
#include "shell/settingswindow.h"
#include "shell/shell.h"
#include "shell/splash.h"
#include "shell/translations.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

#include <pwd.h>
#include <unistd.h>

using namespace ordano;
using ordano::testing::AppRecorder;
using ordano::testing::whenModal;

// Drives a whole Shell from the splash to the end of the run and checks, in order, what its
// windows send to the sound side and which windows remain. A fresh recorder and shell are made
// before each test; many tests then go through the splash to the melody window, clear the journal,
// act on a widget, let events run, and compare the journal's lines with a literal list. The exit
// question is replaced by queued answers, so a test decides the reply beforehand. Modal windows
// block their caller, so their callback is registered before the action that opens them. The last
// tests cover logging and the handbook's pages.
Q_DECLARE_METATYPE(ordano::ExerciseKind)

namespace {

// Handling one event can post others (a close leads to an unload, an activation to sends), so the
// queue is run several times rather than once. There is no waiting for time to pass here:
// something driven by a timer that is not yet due may still be outstanding on return.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The recorder is declared before the shell, so even without cleanup() members are destroyed shell
// first, and the recorder is still there for whatever the shell's windows send while they go. The
// lambda that init() installs uses this object's members, so the shell must not outlive it.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void theLogIsQuietUntilAskedAndTakesTheLibrarysMessages();
    void f1OpensTheHandbookAtTheWindowsPage_data();
    void f1OpensTheHandbookAtTheWindowsPage();
    void everyHandbookLinkLeadsToAPage();
    void aHomeThatIsNoFolderIsTheAccountsHome_data();
    void aHomeThatIsNoFolderIsTheAccountsHome();
    void splashKeys_data();
    void splashKeys();
    void splashClosedByTheWindowManagerEndsTheRun();
    void splashClicks_data();
    void splashClicks();
    void melodyLoadGivesDefaultsAndSendsPanThenPatch();
    void otherWindowsLoadAndActivate_data();
    void otherWindowsLoadAndActivate();
    void comingBackOnlyActivates();
    void ownNavigationButtonDisabled_data();
    void ownNavigationButtonDisabled();
    void exitQuestionTextsButtonsAndDefault();
    void exitAnsweredNoChangesNothing();
    void theQuitKeyAsksTheExitQuestion();
    void exitAnsweredYesClosesOnlyOpenWindowsInOrder();
    void exitAnsweredYesEndsTheRunWithProgressOpen();
    void closingAnotherWindowClosesOnlyIt();
    void secondCloseRequestDoesNothing_data();
    void secondCloseRequestDoesNothing();
    void secondCloseRequestOfTheSettingsWindowDoesNothing();
    void settingsOpenedAndClosedUntouchedKeepsAllFour();
    void settingsCenterAndChannelSixteenReachTheNextNote();
    void settingsListsEveryChannelAndInstrument();
    void settingsModalFromMelodyModelessFromIntervals();
    void intervalsLoadKeepsTheChosenVolume();
    void modelessSettingsKeepTheRunAliveAfterExit();

private:
    // The common start of most window tests. It leaves the melody window open and the journal
    // empty, so lists compared afterwards hold only what the test itself caused.
    void startToMelody();
    // Asks the shell afresh on each call, and gives null once the window has unloaded. Don't keep
    // the pointer across a close: the tests check for the null instead.
    ExerciseWindow* win(ExerciseKind k) { return m_shell->window(k); }

    std::unique_ptr<AppRecorder> m_rec;
    std::unique_ptr<Shell> m_shell;
    // Replies for the exit question, taken from the front, true meaning Yes. When the queue is
    // empty the reply is No, so an unexpected question leaves the windows open and shows in the
    // count.
    std::deque<bool> m_answers;
    int m_questions = 0;
};

// Runs before each test and before each data row, so no window, journal line or queued answer
// passes from one row to the next. The recorder is made first, to be in place before the shell can
// open a window.
void TestShell::init()
{
    m_rec = std::make_unique<AppRecorder>();
    m_shell = std::make_unique<Shell>();
    m_answers.clear();
    m_questions = 0;
    // Stands in for the message box and returns at once, so no test blocks on a dialog. It notes
    // the question in the same journal as the sound calls, which lets a test prove that the
    // question came before the first close.
    m_shell->askExitQuestion = [this](QWidget*) {
        ++m_questions;
        m_rec->journal.push_back("question");
        // The emptiness test has to come first, as front() on an empty deque is undefined. With
        // {true, true} queued, one question takes one reply and leaves the other.
        const bool yes = !m_answers.empty() && m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        return yes;
    };
}

// The order matters: the shell goes first, then the events its windows left behind are run, and
// only then does the recorder go, so late closes still have a journal to write to.
void TestShell::cleanup()
{
    m_shell.reset();
    settle();
    m_rec.reset();
}

void TestShell::startToMelody()
{
    m_shell->start();
    // Emitting the signal directly skips the splash's own key and mouse handling, which splashKeys
    // and splashClicks test separately.
    emit m_shell->splash()->dismissed();
    settle();
    QVERIFY(win(ExerciseKind::Melody));
    // Opening the melody window writes seven lines by itself, as
    // melodyLoadGivesDefaultsAndSendsPanThenPatch lists them. They are dropped here so that no
    // other test has to repeat them.
    m_rec->clear();
}

// "set" is a column of its own because an unset HOME and an empty one both carry an empty byte
// array, yet they are different states of the environment.
void TestShell::aHomeThatIsNoFolderIsTheAccountsHome_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("home");
    QTest::newRow("unset") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("relative") << true << QByteArray("somewhere");
}

// Settings and history go under the account's home, never /.config and /.local/share at
// the filesystem root, whatever HOME says; a HOME that names a folder is left as it is.
void TestShell::aHomeThatIsNoFolderIsTheAccountsHome()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, home);
    const passwd* account = getpwuid(getuid());
    // The expected value comes from the password database, so without an absolute folder there the
    // test has nothing to compare with and is skipped rather than failed.
    if (!account || !account->pw_dir || account->pw_dir[0] != '/')
        QSKIP("this account has no home in the password database");
    // Copied into a QString at once: getpwuid returns a pointer to storage that a later lookup may
    // overwrite, and the code under test may well make such a lookup.
    const QString accountHome = QString::fromLocal8Bit(account->pw_dir);
    const QByteArray saved = qgetenv("HOME");
    // HOME belongs to the whole process, so it is put back on every way out, including a failed
    // check that returns early. "saved" is declared before the guard because the guard reads it by
    // reference when it is destroyed.
    const auto restore = qScopeGuard([&] { qputenv("HOME", saved); });
    if (set)
        qputenv("HOME", home);
    else
        qunsetenv("HOME");
    settleHomeFolder();
    QCOMPARE(QDir::homePath(), accountHome);
    // With an empty home, joining "/" and ".config" would give "/.config". A path that starts with
    // "/." is therefore the sign that the home was still empty when the location was worked out.
    for (const auto where :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::AppDataLocation}) {
        const QString path = QStandardPaths::writableLocation(where);
        QVERIFY2(!path.startsWith(QLatin1String("/.")), qPrintable(path));
    }

    // An absolute path must come through unchanged. The variable itself is read back, and the
    // folder need not exist for this, as nothing here opens it.
    qputenv("HOME", "/home/a-student-of-ordano");
    settleHomeFolder();
    QCOMPARE(qgetenv("HOME"), QByteArray("/home/a-student-of-ordano"));
}

// The keys that open the melody window are ones with an ASCII code, control codes included
// (Backspace is 8, Escape 27). Modifiers and arrows have none and must leave the splash standing.
void TestShell::splashKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("letter") << int(Qt::Key_Q) << true;
    QTest::newRow("digit") << int(Qt::Key_7) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << false;
    QTest::newRow("Control alone") << int(Qt::Key_Control) << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << false;
}

void TestShell::splashKeys()
{
    QFETCH(int, key);
    QFETCH(bool, opens);
    QSignalSpy ended(m_shell.get(), &Shell::runEnded);
    m_shell->start();
    // A guarded pointer, because the splash may be deleted while the key is being handled; it then
    // reads as null instead of dangling, and the check below can ask for either.
    QPointer<Splash> splash = m_shell->splash();
    QTest::keyClick(splash.data(), Qt::Key(key));
    settle();
    // Deferred deletions are not sure to be delivered by processEvents outside a running event
    // loop, so they are sent by hand. The splash then counts as gone whether it was deleted or
    // only hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(win(ExerciseKind::Melody) != nullptr, opens);
    QCOMPARE(splash.isNull() || !splash->isVisible(), opens);
    QCOMPARE(ended.count(), 0); // handing over to the melody window does not end the run
}

// The counterpart of splashKeys: there the splash goes because the melody window takes over, and
// the run goes on; here it closes with nothing to follow, so runEnded must come exactly once and
// no melody window may appear.
void TestShell::splashClosedByTheWindowManagerEndsTheRun()
{
    QSignalSpy ended(m_shell.get(), &Shell::runEnded);
    m_shell->start();
    m_shell->splash()->close();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!win(ExerciseKind::Melody));
}

void TestShell::splashClicks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opens");
    QTest::newRow("frame area") << QStringLiteral("Frame1") << true;
    QTest::newRow("product name") << QStringLiteral("Label1") << false;
    QTest::newRow("hint text") << QStringLiteral("Label4") << false;
    QTest::newRow("picture") << QStringLiteral("Image1") << false;
}

void TestShell::splashClicks()
{
    QFETCH(QString, target);
    QFETCH(bool, opens);
    m_shell->start();
    Splash* splash = m_shell->splash();
    // The frame is taken from the member and the other targets are looked up by object name, so a
    // renamed label or picture gives null and stops at the check below.
    QWidget* w =
        target == QLatin1String("Frame1") ? splash->m_frame : splash->findChild<QWidget*>(target);
    QVERIFY(w);
    // A point of the frame that no label or picture covers: its bottom-right corner.
    const QPoint at = target == QLatin1String("Frame1") ? QPoint(w->width() - 4, w->height() - 4)
                                                        : w->rect().center();
    // childAt gives null where no child lies. Without this check, a label grown into the corner
    // would take the click, and the row would fail for a reason that has nothing to do with the
    // splash's click handling.
    QVERIFY(target != QLatin1String("Frame1") || !splash->m_frame->childAt(at));
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    settle();
    QCOMPARE(win(ExerciseKind::Melody) != nullptr, opens);
}

void TestShell::melodyLoadGivesDefaultsAndSendsPanThenPatch()
{
    // All four are zeroed first, so the values found after loading can only have been set by the
    // load and not left over from an earlier test.
    SharedSettings::channel = 0;
    SharedSettings::instrument = 0;
    SharedSettings::velocity = 0;
    SharedSettings::pan = 0;
    m_shell->start();
    QVERIFY(m_rec->journal.empty()); // nothing is sent before the melody window loads
    emit m_shell->splash()->dismissed();
    settle();
    // These values can be read in the journal below. Program 24 is hex 18 and channel 1 is sent as
    // 0, giving C0 18 00; pan is controller 10, hex 0A, and 64 is hex 40, giving B0 0A 40.
    QCOMPARE(SharedSettings::instrument, 24);
    QCOMPARE(SharedSettings::velocity, 100);
    QCOMPARE(SharedSettings::channel, 1);
    QCOMPARE(SharedSettings::pan, 64);
    // Load: open, player open, pan then patch; then the activation: patch then pan.
    QCOMPARE(m_rec->entries(), QStringList({"open", "MCIWnd1 open", "B0 0A 40", "C0 18 00", "open",
                                            "C0 18 00", "B0 0A 40"}));
    QCOMPARE(win(ExerciseKind::Melody)->midi().MidiError(), QStringLiteral(" 0").toStdString());
    QCOMPARE(win(ExerciseKind::Melody)->windowTitle(), QStringLiteral("Ordano 1.0 Melody"));
}

void TestShell::otherWindowsLoadAndActivate_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("calls");
    // Each row is the window's own load followed by this activation, which sends patch then pan.
    // Chords thus expects 3 + 3 = 6 lines, and intervals 4 + 3 = 7, since it opens a player as
    // well.
    const QStringList activation{"open", "C0 18 00", "B0 0A 40"};
    QTest::newRow("intervals") << ExerciseKind::Intervals << QStringLiteral("Ordano 1.0 Intervals")
                               << (QStringList{"open", "mci open", "C0 18 00", "B0 0A 40"} +
                                   activation);
    QTest::newRow("chords") << ExerciseKind::Chords << QStringLiteral("Ordano 1.0 Chords")
                            << (QStringList{"open", "C0 18 00", "B0 0A 40"} + activation);
    QTest::newRow("scales") << ExerciseKind::Scales << QStringLiteral("Scales")
                            << (QStringList{"open", "C0 18 00", "B0 0A 40"} + activation);
    QTest::newRow("inversions") << ExerciseKind::Inversions
                                << QStringLiteral("Ordano 1.0 Inversions")
                                << (QStringList{"open", "C0 18 00", "B0 0A 40"} + activation);
    QTest::newRow("cadences") << ExerciseKind::Cadences << QStringLiteral("Ordano 1.0 Cadences")
                              << (QStringList{"open", "C0 18 00", "B0 0A 40"} + activation);
    QTest::newRow("rhythm") << ExerciseKind::Rhythm << QStringLiteral("Ordano 1.0 Rhythm")
                            << (QStringList{"open", "C0 18 00", "B0 0A 40"} + activation);
    QTest::newRow("singing") << ExerciseKind::Singing << QStringLiteral("Ordano 1.0 Sing it back")
                             << (QStringList{"open", "C0 18 00", "B0 0A 40"} + activation);
}

void TestShell::otherWindowsLoadAndActivate()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, caption);
    QFETCH(QStringList, calls);
    startToMelody();
    // The window is opened the way a student does it, through the melody window's navigation
    // button, so this also checks that the button's object name matches the exercise table.
    QToolButton* button =
        win(ExerciseKind::Melody)
            ->findChild<QToolButton*>(QString::fromLatin1(exerciseInfo(kind).buttonObjectName));
    QVERIFY(button);
    button->click();
    settle();
    QVERIFY(win(kind));
    QCOMPARE(win(kind)->windowTitle(), caption);
    QCOMPARE(m_rec->entries(), calls);
    QVERIFY(win(ExerciseKind::Melody)->isVisible()); // the caller stays open behind
    // As large as its controls ask for where the screen has room, never smaller than they
    // need, and wholly on the screen; the student may make it larger.
    ExerciseWindow* w = win(kind);
    // A maximum height above the minimum means the height is not fixed, so the window can be made
    // taller.
    QVERIFY(w->maximumSize().height() > w->minimumSize().height());
    // expandedTo takes the larger value of each dimension, so the result equals the size only if
    // neither falls short. A window of 800x600 with a hint of 700x620 would give 800x620 and fail,
    // although it is wide enough.
    QVERIFY(w->size().expandedTo(w->minimumSizeHint()) == w->size());
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // Only direct children are looked at, because geometry() is relative to the parent. A
    // grandchild's rectangle would be measured in other coordinates and could not be compared with
    // the central widget's.
    for (QWidget* c : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w->centralWidget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
}

void TestShell::comingBackOnlyActivates()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Chords);
    settle();
    m_rec->clear();
    // Changed behind the windows' backs, to show that an activation reads the shared value at that
    // moment: 40 is hex 28, hence C0 28 00. The list has only the three activation lines, so the
    // melody window was not loaded again.
    SharedSettings::instrument = 40;
    win(ExerciseKind::Chords)->findChild<QToolButton*>("melody")->click();
    settle();
    QCOMPARE(m_rec->entries(), QStringList({"open", "C0 28 00", "B0 0A 40"}));
    m_rec->clear();
    m_shell->showExercise(ExerciseKind::Chords); // loaded already: brought to the front only
    settle();
    QCOMPARE(m_rec->entries(), QStringList({"open", "C0 28 00", "B0 0A 40"}));
}

void TestShell::ownNavigationButtonDisabled_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("others");
    QStringList all;
    for (const ExerciseInfo& e : exercises())
        all << QString::fromLatin1(e.buttonObjectName);
    // For each exercise the row names the one button that must be disabled and the ones that must
    // stay enabled: the full list without its own name, plus Exit. The list is captured by
    // reference and lives until the rows are made.
    ordano::testing::addRowPerExercise([&all](QTestData& row, const ExerciseInfo& e) {
        QStringList others = all;
        others.removeAll(QString::fromLatin1(e.buttonObjectName));
        // The scales window's own button has a name of its own there.
        row << (e.kind == ExerciseKind::Scales ? QStringLiteral("Command1")
                                               : QString::fromLatin1(e.buttonObjectName))
            << others + QStringList{QStringLiteral("Exit")};
    });
}

void TestShell::ownNavigationButtonDisabled()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, own);
    QFETCH(QStringList, others);
    startToMelody();
    m_shell->showExercise(kind);
    ExerciseWindow* w = win(kind);
    QToolButton* mine = w->findChild<QToolButton*>(own);
    QVERIFY(mine);
    QVERIFY(!mine->isEnabled());
    for (const QString& name : others) {
        QToolButton* b = w->findChild<QToolButton*>(name);
        QVERIFY2(b && b->isEnabled(), qPrintable(name));
        // A button with no accessible name is read out by its text, which is fine. If one has been
        // set, it must be the same as the text, so both sides of the comparison agree only then.
        QCOMPARE(b->accessibleName().isEmpty() ? b->text() : b->accessibleName(), b->text());
    }
    // The row, left to right, with its captions.
    QStringList captions;
    // m_navigationButtons holds the row in its order on screen, the window's own disabled button
    // included, so this one comparison checks both the captions and their sequence.
    for (QToolButton* b : w->m_navigationButtons)
        captions << shownText(b->text());
    QCOMPARE(captions, QStringList({"Melody", "Intervals", "Chords", "Scales", "Inversions",
                                    "Cadences", "Rhythm", "Sing it back", "Exit"}));
}

void TestShell::exitQuestionTextsButtonsAndDefault()
{
    // Looked at without being shown, so nothing blocks. Yes being the default button means that
    // Enter leaves the program.
    auto box = makeExitQuestion(nullptr);
    QCOMPARE(box->text(), QStringLiteral("Exit from Ordano 1.0?"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Ordano 1.0"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));

    // The real box, asked by the melody window's close box and answered No.
    startToMelody();
    // Replaces the queued answers of init() for the rest of this test, so that the real box runs
    // its own event loop inside close().
    m_shell->askExitQuestion = [](QWidget* parent) {
        return makeExitQuestion(parent)->exec() == QMessageBox::Yes;
    };
    QString seen;
    // Must be registered before the close below, which does not return until the box has been
    // answered. The text is copied out because the box is gone by the time it is compared.
    whenModal([&seen](QWidget* modal) {
        auto* question = qobject_cast<QMessageBox*>(modal);
        QVERIFY(question);
        seen = question->text();
        question->button(QMessageBox::No)->click();
    });
    win(ExerciseKind::Melody)->close();
    settle();
    QCOMPARE(seen, QStringLiteral("Exit from Ordano 1.0?"));
    QVERIFY(win(ExerciseKind::Melody));
    QVERIFY(win(ExerciseKind::Melody)->isVisible());
}

void TestShell::exitAnsweredNoChangesNothing()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Scales);
    settle();
    m_rec->clear();
    // An empty queue would also answer No; the queued reply states the case openly, and
    // m_questions shows that it was asked for once.
    m_answers = {false};
    win(ExerciseKind::Scales)->findChild<QToolButton*>("Exit")->click();
    settle();
    QCOMPARE(m_questions, 1);
    // The question is the only line: no close, and no activation either, since the fake question
    // takes the focus from no window.
    QCOMPARE(m_rec->entries(), QStringList({"question"}));
    QVERIFY(win(ExerciseKind::Scales) && win(ExerciseKind::Scales)->isVisible());
    QVERIFY(win(ExerciseKind::Melody) && win(ExerciseKind::Melody)->isVisible());
}

// Ctrl+Q in any exercise window asks the exit question, as Exit does.
void TestShell::theQuitKeyAsksTheExitQuestion()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Chords);
    settle();
    ExerciseWindow* chords = win(ExerciseKind::Chords);
    // A key shortcut reaches only the active window, so the test waits until the window really is
    // active. The journal is cleared after that, because becoming active sends lines of its own.
    chords->activateWindow();
    QApplication::setActiveWindow(chords);
    QVERIFY(QTest::qWaitForWindowActive(chords));
    m_rec->clear();
    m_answers = {false};
    QTest::keyClick(chords, Qt::Key_Q, Qt::ControlModifier);
    settle();
    QCOMPARE(m_questions, 1);
    QCOMPARE(m_rec->entries(), QStringList({"question"})); // no note: Q is no key of the keyboard
    QVERIFY(win(ExerciseKind::Chords) && win(ExerciseKind::Melody));
}

// The seven expected lines are the question, three for melody and three for intervals, the same
// groups that secondCloseRequestDoesNothing_data lists for each window on its own. A change in how
// a window unloads has to be made in both places.
void TestShell::exitAnsweredYesClosesOnlyOpenWindowsInOrder()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Intervals);
    settle();
    m_rec->clear();
    QSignalSpy last(m_shell.get(), &Shell::runEnded);
    m_answers = {true};
    win(ExerciseKind::Intervals)->findChild<QToolButton*>("Exit")->click();
    settle();
    // Melody: close output, close player, unload (its control closes once more); then the
    // intervals window's own close. Chords and scales were never opened: nothing loads.
    QCOMPARE(m_rec->entries(), QStringList({"question", "close", "MCIWnd1 close", "close", "close",
                                            "mci close", "close"}));
    for (ExerciseKind k : ordano::testing::everyKind())
        QVERIFY(!win(k));
    QCOMPARE(last.count(), 1);
}

// An open progress window must not hold up the end of the run, unlike the settings window in
// modelessSettingsKeepTheRunAliveAfterExit. Either a hidden or a deleted progress window will do.
void TestShell::exitAnsweredYesEndsTheRunWithProgressOpen()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Chords);
    m_shell->showProgress(ExerciseKind::Chords);
    settle();
    QSignalSpy last(m_shell.get(), &Shell::runEnded);
    m_answers = {true};
    win(ExerciseKind::Chords)->findChild<QToolButton*>("Exit")->click();
    settle();
    QVERIFY(!m_shell->progressWindow() || !m_shell->progressWindow()->isVisible());
    QCOMPARE(last.count(), 1);
}

// Closing an exercise window other than melody ends neither the run nor any other window, and asks
// nothing, which the count of zero questions at the end confirms.
void TestShell::closingAnotherWindowClosesOnlyIt()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Intervals);
    m_shell->showExercise(ExerciseKind::Chords);
    settle();
    m_rec->clear();
    win(ExerciseKind::Chords)->close();
    settle();
    QCOMPARE(m_rec->entries(), QStringList({"close"})); // only its control's Terminate
    QVERIFY(!win(ExerciseKind::Chords));
    m_rec->clear();
    win(ExerciseKind::Intervals)->close();
    settle();
    QCOMPARE(m_rec->entries(), QStringList({"close", "mci close", "close"}));
    QVERIFY(win(ExerciseKind::Melody));
    QCOMPARE(m_questions, 0);
}

namespace {

/// What the window manager sends when the user clicks a window's close box.
void sendCloseRequest(QWidget* w)
{
    // Synchronous delivery means the close has been handled when this returns, so two calls in a
    // row put the second request right after the first, with no event handling between. The window
    // must have a native handle already, which the callers check.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        w->windowHandle());
}

} // namespace

void TestShell::secondCloseRequestDoesNothing_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QStringList>("unloadSteps");
    QTest::newRow("intervals") << ExerciseKind::Intervals
                               << QStringList({"close", "mci close", "close"});
    QTest::newRow("chords") << ExerciseKind::Chords << QStringList({"close"});
    QTest::newRow("scales") << ExerciseKind::Scales << QStringList({"close"});
    QTest::newRow("inversions") << ExerciseKind::Inversions << QStringList({"close"});
    QTest::newRow("cadences") << ExerciseKind::Cadences << QStringList({"close"});
    QTest::newRow("rhythm") << ExerciseKind::Rhythm << QStringList({"close"});
    QTest::newRow("singing") << ExerciseKind::Singing << QStringList({"close"});
    QTest::newRow("melody, exit answered Yes")
        << ExerciseKind::Melody << QStringList({"question", "close", "MCIWnd1 close", "close"});
}

void TestShell::secondCloseRequestDoesNothing()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QStringList, unloadSteps);
    startToMelody();
    m_shell->showExercise(kind);
    settle();
    ExerciseWindow* w = win(kind);
    QVERIFY(w && w->windowHandle());
    QSignalSpy unloaded(w, &ExerciseWindow::unloaded);
    // Two replies are queued although one should be used: if the second request did ask again, it
    // would also be answered Yes, and the extra "question" line would show in the journal.
    m_answers = {true, true};
    m_rec->clear();
    // Two clicks on the close box before the window is gone (the second while it unloads).
    sendCloseRequest(w);
    sendCloseRequest(w);
    settle();
    // The journal alone could hide a doubled signal that sends nothing, so the signal is counted
    // too.
    QCOMPARE(unloaded.count(), 1);
    QCOMPARE(m_rec->entries(), unloadSteps);
    QVERIFY(!win(kind));
    if (kind == ExerciseKind::Melody)
        return; // the run has ended
    m_rec->clear();
    // A window closed twice must still be able to come back; the "open" line proves it was loaded
    // anew and not merely shown.
    m_shell->showExercise(kind);
    settle();
    QVERIFY(win(kind) && win(kind)->isVisible());
    QVERIFY(m_rec->entries().contains(QStringLiteral("open")));
}

void TestShell::secondCloseRequestOfTheSettingsWindowDoesNothing()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Intervals);
    settle();
    // Opened from intervals because the settings are modeless there, so trigger() returns and the
    // test can send the close requests itself. From melody it would block.
    win(ExerciseKind::Intervals)->m_optionsAction->trigger();
    settle();
    SettingsWindow* options = m_shell->settingsWindow();
    QVERIFY(options && options->windowHandle());
    QSignalSpy unloaded(options, &SettingsWindow::unloaded);
    // The slider's value reaches SharedSettings when the window closes. Finding 10 there after two
    // requests shows that the first one wrote it and the second did not spoil it.
    options->m_panSlider->setValue(10);
    sendCloseRequest(options);
    sendCloseRequest(options);
    settle();
    QCOMPARE(unloaded.count(), 1);
    QCOMPARE(SharedSettings::pan, 10);
    QVERIFY(!m_shell->settingsWindow());
    win(ExerciseKind::Intervals)->m_optionsAction->trigger();
    settle();
    QVERIFY(m_shell->settingsWindow() && m_shell->settingsWindow()->isVisible());
    m_shell->settingsWindow()->close();
    settle();
}

void TestShell::settingsOpenedAndClosedUntouchedKeepsAllFour()
{
    startToMelody();
    // None of the four is a default, so a value reset on the way would be noticed. In the last
    // check they read as channel 3 sent as 2, instrument 71 as hex 47 and pan 20 as hex 14: C2 47
    // 00 and B2 0A 14.
    SharedSettings::channel = 3;
    SharedSettings::instrument = 71;
    SharedSettings::velocity = 90;
    SharedSettings::pan = 20;
    QStringList during;
    whenModal([&](QWidget* modal) {
        auto* options = qobject_cast<SettingsWindow*>(modal);
        QVERIFY(options);
        QCOMPARE(options->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(options->m_channelBox->currentText(), QStringLiteral("3"));
        QCOMPARE(options->m_instrumentBox->currentText(), QStringLiteral("71=Clarinet"));
        QCOMPARE(options->m_velocitySlider->value(), 90);
        QCOMPARE(options->m_panSlider->value(), 20);
        // Taken before close(), as closing makes the melody window active again and that writes
        // lines of its own.
        during = m_rec->entries();
        options->close();
    });
    m_rec->clear();
    // Returns only after the callback has closed the modal window, so the checks can follow
    // without settle().
    win(ExerciseKind::Melody)->m_optionsAction->trigger();
    QVERIFY(during.isEmpty()); // nothing sent while it was open
    QCOMPARE(SharedSettings::channel, 3);
    QCOMPARE(SharedSettings::instrument, 71);
    QCOMPARE(SharedSettings::velocity, 90);
    QCOMPARE(SharedSettings::pan, 20);
    // Back in the melody window: its activation sends what the settings hold.
    QCOMPARE(m_rec->entries(), QStringList({"open", "C2 47 00", "B2 0A 14"}));
}

void TestShell::settingsCenterAndChannelSixteenReachTheNextNote()
{
    startToMelody();
    whenModal([](QWidget* modal) {
        auto* options = qobject_cast<SettingsWindow*>(modal);
        QVERIFY(options);
        QCOMPARE(options->m_instrumentBox->currentText(),
                 QStringLiteral("24=Acoustic Guitar (nylon)"));
        // The centre button is tried from both sides, 3 and then 100, and must give 64 each time.
        // The second result is read from SharedSettings after the close.
        options->m_panSlider->setValue(3);
        options->m_centreButton->click();
        QCOMPARE(options->m_panSlider->value(), 64);
        options->m_panSlider->setValue(100);
        options->m_centreButton->click();
        // Channels count from 1 in the list, so index 15 is channel 16; instruments count from 0,
        // so index 0 is instrument 0.
        options->m_channelBox->setCurrentIndex(15);
        options->m_instrumentBox->setCurrentIndex(0);
        options->close();
    });
    win(ExerciseKind::Melody)->m_optionsAction->trigger();
    QCOMPARE(SharedSettings::pan, 64);
    QCOMPARE(SharedSettings::channel, 16);
    QCOMPARE(SharedSettings::instrument, 0);
    m_rec->clear();
    auto* melody = static_cast<MelodyWindow*>(win(ExerciseKind::Melody));
    // The key's note-on carries the new channel: 9F is note-on with channel 16 sent as F, 3C is
    // note 60, and 64 is hex for the default velocity of 100.
    melody->m_keys[0]->click();
    QCOMPARE(m_rec->sent(), QStringList({"9F 3C 64"}));
}

void TestShell::settingsListsEveryChannelAndInstrument()
{
    SettingsWindow options(nullptr);
    QCOMPARE(options.m_channelBox->count(), 16);
    QCOMPARE(options.m_channelBox->itemText(0), QStringLiteral("1"));
    QCOMPARE(options.m_channelBox->itemText(15), QStringLiteral("16"));
    QCOMPARE(options.m_instrumentBox->count(), 128);
    // Each entry's index must equal the number it shows, because other tests choose an instrument
    // by index and expect that very number to be sent. A missing or swapped line would shift the
    // sound without an error.
    for (int p = 0; p < 128; ++p)
        QVERIFY2(options.m_instrumentBox->itemText(p).startsWith(QString::number(p) + "="),
                 qPrintable(options.m_instrumentBox->itemText(p)));
    // The list's own spellings and blanks are kept.
    QCOMPARE(options.m_instrumentBox->itemText(4), QStringLiteral("4=Rhodes Piano     "));
    QCOMPARE(options.m_instrumentBox->itemText(25),
             QStringLiteral("25=Acoustic Guitar (steel)         "));
    QCOMPARE(options.m_instrumentBox->itemText(99), QStringLiteral("99=FX 4 (atmo - sphere)"));
    QCOMPARE(options.m_instrumentBox->itemText(120), QStringLiteral("120=Guitar Fret Noise "));
    QCOMPARE(options.m_instrumentBox->itemText(127), QStringLiteral("127=Gunshot"));
    // Adds one for each entry that ends in a blank. The total of nine notices a trimmed or added
    // blank in entries not spelled out above.
    int trailing = 0;
    for (int p = 0; p < 128; ++p)
        trailing += options.m_instrumentBox->itemText(p).endsWith(' ');
    QCOMPARE(trailing, 9);
    QCOMPARE(options.m_panSlider->value(), 64);
    QCOMPARE(options.m_velocitySlider->maximum(), 127);
    QCOMPARE(options.m_velocitySlider->pageStep(), 5);
    QCOMPARE(options.m_panSlider->tickInterval(), 5);
}

void TestShell::settingsModalFromMelodyModelessFromIntervals()
{
    startToMelody();
    // Set only inside the callback, so it stays false if no modal window appears or if it is not
    // the settings window.
    bool modal = false;
    whenModal([&modal](QWidget* w) {
        modal = w->isModal() && qobject_cast<SettingsWindow*>(w);
        w->close();
    });
    win(ExerciseKind::Melody)->m_optionsAction->trigger(); // returns only when it is closed
    QVERIFY(modal);
    QVERIFY(!m_shell->settingsWindow());

    m_shell->showExercise(ExerciseKind::Intervals);
    settle();
    auto* intervals = win(ExerciseKind::Intervals);
    QCOMPARE(intervals->m_optionsAction->objectName(), QStringLiteral("optionmnu"));
    intervals->m_optionsAction->trigger(); // returns at once
    settle();
    SettingsWindow* options = m_shell->settingsWindow();
    QVERIFY(options && options->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // These two choices stay in the window until it closes. The activation just below still sends
    // 24 and 64 (hex 18 and 40); only after the close do 1 and 10 go out, as C0 01 00 and B0 0A
    // 0A.
    options->m_panSlider->setValue(10);
    options->m_instrumentBox->setCurrentIndex(1);
    // Back to the intervals window while the settings are open: the old values go out.
    m_rec->clear();
    m_shell->showExercise(ExerciseKind::Intervals);
    settle();
    QCOMPARE(m_rec->entries(), QStringList({"open", "C0 18 00", "B0 0A 40"}));
    // Options from another window brings the open one to the front; no second one.
    win(ExerciseKind::Melody)->m_optionsAction->trigger();
    QCOMPARE(m_shell->settingsWindow(), options);
    // The same pointer does not rule out a second window made beside it, so the visible ones are
    // counted among the top-level widgets.
    int visibleSettings = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        visibleSettings += qobject_cast<SettingsWindow*>(w) && w->isVisible();
    QCOMPARE(visibleSettings, 1);
    m_rec->clear();
    options->close();
    settle();
    QCOMPARE(SharedSettings::pan, 10);
    // Closing it makes the window that opened it active again, with the new values.
    QCOMPARE(m_rec->entries(), QStringList({"open", "C0 01 00", "B0 0A 0A"}));
}

// The intervals window sets the designed volume (100) when it loads, but never over the
// volume the student chose in Settings, which is kept.
void TestShell::intervalsLoadKeepsTheChosenVolume()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Intervals);
    QCOMPARE(SharedSettings::velocity, 100); // nothing chosen yet
    win(ExerciseKind::Intervals)->close();
    settle();
    whenModal([](QWidget* modal) {
        qobject_cast<SettingsWindow*>(modal)->m_velocitySlider->setValue(50);
        modal->close();
    });
    win(ExerciseKind::Melody)->m_optionsAction->trigger();
    QCOMPARE(SharedSettings::velocity, 50);
    m_shell->showExercise(ExerciseKind::Intervals);
    QCOMPARE(SharedSettings::velocity, 50);
    // Starts at a value that is no volume, so the comparison fails if the callback never runs.
    int shown = -1;
    whenModal([&shown](QWidget* modal) {
        shown = qobject_cast<SettingsWindow*>(modal)->m_velocitySlider->value();
        modal->close();
    });
    win(ExerciseKind::Melody)->m_optionsAction->trigger();
    QCOMPARE(shown, 50);
    // Checks the stored copy as well as the one in memory, since it is the stored one that a later
    // run can read.
    QCOMPARE(QSettings().value("sound/velocity").toInt(), 50);
}

// An open modeless settings window keeps the run going: the exit closes the exercise windows, but
// runEnded waits until the settings are closed too, and then comes once.
void TestShell::modelessSettingsKeepTheRunAliveAfterExit()
{
    startToMelody();
    m_shell->showExercise(ExerciseKind::Intervals);
    win(ExerciseKind::Intervals)->m_optionsAction->trigger();
    // Guarded, so that a settings window deleted by the exit would read as null in the check below
    // instead of being used after it is gone.
    QPointer<SettingsWindow> options = m_shell->settingsWindow();
    QVERIFY(options);
    QSignalSpy last(m_shell.get(), &Shell::runEnded);
    m_answers = {true};
    m_shell->requestExit();
    settle();
    QVERIFY(!win(ExerciseKind::Melody));
    QVERIFY(!win(ExerciseKind::Intervals));
    QVERIFY(options && options->isVisible());
    QCOMPARE(last.count(), 0);
    options->m_velocitySlider->setValue(77);
    options->close();
    settle();
    QCOMPARE(SharedSettings::velocity, 77); // written, to no effect
    QCOMPARE(last.count(), 1);
}

namespace {

// A Qt message handler can be called from whichever thread is logging, so access to the list goes
// through this mutex.
QMutex g_loggedMutex;
QStringList g_logged; // "category: message" of ours and the library's

// Keeps only categories that begin with the two prefixes, dot included, so Qt's own messages
// cannot fail the quiet half of the test. A context without a category is treated as an empty name
// and dropped. It runs while messages are being written, so it must not log anything itself.
void keepLogged(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (!category.startsWith(QLatin1String("ordano.")) &&
        !category.startsWith(QLatin1String("qortmidi.")))
        return;
    QMutexLocker lock(&g_loggedMutex);
    g_logged << category + QStringLiteral(": ") + message;
}

} // namespace

// Nothing of the program or the library is written unless asked; --verbose turns it all on,
// the library's own messages (and those of the libraries it drives) included.
void TestShell::theLogIsQuietUntilAskedAndTakesTheLibrarysMessages()
{
    const QtMessageHandler before = qInstallMessageHandler(keepLogged);
    // Handler and filter rules are global to the process; both are put back on every way out, or
    // later tests would log into this list.
    auto restore = qScopeGuard([before] {
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules(QString());
    });
    // Opening with the "none" driver fails on purpose, which makes the library report something
    // without needing any sound device. The same step runs with logging off and on, so only the
    // switch differs.
    auto openSwitchedOff = [] {
        qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
        qortmidi::MidiControl midi;
        midi.OpenHandle();
    };
    installLogging(false);
    openSwitchedOff();
    qCInfo(lcApp) << "a line of ours";
    {
        // The inner block frees the lock before logging is turned on. QMutex is not recursive, so
        // a message written while this thread still held it would make keepLogged wait forever.
        QMutexLocker lock(&g_loggedMutex);
        QVERIFY2(g_logged.isEmpty(), qPrintable(g_logged.join('\n')));
    }
    installLogging(true);
    openSwitchedOff();
    qCInfo(lcApp) << "a line of ours";
    QMutexLocker lock(&g_loggedMutex);
    QVERIFY2(g_logged.contains(QStringLiteral(
                 "qortmidi.library: output not opened (result 68): the output is switched off")),
             qPrintable(g_logged.join('\n')));
    QVERIFY(g_logged.contains(QStringLiteral("ordano.app: a line of ours")));
    g_logged.clear();
}

void TestShell::f1OpensTheHandbookAtTheWindowsPage_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("page");
    // The expected file name is derived from the exercise's history name in lower case, so
    // renaming one means renaming its handbook page as well.
    ordano::testing::addRowPerExercise([](QTestData& row, const ExerciseInfo& e) {
        row << QString::fromLatin1(e.historyName).toLower() + QStringLiteral(".html");
    });
}

// F1 in an exercise window opens the handbook, in a window of its own, at that exercise's
// page; Contents and Back follow the pages; Exit takes the handbook with it.
void TestShell::f1OpensTheHandbookAtTheWindowsPage()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, page);
    startToMelody();
    m_shell->showExercise(kind);
    settle();
    ExerciseWindow* w = win(kind);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F1);
    HandbookWindow* handbook = m_shell->handbookWindow();
    QVERIFY(handbook && handbook->isVisible());
    QVERIFY2(handbook->shownPage().path().endsWith("/en/" + page),
             qPrintable(handbook->shownPage().toString()));
    QVERIFY(!handbook->m_browser->toPlainText().isEmpty());
    // The first page opened has nothing before it, so Back starts disabled; going to Contents
    // makes the exercise's page the one to return to.
    QVERIFY(!handbook->m_backButton->isEnabled());
    handbook->m_contentsButton->click();
    QVERIFY(handbook->shownPage().path().endsWith(QLatin1String("/en/index.html")));
    QVERIFY(handbook->m_backButton->isEnabled());
    handbook->m_backButton->click();
    QVERIFY(handbook->shownPage().path().endsWith("/en/" + page));
    // The menu has it too, with About, under Help.
    QStringList help;
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && shownText(a->text()) == QLatin1String("Help"))
            for (QAction* entry : a->menu()->actions())
                help << shownText(entry->text());
    QCOMPARE(help, QStringList({"Ordano Handbook", "About"}));
    // Despite its name, this call takes the handbook window down as well, which the check below
    // relies on.
    m_shell->closeOtherExerciseWindows();
    settle();
    QVERIFY(!m_shell->handbookWindow());
}

// Every page's links lead to a page shipped with it, in each language shipped.
void TestShell::everyHandbookLinkLeadsToAPage()
{
    int pages = 0;
    QStringList broken;
    // Walks the help compiled into the program, with its subfolders, so a newly added language is
    // checked without changing this test.
    QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        ++pages;
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(in.readAll());
        QVERIFY2(html.contains(QLatin1String("<h1>")), qPrintable(file));
        const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        for (auto m = link.globalMatch(html); m.hasNext();) {
            // A target is resolved against the folder of the page it stands in: "index.html" in
            // :/help/en/chords.html becomes :/help/en/index.html. A web address or a link with
            // "#part" at its end would be reported as broken, as no file has that name.
            const QString target = QFileInfo(file).dir().filePath(m.next().captured(1));
            if (!QFile::exists(target))
                broken << file + " -> " + target;
        }
    }
    // Without this, a missing or empty help folder would pass, since the loop would find no broken
    // link. The pages of all languages count together.
    QVERIFY(pages >= 8);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    // A language without its own pages reads the English ones.
    QVERIFY(handbookPage(QStringLiteral("chords")).path().endsWith(QLatin1String("chords.html")));
    // An unknown page name leads to the contents page rather than to nothing, so F1 always has
    // something to show.
    QVERIFY(
        handbookPage(QStringLiteral("no-such-page")).path().endsWith(QLatin1String("index.html")));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
