// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "internal.h"

namespace qortmidi {

/// The library prints nothing: libasound's error handler and libjack's error and info
/// callbacks go to the log sink instead of stderr (dropped without one), once per process,
/// before any back end starts (FluidSynth's log by silenceSynthLibraries()). What went wrong
/// reaches the caller as a result code and a reason.
QORTMIDI_INTERNAL void silenceSoundLibraries();

/// The same, and FluidSynth's log: the synthesizer's module, before its engine is made.
void silenceSynthLibraries();

/// Routes GLib's domain-less messages (libinstpatch's assertions while FluidSynth probes a
/// file) away from stderr while it lives.
class GLibLogMuffle {
public:
    GLibLogMuffle();
    ~GLibLogMuffle();
    GLibLogMuffle(const GLibLogMuffle&) = delete;
    GLibLogMuffle& operator=(const GLibLogMuffle&) = delete;

private:
    unsigned m_handlers[2] = {0, 0};
};

} // namespace qortmidi
