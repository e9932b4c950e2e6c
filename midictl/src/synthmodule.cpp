// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in synthesizer's module: what the library asks of it.
#include "backends.h"
#include "sharedsynth.h"
#include "synthdriver.h"

namespace {

// Hands the library a constant table of captureless functions that create the driver and prepare,
// retry or query the one shared synthesizer, exported under an unmangled C name.
const qortmidi::SynthBackend kBackend{
    [] {
        return std::shared_ptr<qortmidi::OutputDriver>(std::make_shared<qortmidi::SynthDriver>());
    },
    [] { qortmidi::SharedSynth::instance().prepare(qortmidi::SynthConfig{}); },
    [] {
        qortmidi::SharedSynth& synth = qortmidi::SharedSynth::instance();
        std::lock_guard lock(synth.mutex());
        synth.retryNow();
    },
    [] {
        qortmidi::SharedSynth& synth = qortmidi::SharedSynth::instance();
        std::lock_guard lock(synth.mutex());
        const qortmidi::SynthEngine* engine = synth.current();
        // Reads the engine while the lock is held; -1 stands for no engine, so 0 remains a real
        // quiet time.
        return engine ? engine->quietForMs() : -1LL;
    },
};

} // namespace

extern "C" __attribute__((visibility("default"))) const qortmidi::SynthBackend*
qortmidi_synth_backend_2()
{
    return &kBackend;
}
