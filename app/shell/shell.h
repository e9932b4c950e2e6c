// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/exercisewindow.h"
#include "exercise/navigator.h"
#include "shell/handbook.h"
#include "shell/progresswindow.h"
#include "shell/settingswindow.h"
#include "shell/splash.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QWidget;

namespace ordano {

class Microphone;
class MidiKeyboard;

/// The frame of the application: start-up, the windows (each at most once), navigation
/// between them, the settings window and about box, and the exit sequence.
class Shell final : public QObject, public Navigator {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;

    /// Shows the splash, the only window at start.
    void start();
    Splash* splash() const { return m_splash; }

    void showExercise(ExerciseKind kind) override;
    void showOptions(QWidget* caller, bool modal) override;
    void showProgress(ExerciseKind from) override;
    void showAbout(QWidget* caller) override;
    void showHandbook(ExerciseKind from) override;
    HandbookWindow* handbookWindow() const { return m_handbook; }
    void requestExit() override;
    bool confirmExit() override;
    void closeOtherExerciseWindows() override;
    bool playbackRunning() const override;
    Player& notePlayer() override { return *m_player; }

    /// The open window of @p kind, or null.
    ExerciseWindow* window(ExerciseKind kind) const;
    SettingsWindow* settingsWindow() const { return m_options; }
    ProgressWindow* progressWindow() const { return m_progress; }
    /// Opens Ordano's MIDI input port and ties it to the saved keyboard, once; start() has it
    /// done shortly after the first window shows, Settings at once.
    void startMidiInput();
    /// MIDI in once started; null before.
    MidiKeyboard* midiKeyboard() const { return m_keyboard; }
    /// Starts listening to the microphone kept from an earlier run (none at first); start()
    /// does it.
    void startMicrophone();
    Microphone* microphone() const { return m_microphone; }
    /// The microphone, made at its first use.
    Microphone* ensureMicrophone();
    /// How long a sound of the program is let ring before its notes are let go, and how
    /// long after that the microphone stays deaf: a question's notes never answer it. Where
    /// the built-in synthesizer sounds, the microphone listens again once it has rendered
    /// nothing audible for kEchoTailMs (the way to the loudspeakers and back), and at the
    /// soonest kEchoLeastMs after the last sound (a note just sent is not rendered yet).
    static constexpr int kEchoHoldMs = 1000;
    static constexpr int kEchoReleaseMs = 400;
    static constexpr int kEchoTailMs = 150;
    static constexpr int kEchoLeastMs = 150;
    static constexpr int kEchoLookMs = 40; // how often the deaf microphone looks again
    /// What the microphone hears decides too: it listens once its level is below the
    /// analysis's gate (it hears nothing, as through headphones), kEchoFallDb below the
    /// loudest it heard while deaf (the room's echo has died away), or risen by an attack
    /// since the synthesizer went quiet (a new sound: the student's). A level that neither
    /// falls nor rises holds it deaf kEchoRingMs longer at the most.
    static constexpr double kEchoFallDb = 20;
    static constexpr int kEchoRingMs = 400;
    /// Whether the program's own sound is gone: @p sinceMs after the last sound, the
    /// synthesizer quiet for @p quietMs, the microphone's level now @p levelDb, at the
    /// loudest @p deafPeakDb since it went deaf and at the quietest @p quietLowDb since the
    /// synthesizer went quiet.
    static bool echoGone(long long sinceMs, long long quietMs, double levelDb, double deafPeakDb,
                         double quietLowDb);

    /// Asks the exit question; replaced in tests. The default shows the message box.
    std::function<bool(QWidget* parent)> askExitQuestion;

signals:
    /// The last of the program's windows has closed: the run ends.
    void runEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The window of @p kind, made or the one made in advance, loaded and counted as the
    /// program's.
    ExerciseWindow* load(ExerciseKind kind);
    /// A window made and laid out, not loaded yet nor counted as open.
    ExerciseWindow* make(ExerciseKind kind);
    void prepareMelodyWindow();
    /// The windows whose status lines follow MIDI in and the microphone.
    std::vector<ExerciseWindow*> statusWindows() const;
    void endIfNoWindowLeft();
    void activate(QWidget* w);
    void onWindowActivated(QWidget* w);
    ExerciseWindow* optionsCallerWindow() const;
    void reopenOutputAfterChoice();
    void playIncomingNote(int note, SteadyTime at);
    /// The window a note played or sung goes to: the last exercise used, else the melody's.
    ExerciseWindow* answeringWindow();
    void showInputStatus();
    void showMicrophoneStatus();
    /// The microphone stops taking what it hears, or takes it again; the windows say so.
    void setMicrophoneDeaf(bool deaf);
    /// A window sounded: the microphone is deaf until the program is silent again. Where
    /// the sound is the built-in synthesizer's, until it has rendered nothing audible for a
    /// moment; else (a feedback sound, another output) for a fixed time.
    void soundMade(ExerciseWindow* from, bool seenBySynth);
    void echoTimeout();
    /// Every second: the status lines follow the output and MIDI in.
    void followSound();

    QPointer<Splash> m_splash;
    std::array<QPointer<ExerciseWindow>, kExercises.size()> m_windows{};
    QPointer<ExerciseWindow> m_preparedMelody; // built while the splash waits, not yet shown
    QPointer<SettingsWindow> m_options;
    QPointer<ProgressWindow> m_progress;
    QPointer<HandbookWindow> m_handbook;
    QPointer<QWidget> m_optionsCaller;
    QPointer<QWidget> m_lastActive;
    QPointer<ExerciseWindow> m_lastExercise; // the exercise window active last
    MidiKeyboard* m_keyboard = nullptr;
    Microphone* m_microphone = nullptr;
    QTimer* m_echo = nullptr;
    bool m_releasing = false; // the notes were let go: only the release is waited for
    bool m_echoFixed = false;  // the sound is not the synthesizer's: a fixed time
    double m_levelDb = -120;     // what the microphone hears now
    double m_deafPeakDb = -120;  // the loudest it heard since it went deaf
    double m_quietLowDb = -120;  // the quietest since the synthesizer went quiet
    std::chrono::steady_clock::time_point m_lastSoundAt; // the last sound made
    std::chrono::steady_clock::time_point m_releasedAt;  // when the notes were let go
    QPointer<ExerciseWindow> m_soundedFrom;
    QPointer<QWidget> m_pendingActivation;
    /// Each exercise's fields, which outlive its window; in table order.
    std::array<std::unique_ptr<ExerciseFields>, kExercises.size()> m_fields;
    Player* m_player; // a child: it outlives the windows deleted in the destructor
};

} // namespace ordano
