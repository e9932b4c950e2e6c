// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipewireoutput.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace qortmidi {

namespace {

// Plays stereo float sound through a PipeWire stream that has its own loop thread. open() builds
// loop, context, core and stream in that order, then waits until the stream is playable, lost or
// out of time. From then on PipeWire calls onProcess() each cycle, and the caller's render
// function fills the buffer there, in the realtime thread and without the loop's lock, so it must
// not block. The state and error callbacks leave their news in atomics and signal the loop, which
// wakes a waiting open().
constexpr int kFrameBytes = 2 * sizeof(float);
// A server that takes the connection but never lets the stream play is given this long.
constexpr auto kOpenWithin = std::chrono::seconds(2);

} // namespace

// Defined here to keep PipeWire's structs out of the header. They must stay at one address while
// the stream and core live; the destructor's body takes those down before this member is freed.
struct PipeWireOutput::Hooks {
    pw_stream_events stream{};
    spa_hook streamListener{};
    pw_core_events core{};
    spa_hook coreListener{};
};

// An empty variable counts as unset. PULSE_SERVER alone gives false; with PIPEWIRE_REMOTE beside
// it, or with neither, the answer is true.
bool PipeWireOutput::sameServerAsPulse()
{
    const char* pulse = std::getenv("PULSE_SERVER");
    const char* remote = std::getenv("PIPEWIRE_REMOTE");
    return !(pulse && *pulse) || (remote && *remote);
}

std::unique_ptr<PipeWireOutput> PipeWireOutput::open(int rate, int quantumFrames, Render render,
                                                     void* context, std::string& reason)
{
    // Once per process: threads that open at the same moment wait here for the first to finish.
    static std::once_flag initialised;
    std::call_once(initialised, [] { pw_init(nullptr, nullptr); });

    // From here on each early return destroys out, and the destructor takes down whatever had been
    // made by then.
    std::unique_ptr<PipeWireOutput> out(new PipeWireOutput);
    out->m_render = render;
    out->m_renderContext = context;
    out->m_rate = rate;
    out->m_hooks = std::make_unique<Hooks>();
    out->m_loop = pw_thread_loop_new("qortmidi-pipewire", nullptr);
    if (!out->m_loop) {
        reason = "PipeWire's loop could not be made";
        return nullptr;
    }
    if (pw_thread_loop_start(out->m_loop) < 0) {
        reason = "PipeWire's loop did not start";
        return nullptr;
    }
    pw_thread_loop_lock(out->m_loop);
    // Unlocks before the return, because destroying out stops the loop's thread, and that would
    // wait forever on a lock still held here.
    auto fail = [&](const char* why) {
        pw_thread_loop_unlock(out->m_loop);
        reason = why;
        return nullptr;
    };
    out->m_context = pw_context_new(pw_thread_loop_get_loop(out->m_loop), nullptr, 0);
    if (!out->m_context)
        return fail("PipeWire's context could not be made");
    out->m_core = pw_context_connect(out->m_context, nullptr, 0);
    if (!out->m_core)
        return fail("no PipeWire server answered");
    Hooks& hooks = *out->m_hooks;
    hooks.core.version = PW_VERSION_CORE_EVENTS;
    hooks.core.error = [](void* self, uint32_t id, int seq, int res, const char* message) {
        onCoreError(self, id, seq, res, message);
    };
    pw_core_add_listener(out->m_core, &hooks.coreListener, &hooks.core, out.get());

    // The cycle asked for is a time: PipeWire keeps it whatever the graph's rate.
    const std::string latency = std::to_string(std::max(16, quantumFrames)) + "/48000";
    // The cycle has a floor of 16 frames: 256 asks for "256/48000", about 5.3 ms, and 8 asks for
    // "16/48000".
    pw_properties* props = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE,
        "Music", PW_KEY_NODE_NAME, "Ordano", PW_KEY_NODE_DESCRIPTION, "Ordano notes",
        PW_KEY_NODE_LATENCY, latency.c_str(), nullptr);
    // The stream takes ownership of props, so nothing here frees them.
    out->m_stream = pw_stream_new(out->m_core, "Notes", props);
    if (!out->m_stream)
        return fail("PipeWire refused a stream");
    hooks.stream.version = PW_VERSION_STREAM_EVENTS;
    hooks.stream.process = &PipeWireOutput::onProcess;
    hooks.stream.state_changed = [](void* self, pw_stream_state old, pw_stream_state state,
                                    const char* error) {
        onStateChanged(self, old, state, error);
    };
    // Added before the stream connects, so that its first state changes are heard. The raw pointer
    // stays good when the unique_ptr is returned, as the object itself does not move.
    pw_stream_add_listener(out->m_stream, &hooks.streamListener, &hooks.stream, out.get());

    // The format built below lies in this stack buffer, which therefore has to last until the
    // connect call has read it.
    std::uint8_t buffer[512];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = static_cast<std::uint32_t>(rate);
    info.channels = 2;
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    // MAP_BUFFERS gives onProcess() a pointer it can write to; RT_PROCESS has it called straight
    // from the realtime thread.
    const auto flags = static_cast<pw_stream_flags>(
        PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (pw_stream_connect(out->m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) < 0)
        return fail("PipeWire refused a stream");
    // Playing once the graph runs it; paused is as far as it gets where no sink is running
    // yet, which is playable too (the sink starts with the first cycle).
    const auto deadline = std::chrono::steady_clock::now() + kOpenWithin;
    for (;;) {
        const int state = out->m_state.load();
        if (out->m_lost.load())
            return fail("PipeWire refused a stream");
        if (state == PW_STREAM_STATE_STREAMING || state == PW_STREAM_STATE_PAUSED)
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            return fail("the PipeWire server does not answer");
        // Lets go of the lock while it sleeps, so the callbacks can run and signal. The one-second
        // limit brings the loop back to its deadline even if no signal comes: a silent server is
        // given up after about two rounds.
        pw_thread_loop_timed_wait(out->m_loop, 1);
    }
    pw_thread_loop_unlock(out->m_loop);
    return out;
}

PipeWireOutput::~PipeWireOutput()
{
    if (!m_loop)
        return;
    // The loop's thread still runs, so stream and core go under its lock, the stream first because
    // it was made on the core.
    pw_thread_loop_lock(m_loop);
    if (m_stream)
        pw_stream_destroy(m_stream);
    if (m_core)
        pw_core_disconnect(m_core);
    // The lock has to be free before the stop, which waits for the thread to end. Only then do the
    // context and the loop it runs on go.
    pw_thread_loop_unlock(m_loop);
    pw_thread_loop_stop(m_loop);
    if (m_context)
        pw_context_destroy(m_context);
    pw_thread_loop_destroy(m_loop);
}

void PipeWireOutput::setCorked(bool corked)
{
    pw_thread_loop_lock(m_loop);
    if (m_stream && !m_lost.load())
        pw_stream_set_active(m_stream, !corked);
    pw_thread_loop_unlock(m_loop);
}

void PipeWireOutput::onProcess(void* self)
{
    auto* out = static_cast<PipeWireOutput*>(self);
    pw_buffer* b = pw_stream_dequeue_buffer(out->m_stream);
    if (!b) {
        out->m_missed.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    spa_data& data = b->buffer->datas[0];
    if (!data.data) {
        // A buffer taken from the stream must go back even when it cannot be filled, or the stream
        // runs short of buffers.
        pw_stream_queue_buffer(out->m_stream, b);
        return;
    }
    // The buffer's size is the upper limit and the request narrows it: 8192 bytes hold 1024
    // frames, and a request for 256 renders 256. A request of 0 means no hint, so the whole buffer
    // is filled.
    int frames = static_cast<int>(data.maxsize / kFrameBytes);
    // What this cycle plays, at the stream's rate: no more, so that nothing waits queued.
    if (b->requested > 0)
        frames = std::min(frames, static_cast<int>(b->requested));
    out->m_render(out->m_renderContext, static_cast<float*>(data.data), frames);
    out->m_cycleFrames.store(frames, std::memory_order_relaxed);
    // Tells PipeWire which part of the buffer holds sound: 256 frames make 2048 bytes.
    data.chunk->offset = 0;
    data.chunk->stride = kFrameBytes;
    data.chunk->size = static_cast<std::uint32_t>(frames * kFrameBytes);
    pw_stream_queue_buffer(out->m_stream, b);
}

void PipeWireOutput::onStateChanged(void* self, int, int state, const char*)
{
    auto* out = static_cast<PipeWireOutput*>(self);
    out->m_state.store(state);
    // Nothing sets m_lost back to false, so a lost output stays lost and has to be replaced by a
    // new open().
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED)
        out->m_lost.store(true, std::memory_order_relaxed);
    pw_thread_loop_signal(out->m_loop, false);
}

void PipeWireOutput::onCoreError(void* self, std::uint32_t id, int, int res, const char*)
{
    auto* out = static_cast<PipeWireOutput*>(self);
    // The connection itself (the server went away), not one request.
    if (id == PW_ID_CORE && res == -EPIPE)
        out->m_lost.store(true, std::memory_order_relaxed);
    // Other errors leave m_lost alone but still wake open(), which looks at the state again and
    // goes on waiting.
    pw_thread_loop_signal(out->m_loop, false);
}

} // namespace qortmidi
