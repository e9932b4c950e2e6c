// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends.h"
#include "logdriver.h"
#include "nulldriver.h"
#include "portdriver.h"

#include <qortmidi/OutputDriver.h>

namespace qortmidi {

// Turns an output spec into a driver, trying exact names before prefixes; a spec that matches
// nothing, or a synthesizer that cannot be loaded, gives a NullDriver holding the result code and
// reason.
OutputDriver::~OutputDriver() = default;

std::shared_ptr<OutputDriver> makeOutputDriver(const std::string& spec)
{
    if (spec.empty() || spec == "synth") {
        std::string why;
        if (const SynthBackend* synth = synthBackend(&why))
            return synth->makeDriver();
        // Reached only without a backend, the one case in which synthBackend() fills in why.
        return std::make_shared<NullDriver>(
            result::NoDriver, Message(Message::Code::SynthUnloadable, {why}));
    }
    if (spec == "none")
        return std::make_shared<NullDriver>(result::NoDevice,
                                            Message(Message::Code::SwitchedOff));
    if (spec == "alsa")
        return std::make_shared<MidiPortDriver>(MidiSystem::Alsa, std::string{});
    // Searching back from position 0 can match only at the start: "alsa:A:1" leaves "A:1", and a
    // bare "alsa:" an empty name, just as "alsa" does.
    if (spec.rfind("alsa:", 0) == 0)
        return std::make_shared<MidiPortDriver>(MidiSystem::Alsa, spec.substr(5));
    if (spec.rfind("jack:", 0) == 0)
        return std::make_shared<MidiPortDriver>(MidiSystem::Jack, spec.substr(5));
    if (spec.rfind("log:", 0) == 0)
        return std::make_shared<LogDriver>(spec.substr(4));
    // A bare "jack" or "log" ends here too, as both need their colon.
    return std::make_shared<NullDriver>(result::BadDeviceId,
                                        Message(Message::Code::NoSuchOutput, {spec}));
}

} // namespace qortmidi
