// SPDX-License-Identifier: GPL-3.0-or-later
// A whole program from launch to its window, then its memory and its idle CPU: starts the
// command under the X display, watches the root window for the program's windows (by
// _NET_WM_PID) and reports, in milliseconds from the fork:
//   first    the first window the program maps (Ordano's splash, another program's main
//            window)
//   window   with --key: the window mapped after a key is pressed (XTest) as soon as the
//            first one shows; with --title, the first whose title contains TITLE
//   painted  with --note: that window's first paint (its first XDamage report), at which a
//            note key ("H", the melody window's A) is pressed; then
//   note     when that note's first sample reached the null sink (ordano_null, PULSE_SERVER),
//            or that it never did: the first note possible at the first paint
// then the program's RSS and PSS 5 s later (MiB), and the CPU it and (with --server PID) the sound
// server use over the 10 s after that, in % of one core. The program is then ended.
//   bench_launch [--key] [--title TEXT] [--note] [--server PID] [--settle S] -- COMMAND [ARGS...]
#include "onsetrecorder.h"
#include "x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowTitle(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return title;
}

/// Seconds of CPU (user + system) a process has used, its ended threads included; the
/// kernel counts it in clock ticks (10 ms), hence the 10 s window.
double cpuSeconds(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15) // utime, stime
            ticks += std::atof(field.c_str());
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The value of @p field ("Rss:", "Pss:") in the process's memory summary, in KiB.
long memoryKiB(long pid, const std::string& field)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + field.size());
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    bool pressKey = false;
    bool pressNote = false;
    std::string wantedTitle;
    long serverPid = -1;
    double settle = 5;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--key")
            pressKey = true;
        else if (arg == "--title" && i + 1 < argc)
            wantedTitle = argv[++i];
        else if (arg == "--note")
            pressNote = true;
        else if (arg == "--server" && i + 1 < argc)
            serverPid = std::atol(argv[++i]);
        else if (arg == "--settle" && i + 1 < argc)
            settle = std::atof(argv[++i]);
        else if (arg == "--") {
            ++i;
            break;
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (i >= argc) {
        std::fprintf(stderr,
                     "usage: bench_launch [--key] [--title T] [--note] [--server PID] -- COMMAND...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    int damageEvent = 0;
    int damageError = 0;
    bench::OnsetRecorder recorder;
    if (pressNote) {
        std::string why;
        if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
            std::fprintf(stderr, "--note: the X server has no DAMAGE extension\n");
            return 1;
        }
        if (!recorder.open("launch", why)) {
            std::fprintf(stderr, "--note: no null sink to record: %s\n", why.c_str());
            return 1;
        }
        recorder.start();
        // The recording's own latency settles in its first moments.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }

    double firstMs = -1, windowMs = -1, paintedMs = -1;
    Window first = None;
    Window wanted = None;
    std::set<Window> watched; // damage reported from their creation
    std::optional<Clock::time_point> notePressed;
    const bool waitSecond = pressKey || !wantedTitle.empty();
    XEvent event;
    while ((firstMs < 0 || (waitSecond && windowMs < 0) || (pressNote && paintedMs < 0)) &&
           bench::nextEvent(display, event, start + std::chrono::seconds(20))) {
        if (pressNote && event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            watched.insert(event.xcreatewindow.window);
            continue;
        }
        if (pressNote && event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            if (wanted != None && damage->drawable == wanted && paintedMs < 0) {
                paintedMs = msSince(start);
                // A key for a note at the first paint, as a student who starts at once.
                XSetInputFocus(display, wanted, RevertToParent, CurrentTime);
                const KeyCode key = XKeysymToKeycode(display, XK_h);
                recorder.arm();
                XTestFakeKeyEvent(display, key, True, CurrentTime);
                XFlush(display);
                notePressed = Clock::now();
                XTestFakeKeyEvent(display, key, False, CurrentTime);
                XFlush(display);
            }
            continue;
        }
        if (event.type != MapNotify || event.xmap.event != root)
            continue;
        const Window window = event.xmap.window;
        if (bench::windowPid(display, window) != child)
            continue;
        const double at = msSince(start);
        if (firstMs < 0) {
            firstMs = at;
            first = window;
            if (pressKey) {
                XSetInputFocus(display, first, RevertToParent, CurrentTime);
                const KeyCode key = XKeysymToKeycode(display, XK_Return);
                XTestFakeKeyEvent(display, key, True, CurrentTime);
                XTestFakeKeyEvent(display, key, False, CurrentTime);
                XFlush(display);
            }
            if (!waitSecond ||
                (!pressKey && windowTitle(display, window).find(wantedTitle) != std::string::npos)) {
                windowMs = at;
                wanted = window;
            }
            continue;
        }
        if (wantedTitle.empty() ||
            windowTitle(display, window).find(wantedTitle) != std::string::npos) {
            windowMs = at;
            wanted = window;
        }
    }
    if (pressNote && wanted != None && !watched.count(wanted))
        std::fprintf(stderr, "(the window was made before it was watched: its paint is not seen)\n");
    double noteMs = -1;
    if (notePressed) {
        const auto deadline = *notePressed + std::chrono::seconds(3);
        while (Clock::now() < deadline) {
            if (const auto onset = recorder.peek()) {
                noteMs = std::chrono::duration<double, std::milli>(*onset - start).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (firstMs < 0 || (waitSecond && windowMs < 0)) {
        std::printf("the program showed no window in 20 s\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long rss = memoryKiB(child, "Rss:");
    const long pss = memoryKiB(child, "Pss:");
    constexpr double kWindow = 10;
    const double cpu0 = cpuSeconds(child);
    const double server0 = serverPid > 0 ? cpuSeconds(serverPid) : 0;
    std::this_thread::sleep_for(std::chrono::duration<double>(kWindow));
    const double cpu1 = cpuSeconds(child);
    const double server1 = serverPid > 0 ? cpuSeconds(serverPid) : 0;
    std::printf("first window %.0f ms", firstMs);
    if (waitSecond)
        std::printf(", %s %.0f ms", pressKey ? "after the key" : "titled", windowMs);
    if (pressNote && paintedMs >= 0) {
        std::printf(", painted %.1f ms", paintedMs);
        if (noteMs >= 0)
            std::printf(", first note %.1f ms (%.1f ms after the paint)", noteMs,
                        noteMs - paintedMs);
        else
            std::printf(", first note: a key pressed at the first paint was never heard");
    }
    // MiB, as the kernel counts: a shared library is in the RSS of every process that maps
    // it, and in the PSS by its share.
    std::printf(", RSS %.1f MiB, PSS %.1f MiB, idle CPU %.2f %%", rss / 1024.0, pss / 1024.0,
                (cpu1 - cpu0) / kWindow * 100.0);
    if (serverPid > 0)
        std::printf(", sound server %.2f %%", (server1 - server0) / kWindow * 100.0);
    std::printf("\n");
    kill(child, SIGTERM);
    for (int n = 0; n < 40; ++n) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 0;
}
