// Note-on to first sample: the built-in synthesizer plays into the PulseAudio null sink
// (ordano_null) while a low-latency recording of its monitor times when each note appears.
// The recording's own latency, as the server reports it, is taken off. Ten notes; the
// median and the worst, and whether any note dropped out. Needs the null sink
// (tools/null-sound-server.sh, PULSE_SERVER).
//   bench_onset [rest] [REQUEST_FRAMES LATENCY_FRAMES [fixed]]   "rest": each note after the
//   output rested (two seconds of silence); the numbers: another stream buffer than the
//   program's, kept as asked (not grown after underruns); "fixed": the sink's latency is
//   left alone (no PA_STREAM_ADJUST_LATENCY)
#include "sharedsynth.h"
#include "synthdriver.h"

#include <pulse/error.h>
#include <pulse/simple.h>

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
constexpr int kBlock = 256; // frames per read and per fragment

/// Calls @p use with the synthesizer's PulseAudio stream, if one plays.
template <typename Use> void withStream(Use use)
{
    qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
    std::lock_guard guard(shared.mutex());
    if (const qortmidi::PulseOutput* out = shared.current()->pulseOutput())
        use(*out);
}

} // namespace

int main(int argc, char** argv)
{
    // "rest": every note waits until the output rests after the one before it, as the first
    // note after a pause in an exercise does.
    const bool afterRest = argc >= 2 && std::string(argv[1]) == "rest";
    if (afterRest) {
        --argc;
        ++argv;
    }
    qortmidi::SynthConfig config;
    if (argc >= 3) {
        config.pulse.requestFrames = std::atoi(argv[1]);
        config.pulse.latencyFrames = std::atoi(argv[2]);
        config.pulse.adjustLatency = !(argc >= 4 && std::string(argv[3]) == "fixed");
        config.pulse.maxLatencyFrames = 0; // the figures asked for, not grown
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = kBlock * sizeof(float);
    int err = 0;
    pa_simple* rec = pa_simple_new(nullptr, "ordano-bench", PA_STREAM_RECORD, "ordano_null.monitor",
                                   "onset", &spec, nullptr, &attr, &err);
    if (!rec) {
        std::printf("no null sink to record: %s\n", pa_strerror(err));
        return 1;
    }
    qortmidi::SynthDriver driver(config);
    std::int32_t handle = 0;
    if (driver.open(handle) != 0) {
        std::printf("the synthesizer did not open\n");
        return 1;
    }
    driver.send(handle, 0x000018C0); // guitar
    qortmidi::PulseOutput::GrantedLatency granted;
    withStream([&](const qortmidi::PulseOutput& out) { granted = out.granted(); });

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
        while (running) {
            if (pa_simple_read(rec, block.data(), block.size() * sizeof(float), &err) < 0)
                break;
            const Clock::time_point now = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(rec, &err);
            for (int i = 0; i < kBlock; ++i) {
                const bool loud = std::fabs(block[static_cast<std::size_t>(i)]) > 0.01f;
                if (armed && loud) {
                    const auto back = std::chrono::microseconds(latency) +
                                      std::chrono::microseconds((kBlock - i) * 1000000LL / kRate);
                    std::lock_guard guard(lock);
                    onsets.push_back(now - back);
                    armed = false;
                    inNote = true;
                    noteFrames = 0;
                    silentRun = 0;
                }
                if (inNote) {
                    // Digital silence of 16 samples or more inside the first half second.
                    silentRun = block[static_cast<std::size_t>(i)] == 0.0f ? silentRun + 1 : 0;
                    if (silentRun == 16)
                        ++dropouts;
                    if (++noteFrames > kRate / 2)
                        inNote = false;
                }
            }
        }
    });

    std::vector<double> delays;
    int rested = 0;
    for (int n = 0; n < 10; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (afterRest) {
            qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
            for (int i = 0; i < 60; ++i) {
                {
                    std::lock_guard guard(shared.mutex());
                    if (shared.audioState() == qortmidi::AudioState::Resting) {
                        ++rested;
                        break;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        const Clock::time_point sent = Clock::now();
        armed = true;
        driver.send(handle, 0x00644590); // A4
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        driver.send(handle, 0x00004580);
        std::lock_guard guard(lock);
        if (onsets.size() == static_cast<std::size_t>(n + 1))
            delays.push_back(
                std::chrono::duration<double, std::milli>(onsets.back() - sent).count());
        else
            armed = false;
    }
    running = false;
    reader.join();
    pa_simple_free(rec);
    if (delays.empty()) {
        std::printf("no note was heard\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    int underruns = 0;
    int latencyNow = config.pulse.latencyFrames;
    withStream([&](const qortmidi::PulseOutput& out) {
        underruns = out.underruns();
        latencyNow = out.latencyFrames();
    });
    if (afterRest)
        std::printf("each note after the output rested (%d of 10 waited for it): ", rested);
    std::printf("note-on to first sample, %zu notes: median %.1f ms, worst %.1f ms; "
                "notes with dropouts %d, underruns %d (request %d, latency %d frames%s; "
                "granted buffer %.1f ms + sink %.1f ms; at the end %d frames)\n",
                delays.size(), delays[delays.size() / 2], delays.back(), dropouts, underruns,
                config.pulse.requestFrames, config.pulse.latencyFrames,
                config.pulse.adjustLatency ? "" : ", fixed sink", granted.bufferUsec / 1000.0,
                granted.sinkUsec / 1000.0, latencyNow);
    return 0;
}
