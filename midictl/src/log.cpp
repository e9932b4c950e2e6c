// SPDX-License-Identifier: GPL-3.0-or-later
#include "log.h"

#include <atomic>

namespace qortmidi {

namespace {
// Holds the process's one log sink in an atomic, so a line can be logged without a lock while
// another thread changes it.
std::atomic<LogSink> g_sink{nullptr};
}

void setLogSink(LogSink sink)
{
    g_sink.store(sink, std::memory_order_release);
}

LogSink logSink()
{
    return g_sink.load(std::memory_order_acquire);
}

void logLine(LogSource source, LogLevel level, const std::string& text)
{
    if (const LogSink sink = logSink())
        sink(source, level, text.c_str());
}

} // namespace qortmidi
