// SPDX-License-Identifier: GPL-3.0-or-later
// A key press to sound, through the whole program: the program is started, its splash passed
// with a key, and then the melody window's "H" key (the octave's A) is pressed through the X
// server (XTest) while a low-latency recording of the PulseAudio null sink's monitor (ordano_null)
// times when each note appears; the recording's own latency, as the server reports it, is taken
// off. Each note is stopped with Escape ("Stop noise!") before the next. Prints the median and
// the worst delay and how many notes had a dropout (16 samples of digital silence inside their
// first half second). With --new, Alt+N is pressed instead ("New": a one-note melody), a
// keyboard user's way to a question. Needs an X display and the null sink (PULSE_SERVER).
//   bench_keypress [NOTES] [--new] -- COMMAND [ARGS...]
#include "onsetrecorder.h"
#include "x11windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench::tap;

} // namespace

int main(int argc, char** argv)
{
    int notes = 20;
    int i = 1;
    bool viaNew = false;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        if (std::string(argv[i]) == "--new")
            viaNew = true;
        else
            notes = std::max(1, std::atoi(argv[i]));
    }
    if (i >= argc || std::string(argv[i]) != "--" || i + 1 >= argc) {
        std::fprintf(stderr, "usage: bench_keypress [NOTES] [--new] -- COMMAND [ARGS...]\n");
        return 2;
    }
    ++i;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("no X display\n");
        return 1;
    }
    bench::OnsetRecorder recorder;
    std::string why;
    if (!recorder.open("keypress", why)) {
        std::printf("no null sink to record: %s\n", why.c_str());
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto [child, melody] = bench::startToMelodyWindow(display, argv + i);
    if (melody == None)
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    recorder.start();

    std::vector<double> delays;
    // Which notes dropped out, and when: a first click grows the stream's buffer, and whether
    // later ones come tells whether it grew enough.
    std::string dropped;
    int droppedNotes = 0;
    const Clock::time_point first = Clock::now();
    for (int n = 0; n < notes; ++n) {
        XSetInputFocus(display, melody, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const KeyCode key = XKeysymToKeycode(display, viaNew ? XK_n : XK_h);
        const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
        if (viaNew) {
            XTestFakeKeyEvent(display, alt, True, CurrentTime);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const int dropoutsBefore = recorder.dropouts();
        recorder.arm();
        const Clock::time_point pressed = Clock::now();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        if (viaNew)
            XTestFakeKeyEvent(display, alt, False, CurrentTime);
        XFlush(display);
        if (recorder.dropouts() > dropoutsBefore) {
            const auto at = std::chrono::duration_cast<std::chrono::seconds>(pressed - first);
            dropped += (droppedNotes++ == 0 ? " (note " : ", note ") + std::to_string(n + 1) +
                       " at " + std::to_string(at.count()) + " s";
        }
        if (const auto onset = recorder.take())
            delays.push_back(std::chrono::duration<double, std::milli>(*onset - pressed).count());
        tap(display, XK_Escape); // "Stop noise!": silence before the next
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (delays.empty()) {
        std::printf("no note was heard\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("key press to first sample, %zu of %d notes heard: median %.1f ms, best %.1f ms, "
                "worst %.1f ms; notes with dropouts %d%s\n",
                delays.size(), notes, delays[delays.size() / 2], delays.front(), delays.back(),
                droppedNotes, dropped.empty() ? "" : (dropped + ")").c_str());
    return 0;
}
