// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Message.h>

#include "midiparser.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace qortmidi {

/// How long a caller waits for the monitor to make a port or connection it asked for: a
/// change of the port graph takes a cycle or two.
inline constexpr std::chrono::milliseconds kJackSettle{300};

/// Whether a JACK server named @p server (empty: the default one) may run: its socket or
/// folder is there, or the JACK library is PipeWire's. Where not, no client is tried for.
bool jackServerMayRun(const std::string& server);

/// What the JACK server is doing, as the monitor last saw it.
enum class JackState {
    Unknown, // not looked at yet
    Absent,  // no server runs
    Running,
    Frozen, // it runs but has not run a cycle for a second
};

/**
 * Ordano's one JACK client, "Ordano", kept on a thread of its own, so that no caller ever
 * waits on a server that has stopped. Its process callback tells that the server runs, its
 * shutdown callback that it went away; without a server it looks again every second, and
 * it never starts one.
 *
 * It also carries Ordano's JACK MIDI ports, "Ordano:in" and "Ordano:out", and their ties
 * to the chosen keyboard and synthesizer. Only its thread asks anything of the server
 * (making ports, connecting them), and it looks every quarter second: a port whose owner
 * restarted, or a server that came back, is connected again without a caller's help.
 * Callers read the port graph, which lives in shared memory, and queue outgoing messages
 * for the next cycle. Started by the first call; lives as long as the process.
 */
class JackMonitor {
public:
    static JackMonitor& instance();

    /// The server's state; waits at most a tenth of a second for the first look at it
    /// (and after JACK_DEFAULT_SERVER changed).
    JackState state();
    /// True when a port of that full name exists now (Running only).
    bool hasPort(const std::string& name);
    /// Other clients' MIDI ports by full name: those that take MIDI in (@p inputs) or
    /// those that give it. Empty unless Running.
    std::vector<std::string> midiPorts(bool inputs);
    /// Why JACK cannot be used now, in plain words; empty while it runs.
    Message problem();

    using Handler = std::function<void(int status, int data1, int data2)>;
    /// Ordano's input port is made (when a server runs) and its channel messages reach
    /// @p handler on JACK's thread, until releaseInput(token). The last caller's wins.
    std::uint64_t useInput(Handler handler);
    void releaseInput(std::uint64_t token);
    /// Ties the input port to @p source (a full port name; empty: to none), from now on
    /// and whenever that port comes back.
    void tieInput(std::uint64_t token, const std::string& source);
    /// True when the input port exists and is connected to the source now.
    bool inputTied();
    bool inputPortMade();

    /// Ordano's output port is made and connected to @p target (a full port name) now and
    /// whenever it comes back, until releaseOutput(token). The last caller's wins.
    std::uint64_t useOutput(const std::string& target);
    void releaseOutput(std::uint64_t token);
    /// True when the output port exists and is connected to its target now.
    bool outputTied();
    /// Queues one message for the next cycle; false when there is no port to send it from
    /// or the queue is full.
    bool send(const std::uint8_t* bytes, std::size_t size);

    /// Waits, at most @p limit, until the monitor's thread has made what was asked of it
    /// before this call (ports, ties). False when it is still at it.
    bool settle(std::chrono::milliseconds limit);

private:
    JackMonitor();
    void run();
    void keepPorts(void* client, std::unique_lock<std::mutex>& lock);
    /// Under m_mutex: a request for the thread's next pass, which starts at once.
    void askLocked();
    static int process(std::uint32_t frames, void* self);
    static std::string serverName();

    struct Tie {
        std::string wanted; // the far end asked for
        std::string made;   // the far end our thread connected
    };

    std::mutex m_mutex;
    std::condition_variable m_looked;
    std::condition_variable m_wake;
    bool m_wakeUp = false;
    std::atomic<bool> m_graphChanged{false};
    JackState m_state = JackState::Unknown;
    bool m_wentAway = false;  // the server last seen was lost
    std::string m_watched;    // the server name looked at
    std::string m_waitedFor;  // the server name a caller waited for
    void* m_client = nullptr; // jack_client_t, while it is connected
    std::atomic<std::int64_t> m_lastCycle{0}; // steady-clock ticks
    std::atomic<bool> m_shutdown{false};
    std::uint64_t m_asked = 0; // requests to the thread, counted
    std::uint64_t m_done = 0;  // the requests its last pass took in

    std::uint64_t m_nextToken = 1;
    std::uint64_t m_inputToken = 0;
    std::uint64_t m_outputToken = 0;
    Tie m_inputTie;
    Tie m_outputTie;
    std::atomic<void*> m_inPort{nullptr};  // jack_port_t of the current client
    std::atomic<void*> m_outPort{nullptr}; // jack_port_t of the current client

    // Read by JACK's thread, which only tries the lock: a message is dropped rather than
    // the cycle held while the handler changes.
    std::mutex m_handlerMutex;
    Handler m_handler;
    MidiParser m_parser;

    std::mutex m_sendMutex; // one writer to the queue at a time
    void* m_queue = nullptr; // jack_ringbuffer_t: size byte, then the message
};

} // namespace qortmidi
