// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;

namespace qortmidi {

/// A PipeWire playback stream of interleaved stereo floats, rendered in PipeWire's own
/// realtime thread each cycle. Where the sound server is PipeWire, its pulse server grants a
/// PulseAudio stream no less than three of its 256-frame requests (16 ms) and plays it a
/// cycle behind that; a stream of its own asks the graph for a short cycle and is rendered
/// one cycle ahead of the sink.
class PipeWireOutput {
public:
    using Render = void (*)(void* context, float* interleaved, int frames);

    /// A stream that plays, or null with @p reason set. @p quantumFrames is the cycle asked
    /// of the graph, in frames at 48 kHz.
    static std::unique_ptr<PipeWireOutput> open(int rate, int quantumFrames, Render render,
                                                void* context, std::string& reason);
    ~PipeWireOutput();
    PipeWireOutput(const PipeWireOutput&) = delete;
    PipeWireOutput& operator=(const PipeWireOutput&) = delete;

    /// True once the connection to the server or the stream failed.
    bool lost() const { return m_lost.load(std::memory_order_relaxed); }
    /// Rests (the graph stops asking, and may go back to a longer cycle) or plays again.
    /// Any thread; waits for no answer.
    void setCorked(bool corked);
    /// The frames the last cycle asked for (for measurements).
    int lastCycleFrames() const { return m_cycleFrames.load(std::memory_order_relaxed); }
    /// Cycles in which the stream had no buffer to fill: the graph ran ahead of it.
    int missedCycles() const { return m_missed.load(std::memory_order_relaxed); }

    /// Whether PipeWire's own connection is the one the program's PulseAudio stream reaches:
    /// not when PULSE_SERVER names a server and PIPEWIRE_REMOTE names none.
    static bool sameServerAsPulse();

private:
    PipeWireOutput() = default;
    static void onProcess(void* self);
    static void onStateChanged(void* self, int old, int state, const char* error);
    static void onCoreError(void* self, std::uint32_t id, int seq, int res, const char* message);

    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    pw_stream* m_stream = nullptr;
    struct Hooks;
    std::unique_ptr<Hooks> m_hooks; // the listeners PipeWire keeps pointers to
    Render m_render = nullptr;
    void* m_renderContext = nullptr;
    int m_rate = 0;
    std::atomic<bool> m_lost{false};
    std::atomic<int> m_state{0};       // pw_stream_state, for open()'s wait
    std::atomic<int> m_cycleFrames{0};
    std::atomic<int> m_missed{0};
};

} // namespace qortmidi
