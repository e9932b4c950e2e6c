// SPDX-License-Identifier: GPL-3.0-or-later
// The rhythm exercise's own timing, in two parts.
//  1. The player: a rhythm of sixteenths, triplets, eighths and dotted quarters at 120 bpm with
//     its count-in and clicks (the schedule the window plays) is played on the program's
//     player, the real clock; each note-on's time is compared with when it was scheduled.
//     Prints the median, 95th percentile and worst lateness, and the jitter (the standard
//     deviation of the error), over every note of REPEATS playbacks.
//  2. A key to its recorded time (instead, with --keys, under X): a key pressed through the X server
//     (XTest) is timed by the program from the event's own timestamp; the recorded time is
//     compared with the moment just before the press, and beside it when the program came to
//     handle the event (what a tap would get without the timestamp).
//   bench_rhythm [REPEATS] [--keys]
#include "exercise/player.h"
#include "common/eventtime.h"
#include "rhythm/rhythmtable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

using namespace ordano;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(const char* what, std::vector<double> errors)
{
    if (errors.empty()) {
        std::printf("%s: nothing measured\n", what);
        return;
    }
    std::sort(errors.begin(), errors.end());
    const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / errors.size();
    double var = 0;
    for (double e : errors)
        var += (e - mean) * (e - mean);
    const double jitter = std::sqrt(var / errors.size());
    std::printf("%s: %zu events, median %.2f ms, 95th %.2f ms, worst %.2f ms, mean %.2f ms, "
                "jitter (sd) %.2f ms\n",
                what, errors.size(), errors[errors.size() / 2], errors[errors.size() * 95 / 100],
                errors.back(), mean, jitter);
}

class TimingSink final : public NoteSink {
public:
    std::vector<Clock::time_point> at;
    int noteOn(int) override
    {
        at.push_back(Clock::now());
        return 10;
    }
    void noteOff(int, int) override {}
};

std::vector<double> playerErrors(QApplication& app, int repeats)
{
    Rhythm rhythm;
    rhythm.beatsPerBar = 4;
    rhythm.bars = 2;
    rhythm.groups = {Sixteenths, Triplet, Eighths, Quarter, DottedQuarter, Eighths, Sixteenths};
    const double beat = 500; // 120 bpm
    const std::vector<TimedNotes> moments =
        rhythmSchedule(rhythm, beat, true, {}, {42, 76, 39});
    std::vector<double> errors;
    Player player;
    for (int r = 0; r < repeats; ++r) {
        TimingSink sink;
        Playback playback;
        playback.sink = &sink;
        // The window's steps, one note-on a moment, so that each is timed once.
        playback.steps = stepsFor(moments, moments.back().atMs);
        for (PlayStep& step : playback.steps)
            step.notes.resize(1);
        const Clock::time_point start = Clock::now();
        player.play(std::move(playback));
        while (player.isPlaying())
            app.processEvents(QEventLoop::WaitForMoreEvents);
        for (std::size_t i = 0; i < sink.at.size() && i < moments.size(); ++i)
            errors.push_back(ms(sink.at[i] - start) - std::lround(moments[i].atMs));
    }
    return errors;
}

class KeyTimer final : public QWidget {
public:
    std::vector<double> recorded, handled;
    Clock::time_point sentAt;
    bool waiting = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const Clock::time_point now = Clock::now();
        if (!waiting)
            return;
        waiting = false;
        recorded.push_back(ms(eventTime(event->timestamp(), now) - sentAt));
        handled.push_back(ms(now - sentAt));
    }
};

void keyErrors(QApplication& app, int repeats)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("keys: no X display\n");
        return;
    }
    KeyTimer w;
    w.resize(200, 100);
    w.show();
    w.activateWindow();
    for (int i = 0; i < 50; ++i)
        app.processEvents();
    // No window manager may run: the focus is given to the window by hand.
    XSetInputFocus(display, static_cast<Window>(w.winId()), RevertToParent, CurrentTime);
    XSync(display, False);
    for (int i = 0; i < 50; ++i)
        app.processEvents();
    const KeyCode space = XKeysymToKeycode(display, XK_space);
    for (int r = 0; r < repeats; ++r) {
        // Some work on the GUI thread between press and handling, as a busy window has.
        w.waiting = true;
        w.sentAt = Clock::now();
        XTestFakeKeyEvent(display, space, True, CurrentTime);
        XTestFakeKeyEvent(display, space, False, CurrentTime);
        XFlush(display);
        const Clock::time_point busyUntil = Clock::now() + std::chrono::milliseconds(r % 10);
        while (Clock::now() < busyUntil) {
        }
        const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(300);
        while (w.waiting && Clock::now() < giveUp)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    report("key press to its recorded time", w.recorded);
    report("key press to its handling (without the timestamp)", w.handled);
    XCloseDisplay(display);
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int repeats = 20;
    bool keys = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0)
            keys = true;
        else
            repeats = std::max(1, std::atoi(argv[i]));
    }
    if (!keys)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (keys)
        keyErrors(app, repeats * 5);
    else
        report("scheduled note to its note-on", playerErrors(app, repeats));
    return 0;
}
