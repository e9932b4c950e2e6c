// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Message.h>
#include <qortmidi/Outputs.h>
#include <qortmidi/qortmidi_export.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qortmidi {

/**
 * MIDI in: an input port on every MIDI system present ("Ordano" on the ALSA sequencer,
 * "Ordano:in" on a running JACK server), which other programs and patchbays can connect
 * to, and which connect() ties to one chosen source, a MIDI keyboard. On JACK the tie is
 * kept: a keyboard whose program restarts, or whose server does, is tied again once its
 * port is back. Nothing is printed, and where no MIDI system is present there is simply
 * no port.
 *
 * Channel messages (note-on, note-off, controllers, ...) reach the handler on a thread of
 * the MIDI system, never the caller's: a program with a user interface posts them on.
 */
class QORTMIDI_EXPORT MidiInput {
public:
    using Handler = std::function<void(int status, int data1, int data2)>;

    explicit MidiInput(Handler handler);
    ~MidiInput();
    MidiInput(const MidiInput&) = delete;
    MidiInput& operator=(const MidiInput&) = delete;

    /// True when at least one MIDI system gave the port.
    bool present() const;
    /// The ports that can play into Ordano now, by id "alsa:NAME" or "jack:NAME", without
    /// Ordano's own.
    std::vector<OutputInfo> sources() const;
    /// Ties the port to the source @p id; empty or "none" unties it. False, with the reason
    /// in failureReason(), when the source is not there; the port is then untied, except
    /// on JACK, where it is tied as soon as the source's port appears.
    bool connect(const std::string& id);
    /// The id of the source the port is tied to, or empty.
    std::string connected() const;
    Message failureReason() const;
    /// True when connected() or failureReason() changed since the last call: the JACK
    /// server or the keyboard went or came back. Waits on no server. Called now and then
    /// (every second) by the program.
    bool maintain();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qortmidi
