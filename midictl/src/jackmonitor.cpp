// SPDX-License-Identifier: GPL-3.0-or-later
#include "jackmonitor.h"

#include "log.h"

#include "portdriver.h"
#include "quiet.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace qortmidi {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kJackLook = std::chrono::milliseconds(250);
constexpr auto kJackRetry = std::chrono::seconds(1);
constexpr auto kJackFrozenAfter = std::chrono::seconds(1);
constexpr auto kJackFirstLook = std::chrono::milliseconds(100);
constexpr std::size_t kQueueBytes = 16384; // some 4,000 messages between two cycles
constexpr std::size_t kLongestMessage = 3;
constexpr const char* kInPortName = "in";
constexpr const char* kOutPortName = "out";

jack_port_t* asPort(void* port)
{
    return static_cast<jack_port_t*>(port);
}

jack_ringbuffer_t* asQueue(void* queue)
{
    return static_cast<jack_ringbuffer_t*>(queue);
}

/// Whether the JACK library in use is PipeWire's, which has no server of its own to find:
/// PipeWire answers for it.
bool jackIsPipeWire()
{
    static const bool pipewire = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&jack_client_open), &info) == 0 || !info.dli_fname)
            return false;
        return std::string_view(info.dli_fname).find("pipewire") != std::string_view::npos;
    }();
    return pipewire;
}

bool exists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

bool jackServerMayRun(const std::string& server)
{
    if (jackIsPipeWire())
        return true;
    // A server leaves its traces where its clients find it: JACK 2 its socket in the
    // shared-memory folder ("jack_NAME_UID_0"), JACK 1 a folder of its own there. Looking
    // for them costs a stat; a client try makes threads and opens JACK's database.
    // Where the shared-memory folder is: /dev/shm, unless a system keeps it elsewhere.
    const char* dir = std::getenv("QORTMIDI_JACK_SHM_DIR");
    const std::string shm = dir && *dir ? dir : "/dev/shm";
    const std::string name = server.empty() ? "default" : server;
    const std::string uid = std::to_string(::getuid());
    return exists(shm + "/jack_" + name + "_" + uid + "_0") ||
           exists(shm + "/jack-" + uid + "/" + name) || exists("/tmp/jack-" + uid + "/" + name);
}

namespace {

/// Connects @p port (ours) to the far end that @p tie asks for, and unties one it no longer
/// asks for. Server requests: the monitor's thread only.
void keepTie(jack_client_t* client, jack_port_t* port, bool outgoing, std::string& made,
             const std::string& wanted)
{
    if (!port)
        return;
    const char* ours = jack_port_name(port);
    if (!made.empty() && made != wanted) {
        if (jack_port_by_name(client, made.c_str()) &&
            jack_port_connected_to(port, made.c_str())) {
            if (outgoing)
                jack_disconnect(client, ours, made.c_str());
            else
                jack_disconnect(client, made.c_str(), ours);
        }
        made.clear();
    }
    if (wanted.empty() || !jack_port_by_name(client, wanted.c_str()))
        return; // none asked for, or not there (yet): looked at again next time
    if (jack_port_connected_to(port, wanted.c_str())) {
        made = wanted;
        return;
    }
    const int rc = outgoing ? jack_connect(client, ours, wanted.c_str())
                            : jack_connect(client, wanted.c_str(), ours);
    if (rc == 0 || rc == EEXIST)
        made = wanted;
}

} // namespace

JackMonitor& JackMonitor::instance()
{
    // Lives as long as the process, like its thread.
    static JackMonitor* monitor = new JackMonitor;
    return *monitor;
}

JackMonitor::JackMonitor() : m_queue(jack_ringbuffer_create(kQueueBytes))
{
    std::thread([this] { run(); }).detach();
}

std::string JackMonitor::serverName()
{
    const char* env = std::getenv("JACK_DEFAULT_SERVER");
    return env ? env : "";
}

int JackMonitor::process(std::uint32_t frames, void* self)
{
    auto* m = static_cast<JackMonitor*>(self);
    m->m_lastCycle.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    if (jack_port_t* in = asPort(m->m_inPort.load())) {
        void* buffer = jack_port_get_buffer(in, frames);
        // Never waits: while the handler changes, this cycle's messages are dropped.
        std::unique_lock handlerLock(m->m_handlerMutex, std::try_to_lock);
        const auto deliver = [&](int status, int data1, int data2) {
            if (handlerLock.owns_lock() && m->m_handler)
                m->m_handler(status, data1, data2);
        };
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0)
                continue;
            for (std::size_t b = 0; b < event.size; ++b)
                m->m_parser.feed(event.buffer[b], deliver);
        }
    }
    if (jack_port_t* out = asPort(m->m_outPort.load())) {
        void* buffer = jack_port_get_buffer(out, frames);
        jack_midi_clear_buffer(buffer);
        jack_ringbuffer_t* queue = asQueue(m->m_queue);
        std::uint8_t record[1 + kLongestMessage];
        while (jack_ringbuffer_peek(queue, reinterpret_cast<char*>(record), 1) == 1) {
            const std::size_t size = record[0];
            if (jack_ringbuffer_peek(queue, reinterpret_cast<char*>(record), 1 + size) != 1 + size)
                break; // being written
            jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, size);
            if (!slot)
                break; // the cycle's buffer is full: the rest goes in the next one
            std::memcpy(slot, record + 1, size);
            jack_ringbuffer_read_advance(queue, 1 + size);
        }
    }
    return 0;
}

void JackMonitor::run()
{
    silenceSoundLibraries();
    jack_client_t* client = nullptr;
    Clock::time_point lastProbe{};
    std::unique_lock lock(m_mutex);
    for (;;) {
        const std::uint64_t asked = m_asked;
        const std::string wanted = serverName();
        if (client && (m_shutdown.load() || wanted != m_watched)) {
            // Gone, or another server asked for: its client is of no use any more. Closing
            // it on a server that is gone returns at once.
            const bool gone = m_shutdown.load();
            m_client = nullptr; // no lookups through a client being closed
            m_inPort = nullptr;
            m_outPort = nullptr;
            m_inputTie.made.clear();
            m_outputTie.made.clear();
            lock.unlock();
            jack_client_close(client);
            lock.lock();
            client = nullptr;
            m_wentAway = gone && wanted == m_watched;
            m_state = wanted == m_watched ? JackState::Absent : JackState::Unknown;
            lastProbe = {};
            m_looked.notify_all();
        }
        if (!client && Clock::now() - lastProbe >= kJackRetry && !jackServerMayRun(wanted)) {
            // No server to be found: none tried for, until its traces appear.
            lastProbe = Clock::now();
            m_watched = wanted;
            m_state = JackState::Absent;
        } else if (!client && Clock::now() - lastProbe >= kJackRetry) {
            lastProbe = Clock::now();
            m_shutdown = false;
            lock.unlock();
            // May wait long on a server that has stopped: only this thread waits.
            jack_status_t status{};
            jack_client_t* made = jack_client_open(kMidiClientName, JackNoStartServer, &status);
            if (made) {
                jack_on_shutdown(
                    made,
                    [](void* self) {
                        auto* m = static_cast<JackMonitor*>(self);
                        m->m_shutdown = true;
                        m->m_wake.notify_all();
                    },
                    this);
                jack_set_process_callback(made, &JackMonitor::process, this);
                // A port that comes or goes, or a connection, is looked at at once.
                jack_set_port_registration_callback(
                    made,
                    [](jack_port_id_t, int, void* self) {
                        auto* m = static_cast<JackMonitor*>(self);
                        m->m_graphChanged = true;
                        m->m_wake.notify_all();
                    },
                    this);
                jack_set_port_connect_callback(
                    made,
                    [](jack_port_id_t, jack_port_id_t, int, void* self) {
                        auto* m = static_cast<JackMonitor*>(self);
                        m->m_graphChanged = true;
                        m->m_wake.notify_all();
                    },
                    this);
                m_lastCycle = Clock::now().time_since_epoch().count();
                {
                    // Nothing left from the last server's cycles: no process callback runs.
                    std::lock_guard sendLock(m_sendMutex);
                    jack_ringbuffer_reset(asQueue(m_queue));
                    m_parser.reset();
                }
                if (jack_activate(made) != 0) {
                    jack_client_close(made);
                    made = nullptr;
                }
            }
            lock.lock();
            m_watched = wanted;
            if (made) {
                client = made;
                m_wentAway = false;
            } else {
                m_state = JackState::Absent;
            }
        }
        const JackState before = m_state;
        if (client) {
            const Clock::time_point cycle{Clock::duration{m_lastCycle.load()}};
            const bool frozen = Clock::now() - cycle > kJackFrozenAfter;
            m_state = frozen ? JackState::Frozen : JackState::Running;
        }
        if (m_state != before && m_state != JackState::Unknown)
            logLine(LogSource::Library, LogLevel::Info,
                    m_state == JackState::Running ? "JACK server: running"
                    : m_state == JackState::Frozen ? "JACK server: does not answer"
                                                   : "JACK server: none");
        m_client = client;
        if (client && m_state == JackState::Running)
            keepPorts(client, lock);
        m_done = asked;
        m_looked.notify_all();
        m_wake.wait_for(lock, kJackLook, [this] { return m_wakeUp || m_graphChanged.load(); });
        m_wakeUp = false;
        m_graphChanged = false;
    }
}

void JackMonitor::keepPorts(void* handle, std::unique_lock<std::mutex>& lock)
{
    auto* client = static_cast<jack_client_t*>(handle);
    const bool wantIn = m_inputToken != 0;
    const bool wantOut = m_outputToken != 0;
    const std::string inWanted = m_inputTie.wanted;
    const std::string outWanted = m_outputTie.wanted;
    std::string inMade = m_inputTie.made;
    std::string outMade = m_outputTie.made;
    jack_port_t* in = asPort(m_inPort.load());
    jack_port_t* out = asPort(m_outPort.load());
    lock.unlock();
    // Made once per server and kept: unregistering under a running cycle is not safe, and
    // an idle port costs nothing.
    if (wantIn && !in) {
        in = jack_port_register(client, kInPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        m_inPort = in;
    }
    if (wantOut && !out) {
        out = jack_port_register(client, kOutPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        m_outPort = out;
    }
    keepTie(client, in, false, inMade, inWanted);
    keepTie(client, out, true, outMade, outWanted);
    lock.lock();
    m_inputTie.made = inMade;
    m_outputTie.made = outMade;
}

JackState JackMonitor::state()
{
    std::unique_lock lock(m_mutex);
    const std::string wanted = serverName();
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
    if (m_state == JackState::Running) {
        // Told here as well: the thread may itself be waiting on the server that stopped.
        const Clock::time_point cycle{Clock::duration{m_lastCycle.load()}};
        if (Clock::now() - cycle > kJackFrozenAfter)
            return JackState::Frozen;
    }
    return m_state;
}

bool JackMonitor::hasPort(const std::string& name)
{
    if (state() != JackState::Running)
        return false;
    std::lock_guard lock(m_mutex);
    // The port graph lives in the server's shared memory: looked up without a round trip.
    return m_client && jack_port_by_name(static_cast<jack_client_t*>(m_client), name.c_str());
}

std::vector<std::string> JackMonitor::midiPorts(bool inputs)
{
    std::vector<std::string> names;
    if (state() != JackState::Running)
        return names;
    std::lock_guard lock(m_mutex);
    auto* client = static_cast<jack_client_t*>(m_client);
    if (!client)
        return names;
    const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE,
                                        inputs ? JackPortIsInput : JackPortIsOutput);
    for (const char** p = ports; p && *p; ++p)
        if (!isOwnPort(*p))
            names.emplace_back(*p);
    if (ports)
        jack_free(ports);
    return names;
}

Message JackMonitor::problem()
{
    switch (state()) {
    case JackState::Running:
        return {};
    case JackState::Frozen:
    case JackState::Unknown: // its first look is still waiting for an answer
        return {Message::Code::JackFrozen};
    case JackState::Absent:
        break;
    }
    std::lock_guard lock(m_mutex);
    return {m_wentAway ? Message::Code::JackGone : Message::Code::NoJack};
}

void JackMonitor::askLocked()
{
    ++m_asked;
    m_wakeUp = true;
    m_wake.notify_all();
}

std::uint64_t JackMonitor::useInput(Handler handler)
{
    {
        std::lock_guard handlerLock(m_handlerMutex);
        m_handler = std::move(handler);
    }
    std::lock_guard lock(m_mutex);
    m_inputToken = m_nextToken++;
    m_inputTie.wanted.clear();
    askLocked();
    return m_inputToken;
}

void JackMonitor::releaseInput(std::uint64_t token)
{
    std::lock_guard lock(m_mutex);
    if (token != m_inputToken)
        return;
    {
        // Waits for the cycle that may be calling it: no call after this.
        std::lock_guard handlerLock(m_handlerMutex);
        m_handler = nullptr;
    }
    m_inputToken = 0;
    m_inputTie.wanted.clear();
    askLocked();
}

void JackMonitor::tieInput(std::uint64_t token, const std::string& source)
{
    std::lock_guard lock(m_mutex);
    if (token != m_inputToken)
        return;
    m_inputTie.wanted = source;
    askLocked();
}

bool JackMonitor::inputTied()
{
    if (state() != JackState::Running)
        return false;
    std::lock_guard lock(m_mutex);
    jack_port_t* in = asPort(m_inPort.load());
    return m_client && in && !m_inputTie.wanted.empty() &&
           jack_port_connected_to(in, m_inputTie.wanted.c_str());
}

bool JackMonitor::inputPortMade()
{
    if (state() != JackState::Running)
        return false;
    std::lock_guard lock(m_mutex);
    return m_client && m_inPort.load();
}

std::uint64_t JackMonitor::useOutput(const std::string& target)
{
    std::lock_guard lock(m_mutex);
    m_outputToken = m_nextToken++;
    m_outputTie.wanted = target;
    askLocked();
    return m_outputToken;
}

void JackMonitor::releaseOutput(std::uint64_t token)
{
    std::lock_guard lock(m_mutex);
    if (token != m_outputToken)
        return;
    m_outputToken = 0;
    m_outputTie.wanted.clear();
    askLocked();
}

bool JackMonitor::outputTied()
{
    if (state() != JackState::Running)
        return false;
    std::lock_guard lock(m_mutex);
    jack_port_t* out = asPort(m_outPort.load());
    if (!m_client || !out)
        return false;
    return m_outputTie.wanted.empty() || jack_port_connected_to(out, m_outputTie.wanted.c_str());
}

bool JackMonitor::send(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0 || size > kLongestMessage)
        return false;
    std::lock_guard lock(m_sendMutex);
    if (!m_outPort.load())
        return false;
    jack_ringbuffer_t* queue = asQueue(m_queue);
    if (jack_ringbuffer_write_space(queue) < 1 + size)
        return false;
    std::uint8_t record[1 + kLongestMessage];
    record[0] = static_cast<std::uint8_t>(size);
    std::memcpy(record + 1, bytes, size);
    // One write: the cycle never sees a size without its message.
    jack_ringbuffer_write(queue, reinterpret_cast<const char*>(record), 1 + size);
    return true;
}

bool JackMonitor::settle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // A pass that starts after this call: one under way may have looked too early.
    askLocked();
    const std::uint64_t want = m_asked;
    return m_looked.wait_for(lock, limit, [&] { return m_done >= want; });
}

} // namespace qortmidi
