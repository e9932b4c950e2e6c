// SPDX-License-Identifier: GPL-3.0-or-later
// Progress through its menu entry, in the whole program, as a student opens it: a history of
// 100,000 answers is made in a temporary home, the program is started there, its splash passed
// with a key, and in the melody window Alt+P (the menu bar's "Progress") is pressed through the
// X server (XTest). Reported per start, in milliseconds from the key: the Progress window
// mapped, and its first paint (the first XDamage report on it: the program's window has no
// background of the server's own, so the first damage is the program's drawing). Each start
// is a fresh process, so every figure includes the first open's loading (the chart's module).
// Needs an X display without a window manager (top-level windows are the root's children).
//   bench_progress_menu [STARTS] -- COMMAND [ARGS...]
// Qt's headers before X11's, whose macros (None, KeyPress) clash with Qt's names.
#include "history.h"

#include "common/progressstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "x11windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Opening {
    double mappedMs = 0;
    double paintedMs = 0;
};

/// Presses Alt+P in the focused melody window and waits for the window that @p child then
/// maps and its first damage; nothing after 10 s.
std::optional<Opening> openProgress(Display* display, int damageEvent, pid_t child)
{
    std::set<Window> watched;
    std::optional<Window> progress;
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode p = XKeysymToKeycode(display, XK_p);
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XSync(display, False);
    const Clock::time_point pressed = Clock::now();
    XTestFakeKeyEvent(display, p, True, CurrentTime);
    XFlush(display);
    Opening opening;
    std::optional<Opening> result;
    XEvent event;
    while (!result && bench::nextEvent(display, event, pressed + std::chrono::seconds(10))) {
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify) {
            // Watched from its creation: its first paint comes after the map, by then the
            // server has the damage object.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            watched.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && !progress &&
                   bench::windowPid(display, event.xmap.window) == child) {
            progress = event.xmap.window;
            opening.mappedMs = msBetween(pressed, now);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            if (progress && damage->drawable == *progress) {
                opening.paintedMs = msBetween(pressed, now);
                result = opening;
            }
        }
    }
    XTestFakeKeyEvent(display, p, False, CurrentTime);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XFlush(display);
    if (progress && !watched.count(*progress))
        std::printf("(the Progress window was made before the key: its paint is not seen)\n");
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int starts = 5;
    int i = 1;
    if (i < argc && std::string(argv[i]) != "--")
        starts = std::max(1, std::atoi(argv[i++]));
    if (i >= argc || std::string(argv[i]) != "--" || i + 1 >= argc) {
        std::fprintf(stderr, "usage: bench_progress_menu [STARTS] -- COMMAND [ARGS...]\n");
        return 2;
    }
    ++i;
    QCoreApplication app(argc, argv);

    // The program's own places, in a home of the benchmark's: its history is found where a
    // student's would be.
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    const QString file = data + QStringLiteral("/Ordano/Ordano/progress.sqlite");
    QDir().mkpath(data + QStringLiteral("/Ordano/Ordano"));
    ordano::ProgressStore& store = ordano::ProgressStore::instance();
    store.open(file); // makes the schema
    store.close();
    constexpr int kAnswers = 100000;
    bench::fillHistory(file, kAnswers);
    setenv("HOME", qPrintable(home.path()), 1);
    setenv("XDG_DATA_HOME", qPrintable(data), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    setenv("XDG_CACHE_HOME", qPrintable(home.filePath(QStringLiteral("cache"))), 1);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("no X display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::printf("the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<double> mapped;
    std::vector<double> painted;
    for (int n = 0; n < starts; ++n) {
        const auto [child, melody] = bench::startToMelodyWindow(display, argv + i);
        if (melody == None)
            return 1;
        // As a student would: some time in the window before asking for Progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        XSetInputFocus(display, melody, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::optional<Opening> opening = openProgress(display, damageEvent, child);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (!opening) {
            std::printf("Progress did not show within 10 s\n");
            return 1;
        }
        std::printf("start %d: Progress mapped %.1f ms, first paint %.1f ms after Alt+P\n", n + 1,
                    opening->mappedMs, opening->paintedMs);
        mapped.push_back(opening->mappedMs);
        painted.push_back(opening->paintedMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::printf("Progress with %d answers through its menu entry, %d starts: first paint median "
                "%.1f ms (best %.1f, worst %.1f), mapped median %.1f ms\n",
                kAnswers, starts, median(painted),
                *std::min_element(painted.begin(), painted.end()),
                *std::max_element(painted.begin(), painted.end()), median(mapped));
    return 0;
}
