// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks that drive a whole program under X read of its windows.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace bench {

/// The process that owns @p window (_NET_WM_PID), or -1.
inline long windowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

/// The next X event before @p deadline, into @p event; false when none came by then.
inline bool nextEvent(Display* display, XEvent& event,
                      std::chrono::steady_clock::time_point deadline)
{
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        XNextEvent(display, &event);
        return true;
    }
    return false;
}

/// The next window of @p child mapped, or None after 20 s (the root window's substructure
/// must be selected).
inline Window nextWindow(Display* display, pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    XEvent event;
    while (nextEvent(display, event, deadline))
        if (event.type == MapNotify && windowPid(display, event.xmap.window) == child)
            return event.xmap.window;
    return None;
}

/// A key pressed and released as a person does, through XTest.
inline void tap(Display* display, KeySym symbol)
{
    const KeyCode key = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
}

struct Started {
    pid_t child = -1;
    Window melody = None;
};

/// Starts @p command (argv-style, null-terminated) and passes its splash with Return as a
/// person does (300 ms after it shows): the program and its melody window, once mapped.
/// Says what failed, ends the program and gives no window when either does not show.
inline Started startToMelodyWindow(Display* display, char** command)
{
    Started started;
    started.child = fork();
    if (started.child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    const Window splash = nextWindow(display, started.child);
    if (splash != None) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        XSetInputFocus(display, splash, RevertToParent, CurrentTime);
        tap(display, XK_Return);
        started.melody = nextWindow(display, started.child);
    }
    if (started.melody == None) {
        std::printf(splash == None ? "the program showed no window\n"
                                   : "the melody window did not show\n");
        kill(started.child, SIGKILL);
        waitpid(started.child, nullptr, 0);
    }
    return started;
}

} // namespace bench
