// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synthengine.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qortmidi {

/// Where the shared engine's audio output stands.
enum class AudioState {
    Starting, // the first output is being made
    Playing,
    Resting, // stopped after a silence: the next note-on starts it again
    Missing, // never started: no sound server and no sound card
    Gone,    // the sound server went away: reconnecting
    Frozen,  // the sound server does not answer: reconnecting
    Suspended, // the server answers, but the sink the stream plays to is suspended
};

/// The process-wide engine with audio. The synth is made at the first open (or while the
/// splash waits) and then lives until the process ends. Its audio output is made, watched
/// and replaced by a thread of its own, so that no caller ever waits on a sound server: an
/// open waits at most a tenth of a second for the first connection, a note-on never.
class SharedSynth {
public:
    static SharedSynth& instance();

    /// The engine, made when needed, with @p rc and @p reason telling whether it can sound
    /// now; null when there is no engine (no soundfont). @p lock holds mutex().
    SynthEngine* acquire(const SynthConfig& config, std::unique_lock<std::mutex>& lock, int& rc,
                         Message& reason);
    /// The engine if one was made, without trying to make one.
    SynthEngine* current();
    /// Asks for sound now: starts a rested output, tries a reconnection at once. Called
    /// with mutex() held, at every note-on that cannot sound yet.
    void wantSound();
    /// Forgets the pause after a failure: the next acquire tries again at once.
    void retryNow();
    /// Starts making the engine on a thread of its own (called at program start, while the
    /// splash waits). Until it is made, opens succeed at once and the messages sent wait
    /// for it (a note-on waits for it itself): nobody's first window waits on a soundfont.
    void prepare(const SynthConfig& config);
    /// The prepared engine is still being made. Under mutex().
    bool loading() const { return m_preparing.joinable() && !m_preparedDone; }
    /// Kept, in order, until the engine being made takes them. Under mutex().
    void keepForEngine(const ShortMessage& m);
    /// Waits until the engine being made is there or has failed. @p lock holds mutex().
    void waitForLoad(std::unique_lock<std::mutex>& lock);
    /// The engine being made failed: with what result, or Ok. Under mutex().
    int loadFailure() const { return m_preparedDone && !m_engine ? m_lastRc : 0; }
    const Message& lastReason() const { return m_lastReason; }
    AudioState audioState() const; // under mutex()
    /// Why nothing sounds; empty while it can. Under mutex().
    Message audioProblem() const;
    std::mutex& mutex() { return m_mutex; }
    /// True while a newly chosen soundfont is being read (the current one sounds meanwhile).
    bool fontLoading();

private:
    SharedSynth();
    void keepAudio();
    /// Has the keeper start the output; @p noteWaits shortens its pause after a failure.
    void askForAudio(bool noteWaits);
    void adoptEngine(std::unique_ptr<SynthEngine> engine);
    /// Starts reading a newly chosen soundfont on a thread of its own. Under m_mutex.
    void followSoundfontChoice();

    std::mutex m_mutex;
    std::condition_variable m_wake;    // the keeper: something to do
    std::condition_variable m_changed; // an acquire: the audio state changed
    bool m_wakeUp = false;
    std::thread m_preparing;
    bool m_preparedDone = false;
    std::vector<ShortMessage> m_forEngine; // sent while it was being made
    std::thread m_keeper; // detached: it keeps the audio output until the process ends
    std::unique_ptr<SynthEngine> m_engine;
    std::chrono::steady_clock::time_point m_lastAttempt{};
    bool m_attempted = false;
    int m_lastRc = 0;
    Message m_lastReason;
    // The audio output, while it is not open and not resting.
    AudioState m_down = AudioState::Starting;
    bool m_wantAudio = false;
    bool m_noteWaiting = false;
    bool m_everPlayed = false;
    bool m_fontLoading = false;
    std::chrono::steady_clock::time_point m_lastAudioAttempt{};
};

} // namespace qortmidi
