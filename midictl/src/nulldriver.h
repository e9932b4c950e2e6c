// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/OutputDriver.h>

#include <string>
#include <utility>

namespace qortmidi {

/// No output at all: every open fails with @p openResult, so the program runs silently.
class NullDriver final : public OutputDriver {
public:
    NullDriver(int openResult, Message reason)
        : m_openResult(openResult), m_reason(std::move(reason))
    {
    }
    int open(std::int32_t&) override { return m_openResult; }
    int send(std::int32_t, std::int32_t) override { return result::InvalidHandle; }
    int close(std::int32_t) override { return result::InvalidHandle; }
    Message failureReason() const override { return m_reason; }

private:
    int m_openResult;
    Message m_reason;
};

} // namespace qortmidi
