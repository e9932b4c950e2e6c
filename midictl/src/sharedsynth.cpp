// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharedsynth.h"

#include <fluidsynth.h>

namespace qortmidi {

namespace {

using Clock = std::chrono::steady_clock;

// After this long without a sounding voice the audio output stops, so an idle program
// costs neither it nor the sound server anything.
constexpr auto kSilenceBeforePause = std::chrono::seconds(2);
constexpr auto kSilenceCheck = std::chrono::milliseconds(250);
// A failed engine is tried again at most this often; an audio output that went away every
// second, one that never started every three, and sooner when a note waits for it.
constexpr auto kEngineRetry = std::chrono::seconds(3);
constexpr auto kAudioRetry = std::chrono::seconds(1);
constexpr auto kMissingAudioRetry = std::chrono::seconds(3);
constexpr auto kNoteRetry = std::chrono::milliseconds(250);
// What an open waits for the first connection to the sound server: a server that answers
// does so within milliseconds, and no user action may wait on one that does not.
constexpr auto kOpenWaitsForAudio = std::chrono::milliseconds(100);

} // namespace

SharedSynth& SharedSynth::instance()
{
    // Lives as long as the process, like the audio thread that renders it: nothing is torn
    // down under a thread that still runs at exit.
    static SharedSynth* shared = new SharedSynth;
    return *shared;
}

SharedSynth::SharedSynth() : m_keeper([this] { keepAudio(); })
{
    m_keeper.detach();
}

void SharedSynth::keepAudio()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, kSilenceCheck, [this] { return m_wakeUp; });
        m_wakeUp = false;
        SynthEngine* engine = m_engine.get();
        if (!engine)
            continue;
        const Clock::time_point now = Clock::now();
        std::unique_ptr<AudioOutput> dropped;
        if (engine->audioOpen()) {
            // An output asked for nothing for a second is not dead for that: a sink may
            // render seconds ahead or be suspended. Frozen is a server that answers
            // nothing.
            if (engine->audioLost() || (!engine->audioAlive() && engine->audioServerSilent())) {
                // Gone (the connection failed) or frozen (it stays, but answers nothing): a
                // new output is tried from now on.
                m_down = engine->audioLost() ? AudioState::Gone : AudioState::Frozen;
                dropped = engine->takeAudio();
                m_wantAudio = true;
                m_lastAudioAttempt = now;
                // What sounded would come back frozen in the stopped synth.
                fluid_synth_all_sounds_off(engine->synth(), -1);
            } else if (!engine->audioCorked() && engine->silentFor(kSilenceBeforePause)) {
                // Our own stream rests corked, connected: the next note sounds at once.
                // FluidSynth's drivers cannot, and are closed.
                if (engine->corkAudio()) {
                    m_changed.notify_all();
                } else {
                    dropped = engine->takeAudio();
                    engine->setPaused(true);
                }
            }
        }
        if (dropped) {
            m_changed.notify_all();
            lock.unlock();
            dropped.reset(); // may take a moment: the stream's thread is stopped
            lock.lock();
            continue;
        }
        if (engine->audioOpen() || !m_wantAudio)
            continue;
        auto pause = Clock::duration::zero();
        if (m_down == AudioState::Gone || m_down == AudioState::Frozen)
            pause = m_noteWaiting ? kNoteRetry : kAudioRetry;
        else if (m_down == AudioState::Missing)
            pause = m_noteWaiting ? kNoteRetry : kMissingAudioRetry;
        if (engine->audioPaused())
            pause = Clock::duration::zero();
        if (now - m_lastAudioAttempt < pause)
            continue;
        m_lastAudioAttempt = now;
        m_noteWaiting = false;
        const SynthConfig config = engine->config();
        lock.unlock();
        AudioFailure failure = AudioFailure::None;
        Message why;
        std::unique_ptr<AudioOutput> output = engine->openAudio(config, failure, why);
        lock.lock();
        if (output) {
            engine->installAudio(std::move(output));
            m_wantAudio = false;
            m_everPlayed = true;
        } else {
            engine->setPaused(false);
            if (failure == AudioFailure::NoAnswer)
                m_down = AudioState::Frozen;
            else
                m_down = m_everPlayed ? AudioState::Gone : AudioState::Missing;
            // Notes played meanwhile must not sound late when the server is back.
            fluid_synth_all_sounds_off(engine->synth(), -1);
        }
        m_lastAudioAttempt = Clock::now();
        m_changed.notify_all();
    }
}

void SharedSynth::prepare(const SynthConfig& config)
{
    std::lock_guard lock(m_mutex);
    if (m_engine || m_attempted || m_preparing.joinable())
        return;
    // The synth and its soundfont; the audio output is the keeper's, once it is adopted.
    m_preparing = std::thread([this, config] {
        int rc = result::Ok;
        Message reason;
        std::unique_ptr<SynthEngine> engine = SynthEngine::create(config, false, rc, &reason);
        std::lock_guard made(m_mutex);
        m_preparedDone = true;
        m_attempted = true;
        m_lastAttempt = Clock::now();
        m_lastRc = rc;
        m_lastReason = reason;
        std::vector<ShortMessage> kept;
        kept.swap(m_forEngine);
        if (engine) {
            // What the program set while it loaded (an instrument, a pan), as it was sent.
            for (const ShortMessage& m : kept)
                engine->dispatch(m);
            adoptEngine(std::move(engine));
        }
        m_changed.notify_all();
    });
}

void SharedSynth::keepForEngine(const ShortMessage& m)
{
    m_forEngine.push_back(m);
}

void SharedSynth::waitForLoad(std::unique_lock<std::mutex>& lock)
{
    if (!m_preparing.joinable())
        return;
    m_changed.wait(lock, [this] { return m_preparedDone; });
    m_preparing.join(); // it let go of the mutex as it ended
}

void SharedSynth::followSoundfontChoice()
{
    // One load at a time; the loader looks again at the choice when it is done.
    if (m_fontLoading || !m_engine)
        return;
    std::string path = m_engine->soundfontToLoad();
    if (path.empty())
        return;
    m_fontLoading = true;
    SynthEngine* engine = m_engine.get();
    // The new soundfont is read into a synthesizer of its own, while the current one goes
    // on sounding and taking notes; it takes over in a moment under the lock, once ready.
    std::thread([this, engine, path = std::move(path)]() mutable {
        for (;;) {
            int id = -1;
            fluid_synth_t* made = engine->makeSynthWith(path, id);
            fluid_synth_t* old = nullptr;
            {
                std::lock_guard lock(m_mutex);
                if (made && m_engine.get() == engine)
                    old = engine->adoptSynth(made, id, path);
                else if (made)
                    old = made; // the engine went: nobody takes it
                path = m_engine.get() == engine ? engine->soundfontToLoad() : std::string();
                if (path.empty())
                    m_fontLoading = false;
                m_changed.notify_all();
            }
            engine->retire(old);
            if (path.empty())
                return;
        }
    }).detach();
}

bool SharedSynth::fontLoading()
{
    std::lock_guard lock(m_mutex);
    return m_fontLoading;
}

SynthEngine* SharedSynth::current()
{
    return m_engine.get();
}

void SharedSynth::adoptEngine(std::unique_ptr<SynthEngine> engine)
{
    m_engine = std::move(engine);
    if (!m_engine)
        return;
    m_down = AudioState::Starting;
    m_wantAudio = true;
    m_wakeUp = true;
    m_wake.notify_all();
}

void SharedSynth::wantSound()
{
    askForAudio(true);
}

void SharedSynth::askForAudio(bool noteWaits)
{
    if (!m_engine || m_engine->audioOpen())
        return;
    m_wantAudio = true;
    m_noteWaiting = m_noteWaiting || noteWaits;
    m_wakeUp = true;
    m_wake.notify_all();
}

void SharedSynth::retryNow()
{
    m_attempted = false;
    m_lastAudioAttempt = {};
    if (m_engine && !m_engine->audioPaused())
        askForAudio(false);
}

AudioState SharedSynth::audioState() const
{
    if (!m_engine)
        return AudioState::Missing;
    if (m_engine->audioOpen()) {
        // A connection that failed is gone from now on, before the keeper takes it away.
        if (m_engine->audioLost())
            return AudioState::Gone;
        if (m_engine->audioCorked())
            return AudioState::Resting;
        return m_engine->audioSuspended() ? AudioState::Suspended : AudioState::Playing;
    }
    if (m_engine->audioPaused())
        return AudioState::Resting;
    return m_down;
}

Message SharedSynth::audioProblem() const
{
    if (!m_engine)
        return m_lastReason;
    switch (audioState()) {
    case AudioState::Missing:
        return {Message::Code::NoSoundAtAll};
    case AudioState::Gone:
        return {Message::Code::ServerGone};
    case AudioState::Frozen:
        return {Message::Code::ServerFrozen};
    case AudioState::Suspended:
        return {Message::Code::ServerSuspended};
    default:
        return {};
    }
}

SynthEngine* SharedSynth::acquire(const SynthConfig& config, std::unique_lock<std::mutex>& lock,
                                  int& rc, Message& reason)
{
    // Made while the splash waited, whatever it came to: it loads a soundfont and waits on
    // no server.
    waitForLoad(lock);
    const Clock::time_point now = Clock::now();
    if (!m_engine) {
        if (m_attempted && now - m_lastAttempt < kEngineRetry) {
            rc = m_lastRc;
            reason = m_lastReason;
            return nullptr;
        }
        m_attempted = true;
        m_lastAttempt = now;
        adoptEngine(SynthEngine::create(config, false, m_lastRc, &m_lastReason));
        if (!m_engine) {
            rc = m_lastRc;
            reason = m_lastReason;
            return nullptr;
        }
    }
    m_attempted = false;
    m_lastReason = {};
    followSoundfontChoice();
    // The first connection: a server that answers does so at once.
    if (audioState() == AudioState::Starting)
        m_changed.wait_for(lock, kOpenWaitsForAudio,
                           [this] { return audioState() != AudioState::Starting; });
    reason = audioProblem();
    if (!reason.empty()) {
        askForAudio(false); // an open is a reason to try again, at the usual pace
        rc = result::NoDriver;
        return m_engine.get();
    }
    rc = result::Ok;
    return m_engine.get();
}

} // namespace qortmidi
