// A key press to sound, through the whole program: the program is started, its splash passed
// with a key, and then the melody window's "H" key (the octave's A) is pressed through the X
// server (XTest) while a low-latency recording of the PulseAudio null sink's monitor (ordano_null)
// times when each note appears; the recording's own latency, as the server reports it, is taken
// off. Each note is stopped with Escape ("Stop noise!") before the next. Prints the median and
// the worst delay and how many notes had a dropout (16 samples of digital silence inside their
// first half second). Needs an X display and the null sink (PULSE_SERVER).
//   bench_keypress [NOTES] -- COMMAND [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr int kBlock = 256;

long windowPid(Display* display, Window window)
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

/// The next window of @p child mapped, or None after 20 s.
Window nextWindow(Display* display, pid_t child)
{
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(20)) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowPid(display, event.xmap.window) == child)
            return event.xmap.window;
    }
    return None;
}

void tap(Display* display, KeySym symbol)
{
    const KeyCode key = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
}

} // namespace

int main(int argc, char** argv)
{
    int notes = 20;
    int i = 1;
    if (i < argc && std::string(argv[i]) != "--")
        notes = std::max(1, std::atoi(argv[i++]));
    if (i >= argc || std::string(argv[i]) != "--" || i + 1 >= argc) {
        std::fprintf(stderr, "usage: bench_keypress [NOTES] -- COMMAND [ARGS...]\n");
        return 2;
    }
    ++i;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("no X display\n");
        return 1;
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = kBlock * sizeof(float);
    int err = 0;
    pa_simple* rec = pa_simple_new(nullptr, "ordano-bench", PA_STREAM_RECORD, "ordano_null.monitor",
                                   "keypress", &spec, nullptr, &attr, &err);
    if (!rec) {
        std::printf("no null sink to record: %s\n", pa_strerror(err));
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }
    const Window splash = nextWindow(display, child);
    if (splash == None) {
        std::printf("the program showed no window\n");
        kill(child, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XSetInputFocus(display, splash, RevertToParent, CurrentTime);
    tap(display, XK_Return);
    const Window melody = nextWindow(display, child);
    if (melody == None) {
        std::printf("the melody window did not show\n");
        kill(child, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    std::atomic<bool> running{true};
    std::atomic<bool> armed{false};
    std::mutex lock;
    std::vector<Clock::time_point> onsets;
    int dropouts = 0;
    std::thread reader([&] {
        std::vector<float> block(kBlock);
        int silentRun = 0;
        bool inNote = false;
        int noteFrames = 0;
        int readError = 0;
        while (running) {
            if (pa_simple_read(rec, block.data(), block.size() * sizeof(float), &readError) < 0)
                break;
            const Clock::time_point now = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(rec, &readError);
            for (int s = 0; s < kBlock; ++s) {
                const float v = block[static_cast<std::size_t>(s)];
                if (armed && std::fabs(v) > 0.01f) {
                    const auto back = std::chrono::microseconds(latency) +
                                      std::chrono::microseconds((kBlock - s) * 1000000LL / kRate);
                    std::lock_guard guard(lock);
                    onsets.push_back(now - back);
                    armed = false;
                    inNote = true;
                    noteFrames = 0;
                    silentRun = 0;
                }
                if (inNote) {
                    silentRun = v == 0.0f ? silentRun + 1 : 0;
                    if (silentRun == 16)
                        ++dropouts;
                    if (++noteFrames > kRate / 2)
                        inNote = false;
                }
            }
        }
    });

    std::vector<double> delays;
    for (int n = 0; n < notes; ++n) {
        XSetInputFocus(display, melody, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        {
            std::lock_guard guard(lock);
            onsets.clear();
        }
        const KeyCode key = XKeysymToKeycode(display, XK_h);
        const Clock::time_point pressed = Clock::now();
        armed = true;
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        {
            std::lock_guard guard(lock);
            if (!onsets.empty())
                delays.push_back(
                    std::chrono::duration<double, std::milli>(onsets.front() - pressed).count());
            armed = false;
        }
        tap(display, XK_Escape); // "Stop noise!": silence before the next
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    running = false;
    kill(child, SIGTERM);
    reader.join();
    pa_simple_free(rec);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (delays.empty()) {
        std::printf("no note was heard\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("key press to first sample, %zu of %d notes heard: median %.1f ms, best %.1f ms, "
                "worst %.1f ms; notes with dropouts %d\n",
                delays.size(), notes, delays[delays.size() / 2], delays.front(), delays.back(),
                dropouts);
    return 0;
}
