// SPDX-License-Identifier: GPL-3.0-or-later
#include "logdriver.h"

#include "shortmessage.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace qortmidi {

LogDriver::LogDriver(std::string path) : m_path(std::move(path)) {}

LogDriver::~LogDriver()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int LogDriver::open(std::int32_t& handle)
{
    m_reason = {Message::Code::LogUnwritable, {m_path}};
    if (m_fd < 0) {
        if (m_path.empty())
            return result::NoDevice;
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (m_fd < 0)
            return result::NoDevice;
    }
    // An open that cannot be logged is no open: every line after it would be lost too.
    if (!writeLine("open 0\n"))
        return result::NoDevice;
    m_reason = {};
    handle = m_handles.issue();
    return result::Ok;
}

int LogDriver::send(std::int32_t handle, std::int32_t message)
{
    const int rc = m_handles.valid(handle) ? result::Ok : result::InvalidHandle;
    const PackedBytes bytes = splitPacked(message);
    char line[64];
    std::snprintf(line, sizeof line, "short %02X %02X %02X %02X %d\n", bytes.b[0], bytes.b[1],
                  bytes.b[2], bytes.b[3], rc);
    // A send that was done but not logged counts as failed; one that failed stays failed.
    if (!writeLine(line) && rc == result::Ok)
        return result::Failed;
    return rc;
}

int LogDriver::close(std::int32_t handle)
{
    const int rc = m_handles.release(handle) ? result::Ok : result::InvalidHandle;
    if (!writeLine("close " + std::to_string(rc) + "\n") && rc == result::Ok)
        return result::Failed;
    return rc;
}

bool LogDriver::writeLine(const std::string& line)
{
    if (m_fd < 0)
        return false;
    // One write per line: with O_APPEND the line lands whole at the end of the file.
    // A short write on a full disk is not retried, to keep the line atomic; it counts
    // as lost.
    const ssize_t written = ::write(m_fd, line.data(), line.size());
    return written == static_cast<ssize_t>(line.size());
}

} // namespace qortmidi
