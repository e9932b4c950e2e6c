// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulseoutput.h"

#include "rtkit.h"

#include <pulse/pulseaudio.h>

#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <system_error>

namespace qortmidi {

namespace {

constexpr std::size_t kFrameBytes = 2 * sizeof(float);
// What FluidSynth's own drivers ask for (audio.realtime-prio): granted where the user may
// have realtime threads (root, or the audio group with an rtprio limit); elsewhere
// RealtimeKit is asked, which allows less (20 by default), and where it is missing the
// thread stays as it is, silently.
constexpr int kRealtimePriority = 60;
// A server that accepts the connection and then says nothing would otherwise hold the first
// open for libpulse's own 30 s.
constexpr pa_usec_t kAnswerWithin = 3 * PA_USEC_PER_SEC;
// A latency grown after underruns steps back down after this long without one: a machine
// that was busy half a minute ago mostly still is (with 30 s, a busy run of 50 notes clicked
// again each time it had stepped down).
constexpr auto kCleanBeforeShrink = std::chrono::minutes(5);
// What a starting note may be written over: sound below -40 dBFS (a guitar note's tail a
// third of a second after it was let go is near -57), faded out over 32 frames into what
// the synthesizer renders now, so that nothing clicks where the two meet.
constexpr float kQuietLevel = 1e-2f;
constexpr int kCrossfadeFrames = 32;

pa_buffer_attr bufferAttr(int requestFrames, int latencyFrames)
{
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(latencyFrames * kFrameBytes);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(requestFrames * kFrameBytes);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return attr;
}

} // namespace

std::unique_ptr<PulseOutput> PulseOutput::open(int rate, const PulseBuffer& buffer, Render render,
                                               void* context, std::string& reason, Failure* failure)
{
    Failure ignored = Failure::None;
    Failure& why = failure ? *failure : ignored;
    why = Failure::None;
    std::unique_ptr<PulseOutput> out(new PulseOutput);
    out->m_render = render;
    out->m_renderContext = context;
    out->m_buffer = buffer;
    out->m_rate = rate;
    const int startFrames = std::clamp(buffer.startLatencyFrames, buffer.latencyFrames,
                                       std::max(buffer.latencyFrames, buffer.maxLatencyFrames));
    out->m_latencyFrames = startFrames;
    out->m_latencySince = std::chrono::steady_clock::now();
    out->m_loop = pa_threaded_mainloop_new();
    if (!out->m_loop) {
        reason = "out of memory";
        return nullptr;
    }
    const std::unique_ptr<pa_proplist, void (*)(pa_proplist*)> props(pa_proplist_new(),
                                                                     &pa_proplist_free);
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, "Ordano");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, "org.tonveld.ordano");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ICON_NAME, "org.tonveld.ordano");
    pa_proplist_sets(props.get(), PA_PROP_MEDIA_ROLE, "music");
    out->m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(out->m_loop),
                                                  "Ordano", props.get());
    if (!out->m_context) {
        reason = "out of memory";
        return nullptr;
    }
    pa_context_set_state_callback(out->m_context, &PulseOutput::onContextState, out.get());
    // No autospawn: a missing server is reported, not started behind the user's back.
    if (pa_context_connect(out->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(out->m_loop) < 0) {
        reason = "no sound server answered";
        why = Failure::NoServer;
        return nullptr;
    }

    pa_threaded_mainloop_lock(out->m_loop);
    pa_time_event* deadline = pa_context_rttime_new(
        out->m_context, pa_rtclock_now() + kAnswerWithin, &PulseOutput::onDeadline, out.get());
    auto cancelDeadline = [&] {
        if (deadline)
            pa_threaded_mainloop_get_api(out->m_loop)->time_free(deadline);
        deadline = nullptr;
    };
    auto unlockFail = [&](const char* text, Failure kind) {
        cancelDeadline();
        pa_threaded_mainloop_unlock(out->m_loop);
        reason = text;
        why = out->m_timedOut ? Failure::NoAnswer : kind;
        return nullptr;
    };
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(out->m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (out->m_timedOut)
            return unlockFail("the sound server does not answer", Failure::NoAnswer);
        if (!PA_CONTEXT_IS_GOOD(state))
            return unlockFail("no sound server answered", Failure::NoServer);
        pa_threaded_mainloop_wait(out->m_loop);
    }
    // The server's own name: PipeWire's pulse server says so in it.
    if (pa_operation* op =
            pa_context_get_server_info(out->m_context, &PulseOutput::onServerInfo, out.get())) {
        while (!out->m_infoDone && !out->m_timedOut &&
               pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(out->m_loop);
        pa_operation_unref(op);
    }

    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate), 2};
    out->m_stream =
        pa_stream_new_with_proplist(out->m_context, "Notes", &spec, nullptr, props.get());
    if (!out->m_stream)
        return unlockFail("the sound server refused a stream", Failure::Refused);
    pa_stream_set_state_callback(out->m_stream, &PulseOutput::onStreamState, out.get());
    pa_stream_set_write_callback(out->m_stream, &PulseOutput::onWrite, out.get());
    pa_stream_set_underflow_callback(out->m_stream, &PulseOutput::onUnderflow, out.get());

    const pa_buffer_attr attr = bufferAttr(buffer.requestFrames, startFrames);
    int flags = PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING;
    if (buffer.adjustLatency)
        flags |= PA_STREAM_ADJUST_LATENCY;
    if (pa_stream_connect_playback(out->m_stream, nullptr, &attr,
                                   static_cast<pa_stream_flags_t>(flags), nullptr, nullptr) < 0)
        return unlockFail("the sound server refused a stream", Failure::Refused);
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(out->m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (out->m_timedOut)
            return unlockFail("the sound server does not answer", Failure::NoAnswer);
        if (!PA_STREAM_IS_GOOD(state))
            return unlockFail("the sound server refused a stream", Failure::Refused);
        pa_threaded_mainloop_wait(out->m_loop);
    }
    cancelDeadline();
    // Only where measured: PulseAudio rewrites its queue where the write says.
    if (buffer.rewriteMarginFrames > 0 && !out->m_onPipeWire) {
        out->m_history.assign(2 * kHistoryFrames, 0.0f);
        out->m_scratch.assign(2 * kHistoryFrames, 0.0f);
        // Notes started on other threads wake the loop through this.
        out->m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (out->m_wakeFd >= 0) {
            pa_mainloop_api* api = pa_threaded_mainloop_get_api(out->m_loop);
            out->m_wakeEvent = api->io_new(
                api, out->m_wakeFd, PA_IO_EVENT_INPUT,
                [](pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
                    static_cast<PulseOutput*>(self)->onWake(fd);
                },
                out.get());
        }
    }
    pa_threaded_mainloop_unlock(out->m_loop);
    return out;
}

void PulseOutput::setCorked(bool corked)
{
    pa_threaded_mainloop_lock(m_loop);
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
        if (!corked)
            requeue();
        if (pa_operation* op = pa_stream_cork(m_stream, corked ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(op);
    }
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseOutput::requeue()
{
    // What was queued during the rest is silence. Left there, the stream started on it and
    // had to be asked for more as it started; the note that ends the rest then waited behind
    // whatever the server had queued by the time it asked (after a rest 11.0 against 9.9 ms
    // in a row, in one run). Queued afresh instead: as much silence as a note in a row waits
    // behind, then the first frames of that note, so it keeps the same timing. That is more
    // than the server's prebuffer, so the stream starts at once.
    const pa_buffer_attr* attr = pa_stream_get_buffer_attr(m_stream);
    if (!attr || attr->tlength < attr->minreq)
        return;
    if (pa_operation* op = pa_stream_flush(m_stream, nullptr, nullptr))
        pa_operation_unref(op);
    // Where notes are written over the quiet end of the queue, one in a row waits only for
    // the margin; the server's start of a resumed stream takes about as long, so this note
    // comes first, with no silence ahead (after a rest 6.8 and 6.5 ms against 6.8 and 7.2 in
    // a row; 8.3 and 9.0 with the margin's 64 frames of silence ahead). The notes after it do
    // not write over its start.
    m_quietFrom = -1;
    m_quietAfter = m_written + attr->tlength / kFrameBytes + m_rate / 10;
    const std::size_t silence = m_history.empty() ? attr->tlength - attr->minreq : 0;
    write(m_stream, silence, false);
    write(m_stream, attr->tlength - silence, true);
}

void PulseOutput::noteStarted()
{
    if (m_wakeFd < 0)
        return;
    m_rewritePending.store(true, std::memory_order_relaxed);
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(m_wakeFd, &one, sizeof one);
}

void PulseOutput::onWake(int fd)
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t ignored = ::read(fd, &count, sizeof count);
    if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY)
        writeOverQuiet(m_stream);
}

void PulseOutput::writeOverQuiet(pa_stream* stream)
{
    if (!m_rewritePending.exchange(false, std::memory_order_relaxed) || m_quietFrom < 0 ||
        m_history.empty())
        return;
    // A note that starts waits behind all that is queued. Where the end of the queue is
    // quiet (the note before has faded), that part is written again with what the
    // synthesizer renders now, up to a margin behind what the server is about to hand to the
    // sink: the server's queue, the stream's latency less the sink's, interpolated since
    // the last timing update.
    pa_usec_t latency = 0;
    int negative = 0;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (!timing || pa_stream_get_latency(stream, &latency, &negative) < 0 || negative ||
        latency <= timing->sink_usec)
        return;
    const auto queued =
        static_cast<std::int64_t>((latency - timing->sink_usec) * m_rate / PA_USEC_PER_SEC);
    const std::int64_t from = std::max({m_quietFrom, m_written - kHistoryFrames,
                                        m_written - queued + m_buffer.rewriteMarginFrames});
    const auto frames = static_cast<int>(m_written - from);
    if (frames < kCrossfadeFrames)
        return;
    // What the synthesizer renders now, faded in over what was queued there, so that
    // the tail it replaces ends without a click.
    float* fresh = m_scratch.data();
    m_render(m_renderContext, fresh, frames);
    for (int i = 0; i < kCrossfadeFrames; ++i) {
        const float in = static_cast<float>(i + 1) / (kCrossfadeFrames + 1);
        const float* old =
            &m_history[2 * static_cast<std::size_t>((from + i) & (kHistoryFrames - 1))];
        fresh[2 * i] = fresh[2 * i] * in + old[0] * (1 - in);
        fresh[2 * i + 1] = fresh[2 * i + 1] * in + old[1] * (1 - in);
    }
    const std::size_t length = static_cast<std::size_t>(frames) * kFrameBytes;
    if (pa_stream_write(stream, fresh, length, nullptr, -static_cast<std::int64_t>(length),
                        PA_SEEK_RELATIVE) < 0)
        return;
    m_rewrites.fetch_add(1, std::memory_order_relaxed);
    // Not written over again: the next note would cut this one's start.
    m_quietFrom = -1;
    m_quietAfter = m_written + m_rate / 10;
    remember(from, fresh, frames, false);
}

void PulseOutput::remember(std::int64_t at, const float* samples, int frames, bool quiet)
{
    for (int i = 0; i < frames; ++i) {
        float* slot = &m_history[2 * static_cast<std::size_t>((at + i) & (kHistoryFrames - 1))];
        slot[0] = samples[2 * i];
        slot[1] = samples[2 * i + 1];
    }
    if (!quiet || at < m_quietAfter)
        m_quietFrom = -1;
    else if (m_quietFrom < 0)
        m_quietFrom = at;
}

void PulseOutput::write(pa_stream* stream, std::size_t bytes, bool rendered)
{
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t room = bytes;
        // Rendered straight into the server's shared memory where it offers it.
        if (pa_stream_begin_write(stream, &data, &room) < 0 || !data)
            return;
        const int frames = static_cast<int>(std::min(room, bytes) / kFrameBytes);
        if (frames == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        const std::size_t length = static_cast<std::size_t>(frames) * kFrameBytes;
        auto* samples = static_cast<float*>(data);
        bool quiet = true;
        if (rendered) {
            m_render(m_renderContext, samples, frames);
            for (int i = 0; i < 2 * frames && quiet; ++i)
                quiet = std::fabs(samples[i]) < kQuietLevel;
        } else {
            std::fill_n(samples, 2 * frames, 0.0f);
        }
        if (!m_history.empty())
            remember(m_written, samples, frames, quiet);
        if (pa_stream_write(stream, data, length, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        m_written += frames;
        bytes -= length;
    }
}

bool PulseOutput::serverSilent(std::chrono::milliseconds answerWithin)
{
    // A request every so often while the stream is asked for nothing; the loop's thread is
    // never held by a server that stopped, so its lock is taken at once.
    constexpr auto kAskEvery = std::chrono::milliseconds(200);
    const auto now = std::chrono::steady_clock::now();
    pa_threaded_mainloop_lock(m_loop);
    if (!m_pingOutstanding && now - m_answered >= kAskEvery) {
        if (pa_operation* op =
                pa_context_get_server_info(m_context, &PulseOutput::onPingAnswer, this)) {
            pa_operation_unref(op);
            m_pingOutstanding = true;
            m_pingSent = now;
        }
    }
    const bool silent = m_pingOutstanding && now - m_pingSent > answerWithin;
    pa_threaded_mainloop_unlock(m_loop);
    return silent;
}

bool PulseOutput::suspended() const
{
    pa_threaded_mainloop_lock(m_loop);
    const bool suspended = m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY &&
                           pa_stream_is_suspended(m_stream) == 1;
    pa_threaded_mainloop_unlock(m_loop);
    return suspended;
}

void PulseOutput::onPingAnswer(pa_context*, const pa_server_info*, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    out->m_pingOutstanding = false;
    out->m_answered = std::chrono::steady_clock::now();
}

PulseOutput::GrantedLatency PulseOutput::granted() const
{
    GrantedLatency latency;
    pa_threaded_mainloop_lock(m_loop);
    const pa_sample_spec* spec = pa_stream_get_sample_spec(m_stream);
    if (const pa_buffer_attr* attr = pa_stream_get_buffer_attr(m_stream); attr && spec)
        latency.bufferUsec = static_cast<unsigned>(pa_bytes_to_usec(attr->tlength, spec));
    // One round trip for the sink's latency as the server configured it for this stream;
    // a stream that dies meanwhile cancels the operation.
    if (pa_operation* op = pa_stream_update_timing_info(m_stream, &PulseOutput::onDone,
                                                        const_cast<PulseOutput*>(this))) {
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(m_loop);
        pa_operation_unref(op);
    }
    if (const pa_timing_info* timing = pa_stream_get_timing_info(m_stream))
        latency.sinkUsec = static_cast<unsigned>(timing->configured_sink_usec);
    pa_threaded_mainloop_unlock(m_loop);
    return latency;
}

PulseOutput::~PulseOutput()
{
    if (!m_loop)
        return;
    // The loop's thread is stopped first: no callback runs while the rest is taken down
    // (nor starts a request to RealtimeKit).
    pa_threaded_mainloop_stop(m_loop);
    if (m_priorityRequest.joinable())
        m_priorityRequest.join();
    if (m_wakeEvent)
        pa_threaded_mainloop_get_api(m_loop)->io_free(m_wakeEvent);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    if (m_stream) {
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

void PulseOutput::onContextState(pa_context* context, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        out->m_lost.store(true, std::memory_order_relaxed);
    pa_threaded_mainloop_signal(out->m_loop, 0);
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        out->m_lost.store(true, std::memory_order_relaxed);
    pa_threaded_mainloop_signal(out->m_loop, 0);
}

void PulseOutput::onServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (info && info->server_name &&
        std::string_view(info->server_name).find("PipeWire") != std::string_view::npos)
        out->m_onPipeWire = true;
    out->m_infoDone = true;
    pa_threaded_mainloop_signal(out->m_loop, 0);
}

void PulseOutput::onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    out->m_timedOut = true;
    pa_threaded_mainloop_signal(out->m_loop, 0);
}

void PulseOutput::onDone(pa_stream*, int, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->m_loop, 0);
}

void PulseOutput::setLatency(pa_stream* stream, int frames)
{
    m_latencyFrames.store(frames, std::memory_order_relaxed);
    m_latencySince = std::chrono::steady_clock::now();
    const pa_buffer_attr attr = bufferAttr(m_buffer.requestFrames, frames);
    if (pa_operation* op = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr))
        pa_operation_unref(op);
}

void PulseOutput::onUnderflow(pa_stream* stream, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    out->m_underruns.fetch_add(1, std::memory_order_relaxed);
    const int now = out->m_latencyFrames.load(std::memory_order_relaxed);
    // By half: by a quarter, a busy machine clicked two or three times before its buffer
    // was long enough.
    const int grown = std::min(now + now / 2, out->m_buffer.maxLatencyFrames);
    if (grown > now)
        out->setLatency(stream, grown);
}

void PulseOutput::onWrite(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    if (!out->m_priorityAsked) {
        out->m_priorityAsked = true;
        sched_param param{};
        param.sched_priority = kRealtimePriority;
        if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0) {
            out->m_scheduling.store(Scheduling::Realtime, std::memory_order_relaxed);
        } else {
            // Once, as the stream first fills, before anything plays.
            try {
                out->m_priorityRequest = std::thread([out, thread = gettid()] {
                    std::string why;
                    out->m_scheduling.store(makeRealtimeThroughRtkit(thread, kRealtimePriority, why)
                                                ? Scheduling::ThroughRtkit
                                                : Scheduling::Normal,
                                            std::memory_order_relaxed);
                });
            } catch (const std::system_error&) {
                out->m_scheduling.store(Scheduling::Normal, std::memory_order_relaxed);
            }
        }
    }
    const int latency = out->m_latencyFrames.load(std::memory_order_relaxed);
    if (latency > out->m_buffer.latencyFrames &&
        std::chrono::steady_clock::now() - out->m_latencySince > kCleanBeforeShrink)
        out->setLatency(stream, std::max(latency * 2 / 3, out->m_buffer.latencyFrames));
    out->writeOverQuiet(stream);
    out->write(stream, bytes, true);
}

} // namespace qortmidi
