// SPDX-License-Identifier: GPL-3.0-or-later
// Note-on to first sample: the built-in synthesizer plays into the PulseAudio null sink
// (ordano_null) while a low-latency recording of its monitor times when each note appears.
// The recording's own latency, as the server reports it, is taken off. Ten notes (or N); the
// median and the worst, and whether any note dropped out. Needs the null sink
// (tools/null-sound-server.sh, PULSE_SERVER), or PipeWire's (tools/pipewire-sound-server.sh).
//   bench_onset [--notes N] [--margin FRAMES] [--quantum FRAMES] [rest]
//               [REQUEST_FRAMES LATENCY_FRAMES [fixed|grow]]
//   "rest": each note after the output rested (two seconds of silence); the numbers: another
//   stream buffer than the program's, kept as asked (not grown after underruns); "fixed": the
//   sink's latency is left alone (no PA_STREAM_ADJUST_LATENCY); "grow": the buffer grows after
//   underruns as the program's does; "--margin": how far behind what the server plays next a
//   note is written over the quiet end of the queue (0: never, every note waits behind it);
//   "--quantum": on PipeWire, the cycle its own stream asks for (0: the PulseAudio stream)
#include "sharedsynth.h"
#include "synthdriver.h"

#include "onsetrecorder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Calls @p use with the synthesizer's PulseAudio stream, if one plays.
template <typename Use> void withStream(Use use)
{
    qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
    std::lock_guard guard(shared.mutex());
    if (const qortmidi::PulseOutput* out = shared.current()->pulseOutput())
        use(*out);
}

const char* schedulingName(qortmidi::PulseOutput::Scheduling scheduling)
{
    using Scheduling = qortmidi::PulseOutput::Scheduling;
    switch (scheduling) {
    case Scheduling::NotYet:
        return "not yet known";
    case Scheduling::Realtime:
        return "realtime";
    case Scheduling::ThroughRtkit:
        return "realtime through RealtimeKit";
    case Scheduling::Normal:
        return "not realtime";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    int notes = 10;
    int margin = -1;
    int quantum = -1;
    while (argc >= 3 && (std::string(argv[1]) == "--notes" || std::string(argv[1]) == "--margin" ||
                         std::string(argv[1]) == "--quantum")) {
        const std::string option = argv[1];
        (option == "--notes" ? notes : option == "--margin" ? margin : quantum) =
            std::max(0, std::atoi(argv[2]));
        argc -= 2;
        argv += 2;
    }
    notes = std::max(1, notes);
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
        const std::string how = argc >= 4 ? argv[3] : "";
        config.pulse.adjustLatency = how != "fixed";
        if (how != "grow")
            config.pulse.maxLatencyFrames = 0; // the figures asked for, not grown
    }
    if (margin >= 0)
        config.pulse.rewriteMarginFrames = margin;
    if (quantum >= 0)
        config.pipewireQuantumFrames = quantum;
    bench::OnsetRecorder recorder;
    std::string why;
    if (!recorder.open("onset", why)) {
        std::printf("no null sink to record: %s\n", why.c_str());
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

    recorder.start();

    std::vector<double> delays;
    int rested = 0;
    for (int n = 0; n < notes; ++n) {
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
        recorder.arm();
        const Clock::time_point sent = Clock::now();
        driver.send(handle, 0x00644590); // A4
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        driver.send(handle, 0x00004580);
        if (const auto onset = recorder.take())
            delays.push_back(std::chrono::duration<double, std::milli>(*onset - sent).count());
    }
    if (delays.empty()) {
        std::printf("no note was heard\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    int underruns = 0;
    int rewrites = 0;
    int latencyNow = config.pulse.latencyFrames;
    qortmidi::PulseOutput::GrantedLatency grantedNow;
    const char* scheduling = "no stream";
    withStream([&](const qortmidi::PulseOutput& out) {
        scheduling = schedulingName(out.scheduling());
        underruns = out.underruns();
        rewrites = out.rewrites();
        latencyNow = out.latencyFrames();
        grantedNow = out.granted();
    });
    int cycleFrames = 0;
    int missed = 0;
    {
        qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
        std::lock_guard guard(shared.mutex());
        if (const qortmidi::PipeWireOutput* out = shared.current()->pipewireOutput()) {
            cycleFrames = out->lastCycleFrames();
            missed = out->missedCycles();
        }
    }
    if (cycleFrames > 0)
        std::printf("PipeWire stream of its own (cycles of %d frames asked at 48 kHz, the last "
                    "%d frames; %d cycles missed): ",
                    config.pipewireQuantumFrames, cycleFrames, missed);
    if (afterRest)
        std::printf("each note after the output rested (%d of %d waited for it): ", rested, notes);
    std::printf("note-on to first sample, %zu notes: median %.1f ms, worst %.1f ms; "
                "notes with dropouts %d, underruns %d (request %d, latency %d frames%s; "
                "granted buffer %.1f ms + sink %.1f ms; at the end %d frames, %.1f + %.1f ms; "
                "rendering %s; %d notes written over the queue)\n",
                delays.size(), delays[delays.size() / 2], delays.back(), recorder.dropouts(),
                underruns, config.pulse.requestFrames, config.pulse.latencyFrames,
                config.pulse.adjustLatency ? "" : ", fixed sink", granted.bufferUsec / 1000.0,
                granted.sinkUsec / 1000.0, latencyNow, grantedNow.bufferUsec / 1000.0,
                grantedNow.sinkUsec / 1000.0, scheduling, rewrites);
    return 0;
}
