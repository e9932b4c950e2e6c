// The synthesizer module's share of keeping the libraries quiet.
#include "quiet.h"

#include <fluidsynth.h>
#include <glib.h>

#include <mutex>

namespace qortmidi {

namespace {

void silentFluidLog(int, const char*, void*) {}
void silentGLibLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

void silenceSynthLibraries()
{
    silenceSoundLibraries(); // FluidSynth's ALSA driver and its JACK support
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, silentFluidLog, nullptr);
    });
}

GLibLogMuffle::GLibLogMuffle()
{
    const auto levels =
        static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
    // libinstpatch logs without a domain of its own; newer builds name it.
    m_handlers[0] = g_log_set_handler(nullptr, levels, silentGLibLog, nullptr);
    m_handlers[1] = g_log_set_handler("libInstPatch", levels, silentGLibLog, nullptr);
}

GLibLogMuffle::~GLibLogMuffle()
{
    g_log_remove_handler(nullptr, m_handlers[0]);
    g_log_remove_handler("libInstPatch", m_handlers[1]);
}

} // namespace qortmidi
