/*
 * Plays packed MIDI short messages through an ALSA sequencer port that other programs can
 * subscribe to. AlsaDriver checks the handle, decodes the message, has encodeSequencerEvent()
 * build an event and passes it to a SequencerApi, whose ALSA implementation owns the sequencer
 * connection. The port must be opened before anything is connected or sent, an order
 * AlsaDriver::open() keeps. Closing the driver only retires the handle: port and connection last
 * until the SequencerApi is destroyed.
 */
#include "alsadriver.h"

#include <cstdarg>

namespace qortmidi {

namespace {

void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Middle of the 14-bit bend range 0 to 16383; ALSA wants a signed value around 0.
constexpr int kPitchBendCentre = 8192;

class AlsaSequencerApi final : public SequencerApi {
public:
    ~AlsaSequencerApi() override
    {
        if (m_seq)
            snd_seq_close(m_seq);
    }

    int openPort(const std::string& clientName, const std::string& portName) override
    {
        // ALSA prints its own errors to stderr; a missing sequencer is a result code here.
        snd_lib_error_set_handler(silentAlsaError);
        if (snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
            m_seq = nullptr;
            return result::NoDriver;
        }
        snd_seq_set_client_name(m_seq, clientName.c_str());
        // Readable and open to subscription, so that other clients can connect themselves to this
        // port as a source.
        m_port = snd_seq_create_simple_port(
            m_seq, portName.c_str(), SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        if (m_port < 0) {
            // Closing and nulling here lets a later openPort() start afresh, and keeps the
            // destructor from closing the same connection twice.
            snd_seq_close(m_seq);
            m_seq = nullptr;
            return result::NoDevice;
        }
        return result::Ok;
    }

    int connectTo(const std::string& address) override
    {
        snd_seq_addr_t dest;
        if (snd_seq_parse_address(m_seq, &dest, address.c_str()) < 0)
            return result::BadDeviceId;
        if (snd_seq_connect_to(m_seq, m_port, dest.client, dest.port) < 0)
            return result::NoDevice;
        return result::Ok;
    }

    int sendDirect(snd_seq_event_t& event) override
    {
        // The event goes to whoever is subscribed at that moment, and the direct setting bypasses
        // the sequencer's queues, so it needs no timestamp.
        snd_seq_ev_set_source(&event, m_port);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        if (snd_seq_event_output_direct(m_seq, &event) < 0)
            return result::NoDevice;
        return result::Ok;
    }

private:
    snd_seq_t* m_seq = nullptr;
    int m_port = -1;
};

} // namespace

SequencerApi::~SequencerApi() = default;

std::unique_ptr<SequencerApi> makeAlsaSequencerApi()
{
    return std::make_unique<AlsaSequencerApi>();
}

snd_seq_event_t encodeSequencerEvent(const ShortMessage& m)
{
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    const int ch = m.channel();
    switch (m.kind()) {
    case 0x80:
        snd_seq_ev_set_noteoff(&ev, ch, m.data1, m.data2);
        break;
    case 0x90:
        snd_seq_ev_set_noteon(&ev, ch, m.data1, m.data2);
        break;
    case 0xA0:
        snd_seq_ev_set_keypress(&ev, ch, m.data1, m.data2);
        break;
    case 0xB0:
        snd_seq_ev_set_controller(&ev, ch, m.data1, m.data2);
        break;
    case 0xC0:
        snd_seq_ev_set_pgmchange(&ev, ch, m.data1);
        break;
    case 0xD0:
        snd_seq_ev_set_chanpress(&ev, ch, m.data1);
        break;
    default: // 0xE0: decodeShortMessage admits channel messages only
        // Data 1 holds the low seven bits and data 2 the high seven: 0 and 64 give 8192 - 8192 =
        // 0, no bend; 0 and 0 give -8192.
        snd_seq_ev_set_pitchbend(&ev, ch, (m.data1 | (m.data2 << 7)) - kPitchBendCentre);
        break;
    }
    return ev;
}

AlsaDriver::AlsaDriver(std::unique_ptr<SequencerApi> api, std::string target)
    : m_api(std::move(api)), m_target(std::move(target))
{
}

int AlsaDriver::open(std::int32_t& handle)
{
    // Made once and then reused, so reopening keeps the subscriptions others have made to the
    // port.
    if (!m_portReady) {
        if (const int rc = m_api->openPort("Ordano", "Ordano"); rc != result::Ok)
            return rc;
        m_portReady = true;
    }
    // A target that is not there yet (a synthesizer started later) is tried again at
    // the next open.
    if (!m_target.empty() && !m_connected) {
        if (const int rc = m_api->connectTo(m_target); rc != result::Ok)
            return rc;
        m_connected = true;
    }
    // Issued only after every step succeeded, so a failed open leaves the caller's handle
    // unchanged.
    handle = m_handles.issue();
    return result::Ok;
}

int AlsaDriver::send(std::int32_t handle, std::int32_t message)
{
    if (!m_handles.valid(handle))
        return result::InvalidHandle;
    const std::optional<ShortMessage> m = decodeShortMessage(message);
    if (!m)
        return result::InvalidParam;
    snd_seq_event_t ev = encodeSequencerEvent(*m);
    return m_api->sendDirect(ev);
}

int AlsaDriver::close(std::int32_t handle)
{
    return m_handles.release(handle) ? result::Ok : result::InvalidHandle;
}

} // namespace qortmidi
