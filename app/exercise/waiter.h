#pragma once

#include <functional>

namespace ordano {

/// The wait between notes. The real one waits on a steady clock without spinning, keeps
/// the windows painting and holds back user input until it ends; tests stand in for it so
/// that no test sleeps for a melody.
///
/// A playback can be stopped ("Stop noise!", Escape): the stop action runs at once, the
/// wait in progress ends, and the rest of the playback is silent and does not wait, so the
/// window counts and reveals as after a playback that ended.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void wait(int milliseconds) = 0;

    /// A playback starts; @p stopAction silences it when it is stopped.
    void beginPlayback(std::function<void()> stopAction);
    void endPlayback();
    /// Stops the playback in progress, if one runs.
    void requestStop();
    /// True once the playback in progress was stopped.
    bool stopRequested() const { return m_stopped; }

private:
    std::function<void()> m_stopAction;
    bool m_playing = false;
    bool m_stopped = false;
};

/// The real wait: a local event loop ended by a precise timer at the deadline. User input
/// that arrives meanwhile is held and delivered after the wait, in order; only a press of
/// a button marked as stopping playback (property "stopsPlayback") or Escape is taken at
/// once, as a stop.
class EventLoopWaiter final : public Waiter {
public:
    void wait(int milliseconds) override;
};

/// The waiter every exercise window uses; tests replace it.
Waiter& currentWaiter();
void setWaiter(Waiter* waiter); // null puts back the real one

} // namespace ordano
