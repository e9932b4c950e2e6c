// SPDX-License-Identifier: GPL-3.0-or-later
#include <qortmidi/MidiInput.h>

#include "portdriver.h"
#include "quiet.h"

#include <rtmidi/RtMidi.h>

#include <chrono>
#include <mutex>

namespace qortmidi {

namespace {

// Receives channel messages from a keyboard through ALSA or JACK and hands them to one handler.
// The ALSA side is an RtMidi port owned here; the JACK side is a port of the shared monitor,
// claimed by a token at construction and given back at destruction. Sources go by ids with an
// "alsa:" or "jack:" prefix, which sources() hands out and connect() takes apart. One mutex guards
// the choice and the status, while messages bypass it and arrive on the libraries' own threads.
constexpr const char* kAlsaPrefix = "alsa:";
constexpr const char* kJackPrefix = "jack:";

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// With this callback set, RtMidi reports errors here instead of throwing, which is why an opened
// port is checked with isPortOpen().
void ignoreError(RtMidiError::Type, const std::string&, void*) {}

} // namespace

// Functions ending in Locked need the mutex held. The handler and the ALSA object are set during
// construction, and the latter goes only in the destructor, so present() and onMessage() read them
// without the mutex.
struct MidiInput::Impl {
    Handler handler;
    std::unique_ptr<RtMidiIn> alsa; // JACK's port is the monitor's
    std::uint64_t jackToken = 0;
    std::string alsaConnected;
    std::string wanted; // the source asked for, kept while it or its MIDI system is away
    Message reason;
    std::string shownConnected; // as maintain() last told
    Message shownReason;
    mutable std::mutex mutex;

    void makeAlsaPort()
    {
        if (!midiSystemPresent(MidiSystem::Alsa))
            return;
        try {
            auto in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kMidiClientName);
            in->setErrorCallback(ignoreError, nullptr);
            in->setCallback(&Impl::onMessage, this);
            in->openVirtualPort(kMidiPortName);
            alsa = std::move(in);
        } catch (const RtMidiError&) {
            alsa.reset();
        }
    }
    bool connectLocked(const std::string& id);
    std::string connectedLocked() const;
    Message reasonLocked() const;

    static void onMessage(double, std::vector<unsigned char>* message, void* self)
    {
        if (!message || message->empty() || (*message)[0] < 0x80 || (*message)[0] >= 0xF0)
            return; // channel messages only
        // A program change such as C0 05 has only two bytes, so data2 is passed as 0.
        const int data1 = message->size() > 1 ? (*message)[1] : 0;
        const int data2 = message->size() > 2 ? (*message)[2] : 0;
        static_cast<Impl*>(self)->handler((*message)[0], data1, data2);
    }

    void untieAlsa()
    {
        if (alsa && !alsaConnected.empty()) {
            alsa->closePort();
            alsa->openVirtualPort(kMidiPortName);
        }
        alsaConnected.clear();
    }
};

MidiInput::MidiInput(Handler handler) : m_impl(std::make_unique<Impl>())
{
    silenceSoundLibraries();
    // The handler must be in place before the ALSA port is made, as messages may come as soon as
    // it is open.
    m_impl->handler = std::move(handler);
    m_impl->makeAlsaPort();
    JackMonitor& jack = JackMonitor::instance();
    m_impl->jackToken = jack.useInput(m_impl->handler);
    if (jack.state() == JackState::Running)
        jack.settle(kJackSettle); // the port, so that present() tells it
}

MidiInput::~MidiInput()
{
    // No call of the handler after this: JACK's cycle and RtMidi's thread are done with it.
    JackMonitor::instance().releaseInput(m_impl->jackToken);
    m_impl->alsa.reset();
}

bool MidiInput::maintain()
{
    // The JACK port and its tie are kept by the monitor, also across a restarted server or
    // keyboard; this only tells whether what the status line shows has changed.
    std::lock_guard lock(m_impl->mutex);
    std::string connected = m_impl->connectedLocked();
    Message reason = m_impl->reasonLocked();
    const bool changed = connected != m_impl->shownConnected || reason != m_impl->shownReason;
    m_impl->shownConnected = std::move(connected);
    m_impl->shownReason = std::move(reason);
    return changed;
}

bool MidiInput::present() const
{
    return m_impl->alsa || JackMonitor::instance().inputPortMade();
}

std::vector<OutputInfo> MidiInput::sources() const
{
    std::lock_guard lock(m_impl->mutex);
    std::vector<OutputInfo> list;
    if (RtMidiIn* in = m_impl->alsa.get()) {
        const unsigned count = in->getPortCount();
        for (unsigned p = 0; p < count; ++p) {
            // Ports without a stable name and the program's own ports are left out, so it is not
            // offered itself as a keyboard.
            const std::string name = stablePortName(MidiSystem::Alsa, in->getPortName(p));
            if (!name.empty() && !isOwnPort(name))
                list.push_back({kAlsaPrefix + name, name + " (ALSA)",
                                Message::plain(name + " (ALSA)")});
        }
    }
    for (const std::string& name : JackMonitor::instance().midiPorts(false))
        list.push_back({kJackPrefix + name, name + " (JACK)", Message::plain(name + " (JACK)")});
    return list;
}

bool MidiInput::connect(const std::string& id)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->wanted = id;
    const bool ok = m_impl->connectLocked(id);
    // Taking the new status as already told keeps the next maintain() from reporting this call's
    // own change.
    m_impl->shownConnected = m_impl->connectedLocked();
    m_impl->shownReason = m_impl->reasonLocked();
    return ok;
}

bool MidiInput::Impl::connectLocked(const std::string& id)
{
    reason = {};
    // Untie first: the port stays for patchbays whatever happens next.
    untieAlsa();
    JackMonitor& jack = JackMonitor::instance();
    const bool toJack = startsWith(id, kJackPrefix);
    // An id that is not JACK's passes an empty source, which drops an earlier JACK tie; otherwise
    // both systems could feed the handler.
    jack.tieInput(jackToken, toJack ? id.substr(std::string(kJackPrefix).size()) : "");
    if (id.empty() || id == "none")
        return true;
    if (toJack) {
        // Tied now if the keyboard is there, and by the monitor whenever it comes back.
        if (jack.inputPortMade() && !jack.inputTied())
            jack.settle(kJackSettle);
        // False does not cancel the choice: the tie stays asked for, and reasonLocked() works out
        // the cause afresh.
        return jack.inputTied();
    }
    if (!startsWith(id, kAlsaPrefix)) {
        reason = {Message::Code::NoSuchInput, {id}};
        return false;
    }
    if (!alsa) {
        reason = missingSystemReason(MidiSystem::Alsa);
        return false;
    }
    const std::string name = id.substr(std::string(kAlsaPrefix).size());
    const unsigned count = alsa->getPortCount();
    for (unsigned p = 0; p < count; ++p) {
        // Ports are looked up by stable name on each connect, since RtMidi's port numbers shift as
        // devices come and go.
        if (stablePortName(MidiSystem::Alsa, alsa->getPortName(p)) != name)
            continue;
        alsa->closePort();
        alsa->openPort(p, kMidiPortName);
        // A failed open brings the virtual port back and ends as PortGone, the same as a name that
        // was not found.
        if (!alsa->isPortOpen()) {
            alsa->openVirtualPort(kMidiPortName);
            break;
        }
        alsaConnected = id;
        return true;
    }
    reason = {Message::Code::PortGone, {name}};
    return false;
}

std::string MidiInput::Impl::connectedLocked() const
{
    // JACK's tie is asked for live, as the monitor may make or lose it between calls; ALSA's
    // answer is the id kept from the last successful connect().
    if (startsWith(wanted, kJackPrefix))
        return JackMonitor::instance().inputTied() ? wanted : std::string();
    return alsaConnected;
}

Message MidiInput::Impl::reasonLocked() const
{
    if (!startsWith(wanted, kJackPrefix))
        return reason;
    // What is true now: the server, the keyboard's port, the tie.
    JackMonitor& jack = JackMonitor::instance();
    // The causes are tried from the widest to the narrowest, server, then port, then tie, and the
    // first that holds is told.
    if (Message problem = jack.problem(); !problem.empty())
        return problem;
    const std::string name = wanted.substr(std::string(kJackPrefix).size());
    if (!jack.hasPort(name))
        return {Message::Code::PortGone, {name}};
    if (!jack.inputTied())
        return {Message::Code::PortNotConnected, {name}};
    return {};
}

std::string MidiInput::connected() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->connectedLocked();
}

Message MidiInput::failureReason() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->reasonLocked();
}

} // namespace qortmidi
