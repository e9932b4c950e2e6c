// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handlekeeper.h"

#include <qortmidi/OutputDriver.h>

#include <string>

namespace qortmidi {

/// A MIDI monitor: appends one line per operation to a file ("open R",
/// "short B0 B1 B2 B3 R", "close R"). Each line goes out in one write to a file opened
/// for appending, so a reader never sees half a line, even with several writers. An
/// operation whose line cannot be written fails (open: result::NoDevice; send and close:
/// result::Failed), so nothing lost is reported as done.
class LogDriver final : public OutputDriver {
public:
    explicit LogDriver(std::string path);
    ~LogDriver() override;
    LogDriver(const LogDriver&) = delete;
    LogDriver& operator=(const LogDriver&) = delete;

    int open(std::int32_t& handle) override;
    int send(std::int32_t handle, std::int32_t message) override;
    int close(std::int32_t handle) override;
    Message description() const override { return {Message::Code::MidiLog, {m_path}}; }
    Message failureReason() const override { return m_reason; }

private:
    /// False when the line, or part of it, was not written.
    bool writeLine(const std::string& line);

    std::string m_path;
    Message m_reason;
    int m_fd = -1;
    HandleKeeper m_handles;
};

} // namespace qortmidi
