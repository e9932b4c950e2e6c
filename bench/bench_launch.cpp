// SPDX-License-Identifier: GPL-3.0-or-later
// A whole program from launch to its window, then its memory and its idle CPU: starts the
// command under the X display, watches the root window for the program's windows (by
// _NET_WM_PID) and reports, in milliseconds from the fork:
//   first    the first window the program maps (Ordano's splash, another program's main
//            window)
//   window   with --key: the window mapped after a key is pressed (XTest) as soon as the
//            first one shows; with --title, the first whose title contains TITLE
// then the program's RSS and PSS 5 s later (MiB), and the CPU it and (with --server PID) the sound
// server use over the 10 s after that, in % of one core. The program is then ended.
//   bench_launch [--key] [--title TEXT] [--server PID] [--settle S] -- COMMAND [ARGS...]
#include "x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
                     "usage: bench_launch [--key] [--title T] [--server PID] -- COMMAND...\n");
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

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }

    double firstMs = -1, windowMs = -1;
    Window first = None;
    const bool waitSecond = pressKey || !wantedTitle.empty();
    XEvent event;
    while ((firstMs < 0 || (waitSecond && windowMs < 0)) &&
           bench::nextEvent(display, event, start + std::chrono::seconds(20))) {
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
                (!pressKey && windowTitle(display, window).find(wantedTitle) != std::string::npos))
                windowMs = at;
            continue;
        }
        if (wantedTitle.empty() ||
            windowTitle(display, window).find(wantedTitle) != std::string::npos)
            windowMs = at;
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
