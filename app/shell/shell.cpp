// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell.h"

#include "common/windowplace.h"

#include "common/feedbackplayer.h"
#include "common/logging.h"
#include "common/notetracker.h"
#include "common/progressstore.h"
#include "shell/aboutbox.h"
#include "shell/exitquestion.h"
#include "shell/handbook.h"
#include "shell/microphone.h"
#include "shell/midikeyboard.h"
#include "shell/outputchoice.h"
#include "shell/progresswindow.h"
#include "shell/settingswindow.h"
#include "shell/splash.h"

#include <qortmidi/Outputs.h>

#include <qortmidi/MidiControl.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace ordano {

namespace {

// Long enough for a key pressed at the splash to have its window shown first.
constexpr int kMidiInputAfterStartMs = 300;

/// The place of @p kind in the exercise table, and in the shell's arrays.
std::size_t slot(ExerciseKind kind)
{
    return static_cast<std::size_t>(&exerciseInfo(kind) - exercises().data());
}

/// The window of @p kind, made through its exercise's own factory.
template <std::size_t... Row>
ExerciseWindow* makeWindowOfRow(ExerciseKind kind, Navigator& navigator,
                                std::unique_ptr<ExerciseFields>& fields,
                                std::index_sequence<Row...>)
{
    ExerciseWindow* w = nullptr;
    ((kind == kExercises[Row].kind
          ? (w = makeExerciseWindow<kExercises[Row].kind>(navigator, fields), true)
          : false) ||
     ...);
    return w;
}

ExerciseWindow* makeWindow(ExerciseKind kind, Navigator& navigator,
                           std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOfRow(kind, navigator, fields, std::make_index_sequence<kExercises.size()>());
}

} // namespace

Shell::Shell() : m_player(new Player(this))
{
    // What waited for the playback to end (a close, an activation) runs now.
    connect(m_player, &Player::finished, this, [this] {
        for (const QPointer<ExerciseWindow>& w : m_windows)
            if (w)
                w->closeIfAsked();
        if (QWidget* pending = m_pendingActivation.data()) {
            m_pendingActivation = nullptr;
            onWindowActivated(pending);
        }
    });
    askExitQuestion = [](QWidget* parent) {
        return makeExitQuestion(parent)->exec() == QMessageBox::Yes;
    };
    qApp->installEventFilter(this);
    ProgressStore::runStarted(); // "this run" in Progress counts from here
    // The run ends when its last window closes. The splash hands over to the melody
    // window, and a modeless settings window may outlive the exercises, so the shell
    // decides rather than Qt's own rule.
    QApplication::setQuitOnLastWindowClosed(false);
    connect(this, &Shell::runEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void Shell::endIfNoWindowLeft()
{
    if (m_splash && m_splash->isVisible())
        return;
    if (m_options && m_options->isVisible())
        return;
    if (m_progress && m_progress->isVisible())
        return;
    for (const QPointer<ExerciseWindow>& w : m_windows)
        if (w)
            return;
    emit runEnded();
}

Shell::~Shell()
{
    qApp->removeEventFilter(this);
    if (m_splash)
        m_splash->disconnect(this);
    for (const QPointer<ExerciseWindow>& w : m_windows)
        delete w.data();
    delete m_options.data();
    if (m_progress)
        m_progress->disconnect(this);
    delete m_progress.data();
    delete m_handbook.data();
    delete m_splash.data();
    delete m_preparedMelody.data();
}

void Shell::startMidiInput()
{
    if (m_keyboard)
        return;
    m_keyboard = new MidiKeyboard(this);
    m_keyboard->connectTo(loadOutputChoice().midiInput); // a keyboard that is gone: none
    connect(m_keyboard, &MidiKeyboard::noteOn, this, &Shell::playIncomingNote);
    connect(m_keyboard, &MidiKeyboard::connectionChanged, this, &Shell::showInputStatus);
    showInputStatus();
}

void Shell::startMicrophone()
{
    // Nothing is recorded, nor the sound server asked, until a source is chosen (or
    // Options lists them).
    if (!loadMicrophoneChoice().isEmpty())
        ensureMicrophone();
}

Microphone* Shell::ensureMicrophone()
{
    if (m_microphone)
        return m_microphone;
    m_microphone = new Microphone(this);
    m_echo = new QTimer(this);
    m_echo->setSingleShot(true);
    connect(m_echo, &QTimer::timeout, this, &Shell::echoTimeout);
    connect(m_microphone, &Microphone::statusChanged, this, &Shell::showMicrophoneStatus);
    connect(m_microphone, &Microphone::levelChanged, this, [this](double db) {
        m_levelDb = db;
        if (m_microphone->isPaused())
            m_deafPeakDb = std::max(m_deafPeakDb, db);
    });
    connect(m_microphone, &Microphone::noteHeard, this, [this](int note, double cents) {
        // The program's own sound is never an answer; nor is a note while music plays.
        if (m_microphone->isPaused() || playbackRunning())
            return;
        if (ExerciseWindow* w = answeringWindow())
            w->hearNote(note, cents);
    });
    connect(m_microphone, &Microphone::noteNotTaken, this, [this](int note, double) {
        if (ExerciseWindow* w = answeringWindow())
            w->showNoteNotTaken(note);
    });
    connect(m_microphone, &Microphone::heardNow, this, [this](int note, double cents) {
        for (const QPointer<ExerciseWindow>& w : m_windows)
            if (w)
                w->showHeardNow(note, cents);
    });
    m_microphone->listen(loadMicrophoneChoice());
    showMicrophoneStatus();
    return m_microphone;
}

void Shell::showMicrophoneStatus()
{
    const QString heard = m_microphone ? m_microphone->statusText() : QString();
    qCInfo(lcMicrophone).noquote() << (heard.isEmpty() ? QStringLiteral("no microphone") : heard);
    const bool inUse = m_microphone && !m_microphone->listening().isEmpty();
    const QString text = m_microphone ? m_microphone->statusText() : QString();
    for (ExerciseWindow* w : statusWindows())
        w->showMicrophoneStatus(text, inUse);
}

void Shell::soundMade(ExerciseWindow* from, bool seenBySynth)
{
    if (!m_microphone || m_microphone->listening().isEmpty())
        return;
    if (!m_microphone->isPaused())
        m_deafPeakDb = m_levelDb; // what it hears from now on is the program's
    setMicrophoneDeaf(true);
    m_soundedFrom = from;
    m_releasing = false;
    // A feedback sound after a note is not the synthesizer's: the fixed time holds for both.
    m_echoFixed = !seenBySynth || (m_echo->isActive() && m_echoFixed);
    m_lastSoundAt = std::chrono::steady_clock::now();
    m_echo->start(kEchoLookMs);
}

void Shell::echoTimeout()
{
    using namespace std::chrono;
    const steady_clock::time_point now = steady_clock::now();
    if (playbackRunning()) {
        m_echo->start(kEchoLookMs); // the question still plays
        return;
    }
    const auto since = duration_cast<milliseconds>(now - m_lastSoundAt).count();
    if (!m_releasing && since >= kEchoHoldMs) {
        // The question has been played: its notes are let go, and the microphone listens
        // once their release has died away.
        if (m_soundedFrom)
            m_soundedFrom->releaseNotes();
        m_releasing = true;
        m_releasedAt = now;
    }
    const long long quiet = m_echoFixed ? -1 : qortmidi::synthQuietForMs();
    // The quietest the microphone has been since the synthesizer went quiet: a level that
    // rises from it is a new sound, not the echo dying away.
    m_quietLowDb =
        quiet >= 0 && quiet < kEchoLookMs ? m_levelDb : std::min(m_quietLowDb, m_levelDb);
    const bool done =
        quiet >= 0
            ? echoGone(since, quiet, m_levelDb, m_deafPeakDb, m_quietLowDb)
            : m_releasing && duration_cast<milliseconds>(now - m_releasedAt).count() >=
                                 kEchoReleaseMs;
    if (!done) {
        m_echo->start(kEchoLookMs);
        return;
    }
    m_releasing = false;
    setMicrophoneDeaf(false);
}

bool Shell::echoGone(long long sinceMs, long long quietMs, double levelDb, double deafPeakDb,
                     double quietLowDb)
{
    // What the synthesizer renders says when its sound has died away; the moment after it is
    // the way to the loudspeakers and back through the microphone.
    if (sinceMs < kEchoLeastMs || quietMs < kEchoTailMs)
        return false;
    const bool hearsNothing = levelDb <= NoteTracker::kGateDb;
    const bool echoDiedAway = levelDb <= deafPeakDb - kEchoFallDb;
    // An echo only falls: a level that rose again is the student, who may be heard.
    const bool newSound = levelDb >= quietLowDb + NoteTracker::kAttackDb;
    return hearsNothing || echoDiedAway || newSound || quietMs >= kEchoTailMs + kEchoRingMs;
}

void Shell::setMicrophoneDeaf(bool deaf)
{
    const bool changed = m_microphone->isPaused() != deaf;
    m_microphone->setPaused(deaf);
    if (!changed)
        return;
    for (const QPointer<ExerciseWindow>& w : m_windows)
        if (w)
            w->showListening(!deaf);
}

void Shell::followSound()
{
    if (m_keyboard)
        m_keyboard->maintain();
    // Not the window made in advance: it has no output until it is loaded.
    for (const QPointer<ExerciseWindow>& w : m_windows)
        if (w)
            w->followOutput();
}

void Shell::start()
{
    // Opening the MIDI ports takes a few milliseconds, and some 40 where a JACK server runs
    // (its client and port): not on the way to the first window.
    QTimer::singleShot(kMidiInputAfterStartMs, this, &Shell::startMidiInput);
    startMicrophone();
    // A sound server or JACK server can go, stop or come back at any time; nothing of it
    // is waited for here, only read.
    auto* soundWatch = new QTimer(this);
    connect(soundWatch, &QTimer::timeout, this, &Shell::followSound);
    soundWatch->start(1000);
    m_splash = new Splash;
    connect(m_splash, &Splash::dismissed, this, [this] {
        m_splash->close();
        showExercise(ExerciseKind::Melody);
    });
    // While the user reads the splash, the melody window is built (after the splash's first
    // paint, so that it never delays it), so that the key only shows it.
    connect(m_splash, &Splash::painted, this, [this] { prepareMelodyWindow(); });
    // Closed by the window manager instead of a key or a click: the run ends there.
    connect(m_splash, &QObject::destroyed, this, [this] {
        m_splash.clear(); // it is a plain QObject by now
        if (!window(ExerciseKind::Melody)) {
            delete m_preparedMelody.data();
            endIfNoWindowLeft();
        }
    });
    m_splash->show();
    // The synthesizer is made on threads of its own as soon as the splash is asked for, so
    // that its module (8 ms of loading) is mostly there when the key comes: the melody
    // window's open waits for it. Made before Qt's own start, its loading slowed that (they
    // contend for the process's memory) and the splash came later.
    qortmidi::prepareOutput();
    m_splash->activateWindow();
    m_splash->setFocus();
}

ExerciseWindow* Shell::window(ExerciseKind kind) const
{
    return m_windows[slot(kind)].data();
}

ExerciseWindow* Shell::load(ExerciseKind kind)
{
    ExerciseWindow* w = nullptr;
    if (kind == ExerciseKind::Melody && m_preparedMelody) {
        w = m_preparedMelody;
        m_preparedMelody = nullptr;
    } else {
        w = make(kind);
    }
    m_windows[slot(kind)] = w;
    qortmidi::prepareOutput(); // at once if the splash went before it was painted
    // Its load opens the output and sends the first messages: never before the user
    // asked for the window.
    w->onLoad();
    return w;
}

std::vector<ExerciseWindow*> Shell::statusWindows() const
{
    // The window made in advance shows the same MIDI in and microphone lines when it comes.
    std::vector<ExerciseWindow*> windows;
    for (const QPointer<ExerciseWindow>& w : m_windows)
        if (w)
            windows.push_back(w);
    if (m_preparedMelody)
        windows.push_back(m_preparedMelody);
    return windows;
}

void Shell::prepareMelodyWindow()
{
    if (m_preparedMelody || window(ExerciseKind::Melody) || !m_splash || !m_splash->isVisible())
        return;
    m_preparedMelody = make(ExerciseKind::Melody);
}

ExerciseWindow* Shell::make(ExerciseKind kind)
{
    ExerciseWindow* w = makeWindow(kind, *this, m_fields[slot(kind)]);
    connect(w, &ExerciseWindow::unloaded, this, [this](ExerciseKind k) {
        if (m_lastActive == window(k))
            m_lastActive = nullptr;
        m_windows[slot(k)] = nullptr;
        endIfNoWindowLeft();
    });
    if (m_keyboard)
        w->showInputStatus(m_keyboard->statusText());
    if (m_microphone) {
        w->showMicrophoneStatus(m_microphone->statusText(), !m_microphone->listening().isEmpty());
        w->showListening(!m_microphone->isPaused());
    }
    connect(w, &ExerciseWindow::soundMade, this, [this, w] { soundMade(w, true); });
    connect(w, &ExerciseWindow::feedbackSounded, this, [this, w] { soundMade(w, false); });
    w->prepareForKeyboard();
    // Where the student left it in an earlier run, else as large as its controls ask for
    // where the screen has room, centred; wholly on the screen either way.
    w->fitLeastSizeToScreen();
    placeWindow(w, w->objectName());
    return w;
}

void Shell::showExercise(ExerciseKind kind)
{
    ExerciseWindow* w = window(kind);
    if (!w)
        w = load(kind);
    w->show();
    // With the window manager's real frame, which the placing before the show could only
    // guess.
    keepOnScreen(w);
    w->raise();
    activate(w);
}

void Shell::activate(QWidget* w)
{
    if (!w)
        return;
    w->activateWindow();
    onWindowActivated(w);
}

bool Shell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow())
            onWindowActivated(w);
    }
    return QObject::eventFilter(watched, event);
}

bool Shell::playbackRunning() const
{
    return m_player->isPlaying();
}

void Shell::onWindowActivated(QWidget* w)
{
    // A message box is part of the window that asked; the activation that counts is the
    // change from one of the program's windows to another.
    if (qobject_cast<QMessageBox*>(w) || w == m_lastActive)
        return;
    if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        return; // a combo box list or a tip belongs to its window too
    if (playbackRunning()) {
        m_pendingActivation = w; // nothing else runs while music plays
        return;
    }
    m_lastActive = w;
    if (auto* exercise = qobject_cast<ExerciseWindow*>(w)) {
        m_lastExercise = exercise;
        exercise->onActivated();
    }
}

void Shell::showOptions(QWidget* caller, bool modal)
{
    if (m_options) {
        // Already open, modeless from the intervals window: bring it to the front.
        m_options->show();
        m_options->raise();
        activate(m_options);
        return;
    }
    m_options = new SettingsWindow(modal ? caller : nullptr);
    m_optionsCaller = caller;
    startMidiInput();
    m_options->setMidiKeyboard(m_keyboard);
    m_options->setMicrophone(ensureMicrophone());
    m_options->onLoad();
    connect(m_options, &SettingsWindow::outputChosen, this, &Shell::reopenOutputAfterChoice);
    connect(m_options, &SettingsWindow::noteNamesChosen, this, [this] {
        for (const QPointer<ExerciseWindow>& w : m_windows)
            if (w)
                w->followNoteNames();
    });
    connect(m_options, &SettingsWindow::testSoundRequested, this, [this] {
        if (ExerciseWindow* w = optionsCallerWindow())
            w->playTestChord();
    });
    // Where the student left it, or centred; wholly on the screen.
    placeWindow(m_options, m_options->objectName());
    if (modal) {
        m_options->setWindowModality(Qt::ApplicationModal);
        m_options->show();
        keepOnScreen(m_options);
        activate(m_options);
        m_options->exec();
        activate(caller);
        return;
    }
    connect(m_options, &SettingsWindow::unloaded, this, [this] {
        if (!window(ExerciseKind::Melody)) {
            m_options->hide();
            endIfNoWindowLeft();
            return;
        }
        QWidget* back = m_optionsCaller ? m_optionsCaller.data() : window(ExerciseKind::Melody);
        if (back && back->isVisible())
            activate(back);
    });
    m_options->show();
    keepOnScreen(m_options);
    activate(m_options);
}

ExerciseWindow* Shell::optionsCallerWindow() const
{
    if (auto* caller = qobject_cast<ExerciseWindow*>(m_optionsCaller.data()))
        return caller;
    return window(ExerciseKind::Melody);
}

void Shell::reopenOutputAfterChoice()
{
    // The window behind the settings reopens at once, so the choice is heard and shown.
    if (ExerciseWindow* w = optionsCallerWindow())
        w->onActivated();
    for (const QPointer<ExerciseWindow>& w : m_windows)
        if (w)
            w->showOutputStatus();
}

ExerciseWindow* Shell::answeringWindow()
{
    return m_lastExercise ? m_lastExercise.data() : window(ExerciseKind::Melody);
}

void Shell::playIncomingNote(int note, SteadyTime at)
{
    // No note answers behind a modal dialog (the exit question, a modal settings window),
    // which holds every other input to the windows.
    if (QApplication::activeModalWidget())
        return;
    ExerciseWindow* w = answeringWindow();
    // A rhythm is tapped back while its beat plays.
    if (w && w->takeTap(at))
        return;
    // Playing along with a question must not answer it.
    if (playbackRunning())
        return;
    if (w)
        w->playIncomingNote(note);
}

void Shell::showInputStatus()
{
    const QString input = m_keyboard ? m_keyboard->statusText() : QString();
    qCInfo(lcMidi).noquote() << (input.isEmpty() ? QStringLiteral("no MIDI input") : input);
    for (ExerciseWindow* w : statusWindows())
        w->showInputStatus(m_keyboard ? m_keyboard->statusText() : QString());
}

void Shell::showProgress(ExerciseKind from)
{
    if (!m_progress) {
        m_progress = new ProgressWindow;
        m_progress->showExercise(ExerciseWindow::exerciseName(from));
        const ExerciseWindow* caller = window(from);
        m_progress->placeBeside(caller ? caller : window(ExerciseKind::Melody));
        // A window of the run like the others: the run ends when it is the last.
        connect(m_progress, &QObject::destroyed, this, [this] {
            m_progress.clear(); // it is a plain QObject by now
            if (!window(ExerciseKind::Melody))
                endIfNoWindowLeft();
        });
    } else {
        m_progress->showExercise(ExerciseWindow::exerciseName(from));
    }
    m_progress->show();
    keepOnScreen(m_progress);
    m_progress->raise();
    m_progress->activateWindow();
}

void Shell::showAbout(QWidget* caller)
{
    auto* about = new AboutBox(caller);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
    activate(about);
    about->exec();
    activate(caller);
}

void Shell::showHandbook(ExerciseKind from)
{
    if (!m_handbook)
        m_handbook = new HandbookWindow;
    // Each exercise's page is named as the history names the exercise, in lower case.
    m_handbook->showPage(QString::fromLatin1(exerciseInfo(from).historyName).toLower());
    m_handbook->show();
    keepOnScreen(m_handbook);
    m_handbook->raise();
    m_handbook->activateWindow();
}

void Shell::requestExit()
{
    if (ExerciseWindow* melody = window(ExerciseKind::Melody))
        melody->close();
}

bool Shell::confirmExit()
{
    auto* melody = window(ExerciseKind::Melody);
    if (!askExitQuestion(melody))
        return false;
    if (melody) {
        melody->midi().CloseHandle();
        melody->player().setCommand(QStringLiteral("close"));
    }
    return true;
}

void Shell::closeOtherExerciseWindows()
{
    for (const ExerciseInfo& e : exercises())
        if (ExerciseWindow* w = window(e.kind); w && e.kind != ExerciseKind::Melody)
            w->close();
    // The melody window closes only when the run ends: Progress ends with it (a modeless
    // settings window may stay, as it always could).
    if (m_progress)
        m_progress->close();
    if (m_handbook)
        m_handbook->close();
}

} // namespace ordano
