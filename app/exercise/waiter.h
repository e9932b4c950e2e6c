#pragma once

namespace ordano {

/// The wait between notes. The real one waits on a steady clock without spinning, keeps
/// the windows painting and holds back user input until it ends; tests stand in for it so
/// that no test sleeps for a melody.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void wait(int milliseconds) = 0;
};

/// The real wait: a local event loop that excludes user input, ended by a precise timer
/// at the deadline.
class EventLoopWaiter final : public Waiter {
public:
    void wait(int milliseconds) override;
};

/// The waiter every exercise window uses; tests replace it.
Waiter& currentWaiter();
void setWaiter(Waiter* waiter); // null puts back the real one

} // namespace ordano
