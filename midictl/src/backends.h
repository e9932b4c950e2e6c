// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/OutputDriver.h>

#include <memory>
#include <string>

namespace qortmidi {

/// The built-in synthesizer is a module of the library (qortmidi/synth.so beside it), so that
/// FluidSynth and what it brings (libsndfile and its codecs, SDL, libinstpatch, GLib's object
/// system) are loaded on the thread that makes the synthesizer, not by every program that
/// links the library before its main() runs.
struct SynthBackend {
    std::shared_ptr<OutputDriver> (*makeDriver)();
    /// Starts making the shared engine on a thread of its own (see prepareOutput()).
    void (*prepare)();
    /// Forgets the pause after a failure: the next open tries again at once.
    void (*retryNow)();
    /// How long the engine rendered nothing audible, in milliseconds; -1 while there is no
    /// engine.
    long long (*quietForMs)();
};

/// The module's entry point, by this name (its number grows with the backend's members:
/// the library and its module come from one build).
inline constexpr const char* kSynthEntry = "qortmidi_synth_backend_2";
using SynthEntry = const SynthBackend* (*)();

/// Loads the module (once), waiting for a preparation under way; null, with @p why saying
/// what failed, when it cannot be loaded.
const SynthBackend* synthBackend(std::string* why = nullptr);
/// The module if it is loaded already; never loads it.
const SynthBackend* loadedSynthBackend();
/// On a thread of its own: loads the module and prepares the engine.
void prepareSynthBackend();

} // namespace qortmidi
