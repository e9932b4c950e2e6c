#include "quiet.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdlib>
#include <mutex>

namespace qortmidi {

namespace {

void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}
void silentJackMessage(const char*) {}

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
        snd_lib_error_set_handler(silentAlsaError);
        jack_set_error_function(silentJackMessage);
        jack_set_info_function(silentJackMessage);
    });
}

} // namespace qortmidi
