#pragma once

#include "handlekeeper.h"
#include "shortmessage.h"

#include <qortmidi/OutputDriver.h>

#include <alsa/asoundlib.h>

#include <memory>
#include <string>

namespace qortmidi {

/// The ALSA sequencer calls the driver makes; tests stand in for them where no
/// sequencer exists.
class SequencerApi {
public:
    virtual ~SequencerApi();
    /// Opens the sequencer for output and creates the readable port @p portName.
    virtual int openPort(const std::string& clientName, const std::string& portName) = 0;
    /// Connects the port to "CLIENT:PORT" (numbers or a client name).
    virtual int connectTo(const std::string& address) = 0;
    /// Sends one event to the port's subscribers at once.
    virtual int sendDirect(snd_seq_event_t& event) = 0;
};

std::unique_ptr<SequencerApi> makeAlsaSequencerApi();

/// Turns a decoded message into a sequencer event (source and destination not yet set).
snd_seq_event_t encodeSequencerEvent(const ShortMessage& m);

/// An ALSA sequencer output port "Ordano" that the user connects to a synthesizer,
/// optionally connected at once to @p target ("CLIENT:PORT").
class AlsaDriver final : public OutputDriver {
public:
    AlsaDriver(std::unique_ptr<SequencerApi> api, std::string target);

    int open(std::int32_t& handle) override;
    int send(std::int32_t handle, std::int32_t message) override;
    int close(std::int32_t handle) override;

private:
    std::unique_ptr<SequencerApi> m_api;
    std::string m_target;
    bool m_portReady = false;
    bool m_connected = false;
    HandleKeeper m_handles;
};

} // namespace qortmidi
