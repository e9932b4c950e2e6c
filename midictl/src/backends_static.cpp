// SPDX-License-Identifier: GPL-3.0-or-later
// The static copy of the library (white-box tests, benchmarks) has the synthesizer linked in.
#include "backends.h"

extern "C" const qortmidi::SynthBackend* qortmidi_synth_backend_2();

namespace qortmidi {

const SynthBackend* synthBackend(std::string*)
{
    return qortmidi_synth_backend_2();
}

const SynthBackend* loadedSynthBackend()
{
    return qortmidi_synth_backend_2();
}

void prepareSynthBackend()
{
    qortmidi_synth_backend_2()->prepare();
}

} // namespace qortmidi
