// SPDX-License-Identifier: GPL-3.0-or-later
#include "synthdriver.h"

#include "sharedsynth.h"
#include "soundfont.h"

namespace qortmidi {

SynthDriver::SynthDriver(SynthConfig config) : m_config(std::move(config)) {}

int SynthDriver::open(std::int32_t& handle)
{
    SharedSynth& shared = SharedSynth::instance();
    std::unique_lock lock(shared.mutex());
    int rc = result::Ok;
    if (shared.loading()) {
        // Its soundfont is still being read: the handle works now, its messages wait.
        handle = m_handles.issue();
        return result::Ok;
    }
    if (!shared.acquire(m_config, lock, rc, m_reason) || rc != result::Ok)
        return rc;
    handle = m_handles.issue();
    return result::Ok;
}

int SynthDriver::send(std::int32_t handle, std::int32_t message)
{
    if (!m_handles.valid(handle))
        return result::InvalidHandle;
    const std::optional<ShortMessage> m = decodeShortMessage(message);
    if (!m)
        return result::InvalidParam;
    SharedSynth& shared = SharedSynth::instance();
    std::unique_lock lock(shared.mutex());
    const bool noteOn = m->kind() == 0x90 && m->data2 != 0;
    if (shared.loading()) {
        if (!noteOn) {
            shared.keepForEngine(*m);
            return result::Ok;
        }
        shared.waitForLoad(lock); // a note is heard when asked, or not at all
    }
    SynthEngine* engine = shared.current();
    if (!engine)
        return result::NoDriver;
    if (!engine->dispatch(*m))
        return result::InvalidParam;
    if (noteOn && engine->audioCorked() && !engine->audioLost())
        engine->uncorkAudio(); // resting connected: it plays again at once
    else if (noteOn)
        engine->noteStarted();
    if (!noteOn || (engine->audioOpen() && !engine->audioLost()))
        return result::Ok;
    // The output rests or is away: the keeper starts it, and the note sounds as soon as it
    // renders. One that cannot start takes the note back, so it never sounds late.
    const AudioState state = shared.audioState();
    shared.wantSound();
    return state == AudioState::Resting || state == AudioState::Starting ? result::Ok
                                                                         : result::NoDriver;
}

int SynthDriver::close(std::int32_t handle)
{
    return m_handles.release(handle) ? result::Ok : result::InvalidHandle;
}

Message SynthDriver::description() const
{
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    if (shared.loading())
        return {Message::Code::SynthLoading};
    const SynthEngine* engine = shared.current();
    if (!engine)
        return {Message::Code::Synth};
    const std::string font = soundfontDisplayName(engine->soundfontPath());
    if (shared.audioState() == AudioState::Starting || engine->audioName().empty())
        return {Message::Code::SynthConnecting, {font}};
    return {Message::Code::SynthThrough, {font, engine->audioName()}};
}

int SynthDriver::currentResult() const
{
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    if (shared.loading())
        return result::Ok;
    if (const int failed = shared.loadFailure())
        return failed; // the engine made while its open succeeded could not be made
    if (!shared.current())
        return -1; // no engine: what the last open found
    return shared.audioProblem().empty() ? result::Ok : result::NoDriver;
}

Message SynthDriver::failureReason() const
{
    SharedSynth& shared = SharedSynth::instance();
    std::lock_guard lock(shared.mutex());
    if (shared.current()) {
        Message problem = shared.audioProblem();
        if (!problem.empty())
            return problem;
    }
    if (shared.loadFailure())
        return shared.lastReason();
    return m_reason;
}

} // namespace qortmidi
