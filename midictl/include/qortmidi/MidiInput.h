#pragma once

#include <qortmidi/Outputs.h>
#include <qortmidi/qortmidi_export.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qortmidi {

/**
 * MIDI in: an input port "Ordano" on every MIDI system present (the ALSA sequencer, a
 * running JACK server), which other programs and patchbays can connect to, and which
 * connect() ties to one chosen source, a MIDI keyboard. Nothing is printed, and where no
 * MIDI system is present there is simply no port.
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
    /// in failureReason(), when the source is not there; the port is then untied.
    bool connect(const std::string& id);
    /// The id of the source the port is tied to, or empty.
    std::string connected() const;
    std::string failureReason() const;
    /// Follows the JACK server: drops the port when its server went away, makes it again
    /// (tied to the chosen source) when a server runs again. Waits on no server; true when
    /// the port or its tie changed. Called now and then (every second) by the program.
    bool maintain();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qortmidi
