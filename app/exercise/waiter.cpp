#include "exercise/waiter.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
// Held input goes back to the window system, to be handled as if it came after the wait.
#include <qpa/qwindowsysteminterface.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace ordano {

namespace {

Waiter* g_waiter = nullptr;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

/// The top-level widget shown in @p window.
QWidget* widgetOf(QWindow* window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

bool stopsPlayback(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property("stopsPlayback").toBool())
            return w->isEnabled();
    return false;
}

/// Holds the user's input while a wait runs, at the windows (before any widget sees it),
/// and gives it back afterwards; a stop gesture is taken at once.
class InputHold final : public QObject {
public:
    explicit InputHold(Waiter& waiter, QEventLoop& loop) : m_waiter(waiter), m_loop(loop)
    {
        qApp->installEventFilter(this);
    }
    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        // Given back to the window system in the order it came, to be handled as if it came
        // now (shortcuts, mnemonics and grabs included); a window that went gets nothing.
        for (Held& h : m_held)
            if (h.window)
                h.replay(h.window);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken as the widget's own key: no shortcut runs now, and the key press comes
            // to the window, to be held (or taken as a stop) below.
            event->accept();
            return true;
        }
        auto* window = qobject_cast<QWindow*>(receiver);
        if (!window || !isUserInput(event->type()))
            return false;
        if (isStop(window, event)) {
            m_waiter.requestStop();
            m_loop.quit();
            return true;
        }
        if (isRestOfStop(event))
            return true;
        hold(window, event);
        return true;
    }

private:
    bool isStop(QWindow* window, QEvent* event)
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
            const bool pressesStop =
                (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return) &&
                stopsPlayback(QApplication::focusWidget());
            if (escape || pressesStop) {
                m_releaseToSwallow = key->key();
                return !key->isAutoRepeat() || escape;
            }
            return false;
        }
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* top = widgetOf(window);
        QWidget* under = top ? top->childAt(mouse->position().toPoint()) : nullptr;
        if (!stopsPlayback(under))
            return false;
        // The press is swallowed; the release, as for a button, is the stop.
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressSwallowed = true;
            return false;
        }
        m_pressSwallowed = false;
        return true;
    }

    /// The rest of a stop gesture: its press or key release, never delivered.
    bool isRestOfStop(QEvent* event)
    {
        if (event->type() == QEvent::MouseButtonPress && m_pressSwallowed)
            return true;
        if (event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == m_releaseToSwallow) {
            m_releaseToSwallow = 0;
            return true;
        }
        return false;
    }

    struct Held {
        QPointer<QWindow> window;
        std::function<void(QWindow*)> replay;
    };

    void hold(QWindow* window, QEvent* event)
    {
        using Delivery = QWindowSystemInterface::AsynchronousDelivery;
        std::function<void(QWindow*)> replay;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(event);
            // A double click is a press to the window system: it makes the double itself.
            const QEvent::Type type =
                m->type() == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : m->type();
            replay = [local = m->position(), global = m->globalPosition(), buttons = m->buttons(),
                      button = m->button(), type, mods = m->modifiers()](QWindow* w) {
                QWindowSystemInterface::handleMouseEvent<Delivery>(w, local, global, buttons,
                                                                   button, type, mods);
            };
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(event);
            replay = [type = k->type(), key = k->key(), mods = k->modifiers(),
                      scan = k->nativeScanCode(), virt = k->nativeVirtualKey(),
                      nativeMods = k->nativeModifiers(), text = k->text(),
                      repeat = k->isAutoRepeat(), count = k->count()](QWindow* w) {
                QWindowSystemInterface::handleExtendedKeyEvent(w, type, key, mods, scan, virt,
                                                               nativeMods, text, repeat,
                                                               static_cast<ushort>(count));
            };
            break;
        }
        case QEvent::Wheel: {
            const auto* e = static_cast<QWheelEvent*>(event);
            replay = [local = e->position(), global = e->globalPosition(), pixels = e->pixelDelta(),
                      angle = e->angleDelta(), mods = e->modifiers()](QWindow* w) {
                QWindowSystemInterface::handleWheelEvent(w, local, global, pixels, angle, mods);
            };
            break;
        }
        default:
            return; // touch and tablet input during a wait is dropped
        }
        m_held.push_back({window, std::move(replay)});
    }
    Waiter& m_waiter;
    QEventLoop& m_loop;
    std::vector<Held> m_held;
    bool m_pressSwallowed = false;
    int m_releaseToSwallow = 0;
};

} // namespace

void Waiter::beginPlayback(std::function<void()> stopAction)
{
    m_stopAction = std::move(stopAction);
    m_playing = true;
    m_stopped = false;
}

void Waiter::endPlayback()
{
    m_stopAction = nullptr;
    m_playing = false;
    m_stopped = false;
}

void Waiter::requestStop()
{
    if (!m_playing || m_stopped)
        return;
    m_stopped = true;
    if (m_stopAction)
        m_stopAction();
}

void EventLoopWaiter::wait(int milliseconds)
{
    if (milliseconds <= 0 || stopRequested())
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // A timer may fire early by a fraction of a millisecond: go round until the steady
    // clock has passed the deadline.
    while (!stopRequested()) {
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
        InputHold hold(*this, loop);
        loop.exec();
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
