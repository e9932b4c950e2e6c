#pragma once

#include <qortmidi/OutputDriver.h>

namespace qortmidi {

/// No output at all: every open fails with @p openResult, so the program runs silently.
class NullDriver final : public OutputDriver {
public:
    explicit NullDriver(int openResult) : m_openResult(openResult) {}
    int open(std::int32_t&) override { return m_openResult; }
    int send(std::int32_t, std::int32_t) override { return result::InvalidHandle; }
    int close(std::int32_t) override { return result::InvalidHandle; }

private:
    int m_openResult;
};

} // namespace qortmidi
