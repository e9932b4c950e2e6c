// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handlekeeper.h"
#include "jackmonitor.h"

#include <qortmidi/OutputDriver.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RtMidiOut;

namespace qortmidi {

enum class MidiSystem { Alsa, Jack };

/// The name Ordano's MIDI clients carry on every MIDI system, and their ports too.
inline constexpr const char* kMidiClientName = "Ordano";
inline constexpr const char* kMidiPortName = kMidiClientName;

/// True for a port of Ordano's own clients, also as JACK renames a second one ("Ordano-01").
bool isOwnPort(const std::string& name);

/// Why @p system cannot be used, in plain words.
Message missingSystemReason(MidiSystem system);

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

/// A MIDI output port: on ALSA (through RtMidi) or JACK (the monitor's port "Ordano:out"),
/// sending to the port named @p target, or with an empty target (ALSA) a port "Ordano" of
/// its own that a patchbay connects. A port that has gone or a MIDI system that is missing
/// fails the open with a reason; the next open looks again. On JACK a target that comes
/// back is connected again by the monitor, and the status tells the connection.
class MidiPortDriver final : public OutputDriver {
public:
    MidiPortDriver(MidiSystem system, std::string target);
    ~MidiPortDriver() override;

    int open(std::int32_t& handle) override;
    int send(std::int32_t handle, std::int32_t message) override;
    int close(std::int32_t handle) override;
    Message description() const override;
    Message failureReason() const override;
    int currentResult() const override;

private:
    int connect();
    int connectJack();
    int connectPort();
    static void onError(int type, const std::string& text, void* self);

    MidiSystem m_system;
    std::string m_target;
    std::unique_ptr<RtMidiOut> m_out; // ALSA
    std::uint64_t m_jackToken = 0;    // the monitor's output, once opened on JACK
    bool m_targetMissed = false;      // the target was gone at an open since we connected
    HandleKeeper m_handles;
    Message m_reason;
    std::string m_lastError;
};

} // namespace qortmidi
