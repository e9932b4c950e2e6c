// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesizer module's share of keeping the libraries quiet.
#include "quiet.h"

#include "log.h"

#include <fluidsynth.h>
#include <glib.h>

#include <mutex>

namespace qortmidi {

namespace {

// Off stderr, into the program's log when it keeps one.
void fluidLog(int level, const char* message, void*)
{
    const LogLevel shown = level <= FLUID_ERR    ? LogLevel::Error
                           : level == FLUID_WARN ? LogLevel::Warning
                           : level == FLUID_INFO ? LogLevel::Info
                                                 : LogLevel::Debug;
    logLine(LogSource::FluidSynth, shown, message ? message : "");
}
void glibLog(const gchar* domain, GLogLevelFlags flags, const gchar* message, gpointer)
{
    const LogLevel shown = (flags & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) ? LogLevel::Error
                           : (flags & G_LOG_LEVEL_WARNING)                      ? LogLevel::Warning
                           : (flags & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO)) ? LogLevel::Info
                                                                                : LogLevel::Debug;
    logLine(LogSource::GLib, shown,
            std::string(domain ? domain : "") + (domain ? ": " : "") + (message ? message : ""));
}

} // namespace

void silenceSynthLibraries()
{
    silenceSoundLibraries(); // FluidSynth's ALSA driver and its JACK support
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, fluidLog, nullptr);
    });
}

GLibLogMuffle::GLibLogMuffle()
{
    const auto levels =
        static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
    // libinstpatch logs without a domain of its own; newer builds name it.
    m_handlers[0] = g_log_set_handler(nullptr, levels, glibLog, nullptr);
    m_handlers[1] = g_log_set_handler("libInstPatch", levels, glibLog, nullptr);
}

GLibLogMuffle::~GLibLogMuffle()
{
    g_log_remove_handler(nullptr, m_handlers[0]);
    g_log_remove_handler("libInstPatch", m_handlers[1]);
}

} // namespace qortmidi
