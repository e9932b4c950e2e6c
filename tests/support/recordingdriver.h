// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/OutputDriver.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ordano::testing {

/// An output that remembers every operation, in order, with the handle it was given
/// and the result it answered. It keeps the handle rules of the real drivers.
class RecordingDriver final : public qortmidi::OutputDriver {
public:
    enum class Op { Open, Send, Close };
    struct Call {
        Op op;
        std::int32_t handle;
        std::int32_t message; // Send only
        int result;
    };

    int openResult = qortmidi::result::Ok;
    std::vector<Call> calls;
    /// When set, every operation is also written here as "open", "close" or the sent
    /// bytes ("90 3C 64"), to interleave with other recorded events.
    std::vector<std::string>* journal = nullptr;

    int open(std::int32_t& handle) override
    {
        if (openResult == qortmidi::result::Ok) {
            m_current = ++m_last;
            handle = m_current;
        }
        calls.push_back({Op::Open, handle, 0, openResult});
        note("open");
        return openResult;
    }
    int send(std::int32_t handle, std::int32_t message) override
    {
        const int rc = handle != 0 && handle == m_current ? 0 : qortmidi::result::InvalidHandle;
        calls.push_back({Op::Send, handle, message, rc});
        note(bytesOf(message));
        return rc;
    }
    qortmidi::Message description() const override
    {
        return {qortmidi::Message::Code::MidiOut, {"recorder"}};
    }
    qortmidi::Message failureReason() const override
    {
        return openResult == qortmidi::result::Ok ? qortmidi::Message()
                                                   : qortmidi::Message::plain("the recorder refused");
    }
    int close(std::int32_t handle) override
    {
        const bool ok = handle != 0 && handle == m_current;
        if (ok)
            m_current = 0;
        calls.push_back({Op::Close, handle, 0, ok ? 0 : qortmidi::result::InvalidHandle});
        note("close");
        return ok ? 0 : qortmidi::result::InvalidHandle;
    }

    /// The sent messages as "90 3C 64" (three bytes, lowest first; a fourth is added
    /// when it is not zero).
    std::vector<std::string> sentBytes() const
    {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.op == Op::Send)
                out.push_back(bytesOf(c.message));
        return out;
    }

    static std::string bytesOf(std::int32_t message)
    {
        const auto u = static_cast<std::uint32_t>(message);
        char text[16];
        if (u >> 24)
            std::snprintf(text, sizeof text, "%02X %02X %02X %02X", u & 0xFF, (u >> 8) & 0xFF,
                          (u >> 16) & 0xFF, u >> 24);
        else
            std::snprintf(text, sizeof text, "%02X %02X %02X", u & 0xFF, (u >> 8) & 0xFF,
                          (u >> 16) & 0xFF);
        return text;
    }

private:
    void note(const std::string& what)
    {
        if (journal)
            journal->push_back(what);
    }

    std::int32_t m_last = 0;
    std::int32_t m_current = 0;
};

} // namespace ordano::testing
