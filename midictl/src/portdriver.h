#pragma once

#include "handlekeeper.h"

#include <qortmidi/OutputDriver.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class RtMidiOut;

namespace qortmidi {

enum class MidiSystem { Alsa, Jack };

/// What the JACK server is doing, as the monitor last saw it.
enum class JackState {
    Unknown, // not looked at yet
    Absent,  // no server runs
    Running,
    Frozen, // it runs but has not run a cycle for a second
};

/**
 * Watches the JACK server on a thread of its own, so that no caller ever waits on one that
 * has stopped: a small client "Ordano watch" learns from its process callback that the
 * server runs and from its shutdown callback that it went away; without a server it looks
 * again every second. It never starts a server. Started by the first call.
 */
class JackMonitor {
public:
    static JackMonitor& instance();

    /// The server's state; waits at most a tenth of a second for the first look at it
    /// (and after JACK_DEFAULT_SERVER changed).
    JackState state();
    /// Counts the servers seen: a client made before a change of generation is dead.
    unsigned generation() const { return m_generation.load(); }
    /// True when a port of that full name exists now (Running only).
    bool hasPort(const std::string& name);
    /// Why JACK cannot be used now, in plain words; empty while it runs.
    std::string problem();

private:
    JackMonitor();
    void run();
    static std::string serverName();

    std::mutex m_mutex;
    std::condition_variable m_looked;
    std::condition_variable m_wake;
    bool m_wakeUp = false;
    JackState m_state = JackState::Unknown;
    bool m_wentAway = false;  // the server last seen was lost
    std::string m_watched;    // the server name looked at
    std::string m_waitedFor;  // the server name a caller waited for
    void* m_client = nullptr; // jack_client_t, while it is connected
    std::atomic<unsigned> m_generation{0};
    std::atomic<std::int64_t> m_lastCycle{0}; // steady-clock ticks
    std::atomic<bool> m_shutdown{false};
};

/// Keeps an RtMidi client of a JACK server that went away until the process ends: libjack
/// frees the client's port graph with the server, and closing the client then crashes in
/// jack_port_unregister. One per server that went away: a few bytes.
void abandonDeadJackClient(std::shared_ptr<void> client);
/// True when a JACK client made on the server of @p generation can be closed: that server
/// still runs and answers (closing would crash or wait otherwise).
bool jackClientClosable(unsigned generation);
/// Closes @p client, or abandons it where closing is not safe.
template <typename Client>
void releaseJackClient(std::unique_ptr<Client> client, unsigned generation)
{
    if (client && !jackClientClosable(generation))
        abandonDeadJackClient(std::shared_ptr<Client>(std::move(client)));
}

/// The name Ordano's MIDI clients carry on every MIDI system, and their ports too.
inline constexpr const char* kMidiClientName = "Ordano";
inline constexpr const char* kMidiPortName = kMidiClientName;

/// True for a port of Ordano's own clients, also as JACK renames a second one ("Ordano-01").
bool isOwnPort(const std::string& name);

/// Why @p system cannot be used, in plain words.
std::string missingSystemReason(MidiSystem system);

/// True when the MIDI system can be used now: the ALSA sequencer exists, a JACK server
/// runs. Prints nothing either way.
bool midiSystemPresent(MidiSystem system);

/// The ports RtMidi lists for output on @p system, by stable name (ALSA's changing client
/// and port numbers left off), without Ordano's own ports. Empty when the system is absent.
std::vector<std::string> listMidiOutputPorts(MidiSystem system);

/// "FLUID Synth (123):Synth input port (123:0)" for RtMidi's ALSA name
/// "FLUID Synth (123):Synth input port (123:0) 128:0": the numbers at the end change from
/// one start of the synthesizer to the next.
std::string stablePortName(MidiSystem system, const std::string& rtmidiName);

/// A MIDI output port through RtMidi: on ALSA or JACK, sending to the port named
/// @p target, or with an empty target (ALSA) a port "Ordano" of its own that a patchbay
/// connects. A port that has gone or a MIDI system that is missing fails the open with a
/// reason; the next open looks again.
class MidiPortDriver final : public OutputDriver {
public:
    MidiPortDriver(MidiSystem system, std::string target);
    ~MidiPortDriver() override;

    int open(std::int32_t& handle) override;
    int send(std::int32_t handle, std::int32_t message) override;
    int close(std::int32_t handle) override;
    std::string description() const override;
    std::string failureReason() const override;
    int currentResult() const override;

private:
    int connect();
    int connectPort();
    static void onError(int type, const std::string& text, void* self);

    MidiSystem m_system;
    std::string m_target;
    std::unique_ptr<RtMidiOut> m_out;
    unsigned m_generation = 0;   // of the JACK server m_out was made on
    bool m_targetMissed = false; // the target was gone at an open since we connected
    HandleKeeper m_handles;
    std::string m_reason;
    std::string m_lastError;
};

} // namespace qortmidi
