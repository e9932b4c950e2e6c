#include "quiet.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdlib>
#include <mutex>

namespace qortmidi {

namespace {

void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}
void silentJackMessage(const char*) {}

} // namespace

void silenceSoundLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(silentAlsaError);
        jack_set_error_function(silentJackMessage);
        jack_set_info_function(silentJackMessage);
        // Asking for a JACK server must never start one.
        setenv("JACK_NO_START_SERVER", "1", 0);
    });
}

} // namespace qortmidi
