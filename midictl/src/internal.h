// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the library's own modules (the built-in synthesizer, qortmidi/synth.so) call back in
// the library: visible from the shared object, yet in no public header.
#define QORTMIDI_INTERNAL __attribute__((visibility("default")))
