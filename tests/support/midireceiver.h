// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <rtmidi/RtMidi.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ordano::testing {

/// A JACK MIDI input port of the test's own, "CLIENT:in", standing for an external
/// synthesizer on the JACK dummy server that the test run starts.
class MidiReceiver {
public:
    explicit MidiReceiver(const std::string& client)
        : m_in(std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, client))
    {
        m_in->openVirtualPort("in");
    }

    /// The first @p count messages that arrive within @p wait, each as hex bytes ("90 3C 64").
    std::vector<std::string> receive(std::size_t count,
                                     std::chrono::milliseconds wait = std::chrono::seconds(2))
    {
        std::vector<std::string> got;
        const auto until = std::chrono::steady_clock::now() + wait;
        while (got.size() < count && std::chrono::steady_clock::now() < until) {
            std::vector<unsigned char> message;
            m_in->getMessage(&message);
            if (message.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            else
                got.push_back(hex(message));
        }
        return got;
    }

    static std::string hex(const std::vector<unsigned char>& bytes)
    {
        std::string text;
        for (unsigned char b : bytes) {
            char part[4];
            std::snprintf(part, sizeof part, text.empty() ? "%02X" : " %02X", b);
            text += part;
        }
        return text;
    }

private:
    std::unique_ptr<RtMidiIn> m_in;
};

/// A MIDI keyboard of the test's own on the JACK dummy server: an output port "CLIENT:out".
class MidiSender {
public:
    explicit MidiSender(const std::string& client)
        : m_out(std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, client))
    {
        m_out->openVirtualPort("out");
    }
    void send(std::vector<unsigned char> bytes) { m_out->sendMessage(&bytes); }

private:
    std::unique_ptr<RtMidiOut> m_out;
};

} // namespace ordano::testing
