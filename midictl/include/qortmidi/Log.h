// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/qortmidi_export.h>

namespace qortmidi {

/// Who said it: the library itself, or one of the libraries it drives.
enum class LogSource { Library, FluidSynth, Alsa, Jack, GLib };
enum class LogLevel { Debug, Info, Warning, Error };

/// Receives every message of the library and of the libraries it drives, which it keeps off
/// stderr. Called from any thread (an audio thread included): it must be quick, and safe to
/// call from several threads at once.
using LogSink = void (*)(LogSource source, LogLevel level, const char* text);

/// Where the messages go; null (the default) drops them. Set it before the first output is
/// opened: messages of the libraries before that are lost.
QORTMIDI_EXPORT void setLogSink(LogSink sink);

} // namespace qortmidi
