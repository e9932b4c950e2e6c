// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_mainloop_api;
struct pa_time_event;
struct pa_io_event;
struct timeval;
struct pa_server_info;

namespace qortmidi {

/// How the stream's buffer is kept. The figures are frames at the stream's rate; the
/// defaults were measured (README, "Latency and loudness"): 8.5 ms from note-on to sound on
/// a null sink of a stock server, clean in 100 notes on an idle machine; a busy one grows it.
struct PulseBuffer {
    /// What the server asks for at a time: the smallest amount rendered in one go.
    int requestFrames = 64;
    /// Everything between a rendered sample and the speaker: the stream's buffer plus the
    /// sink's own latency when adjustLatency is set, the stream's buffer alone otherwise.
    int latencyFrames = 256;
    /// Lets the server lower the sink's latency so that the total keeps to latencyFrames.
    bool adjustLatency = true;
    /// After each underrun the latency grows by half, up to this: a machine that cannot
    /// keep the short buffer (a busy one, a sound server that is late) gets a longer one
    /// after a click, an idle one keeps the short one; five minutes without an underrun and
    /// it steps back down. 0: never grows.
    int maxLatencyFrames = 768;
    /// The latency a new stream starts with when above latencyFrames: the grown one of the
    /// stream before it.
    int startLatencyFrames = 0;
    /// A note that starts while the end of the queue is quiet (the note before has faded) is
    /// written over it, from this far behind what the server is about to hand to the sink:
    /// it waits for this, not for the whole buffer. 0: every note waits behind the queue.
    int rewriteMarginFrames = 64;
};

/// A PulseAudio playback stream of interleaved stereo floats, filled on the stream's own
/// thread each time the server asks for more. FluidSynth's PulseAudio driver keeps its own
/// buffer size and renders a whole period per request; here the buffer is ours to set, so
/// a note waits only for what is already queued.
class PulseOutput {
public:
    using Render = void (*)(void* context, float* interleaved, int frames);

    /// Why an open failed.
    enum class Failure {
        None,
        NoServer, // nothing listens at the server's address
        NoAnswer, // a server took the connection and said nothing within the deadline
        Refused,  // the server answered but refused the stream
    };

    /// A running stream, or null with @p reason (and @p failure, when given) set.
    static std::unique_ptr<PulseOutput> open(int rate, const PulseBuffer& buffer, Render render,
                                             void* context, std::string& reason,
                                             Failure* failure = nullptr);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    /// Times the server found the stream empty since it started.
    int underruns() const { return m_underruns.load(std::memory_order_relaxed); }
    /// The latency asked for now: the configured one, grown after underruns.
    int latencyFrames() const { return m_latencyFrames.load(std::memory_order_relaxed); }
    /// The latency the server granted: the stream's buffer and the sink's. Asks the server
    /// (one round trip), so it is for measurements, not for the audio path.
    struct GrantedLatency {
        unsigned bufferUsec = 0;
        unsigned sinkUsec = 0;
    };
    GrantedLatency granted() const;
    /// Corks the stream (the server asks for nothing, the stream stays connected) or lets it
    /// play again, from a queue written afresh. Sends its commands and waits for no answer.
    void setCorked(bool corked);
    /// A note has just started: where the end of the queue is quiet, the stream's thread
    /// writes over it with what the synthesizer renders now, so that the note need not wait
    /// behind it. Any thread; returns at once.
    void noteStarted();
    /// Notes written over the queue since the stream opened (for measurements).
    int rewrites() const { return m_rewrites.load(std::memory_order_relaxed); }
    /// True once the connection or the stream failed: the server went away or dropped us.
    bool lost() const { return m_lost.load(std::memory_order_relaxed); }
    /// True when a request to the server has gone unanswered for longer than
    /// @p answerWithin: asked of a stream the server has asked nothing of for a while, which
    /// alone says little, since a sink may render far ahead (a stock null sink renders two
    /// seconds at once as it resumes) or be suspended. Sends a small request when the last
    /// answer is old and waits for none: any thread, returns at once.
    bool serverSilent(std::chrono::milliseconds answerWithin);
    /// True while the sink the stream plays to is suspended (by the user, or by a server
    /// whose sink went idle); the server tells the stream, so nothing is asked.
    bool suspended() const;
    /// How the thread that renders is scheduled, once the server first asked for sound.
    enum class Scheduling {
        NotYet,       // nothing asked for yet, or RealtimeKit not answered yet
        Realtime,     // raised by the thread itself (root, or a realtime limit of the user's)
        ThroughRtkit, // raised by RealtimeKit on the system bus, as a desktop user's is
        Normal,       // neither was allowed
    };
    Scheduling scheduling() const { return m_scheduling.load(std::memory_order_relaxed); }
    /// The server as it names itself: "PipeWire" for PipeWire's pulse server, else
    /// "PulseAudio".
    std::string serverName() const { return m_onPipeWire.load() ? "PipeWire" : "PulseAudio"; }

private:
    PulseOutput() = default;
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    // On the loop's thread, or under its lock:
    void requeue();
    // Renders (or zeroes) @p bytes into the stream; stops short where the stream refuses.
    void write(pa_stream* stream, std::size_t bytes, bool rendered);
    // Keeps what was written at @p at, and where the quiet at the queue's end begins.
    void remember(std::int64_t at, const float* samples, int frames, bool quiet);
    void setLatency(pa_stream* stream, int frames);
    void writeOverQuiet(pa_stream* stream);
    void onWake(int fd);
    static void onDone(pa_stream* stream, int success, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onPingAnswer(pa_context* context, const pa_server_info* info, void* self);
    static void onDeadline(pa_mainloop_api* api, pa_time_event* event, const struct timeval* at,
                           void* self);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    Render m_render = nullptr;
    void* m_renderContext = nullptr;
    bool m_priorityAsked = false;
    // Asks RealtimeKit where the thread may not raise itself: a blocking call on the system
    // bus, never on the thread that renders.
    std::thread m_priorityRequest;
    std::atomic<Scheduling> m_scheduling{Scheduling::NotYet};
    std::atomic<bool> m_timedOut{false}; // written and read under the loop's lock
    std::atomic<bool> m_lost{false};
    // Written on the loop's thread: atomic, since libpulse's own lock is invisible to the
    // thread checker.
    std::atomic<bool> m_onPipeWire{false};
    std::atomic<bool> m_infoDone{false};
    // The server's answers to health(): under the loop's lock.
    bool m_pingOutstanding = false;
    std::chrono::steady_clock::time_point m_pingSent{};
    std::chrono::steady_clock::time_point m_answered{};
    std::atomic<int> m_underruns{0};
    std::atomic<int> m_latencyFrames{0};
    PulseBuffer m_buffer;
    std::chrono::steady_clock::time_point m_latencySince{}; // the loop's thread only
    // Notes written over the quiet end of the queue (the loop's thread only, or under its
    // lock; the pending flag from any thread):
    int m_wakeFd = -1;
    pa_io_event* m_wakeEvent = nullptr;
    std::atomic<bool> m_rewritePending{false};
    std::atomic<int> m_rewrites{0};
    int m_rate = 0;
    std::int64_t m_written = 0;    // frames written since the stream opened
    std::int64_t m_quietFrom = -1; // where the quiet at the queue's end begins; -1: none
    std::int64_t m_quietAfter = 0; // nothing before this counts as quiet
    // The frames last written, by position, to fade a note in over; and room to render it.
    static constexpr int kHistoryFrames = 1024;
    std::vector<float> m_history;
    std::vector<float> m_scratch;
};

} // namespace qortmidi
