// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

namespace qortmidi {

/// Asks RealtimeKit, the desktop's broker of realtime scheduling on the system bus, to run
/// thread @p thread (a kernel thread id of this process) at realtime @p priority, lowered to
/// the most it allows. For a process that may not raise its own threads, as a user's
/// usually may not. The process's RLIMIT_RTTIME is first lowered to what RealtimeKit
/// demands. Waits at most @p timeoutMs for each answer. False, with @p why, where there is
/// no system bus, no RealtimeKit, or it refused; nothing is printed.
bool makeRealtimeThroughRtkit(pid_t thread, int priority, std::string& why, int timeoutMs = 1000);

} // namespace qortmidi
