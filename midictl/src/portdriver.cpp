/*
 * Sends MIDI to ALSA or JACK ports through RtMidi, and watches the JACK server from a thread of
 * its own. The watcher keeps a client on the server, notes when the last cycle ran and raises a
 * generation number for each new client; callers read the resulting state instead of asking a
 * server that may not answer. MidiPortDriver::open checks that state, makes or replaces its RtMidi
 * client, then finds the target port by name or opens a virtual one. Handles are kept apart from
 * clients, so a handle outlives a JACK restart.
 */
#include "portdriver.h"

#include "quiet.h"
#include "shortmessage.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <thread>

namespace qortmidi {

namespace {

RtMidi::Api rtmidiApi(MidiSystem system)
{
    return system == MidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

std::string systemName(MidiSystem system)
{
    return system == MidiSystem::Alsa ? "ALSA" : "JACK";
}

void ignoreError(RtMidiError::Type, const std::string&, void*) {}

/// A new RtMidi output client, or null when the system is missing.
std::unique_ptr<RtMidiOut> makeClient(MidiSystem system, RtMidiErrorCallback onError, void* data)
{
    if (!midiSystemPresent(system))
        return nullptr;
    try {
        // The constructor throws when the client cannot be made. Once the callback is set, errors
        // go there instead.
        auto out = std::make_unique<RtMidiOut>(rtmidiApi(system), kMidiClientName);
        out->setErrorCallback(onError, data);
        return out;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

} // namespace

// JACK gives a second client of the same name a suffix such as "-01". For a client X, both "X:out"
// and "X-01:out" are therefore its own, while "XY:out" is not.
bool isOwnPort(const std::string& name)
{
    return name.rfind(std::string(kMidiClientName) + ":", 0) == 0 ||
           name.rfind(std::string(kMidiClientName) + "-", 0) == 0;
}

std::string missingSystemReason(MidiSystem system)
{
    return system == MidiSystem::Alsa ? "there is no ALSA MIDI sequencer on this system"
                                      : "no JACK server is running";
}

namespace {

using Clock = std::chrono::steady_clock;
// The pause between two rounds of the watcher, and so about how long a shutdown can go unnoticed.
constexpr auto kJackLook = std::chrono::milliseconds(250);
constexpr auto kJackRetry = std::chrono::seconds(1);
constexpr auto kJackFrozenAfter = std::chrono::seconds(1);
constexpr auto kJackFirstLook = std::chrono::milliseconds(100);

} // namespace

// Takes any client type, as shared_ptr<void> remembers the right deleter. Holding the pointer for
// good means the destructor, which would close the client, does not run.
void abandonDeadJackClient(std::shared_ptr<void> client)
{
    static std::mutex mutex;
    // Reachable until the end: not a leak, a grave.
    static auto* graves = new std::vector<std::shared_ptr<void>>;
    std::lock_guard lock(mutex);
    graves->push_back(std::move(client));
}

// A server that is frozen or not yet looked at gives false, and so does a newer one: a client of
// generation 2 is not closable once the watcher is at 3.
bool jackClientClosable(unsigned generation)
{
    JackMonitor& jack = JackMonitor::instance();
    return jack.state() == JackState::Running && jack.generation() == generation;
}

JackMonitor& JackMonitor::instance()
{
    // Lives as long as the process, like its thread.
    static JackMonitor* monitor = new JackMonitor;
    return *monitor;
}

JackMonitor::JackMonitor()
{
    std::thread([this] { run(); }).detach();
}

// Read afresh at each call, so that a change of the variable makes run() leave the old server.
std::string JackMonitor::serverName()
{
    const char* env = std::getenv("JACK_DEFAULT_SERVER");
    return env ? env : "";
}

// The lock is let go around the JACK calls that may wait, and during the pause, so that a stuck
// server does not hold up state(). The local client belongs to this thread; m_client is the copy
// that others may use under the lock.
void JackMonitor::run()
{
    silenceSoundLibraries();
    jack_client_t* client = nullptr;
    Clock::time_point lastProbe{};
    std::unique_lock lock(m_mutex);
    for (;;) {
        const std::string wanted = serverName();
        if (client && (m_shutdown.load() || wanted != m_watched)) {
            // Gone, or another server asked for: its client is of no use any more. Closing
            // it on a server that is gone returns at once.
            const bool gone = m_shutdown.load();
            m_client = nullptr; // no lookups through a client being closed
            lock.unlock();
            jack_client_close(client);
            lock.lock();
            client = nullptr;
            // Tells a server that was lost from one that was not there. A failed try leaves it
            // set, so problem() goes on saying that the server went away until a new client is
            // made.
            m_wentAway = gone && wanted == m_watched;
            // Another server name gives Unknown, as nothing has been learned about that server
            // yet.
            m_state = wanted == m_watched ? JackState::Absent : JackState::Unknown;
            // Lets the step below try at once instead of waiting for kJackRetry.
            lastProbe = {};
            m_looked.notify_all();
        }
        if (!client && Clock::now() - lastProbe >= kJackRetry) {
            lastProbe = Clock::now();
            // Cleared before the new client registers its callback, so a shutdown it reports is
            // not wiped out.
            m_shutdown = false;
            lock.unlock();
            // May wait long on a server that has stopped: only this thread waits.
            jack_status_t status{};
            // JackNoStartServer keeps this look from launching a server itself.
            jack_client_t* made = jack_client_open("Ordano watch", JackNoStartServer, &status);
            if (made) {
                jack_on_shutdown(
                    made, [](void* self) { static_cast<JackMonitor*>(self)->m_shutdown = true; },
                    this);
                // Runs on JACK's realtime thread, so it stores one atomic value and takes no lock.
                // Relaxed order is enough, as no other data depends on it.
                jack_set_process_callback(
                    made,
                    [](jack_nframes_t, void* self) {
                        static_cast<JackMonitor*>(self)->m_lastCycle.store(
                            Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
                        return 0;
                    },
                    this);
                // Counts as a first cycle. Otherwise an older time could make the new client look
                // frozen before the server has called it.
                m_lastCycle = Clock::now().time_since_epoch().count();
                if (jack_activate(made) != 0) {
                    jack_client_close(made);
                    made = nullptr;
                }
            }
            lock.lock();
            // Written in the same hold of the lock as the result, so that state() does not take an
            // answer about one server for another.
            m_watched = wanted;
            if (made) {
                client = made;
                // Tells a restarted server from the earlier one, though both are Running. It
                // changes in the same hold of the lock as the state below, so Running is not seen
                // with the old number.
                ++m_generation;
                m_wentAway = false;
            } else {
                m_state = JackState::Absent;
            }
        }
        if (client) {
            const Clock::time_point cycle{Clock::duration{m_lastCycle.load()}};
            // A last cycle 1.2 seconds ago gives Frozen. When cycles resume, the state returns to
            // Running with the generation unchanged, so existing clients stay in use.
            const bool frozen = Clock::now() - cycle > kJackFrozenAfter;
            m_state = frozen ? JackState::Frozen : JackState::Running;
        }
        m_client = client;
        m_looked.notify_all();
        // The flag keeps a wake-up that came while the thread was busy elsewhere; a bare
        // notification would be lost then.
        m_wake.wait_for(lock, kJackLook, [this] { return m_wakeUp; });
        m_wakeUp = false;
    }
}

JackState JackMonitor::state()
{
    std::unique_lock lock(m_mutex);
    const std::string wanted = serverName();
    // An answer counts when it is about the server named now. Otherwise the watcher is woken from
    // its pause to look.
    if (m_state == JackState::Unknown || m_watched != wanted) {
        m_wakeUp = true;
        m_wake.notify_all();
        // Waited for once per server: one that keeps the first look waiting does not
        // answer, and is not waited for again.
        if (m_waitedFor != wanted) {
            m_waitedFor = wanted;
            m_looked.wait_for(lock, kJackFirstLook,
                              [&] { return m_state != JackState::Unknown && m_watched == wanted; });
        }
        if (m_watched != wanted || m_state == JackState::Unknown)
            return JackState::Unknown;
    }
    return m_state;
}

bool JackMonitor::hasPort(const std::string& name)
{
    // state() takes the lock itself, so it has to be asked before the lock below is taken.
    if (state() != JackState::Running)
        return false;
    // The client may have gone since state() answered, hence the null test below. run() clears
    // m_client under this lock before closing it, so one found here is still open.
    std::lock_guard lock(m_mutex);
    // The port graph lives in the server's shared memory: looked up without a round trip.
    return m_client && jack_port_by_name(static_cast<jack_client_t*>(m_client), name.c_str());
}

// An empty text means that the server is running; connect() and currentResult() rely on that.
std::string JackMonitor::problem()
{
    switch (state()) {
    case JackState::Running:
        return {};
    case JackState::Frozen:
    case JackState::Unknown: // its first look is still waiting for an answer
        return "the JACK server does not answer";
    case JackState::Absent:
        break;
    }
    std::lock_guard lock(m_mutex);
    return m_wentAway ? "the JACK server went away" : "no JACK server is running";
}

bool midiSystemPresent(MidiSystem system)
{
    silenceSoundLibraries();
    if (system == MidiSystem::Alsa) {
        // Asked first, because RtMidi reports a missing sequencer on stderr as well.
        snd_seq_t* seq = nullptr;
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
            return false;
        snd_seq_close(seq);
        return true;
    }
    // A frozen server counts as missing, so that no RtMidi client is started on one that would
    // make it wait.
    return JackMonitor::instance().state() == JackState::Running;
}

std::string stablePortName(MidiSystem system, const std::string& rtmidiName)
{
    if (system == MidiSystem::Jack)
        return rtmidiName;
    // RtMidi ends ALSA names with the client and port numbers: "Synth:In 128:0" becomes
    // "Synth:In". Those numbers can differ from one session to the next, so they are no part of an
    // id.
    static const std::regex numbers(R"( \d+:\d+$)");
    return std::regex_replace(rtmidiName, numbers, "");
}

std::vector<std::string> listMidiOutputPorts(MidiSystem system)
{
    std::vector<std::string> names;
    std::unique_ptr<RtMidiOut> out = makeClient(system, ignoreError, nullptr);
    if (!out)
        return names;
    const unsigned count = out->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = stablePortName(system, out->getPortName(i));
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
    // An ALSA client is simply closed by its own destructor when the member goes.
    if (m_system == MidiSystem::Jack)
        releaseJackClient(std::move(m_out), m_generation);
}

void MidiPortDriver::onError(int, const std::string& text, void* self)
{
    // connectPort and send clear this text before they call RtMidi and read it afterwards, so an
    // empty text means that no error was reported.
    static_cast<MidiPortDriver*>(self)->m_lastError = text;
}

int MidiPortDriver::open(std::int32_t& handle)
{
    // The handle is issued after the connection is made, so a failed open leaves an earlier handle
    // valid.
    if (const int rc = connect(); rc != result::Ok)
        return rc;
    handle = m_handles.issue();
    return result::Ok;
}

int MidiPortDriver::connect()
{
    m_reason.clear();
    if (m_system == MidiSystem::Jack) {
        JackMonitor& jack = JackMonitor::instance();
        if (std::string problem = jack.problem(); !problem.empty()) {
            // Nothing is asked of a server that is gone or stopped: that would wait.
            m_reason = problem;
            return result::NoDriver;
        }
        if (m_out && m_generation != jack.generation()) {
            // Made on a server that went away since: its client is dead.
            abandonDeadJackClient(std::shared_ptr<RtMidiOut>(std::move(m_out)));
        }
        m_generation = jack.generation();
    }
    // Empty at the first open, or when the step above gave a dead client away. Otherwise the
    // client is used again with its connections.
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

int MidiPortDriver::connectPort()
{
    m_lastError.clear();
    if (m_target.empty()) {
        if (!m_out->isPortOpen())
            m_out->openVirtualPort(kMidiPortName);
        if (!m_lastError.empty()) {
            m_reason = "the MIDI port " + std::string(kMidiPortName) + " could not be made";
            return result::NoDevice;
        }
        return result::Ok;
    }
    // Looked up by name at each call, as RtMidi's numbering shifts when ports come and go. Where
    // several ports share the name, the last one is taken.
    int index = -1;
    const unsigned count = m_out->getPortCount();
    for (unsigned i = 0; i < count; ++i)
        if (stablePortName(m_system, m_out->getPortName(i)) == m_target)
            index = static_cast<int>(i);
    if (index < 0) {
        // isPortOpen does not show that the port at the other end vanished. This flag makes the
        // next open that finds the port close and connect again, and it stays set until that
        // succeeds.
        m_targetMissed = true;
        m_reason = "the MIDI port " + m_target + " is gone";
        return result::NoDevice;
    }
    if (m_out->isPortOpen() && !m_targetMissed)
        return result::Ok;
    // First time, or the port went away and came back: connect again.
    if (m_out->isPortOpen())
        m_out->closePort();
    m_out->openPort(static_cast<unsigned>(index), kMidiPortName);
    if (!m_out->isPortOpen() || !m_lastError.empty()) {
        m_reason = "the MIDI port " + m_target + " could not be connected";
        return result::NoDevice;
    }
    m_targetMissed = false;
    return result::Ok;
}

int MidiPortDriver::send(std::int32_t handle, std::int32_t message)
{
    if (!m_handles.valid(handle) || !m_out)
        return result::InvalidHandle;
    const std::optional<ShortMessage> m = decodeShortMessage(message);
    if (!m)
        return result::InvalidParam;
    if (m_system == MidiSystem::Jack) {
        // A server restarted since the open: the next message makes the client again, so
        // that the first note once it is back sounds. Nothing is sent to one that is away.
        JackMonitor& jack = JackMonitor::instance();
        if (jack.state() != JackState::Running)
            return result::NoDriver;
        // connect() does not touch m_handles, so a handle from before the restart stays valid.
        if (m_generation != jack.generation() && connect() != result::Ok)
            return result::NoDriver;
    }
    // The length has to fit the status: a surplus byte after a program change could be read as a
    // second program number under running status.
    const unsigned char bytes[3] = {m->status, m->data1, m->data2};
    // Program change and channel pressure have one data byte.
    const std::size_t size = (m->kind() == 0xC0 || m->kind() == 0xD0) ? 2 : 3;
    m_lastError.clear();
    m_out->sendMessage(bytes, size);
    return m_lastError.empty() ? result::Ok : result::Failed;
}

int MidiPortDriver::close(std::int32_t handle)
{
    // Gives up the handle alone. The RtMidi port stays open, so connections made in a patchbay
    // last until the next open.
    return m_handles.release(handle) ? result::Ok : result::InvalidHandle;
}

int MidiPortDriver::currentResult() const
{
    // A result of -1 makes outputStatus() keep that of the last open: ALSA is not watched, and
    // without a client there is nothing newer to report.
    if (m_system != MidiSystem::Jack || !m_out)
        return -1;
    JackMonitor& jack = JackMonitor::instance();
    if (!jack.problem().empty())
        return result::NoDriver;
    // Asked through the watcher's client, so the check does not go through RtMidi.
    if (!m_target.empty() && !jack.hasPort(m_target))
        return result::NoDevice;
    return result::Ok; // a client of a server that was restarted is made at the next send
}

std::string MidiPortDriver::failureReason() const
{
    // Checks in the same order as currentResult(), so that text and code agree. The reason kept
    // from the last connect() covers the remaining cases.
    if (m_system == MidiSystem::Jack && m_out) {
        JackMonitor& jack = JackMonitor::instance();
        if (std::string problem = jack.problem(); !problem.empty())
            return problem;
        if (!m_target.empty() && !jack.hasPort(m_target))
            return "the MIDI port " + m_target + " is gone";
    }
    return m_reason;
}

std::string MidiPortDriver::description() const
{
    if (m_target.empty())
        return "MIDI out: " + systemName(m_system) + " port " + kMidiPortName +
               ", for a synthesizer to be connected";
    return "MIDI out: " + m_target;
}

} // namespace qortmidi
