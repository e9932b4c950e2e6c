/*
 * Receives channel messages from one chosen ALSA or JACK source and hands them to a handler, while
 * keeping a port of its own on each system that could be reached. makePort creates the RtMidi
 * client, sets its callback and opens a virtual port; connect ties that port to a source, and
 * untying brings the virtual port back. maintain has to be called from time to time, as it
 * replaces a JACK client whose server went away. The handler runs on RtMidi's threads, without the
 * mutex that guards the connection.
 */
#include <qortmidi/MidiInput.h>

#include "portdriver.h"
#include "quiet.h"

#include <rtmidi/RtMidi.h>

#include <array>
#include <mutex>

namespace qortmidi {

namespace {

struct System {
    MidiSystem kind;
    const char* prefix; // of the ids: "alsa:", "jack:"
    const char* label;  // of the list: " (ALSA)"
};
// maintain relies on JACK being the second entry; a static_assert there checks it.
constexpr std::array<System, 2> kSystems{{
    {MidiSystem::Alsa, "alsa:", " (ALSA)"},
    {MidiSystem::Jack, "jack:", " (JACK)"},
}};

// With an error callback set, RtMidi calls it instead of throwing. Failures after that point
// therefore show in isPortOpen, which connectLocked tests.
void ignoreError(RtMidiError::Type, const std::string&, void*) {}

} // namespace

struct MidiInput::Impl {
    Handler handler;
    std::array<std::unique_ptr<RtMidiIn>, kSystems.size()> ports;
    std::string connected;
    std::string wanted; // the source asked for, kept while its MIDI system is away
    std::string reason;
    unsigned jackGeneration = 0; // of the JACK server the JACK port was made on
    mutable std::mutex mutex;

    /// The port of system @p i, made and left untied; false when the system is missing.
    bool makePort(std::size_t i)
    {
        if (!midiSystemPresent(kSystems[i].kind))
            return false;
        try {
            auto in = std::make_unique<RtMidiIn>(
                kSystems[i].kind == MidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK,
                kMidiClientName);
            in->setErrorCallback(ignoreError, nullptr);
            // Set before the port opens, so that the first message already goes to onMessage and
            // not to RtMidi's own queue.
            in->setCallback(&Impl::onMessage, this);
            ports[i] = std::move(in);
            openVirtual(i);
        } catch (const RtMidiError&) {
            ports[i].reset();
            return false;
        }
        // Lets maintain tell this server from one started later.
        if (kSystems[i].kind == MidiSystem::Jack)
            jackGeneration = JackMonitor::instance().generation();
        return true;
    }
    bool connectLocked(const std::string& id);

    static void onMessage(double, std::vector<unsigned char>* message, void* self)
    {
        if (!message || message->empty() || (*message)[0] < 0x80 || (*message)[0] >= 0xF0)
            return; // channel messages only
        // Messages may be shorter than three bytes: the program change C0 05 reaches the handler
        // as 0xC0, 5, 0.
        const int data1 = message->size() > 1 ? (*message)[1] : 0;
        const int data2 = message->size() > 2 ? (*message)[2] : 0;
        static_cast<Impl*>(self)->handler((*message)[0], data1, data2);
    }

    void openVirtual(std::size_t i)
    {
        RtMidiIn& in = *ports[i];
        // RtMidi counts a port opened with openPort here, not a virtual one, so this drops a
        // connection to a source.
        if (in.isPortOpen())
            in.closePort();
        in.openVirtualPort(kMidiPortName);
    }
};

MidiInput::MidiInput(Handler handler) : m_impl(std::make_unique<Impl>())
{
    silenceSoundLibraries();
    m_impl->handler = std::move(handler);
    for (std::size_t i = 0; i < kSystems.size(); ++i)
        m_impl->makePort(i);
}

// Returns true when the JACK port was dropped or made. A server restarted between two calls is
// handled in one: its generation differs, so the old client goes first, and as the state is
// Running the second step makes a new one.
bool MidiInput::maintain()
{
    std::lock_guard lock(m_impl->mutex);
    constexpr std::size_t jack = 1;
    static_assert(kSystems[jack].kind == MidiSystem::Jack);
    JackMonitor& monitor = JackMonitor::instance();
    const JackState state = monitor.state();
    bool changed = false;
    // A Frozen or Unknown server of the same generation leaves the client in place, as it may
    // answer again.
    if (m_impl->ports[jack] &&
        (state == JackState::Absent || monitor.generation() != m_impl->jackGeneration)) {
        // Its server went away: the client is dead.
        m_impl->ports[jack]->cancelCallback();
        abandonDeadJackClient(std::shared_ptr<RtMidiIn>(std::move(m_impl->ports[jack])));
        if (m_impl->connected.rfind(kSystems[jack].prefix, 0) == 0) {
            m_impl->connected.clear();
            m_impl->reason = "the JACK server went away";
        }
        changed = true;
    }
    if (!m_impl->ports[jack] && state == JackState::Running && m_impl->makePort(jack)) {
        // Back: the port again, tied to the keyboard that was chosen.
        if (m_impl->wanted.rfind(kSystems[jack].prefix, 0) == 0)
            m_impl->connectLocked(m_impl->wanted);
        changed = true;
    }
    return changed;
}

MidiInput::~MidiInput()
{
    // Stops the MIDI threads before the handler goes.
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        if (kSystems[i].kind == MidiSystem::Jack && m_impl->ports[i]) {
            // Abandoned where its server is gone: it calls the handler no more then.
            m_impl->ports[i]->cancelCallback();
            releaseJackClient(std::move(m_impl->ports[i]), m_impl->jackGeneration);
        }
        m_impl->ports[i].reset();
    }
}

bool MidiInput::present() const
{
    for (const auto& port : m_impl->ports)
        if (port)
            return true;
    return false;
}

std::vector<OutputInfo> MidiInput::sources() const
{
    std::lock_guard lock(m_impl->mutex);
    std::vector<OutputInfo> list;
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        RtMidiIn* in = m_impl->ports[i].get();
        if (!in)
            continue;
        const unsigned count = in->getPortCount();
        for (unsigned p = 0; p < count; ++p) {
            // An ALSA port "Keys:Out 20:0" gets the id "alsa:Keys:Out" and the label "Keys:Out
            // (ALSA)", so a stored id still fits when the numbers change. The program's own ports
            // are left out, so that it is not offered itself as a source.
            const std::string name = stablePortName(kSystems[i].kind, in->getPortName(p));
            if (!name.empty() && !isOwnPort(name))
                list.push_back({kSystems[i].prefix + name, name + kSystems[i].label});
        }
    }
    return list;
}

bool MidiInput::connect(const std::string& id)
{
    std::lock_guard lock(m_impl->mutex);
    // Kept even when the connection fails. With JACK away, "jack:Keys:out" returns false here, and
    // maintain tries it again once it has made the port on a running server.
    m_impl->wanted = id;
    return m_impl->connectLocked(id);
}

// Expects the mutex to be held; connect and maintain take it.
bool MidiInput::Impl::connectLocked(const std::string& id)
{
    reason.clear();
    // Untie first: the port stays for patchbays whatever happens next.
    for (std::size_t i = 0; i < kSystems.size(); ++i)
        if (ports[i] && !connected.empty() && connected.rfind(kSystems[i].prefix, 0) == 0)
            openVirtual(i);
    connected.clear();
    // Choosing no source counts as success, with the port left untied.
    if (id.empty() || id == "none")
        return true;
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        if (id.rfind(kSystems[i].prefix, 0) != 0)
            continue;
        RtMidiIn* in = ports[i].get();
        if (!in) {
            reason = missingSystemReason(kSystems[i].kind);
            return false;
        }
        const std::string name = id.substr(std::string(kSystems[i].prefix).size());
        const unsigned count = in->getPortCount();
        // Port numbers shift as devices come and go, so the source is looked up by name each time;
        // the first port with that name is taken.
        for (unsigned p = 0; p < count; ++p) {
            if (stablePortName(kSystems[i].kind, in->getPortName(p)) != name)
                continue;
            in->closePort();
            in->openPort(p, kMidiPortName);
            // The error callback swallows the cause, so this test is what shows a failed
            // connection. The virtual port then comes back.
            if (!in->isPortOpen()) {
                openVirtual(i);
                break;
            }
            connected = id;
            return true;
        }
        reason = "the MIDI port " + name + " is gone";
        return false;
    }
    reason = "there is no MIDI input called " + id;
    return false;
}

std::string MidiInput::connected() const
{
    // The text is copied under the lock, since maintain may change it on another thread.
    std::lock_guard lock(m_impl->mutex);
    return m_impl->connected;
}

std::string MidiInput::failureReason() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->reason;
}

} // namespace qortmidi
