// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

namespace ordano {

/// Where a playback's notes go: the window that plays them, with its MIDI control and the
/// channel and velocity chosen now.
class NoteSink {
public:
    virtual ~NoteSink() = default;
    /// Sounds @p note now; returns the channel it went to, for its note-off.
    virtual int noteOn(int note) = 0;
    virtual void noteOff(int note, int channel) = 0;
};

/// The time between a playback's events. The real clock waits on a precise timer; tests
/// pass the time at once, so that no test sleeps for a melody.
class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    /// @p milliseconds are to pass before the next event: true when they passed already
    /// (a test's clock), false when the player is to wait for them on a timer.
    virtual bool passAtOnce(int milliseconds) = 0;
    /// Whether notes that had their time are let go after the ring on a timer; a test's
    /// clock lets them go only when something else ends them (the next playback, Stop).
    virtual bool ringsOut() const { return true; }
};

/// The clock the player uses; tests replace it (null puts back the real one).
PlaybackClock& currentClock();
void setClock(PlaybackClock* clock);

/// One event of a playback: the notes struck together, and what the window shows or
/// counts as they sound.
struct PlayStep {
    std::vector<int> notes;
    /// The playback's gap follows this step, read from the window at that moment.
    bool waitAfter = false;
    /// Runs just after the notes are sent; when the playback is stopped, settled or ended
    /// by another before this step came, it runs then, without the notes: what a question
    /// counts and shows never depends on how much of it was heard.
    std::function<void()> then;
    /// The wait after this step, in milliseconds, where the step has its own (a rhythm's
    /// notes); below 0 the playback's gap, where waitAfter says so.
    int waitMs = -1;
};

/// What to play: the steps in order, where they sound, and the time between them.
struct Playback {
    NoteSink* sink = nullptr;
    std::vector<PlayStep> steps;
    /// The wait after a step that has one, in milliseconds, read as the wait begins.
    std::function<int()> gap;
    /// A line of notes (a melody, a scale, a melodic interval): each step's notes are let go
    /// as the next step sounds, if they had any time. Otherwise (a chord, an arpeggio) all
    /// of them sound together until the playback has ended and rung out.
    bool oneAtATime = false;
};

/// The program's one player: plays every timed note as events on one schedule, each on a
/// precise timer, never in a nested event loop. One playback runs at a time; a new one ends
/// the one before (its remaining events settled, its notes let go). When a playback ends its
/// last notes ring for ringMs() and are then let go, so that sustained instruments do not
/// pile up.
class Player final : public QObject {
    Q_OBJECT
public:
    static constexpr int kRingMs = 1000;

    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    /// Ends the running playback and every note still ringing, then starts @p playback.
    void play(Playback playback);
    /// A single note of the student's own (a key, a MIDI keyboard): sounds now and is let go
    /// after the ring; a playback running goes on.
    void strike(NoteSink* sink, int note);
    /// What the running playback still has to show or count is done now; its notes go on
    /// sounding as scheduled. Anything that judges or changes a question calls it first.
    void settle();
    /// Stop noise: nothing more of the playback sounds, what it still had to count is done
    /// at once, and the notes held are forgotten (the caller silences the channel).
    void cancel();
    /// Lets go of every note held, now.
    void letGo();
    /// @p sink goes away: its playback ends and its notes are forgotten (the output that
    /// sounds them closes with it). What the playback still had to count is done first when
    /// @p settleFirst, dropped otherwise (the window is being destroyed).
    void forget(const NoteSink* sink, bool settleFirst);

    bool isPlaying() const { return m_playing; }
    /// The sink whose playback runs, or null.
    const NoteSink* playingFor() const { return m_playing ? m_current.sink : nullptr; }
    /// How many notes are held (sounding and to be let go).
    std::size_t heldCount() const { return m_sounding.size() + m_ringing.size(); }
    void setRingMs(int milliseconds) { m_ringMs = milliseconds; }
    int ringMs() const { return m_ringMs; }

signals:
    /// A playback ended: its last wait passed, or it was stopped or ended by another.
    void finished();

private:
    using Clock = std::chrono::steady_clock;
    struct Held {
        NoteSink* sink;
        int note;
        int channel;
        Clock::time_point letGoAt; // for a ringing note
    };

    void advance();
    void onStepTimer();
    void runRemainingThens();
    /// The running playback ends (its remaining events settled): its notes ring out.
    void finishPlayback(bool announce = true);
    static void release(const Held& held);
    void releaseRingingNow();
    void ringOut(std::vector<Held> notes);
    void onRingTimer();
    void armRing();

    Playback m_current;
    std::size_t m_next = 0;
    bool m_playing = false;
    unsigned m_generation = 0;
    /// The running playback's notes still sounding; the last m_lastStepCount are the last
    /// step's, which a line of notes lets go as the next step sounds.
    std::vector<Held> m_sounding;
    std::size_t m_lastStepCount = 0;
    bool m_lastStepHadTime = false;
    /// Notes that had their time, let go at their letGoAt.
    std::vector<Held> m_ringing;
    QTimer m_stepTimer;
    /// When the step now waited for is due: each wait is counted from the last one's end,
    /// not from when its timer fired, so that a rhythm keeps its time over many steps.
    Clock::time_point m_stepDue;
    QTimer m_ringTimer;
    int m_ringMs = kRingMs;
};

} // namespace ordano
