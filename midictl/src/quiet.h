#pragma once

namespace qortmidi {

/// The library prints nothing: FluidSynth's log, libasound's error handler and libjack's
/// error and info callbacks are silenced, once per process, before any back end starts.
/// What went wrong reaches the caller as a result code and a reason.
void silenceSoundLibraries();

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
