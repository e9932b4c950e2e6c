// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Error.h>
#include <qortmidi/qortmidi_export.h>

#include <cstdint>
#include <map>
#include <string>

namespace qortmidi {

/// Program identifier under which hosts know the control.
inline constexpr const char* kProgId = "QORTMidiControl.MidiControl";

/// Member numbers for hosts that invoke the control by number (late binding).
enum class Member : std::uint32_t {
    OpenHandle = 0x60030001,
    CloseHandle = 0x60030002,
    PlayNote = 0x60030003,
    ChangePatch = 0x60030004,
    StopNote = 0x60030005,
    ChangePan = 0x60030006,
    MidiError = 0x68030000,
};

/// What the control asks of the program that embeds it.
class QORTMIDI_EXPORT Host {
public:
    virtual ~Host();
    /// False while the control sits in a design-time host (a form designer).
    virtual bool userMode() const { return true; }
    /// Called after a persisted property got a new value.
    virtual void propertyChanged(const std::string& name) { (void)name; }
};

/// A keyed store of text properties with defaults, the way hosts persist controls.
class QORTMIDI_EXPORT PropertyBag {
public:
    /// The saved value under @p key, or @p defaultValue when none was saved.
    std::string read(const std::string& key, const std::string& defaultValue) const;
    /// Saves @p value under @p key; a value equal to @p defaultValue is not written
    /// (and removes an earlier entry), so defaults never take up room.
    void write(const std::string& key, const std::string& value, const std::string& defaultValue);
    bool contains(const std::string& key) const { return m_values.count(key) != 0; }
    bool empty() const { return m_values.empty(); }

private:
    std::map<std::string, std::string> m_values;
};

/**
 * Turns musical requests into MIDI short messages for the default MIDI output.
 *
 * The output handle, the message about to be sent and the per-channel patch and pan
 * tables are library-wide: every instance shares them, so the latest OpenHandle() of any
 * instance decides where all notes go, and CloseHandle() or the destruction of any
 * instance closes that output for all of them.
 *
 * Threads: the library-wide state is guarded by one lock, so different instances may be
 * used from different threads at once (each call is carried out whole, one after the
 * other), and setOutputDriver() may be called meanwhile. One instance is not to be used
 * from two threads at once: its MidiError text is its own, unguarded. A host's
 * propertyChanged() is called on the thread that made the call, outside the lock.
 *
 * A message is packed as status + 256 x data1 + 65536 x data2, a signed 32-bit value with
 * no masking: out-of-range numbers spill into the higher bytes rather than being clipped.
 *
 * Errors raised (as qortmidi::Error, carrying the classic error number):
 * - 9 (subscript out of range): ChangePatch() or ChangePan() with a channel outside 0-16,
 *   before anything is stored or sent;
 * - 6 (overflow): a packed value outside the signed 32-bit range; nothing is sent;
 * - 394 ("Property is write-only"): setMidiError() while the host is not in user mode.
 * Failures of the output itself are never raised: opening and closing report their result
 * code in MidiError(), and a failed send is silent.
 *
 * The output is chosen when it is first opened, from the environment variable
 * ORDANO_MIDI_OUT: unset, empty or "synth" for the built-in synthesizer, "alsa" or
 * "alsa:NAME" for an ALSA sequencer port, "jack:NAME" for a JACK MIDI port, "log:PATH" for a text log of every
 * operation, "none" for silence. setOutputDriver() replaces that choice.
 */
class QORTMIDI_EXPORT MidiControl {
public:
    /// A new instance; MidiError() reads "0" and nothing is opened. @p host may be null
    /// (a host without a design mode).
    explicit MidiControl(Host* host = nullptr);
    /// Terminate: closes the library-wide output, whoever opened it; the result is ignored.
    ~MidiControl();
    MidiControl(const MidiControl&) = delete;
    MidiControl& operator=(const MidiControl&) = delete;

    /// Opens the default output into the library-wide handle and stores the result code
    /// through setMidiError() as " N" (" 0" on success).
    void OpenHandle();
    /// Closes the library-wide handle and stores the result code as "N" ("0" on success).
    /// The handle keeps its now closed value.
    void CloseHandle();
    /// Note-on: status 0x90 + Channel - 1. The channel is not checked.
    void PlayNote(int Note, int Velocity, int Channel);
    /// Program change: status 0xC0 + Channel - 1. Channel 0-16, else Error 9.
    void ChangePatch(int Channel, int Patch);
    /// Note-off with release velocity 0, built directly: the pending message is untouched.
    void StopNote(int Note, int Channel);
    /// Pan (controller 10): status 0xB0 + Channel - 1. Channel 0-16, else Error 9.
    void ChangePan(int Channel, int Pan);

    /// The stored result text.
    std::string MidiError() const { return m_midiError; }
    /// Stores @p text and tells the host; Error 394 (value unchanged) outside user mode.
    void setMidiError(const std::string& text);

    /// First creation of an instance: MidiError := "0", without the setter.
    void InitProperties();
    /// MidiError := the value saved under "MidiError", default "0".
    void ReadProperties(const PropertyBag& bag);
    /// Saves MidiError under "MidiError" unless it equals the default "0".
    void WriteProperties(PropertyBag& bag) const;

private:
    void SendShortMessage();

    Host* m_host;
    std::string m_midiError = "0";
};

} // namespace qortmidi
