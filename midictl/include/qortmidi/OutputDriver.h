// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Message.h>
#include <qortmidi/qortmidi_export.h>

#include <cstdint>
#include <memory>
#include <string>

namespace qortmidi {

/// Result codes of the output operations, in the classic multimedia numbering.
namespace result {
inline constexpr int Ok = 0;
inline constexpr int Failed = 1; // unspecified error: what was asked was not done
inline constexpr int BadDeviceId = 2;
inline constexpr int InvalidHandle = 5;
inline constexpr int NoDriver = 6;
inline constexpr int NoMemory = 7;
inline constexpr int InvalidParam = 11;
inline constexpr int NoDevice = 68;
} // namespace result

/**
 * The default MIDI output: three operations, each returning a result code (0 = success).
 *
 * A driver serves one output at a time. open() hands out a new non-zero handle, which
 * supersedes any earlier one; send() and close() fail with result::InvalidHandle for a
 * handle that is not the current one. A failed open() leaves @p handle unchanged.
 * Drivers never print, throw or end the process. A driver object is used from one thread
 * at a time; MidiControl serialises its calls.
 */
class QORTMIDI_EXPORT OutputDriver {
public:
    virtual ~OutputDriver();
    virtual int open(std::int32_t& handle) = 0;
    /// Sends one packed short message: status in the lowest byte, then data 1, data 2.
    virtual int send(std::int32_t handle, std::int32_t message) = 0;
    virtual int close(std::int32_t handle) = 0;
    /// The output, for a status line ("Sound: built-in synthesizer (TimGM6mb) through
    /// PulseAudio"); empty when the driver has nothing to say.
    virtual Message description() const { return {}; }
    /// Why the last open failed ("no sound server answered and there is no sound card");
    /// empty after a successful open.
    virtual Message failureReason() const { return {}; }
    /// Whether the output can sound now, which may have changed since the last open (a
    /// sound server gone or back): a result code, or -1 for "what the last open found".
    /// Never waits on a server.
    virtual int currentResult() const { return -1; }
};

/// The driver named by @p spec ("synth", "alsa", "alsa:NAME", "jack:NAME", "log:PATH", "none";
/// empty means "synth"). An unknown name gives a driver whose every open fails with
/// result::BadDeviceId.
QORTMIDI_EXPORT std::shared_ptr<OutputDriver> makeOutputDriver(const std::string& spec);

/// Replaces the library-wide driver; the next OpenHandle() of any instance uses it.
/// Null puts back the default choice from ORDANO_MIDI_OUT, made at the next open.
QORTMIDI_EXPORT void setOutputDriver(std::shared_ptr<OutputDriver> driver);

} // namespace qortmidi
