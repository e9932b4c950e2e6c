// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/eventtime.h"
#include "common/livelabel.h"
#include "common/staff.h"
#include "exercise/exercisemodel.h"
#include "exercise/hints.h"
#include "exercise/navigator.h"
#include "exercise/player.h"
#include "exercise/scoring.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QBoxLayout;
class QScrollArea;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace qortmidi {
class MidiControl;
}

namespace ordano {

class FeedbackPlayer;
class KeptChoices;
class Slider;
class StaffView;

/// The key of the navigation button at @p place of the exercise table (Ctrl+1 for the
/// first), or none past the ninth.
QKeySequence navigationKey(int place);

/// The selected item of @p combo, or -1 when its text was typed rather than chosen.
int chosenItem(const QComboBox* combo);

/// The skeleton the four exercise windows share: MIDI set-up on load and activation, the
/// free and test modes, the counters (held only as label texts), feedback, Reset,
/// "Stop noise!", the timing slider and the wait between notes. Each window states what
/// differs in its Traits and its layout, and composes its load from the steps here.
class ExerciseWindow : public QMainWindow, public NoteSink {
    Q_OBJECT
public:
    /// Where the windows differ in what they share. The defaults are what the intervals,
    /// chords and scales windows have in common; each window states what differs.
    struct Traits {
        ExerciseKind kind;
        QString caption;
        QString playerName = QStringLiteral("mci"); // "MCIWnd1" in the melody window
        QString optionsMenuName = QStringLiteral("optionsmnu");
        bool optionsModal = true;
        QString modeFrameName = QStringLiteral("Frame4");
        QString freeCaption; // empty: "No Test"
        QString stopName = QStringLiteral("stopnoise");
        QString stopCaption; // empty: "Stop noise!"
        QString questionsCaptionName = QStringLiteral("Label9");
        QString questionsCountName = QStringLiteral("Label8");
        QString rightCaptionName = QStringLiteral("Label10");
        QString sliderFrameName = QStringLiteral("Frame3");
        QString sliderFrameCaption;
        int sliderMin = 0;
        int sliderMax = 2000;
        int sliderTicks = 100;
        int sliderStart = 1000;
        QString sliderLabelText = QStringLiteral("1000"); // design text; empty: no value label
        double feedbackPoints = 18;
        double answerPoints = 18;
        /// Its own navigation button's object name where it differs from the table's
        /// ("Command1" in the scales window).
        QString ownButtonName;
        /// The melody window has Test mode above No test, and Reset under the counts.
        bool testOptionFirst = false;
        bool resetUnderCounts = false;
    };

    ExerciseWindow(Navigator& navigator, ExerciseFields& fields, Traits traits);
    ~ExerciseWindow() override;

    static QString objectNameFor(ExerciseKind kind);
    ExerciseKind kind() const { return m_traits.kind; }
    qortmidi::MidiControl& midi() { return *m_midi; }
    FeedbackPlayer& player() { return *m_player; }

    /// Runs when the window is loaded (before it is first shown).
    virtual void onLoad() = 0;
    /// Runs when the window becomes the active window of the application: reopens the
    /// output and sends instrument and pan.
    void onActivated();
    /// What the running playback still has to count or show is done now (its notes go on
    /// sounding): every handler that reads or changes the question calls it first.
    void settlePlayback();
    /// A close asked while music played is carried out now, once the handler that played
    /// has returned.
    void closeIfAsked();
    /// Once every control exists: mnemonics, Tab order in reading order, New focused.
    void prepareForKeyboard();
    /// The window's least size is what its controls need with their lists scrolled, or
    /// what the screen it opens on has room for where that is less (then all of it
    /// scrolls).
    void fitLeastSizeToScreen();
    /// Names the notes as the user chose now (the keys, the note boxes, the roots).
    virtual void showNoteNames() {}
    /// The note names were chosen again: the window's controls and the hint line that
    /// judged the last answer use the new ones.
    void followNoteNames();
    /// The hint line says what to do now, in one sentence.
    void showHint(const Hint& hint);
    const Hint& hint() const { return m_hint; }
    /// Shows in the status line what the output can do now.
    void showOutputStatus();
    /// Called every second: the status line follows the output (a sound server gone, stopped
    /// or back), and an open that failed is repeated once the output can sound again.
    void followOutput();
    /// Plays a short C major chord on the output, for the settings window's "Test sound".
    void playTestChord();
    /// A note-on from a MIDI keyboard: sounds at its pitch, with the current channel and
    /// velocity. The melody window also takes it as an answer.
    virtual void playIncomingNote(int note) { playNote(note); }
    /// What the status line says of MIDI in: "MIDI in: NAME", or empty.
    void showInputStatus(const QString& text);
    /// What the status line says of the microphone: "Microphone: NAME", why not, or empty;
    /// the live readout beside the hint line shows while one is chosen.
    void showMicrophoneStatus(const QString& text, bool inUse);
    /// Whether a microphone is chosen and listened to.
    bool microphoneInUse() const { return m_microphoneInUse; }
    /// Whether the microphone takes what it hears now, or waits for the program's own sound
    /// to die away: the sign beside the readout.
    void showListening(bool listening);
    /// A note the microphone heard held steady: shown beside the hint line; the melody
    /// window takes it as an answer.
    virtual void hearNote(int note, double cents);
    /// A note the microphone heard while deaf to the program's own sound: shown as not
    /// taken, unless it is the program's own (a note it sounded in the last seconds, or
    /// that note's fifth, which a pitch detector may hear in it).
    void showNoteNotTaken(int note);
    /// What the microphone hears now (@p note -1: nothing), for the readout.
    virtual void showHeardNow(int note, double cents);

    // The shared handlers.
    /// Test mode: the open question is revealed and counts as answered wrong.
    void giveUp();
    /// Test mode, after a wrong answer: the question plays again and may be answered once
    /// more; that answer is judged for the student to see, not counted.
    void tryAgain();
    void enterFreeMode();
    void enterTestMode();
    void resetScore();
    void stopAllNotes();
    /// Lets go of every note on the channel once (the microphone may listen again).
    void releaseNotes();
    void showSliderValue();
    void updatePercentage();
    /// Judges an answer: counters, feedback, reveal; and keeps it in the progress history
    /// when @p asked names what was asked.
    void giveFeedback(bool right, int rightAdded = 1, const QString& asked = {},
                      const QString& root = {}, const QString& answered = {});
    /// A test question was asked and counted (@p question.counted questions in the window's
    /// count): the question left open before it is kept in the history as skipped.
    void questionAsked(Question question);
    /// The run's score, as the window shows it.
    const Score& score() const { return m_model.score(); }
    /// How the window sounds its questions where the student chooses it ("ascending",
    /// "arpeggio", a melody's key), for the history; empty elsewhere.
    virtual QString soundedAs() const { return {}; }
    /// What the window measured of the answer just judged, for the history (a rhythm's
    /// taps, milliseconds off on average); none where it measures nothing.
    virtual std::optional<double> measuredAnswer() const { return std::nullopt; }
    /// How the hint line names @p stored, what was asked or (@p isAnswer) answered as the
    /// history keeps it: the items in the user's words and note names.
    virtual QString namedInHint(const QString& stored, bool isAnswer) const;
    /// A tap of the student's (a MIDI note-on) that came at @p at: true where the window
    /// takes taps now (a rhythm being tapped back), false to play it as a note.
    virtual bool takeTap(SteadyTime /*at*/) { return false; }
    /// The exercise itself, without the window: items, ticks, draws, score, judgements.
    ExerciseModel& model() { return m_model; }
    /// "Melody", "Intervals", "Chords", "Scales": the exercise in the progress history.
    static QString exerciseName(ExerciseKind kind);
    /// What the status line says of the progress history: empty, why it is not saved, or
    /// how many answers wait to be saved.
    void showProgressStatus();
    virtual void playNewQuestion() = 0;
    virtual void repeatQuestion() = 0;
    virtual void revealAnswer() = 0;
    /// What the staff shows once the question is revealed: its notes, and beside them a
    /// wrong answer's; empty where there is no question.
    virtual StaffContent staffContent() const { return {}; }

signals:
    /// The window was closed: its controls and its MIDI control are gone.
    void unloaded(ExerciseKind kind);
    /// The window sounded a note or a feedback sound: the microphone must not take it.
    void soundMade();
    /// The window sounded "Right!" or "Wrong!" (not through the synthesizer).
    void feedbackSounded();

public:
    QPushButton* m_newButton;
    QPushButton* m_repeatButton;
    QPushButton* m_revealButton;
    /// Test mode: "Give up" while a question waits for its answer (it is revealed and counts
    /// as wrong), "Try again (uncounted)" after a wrong answer (once more, not counted).
    QPushButton* m_giveUpButton;
    LiveLabel* m_feedbackLabel;
    LiveLabel* m_answerLabel;
    StaffView* m_staff; // the revealed answer in notes
    QPushButton* m_stopButton;
    QGroupBox* m_modeFrame;
    QRadioButton* m_testOption;
    QRadioButton* m_freeOption;
    QCheckBox* m_focusBox; // "Focus on my mistakes"
    QGroupBox* m_scoreFrame;
    QLabel* m_questionsCaption;
    QLabel* m_questionsCount;
    QLabel* m_rightCaption;
    QLabel* m_rightCount;
    QLabel* m_percentLabel;
    QLabel* m_percentSign; // "%"
    QPushButton* m_resetButton;
    QGroupBox* m_sliderFrame;
    Slider* m_timingSlider;
    QLabel* m_sliderValueLabel = nullptr; // only where the window shows the value
    /// One per exercise of the table, in its order, then Exit.
    std::vector<QToolButton*> m_navigationButtons;
    QAction* m_optionsAction;
    QAction* m_aboutAction;
    QAction* m_helpMenuAction; // the help menu: the handbook (F1) and About
    QAction* m_handbookAction;
    QLabel* m_outputIcon;
    StatusLabel* m_outputStatus;
    LiveLabel* m_inputStatus;
    LiveLabel* m_progressStatus;
    QAction* m_progressAction;
    LiveLabel* m_hintLine;
    QLabel* m_heardLabel; // the microphone's readout: "Sol +12 ct"
    QLabel* m_listeningSign; // "Listening", or "Waiting for quiet" while the program sounds
    LiveLabel* m_microphoneStatus;

protected:
    /// The client area, where every control is placed: each window gives it its layout.
    QWidget* client() const { return m_client; }
    /// New, Repeat and Reveal, side by side.
    QBoxLayout* questionButtonsRow() const;
    /// The score, and beside it the staff that shows the revealed answer.
    QBoxLayout* scoreAndStaffRow() const;
    /// A button for each exercise, then Exit: one line where there is room, more where not.
    QWidget* navigationRow() const { return m_navigationRow; }

    // Load steps, which each window calls in its own order.
    void openOutput();
    void sendPatchThenPan();
    void sendPanThenPatch();
    void selectFreeMode(); // ticks the free option, which runs enterFreeMode()
    void disableRevealAndRepeat();
    void setSliderStart();

    bool inTestMode() const;
    void addQuestions(int n);
    /// The shared steps of a test-mode New after the window's own counting: the intervals,
    /// chords and scales windows recompute the percentage for an unanswered question.
    void markQuestionAsked(bool updatePercentIfUnanswered);
    /// The indexes of the ticked boxes of @p boxes, ascending.
    static std::vector<int> tickedIndexes(const std::vector<QCheckBox*>& boxes);
    /// The model follows @p boxes, item by item in their order, as they are ticked.
    void tieTicksTo(const std::vector<QCheckBox*>& boxes);
    /// A random one of @p candidates (not empty), reseeded from the clock first.
    static int drawFrom(const std::vector<int>& candidates);
    /// A new question's item among @p candidates (not empty), items of the model: drawn as
    /// drawFrom() does, or, with "Focus on my mistakes" ticked, weighed by the student's
    /// recent answers to each.
    int drawQuestionItem(const std::vector<int>& candidates);
    /// Keeps the window's choices from run to run: the mode, Focus and the slider, and what
    /// the window adds in keepOwnChoices(); restores what an earlier run kept. Called last
    /// in each window's load, once its first-start state is set.
    void restoreChoices();
    virtual void keepOwnChoices(KeptChoices& kept) = 0;
    /// Plays the given note now, as the student's own: let go after the ring.
    void playNote(int note);
    /// Plays @p steps on the program's player, with the slider's value, read at each wait,
    /// as the wait after a step that has one. A line of notes lets each go as the next
    /// sounds; otherwise they sound together until the end.
    void play(std::vector<PlayStep> steps, bool oneAtATime);
    int noteOn(int note) override;
    void noteOff(int note, int channel) override;
    /// Where the window's notes sound, and how loud: the channel and velocity chosen in
    /// the settings, where the window has no sounds of its own.
    virtual int noteChannel() const;
    virtual int noteVelocity(int note) const;
    /// Shows @p text in the answer box at the window's size, smaller where a longer word
    /// (another language, other note names) would not stand on one line.
    void showReveal(const QString& text);
    /// The longest item name a hint may carry, as shown: the hint line is made as high as
    /// its longest sentence needs.
    virtual QString longestItemName() const = 0;
    /// A New that can play nothing says why, in the answer box, where the user looks.
    void explainNothingToPlay(const QString& why);
    /// What a window forgets of a judged answer before Try again takes another (the
    /// melody's notes played so far).
    virtual void prepareRetry() {}
    /// The close box and every close: false keeps the window open.
    virtual bool onUnload() { return true; }
    /// After the window was unloaded.
    virtual void afterUnload() {}
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Navigator& m_navigator;
    ExerciseFields& m_fields;

private:
    void buildNavigationRow();
    void layOutSharedFrames();
    void fitHintLine();
    void keepSkippedQuestion();
    /// Keeps @p entry, if there is one, in the progress history.
    void keepInHistory(const std::optional<HistoryEntry>& entry);
    void setScoreEnabled(bool enabled);
    /// The give-up button reads and does what it can now, under one letter.
    void updateForgivingButtons();
    bool canGiveUp() const;
    bool canTryAgain() const;
    QString tryAgainCaption() const;
    /// The counters show the score; the percentage is shown by updatePercentage().
    void showCounts();
    void unload();

    Traits m_traits;
    ExerciseModel m_model;
    QWidget* m_client;
    QScrollArea* m_clientScroll; // where the screen is too small even for the lists' least
    QWidget* m_navigationRow = nullptr;
    KeptChoices* m_kept = nullptr;
    Hint m_hint;
    // What the last judged answer's hint names, as the history stores it: named again when
    // the note names change.
    QString m_hintAskedStored;
    QString m_hintAnsweredStored;
    std::unique_ptr<qortmidi::MidiControl> m_midi;
    FeedbackPlayer* m_player;
    bool m_closePending = false;
    bool m_lastAnswerWrong = false;     // the counted answer to the question now
    bool m_retried = false;             // Try again was used on the question now
    bool m_retrying = false;            // the answer that comes is not counted
    QString m_giveUpCaption;            // as shown, with its letter
    bool m_settlingLookPending = false; // the output's status is looked at again soon
    bool m_microphoneInUse = false;
    /// The pitch classes the window sounded lately, and when: the microphone's echo of them
    /// is no student's note.
    std::vector<std::pair<int, std::chrono::steady_clock::time_point>> m_soundedLately;
    std::chrono::steady_clock::time_point m_notTakenShownAt;
};

/// Makes the window of the exercise @p K, its fields kept in @p fields (made at the first
/// call) so that they outlive the window. Each exercise's folder defines its own; the shell
/// makes every window of the exercise table through it.
template <ExerciseKind K>
ExerciseWindow* makeExerciseWindow(Navigator& navigator, std::unique_ptr<ExerciseFields>& fields);

/// The usual definition: a window of class @p Window on fields of type @p Fields.
template <typename Window, typename Fields>
ExerciseWindow* makeWindowOn(Navigator& navigator, std::unique_ptr<ExerciseFields>& fields)
{
    if (!fields)
        fields = std::make_unique<Fields>();
    return new Window(navigator, static_cast<Fields&>(*fields));
}

} // namespace ordano
