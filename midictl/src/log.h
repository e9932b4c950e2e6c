// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "internal.h"

#include <qortmidi/Log.h>

#include <string>

namespace qortmidi {

/// The sink set by the program, or null.
QORTMIDI_INTERNAL LogSink logSink();
/// Hands @p text to the sink, if there is one.
QORTMIDI_INTERNAL void logLine(LogSource source, LogLevel level, const std::string& text);

} // namespace qortmidi
