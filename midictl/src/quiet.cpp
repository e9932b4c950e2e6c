// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet.h"

#include "log.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace qortmidi {

namespace {

// Off stderr, into the program's log when it keeps one.
void alsaError(const char* file, int line, const char* function, int err, const char* fmt, ...)
{
    if (!logSink())
        return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    char whole[768];
    std::snprintf(whole, sizeof whole, "%s (%s:%d %s, error %d)", text, file ? file : "?", line,
                  function ? function : "?", err);
    logLine(LogSource::Alsa, LogLevel::Warning, whole);
}
// While no JACK server runs, every look for one says the same five lines: each is said once
// a minute at most.
bool saidLately(const char* text)
{
    using Clock = std::chrono::steady_clock;
    static std::mutex mutex;
    static std::map<std::string, Clock::time_point> said;
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(mutex);
    if (said.size() > 64)
        said.clear();
    auto [it, added] = said.try_emplace(text, now);
    if (!added && now - it->second < std::chrono::minutes(1))
        return true;
    it->second = now;
    return false;
}
void jackError(const char* text)
{
    if (logSink() && text && !saidLately(text))
        logLine(LogSource::Jack, LogLevel::Warning, text);
}
void jackInfo(const char* text)
{
    if (logSink() && text && !saidLately(text))
        logLine(LogSource::Jack, LogLevel::Info, text);
}

// Asking for a JACK server must never start one. Set as the library loads, before the
// program has threads: setenv() while another thread reads the environment (Qt and libpulse
// call getenv() at any time) can crash the reader, and the first caller of
// silenceSoundLibraries() is often the synthesizer's own thread.
const bool kJackServerNeverStarted = [] { return setenv("JACK_NO_START_SERVER", "1", 0) == 0; }();

} // namespace

void silenceSoundLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(alsaError);
        jack_set_error_function(jackError);
        jack_set_info_function(jackInfo);
    });
}

} // namespace qortmidi
