// SPDX-License-Identifier: GPL-3.0-or-later
#include "portdriver.h"

#include "quiet.h"
#include "shortmessage.h"

#include <alsa/asoundlib.h>
#include <rtmidi/RtMidi.h>

#include <chrono>
#include <regex>

namespace qortmidi {

namespace {

// Sends short MIDI messages to a port, over ALSA through an RtMidi client or over JACK through the
// shared JackMonitor. Each open() checks or remakes the connection before it issues a handle, and
// send() accepts only handles still held. RtMidi reports trouble through a callback into
// m_lastError, so that text is cleared before a call and looked at after it. On JACK the monitor
// owns the port, and the driver keeps just a token and asks for the present state.
RtMidi::Api rtmidiApi(MidiSystem system)
{
    return system == MidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

std::string systemName(MidiSystem system)
{
    return system == MidiSystem::Alsa ? "ALSA" : "JACK";
}

// With a callback set, RtMidi calls it instead of printing or throwing. Listing ports has no use
// for the text.
void ignoreError(RtMidiError::Type, const std::string&, void*) {}


/// A new RtMidi output client, or null when the system is missing.
std::unique_ptr<RtMidiOut> makeClient(MidiSystem system, RtMidiErrorCallback onError, void* data)
{
    if (!midiSystemPresent(system))
        return nullptr;
    try {
        // The callback can be set only once the client exists, so an error in the constructor
        // still arrives as an exception, and becomes null here.
        auto out = std::make_unique<RtMidiOut>(rtmidiApi(system), kMidiClientName);
        out->setErrorCallback(onError, data);
        return out;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

} // namespace

bool isOwnPort(const std::string& name)
{
    // Matches only at the start and needs the separator: "Ordano:out" and "Ordano-01:out" are own
    // ports, "Ordanox:out" is not.
    return name.rfind(std::string(kMidiClientName) + ":", 0) == 0 ||
           name.rfind(std::string(kMidiClientName) + "-", 0) == 0;
}

Message missingSystemReason(MidiSystem system)
{
    return {system == MidiSystem::Alsa ? Message::Code::NoAlsaSequencer : Message::Code::NoJack};
}

bool midiSystemPresent(MidiSystem system)
{
    silenceSoundLibraries();
    if (system == MidiSystem::Alsa) {
        // Asked first, because RtMidi reports a missing sequencer on stderr as well.
        snd_seq_t* seq = nullptr;
        // Opened only to see whether it works, and closed at once. Non-blocking, so the check does
        // not wait for a busy device.
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
            return false;
        snd_seq_close(seq);
        return true;
    }
    return JackMonitor::instance().state() == JackState::Running;
}

std::string stablePortName(MidiSystem system, const std::string& rtmidiName)
{
    if (system == MidiSystem::Jack)
        return rtmidiName;
    // Compiled once. It is anchored at the end, so only the last pair goes: "Piano 20:0 128:1"
    // becomes "Piano 20:0".
    static const std::regex numbers(R"( \d+:\d+$)");
    return std::regex_replace(rtmidiName, numbers, "");
}

std::vector<std::string> listMidiOutputPorts(MidiSystem system)
{
    if (system == MidiSystem::Jack)
        return JackMonitor::instance().midiPorts(true);
    std::vector<std::string> names;
    std::unique_ptr<RtMidiOut> out = makeClient(system, ignoreError, nullptr);
    if (!out)
        return names;
    const unsigned count = out->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = stablePortName(system, out->getPortName(i));
        // A port that vanishes between the count and the reading of its name comes back with an
        // empty name.
        if (!name.empty() && !isOwnPort(name))
            names.push_back(name);
    }
    return names;
}

MidiPortDriver::MidiPortDriver(MidiSystem system, std::string target)
    : m_system(system), m_target(std::move(target))
{
}

MidiPortDriver::~MidiPortDriver()
{
    // A token of 0 means that no JACK open got as far as asking for an output.
    if (m_jackToken)
        JackMonitor::instance().releaseOutput(m_jackToken);
}

void MidiPortDriver::onError(int, const std::string& text, void* self)
{
    // Keeps only the latest text. The type is ignored, so a warning counts as a failure just as an
    // error does.
    static_cast<MidiPortDriver*>(self)->m_lastError = text;
}

int MidiPortDriver::open(std::int32_t& handle)
{
    if (const int rc = connect(); rc != result::Ok)
        return rc;
    // Issued only after the connection stands; a failed open leaves the caller's handle as it was.
    handle = m_handles.issue();
    return result::Ok;
}

int MidiPortDriver::connect()
{
    m_reason = {};
    if (m_system == MidiSystem::Jack)
        return connectJack();
    // The client is kept from one open to the next. If it could not be made, m_out stays null and
    // the next open tries again.
    if (!m_out) {
        m_out = makeClient(
            m_system,
            [](RtMidiError::Type type, const std::string& text, void* self) {
                onError(static_cast<int>(type), text, self);
            },
            this);
        if (!m_out) {
            m_reason = missingSystemReason(m_system);
            return result::NoDriver;
        }
    }
    return connectPort();
}

int MidiPortDriver::connectJack()
{
    // The monitor's thread makes the port and the connection: nothing here asks the
    // server, which may have stopped.
    JackMonitor& jack = JackMonitor::instance();
    if (Message problem = jack.problem(); !problem.empty()) {
        m_reason = problem;
        return result::NoDriver;
    }
    // Asked for once and kept even when the target is missing below, so the monitor knows what to
    // connect when it appears.
    if (!m_jackToken)
        m_jackToken = jack.useOutput(m_target);
    if (!m_target.empty() && !jack.hasPort(m_target)) {
        m_reason = {Message::Code::PortGone, {m_target}};
        return result::NoDevice;
    }
    // The connection is made on another thread and may lag behind the request, so it gets a
    // limited time to settle before it is judged.
    if (!jack.outputTied())
        jack.settle(kJackSettle);
    if (!jack.outputTied()) {
        m_reason = {Message::Code::PortNotConnected, {m_target}};
        return result::NoDevice;
    }
    return result::Ok;
}

int MidiPortDriver::connectPort()
{
    m_lastError.clear();
    if (m_target.empty()) {
        // The port of its own is made once; later opens find it there and leave its connections
        // alone.
        if (!m_out->isPortOpen())
            m_out->openVirtualPort(kMidiPortName);
        if (!m_lastError.empty()) {
            m_reason = {Message::Code::PortNotMade, {kMidiPortName}};
            return result::NoDevice;
        }
        return result::Ok;
    }
    // Looked up by name at each open, since ALSA's numbers change. Where ports share the name, the
    // last one is taken.
    int index = -1;
    const unsigned count = m_out->getPortCount();
    for (unsigned i = 0; i < count; ++i)
        if (stablePortName(m_system, m_out->getPortName(i)) == m_target)
            index = static_cast<int>(i);
    if (index < 0) {
        // RtMidi's isPortOpen() goes on saying true after the other side has gone, so the loss is
        // noted here. When a synthesizer quits, one open fails, and the next after its return
        // closes the old port and connects again.
        m_targetMissed = true;
        m_reason = {Message::Code::PortGone, {m_target}};
        return result::NoDevice;
    }
    if (m_out->isPortOpen() && !m_targetMissed)
        return result::Ok;
    // First time, or the port went away and came back: connect again.
    if (m_out->isPortOpen())
        m_out->closePort();
    m_out->openPort(static_cast<unsigned>(index), kMidiPortName);
    if (!m_out->isPortOpen() || !m_lastError.empty()) {
        m_reason = {Message::Code::PortNotConnected, {m_target}};
        return result::NoDevice;
    }
    // Cleared only on success, so that a failed attempt is made again at the next open.
    m_targetMissed = false;
    return result::Ok;
}

int MidiPortDriver::send(std::int32_t handle, std::int32_t message)
{
    if (!m_handles.valid(handle) || (!m_out && !m_jackToken))
        return result::InvalidHandle;
    const std::optional<ShortMessage> m = decodeShortMessage(message);
    if (!m)
        return result::InvalidParam;
    // All three bytes are filled in and the size decides how many go out: status 0xC5 sends two,
    // 0x90 sends three.
    const unsigned char bytes[3] = {m->status, m->data1, m->data2};
    // Program change and channel pressure have one data byte.
    const std::size_t size = (m->kind() == 0xC0 || m->kind() == 0xD0) ? 2 : 3;
    if (m_system == MidiSystem::Jack) {
        // Nothing is queued for a server that is away; a restarted one gets the port and
        // its connection from the monitor, and the next note sounds.
        JackMonitor& jack = JackMonitor::instance();
        if (jack.state() != JackState::Running)
            return result::NoDriver;
        return jack.send(bytes, size) ? result::Ok : result::Failed;
    }
    // Without this, the text of an earlier error would make a good send look failed.
    m_lastError.clear();
    m_out->sendMessage(bytes, size);
    return m_lastError.empty() ? result::Ok : result::Failed;
}

int MidiPortDriver::close(std::int32_t handle)
{
    // Gives up the handle alone. The port and the connection stay until the driver is destroyed,
    // so a later open can use them again.
    return m_handles.release(handle) ? result::Ok : result::InvalidHandle;
}

int MidiPortDriver::currentResult() const
{
    // A negative value means there is no live answer; outputStatus() then keeps the result of the
    // last open.
    if (m_system != MidiSystem::Jack || !m_jackToken)
        return -1;
    JackMonitor& jack = JackMonitor::instance();
    if (!jack.problem().empty())
        return result::NoDriver;
    // The connection as it is now, not the name remembered.
    return jack.outputTied() ? result::Ok : result::NoDevice;
}

Message MidiPortDriver::failureReason() const
{
    // Asks again in the order connectJack() uses, because m_reason dates from the last open and
    // the server or the target may have gone since. With nothing wrong now, the stored reason is
    // returned.
    if (m_system == MidiSystem::Jack && m_jackToken) {
        JackMonitor& jack = JackMonitor::instance();
        if (Message problem = jack.problem(); !problem.empty())
            return problem;
        if (!m_target.empty() && !jack.hasPort(m_target))
            return {Message::Code::PortGone, {m_target}};
        if (!jack.outputTied())
            return {Message::Code::PortNotConnected, {m_target}};
    }
    return m_reason;
}

Message MidiPortDriver::description() const
{
    if (m_target.empty())
        return {Message::Code::PortForSynth, {systemName(m_system), kMidiPortName}};
    return {Message::Code::MidiOut, {m_target}};
}

} // namespace qortmidi
