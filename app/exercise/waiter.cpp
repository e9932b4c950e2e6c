#include "exercise/waiter.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>

namespace ordano {

namespace {
Waiter* g_waiter = nullptr;
}

void EventLoopWaiter::wait(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // A timer may fire early by a fraction of a millisecond: go round until the steady
    // clock has passed the deadline. Input is delivered after the wait, in order.
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 && Clock::now() >= deadline)
            break;
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(left > 0 ? left : 1));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

Waiter& currentWaiter()
{
    static EventLoopWaiter real;
    return g_waiter ? *g_waiter : real;
}

void setWaiter(Waiter* waiter)
{
    g_waiter = waiter;
}

} // namespace ordano
