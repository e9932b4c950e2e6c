// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone's answers: how many notes of a table of test tones are heard right, and
// how long after a note's onset its answer comes.
//   1. The analysis alone (no server): sine tones, a voice-like tone (harmonics, vibrato),
//      the synthesizer's guitar and piano rendered offline, each at three levels; notes
//      heard right (exactly one answer, the right semitone) and the onset-to-answer time
//      in the analysis (its window and the 100 ms hold).
//   2. Through the sound server (PULSE_SERVER, the null sink of tools/null-sound-server.sh):
//      tones played into ordano_null while the program's own microphone listens to its
//      monitor; onset (the write, less the playback latency the server reports) to the
//      answer signal, as a student's note reaches the program.
//   3. Its cost while nothing is sung: the program's CPU time and context switches, and the
//      sound server's CPU time, over 20 s of listening to the silent monitor, against 20 s
//      of the server without the stream.
//   bench_microphone [SOUNDFONT]
#include "common/pitchanalyser.h"
#include "shell/microphone.h"

#include <fluidsynth.h>
#include <pulse/simple.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kNoteMs = 500;
constexpr int kGapMs = 200;
constexpr int kServerGapMs = 1000;

double hzOf(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

struct Kind {
    const char* name;
    std::vector<int> notes;
};

/// One note of @p kind at @p levelDb peak, kNoteMs long.
std::vector<float> sineNote(int note, double levelDb, bool voice)
{
    std::vector<float> out(static_cast<std::size_t>(kRate * kNoteMs / 1000));
    const double amplitude = std::pow(10.0, levelDb / 20.0);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cents = voice ? 35.0 * std::sin(2 * std::numbers::pi * 5.5 * t) : 0;
        phase += 2 * std::numbers::pi * hzOf(note) * std::pow(2.0, cents / 1200.0) / kRate;
        double v = std::sin(phase);
        if (voice)
            v = 0.6 * v + 0.3 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        const double attack = std::min(1.0, t / 0.02);
        out[i] = static_cast<float>(amplitude * attack * v);
    }
    return out;
}

/// The synthesizer's @p program playing @p note, scaled to @p levelDb at its peak.
std::vector<float> synthNote(fluid_synth_t* synth, int program, int note, double levelDb)
{
    fluid_synth_program_change(synth, 0, program);
    fluid_synth_noteon(synth, 0, note, 100);
    std::vector<float> left(static_cast<std::size_t>(kRate * kNoteMs / 1000));
    std::vector<float> right(left.size());
    fluid_synth_write_float(synth, static_cast<int>(left.size()), left.data(), 0, 1, right.data(),
                            0, 1);
    fluid_synth_noteoff(synth, 0, note);
    // Let the release die away before the next note.
    std::vector<float> tail(static_cast<std::size_t>(kRate));
    std::vector<float> tail2(tail.size());
    fluid_synth_write_float(synth, static_cast<int>(tail.size()), tail.data(), 0, 1, tail2.data(),
                            0, 1);
    float peak = 1e-9f;
    for (float& s : left)
        peak = std::max(peak, std::abs(s));
    const float scale = static_cast<float>(std::pow(10.0, levelDb / 20.0)) / peak;
    for (float& s : left)
        s *= scale;
    return left;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Part 1: every kind at every level through the analysis; false below 95 %.
bool analysisTable(const std::string& soundfont)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    const bool haveFont = fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED;
    const std::vector<Kind> kinds{{"sine", {40, 45, 48, 52, 55, 57, 60, 64, 67, 72, 76, 81, 84}},
                                  {"voice-like", {45, 48, 50, 53, 55, 57, 60, 62, 65, 67, 69, 72}},
                                  {"guitar", {40, 43, 45, 47, 50, 52, 55, 57, 59, 62, 64, 67, 71}},
                                  {"piano", {36, 41, 45, 48, 52, 55, 60, 64, 67, 71, 74, 79, 84}}};
    std::printf("%-11s %7s %10s %14s\n", "tone", "level", "heard", "answer after");
    int allRight = 0;
    int all = 0;
    for (const Kind& kind : kinds) {
        const bool synthesized =
            kind.name == std::string("guitar") || kind.name == std::string("piano");
        if (synthesized && !haveFont) {
            std::printf("%-11s (no soundfont at %s)\n", kind.name, soundfont.c_str());
            continue;
        }
        for (double level : {-6.0, -20.0, -35.0}) {
            ordano::PitchAnalyser analyser(kRate);
            int right = 0;
            std::vector<double> latencies;
            for (int note : kind.notes) {
                std::vector<float> tone =
                    synthesized
                        ? synthNote(synth, kind.name == std::string("guitar") ? 24 : 0, note, level)
                        : sineNote(note, level, kind.name == std::string("voice-like"));
                std::vector<ordano::HeardNote> heard;
                std::size_t at = 0;
                double latency = -1;
                // In hops, as the stream delivers them: the time of the first answer.
                for (; at < tone.size(); at += ordano::PitchAnalyser::kHop) {
                    const std::size_t n =
                        std::min<std::size_t>(ordano::PitchAnalyser::kHop, tone.size() - at);
                    for (const ordano::HeardNote& h : analyser.feed(tone.data() + at, n)) {
                        if (heard.empty())
                            latency = 1000.0 * static_cast<double>(at + n) / kRate;
                        heard.push_back(h);
                    }
                }
                const std::vector<float> gap(static_cast<std::size_t>(kRate * kGapMs / 1000), 0.0f);
                for (const ordano::HeardNote& h : analyser.feed(gap.data(), gap.size()))
                    heard.push_back(h);
                if (heard.size() == 1 && heard.front().note == note) {
                    ++right;
                    latencies.push_back(latency);
                }
            }
            allRight += right;
            all += static_cast<int>(kind.notes.size());
            std::printf("%-11s %4.0f dB %4d of %-3zu %9.1f ms\n", kind.name, level, right,
                        kind.notes.size(), median(latencies));
        }
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    const double share = all ? 100.0 * allRight / all : 0;
    std::printf("all: %d of %d heard right (%.1f %%; at least 95 %% wanted)\n\n", allRight, all,
                share);
    return share >= 95;
}

/// Part 2: onset to answer through the server, ten notes.
void throughTheServer()
{
    ordano::Microphone mic;
    mic.listen(QStringLiteral("ordano_null.monitor"));
    QElapsedTimer clock;
    clock.start();
    // Connected and listening first.
    while (!mic.statusText().startsWith(QLatin1String("Microphone:")) || clock.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (clock.elapsed() > 3000) {
            std::printf("through the server: no sound server or no ordano_null (%s)\n",
                        qPrintable(mic.statusText()));
            return;
        }
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = 512 * sizeof(float);
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    int error = 0;
    pa_simple* out = pa_simple_new(nullptr, "bench_microphone", PA_STREAM_PLAYBACK, "ordano_null",
                                   "tones", &spec, nullptr, &attr, &error);
    if (!out) {
        std::printf("through the server: cannot play into ordano_null\n");
        return;
    }
    std::vector<double> delays;
    double heardAt = -1;
    QObject::connect(&mic, &ordano::Microphone::noteHeard, [&](int, double) {
        heardAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    const std::vector<int> notes{57, 60, 62, 64, 65, 67, 69, 71, 72, 74};
    for (int note : notes) {
        const std::vector<float> tone = sineNote(note, -12, false);
        // A second of silence first: the stream has gone over to its long fragments, as it
        // has when a student starts to sing.
        const std::vector<float> gap(static_cast<std::size_t>(kRate * kServerGapMs / 1000), 0.0f);
        heardAt = -1;
        const pa_usec_t latency = pa_simple_get_latency(out, &error);
        const double onset = static_cast<double>(clock.nsecsElapsed()) / 1e6 + latency / 1000.0;
        std::thread writer([&] {
            pa_simple_write(out, tone.data(), tone.size() * sizeof(float), &error);
            pa_simple_write(out, gap.data(), gap.size() * sizeof(float), &error);
        });
        while (clock.nsecsElapsed() / 1e6 < onset + kNoteMs + kServerGapMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        writer.join();
        if (heardAt >= 0)
            delays.push_back(heardAt - onset);
    }
    pa_simple_drain(out, &error);
    pa_simple_free(out);
    std::sort(delays.begin(), delays.end());
    std::printf("through the server: %zu of %zu notes answered; onset to answer median %.1f ms,"
                " min %.1f, max %.1f (100 ms or less wanted)\n",
                delays.size(), notes.size(), median(delays), delays.empty() ? 0 : delays.front(),
                delays.empty() ? 0 : delays.back());
}

/// The sound server's process, from its socket's peer (PULSE_SERVER, else the runtime
/// folder's): 0 when it cannot be told.
pid_t serverPid()
{
    std::string path;
    if (const char* server = std::getenv("PULSE_SERVER");
        server && std::strncmp(server, "unix:", 5) == 0)
        path = server + 5;
    else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        path = std::string(runtime) + "/pulse/native";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.empty() || path.size() >= sizeof(address.sun_path))
        return 0;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    pid_t pid = 0;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        ucred peer{};
        socklen_t length = sizeof(peer);
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0)
            pid = peer.pid;
    }
    close(fd);
    return pid;
}

/// A process's CPU time so far, in seconds (utime + stime of /proc/PID/stat).
double cpuSeconds(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Usage {
    double cpu;
    long switches;
};

Usage ownUsage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
            u.ru_nvcsw + u.ru_nivcsw};
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Part 3: what listening costs while nothing is heard.
void idleCost()
{
    constexpr int kSeconds = 20;
    const pid_t server = serverPid();
    auto mic = std::make_unique<ordano::Microphone>();
    mic->listen(QStringLiteral("ordano_null.monitor"));
    runEvents(1000); // connected and listening
    if (!mic->statusText().startsWith(QLatin1String("Microphone:"))) {
        std::printf("idle: not listening (%s)\n", qPrintable(mic->statusText()));
        return;
    }
    const Usage before = ownUsage();
    const double serverBefore = server ? cpuSeconds(server) : 0;
    runEvents(kSeconds * 1000);
    const Usage after = ownUsage();
    const double serverListening = server ? cpuSeconds(server) - serverBefore : 0;
    mic->listen(QString());
    runEvents(500);
    const double serverQuietBefore = server ? cpuSeconds(server) : 0;
    runEvents(kSeconds * 1000);
    const double serverQuiet = server ? cpuSeconds(server) - serverQuietBefore : 0;
    std::printf("idle, %d s listening to silence: the program %.2f %% of a core, %.1f context"
                " switches a second; the server %.2f %% (%.2f %% without the stream; under 0.5 %%"
                " wanted for the program)\n",
                kSeconds, 100.0 * (after.cpu - before.cpu) / kSeconds,
                static_cast<double>(after.switches - before.switches) / kSeconds,
                100.0 * serverListening / kSeconds, 100.0 * serverQuiet / kSeconds);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string soundfont =
        argc > 1 ? argv[1] : std::string("/usr/share/sounds/sf2/default-GM.sf2");
    const bool enough = analysisTable(soundfont);
    QCoreApplication app(argc, argv);
    throughTheServer();
    idleCost();
    return enough ? 0 : 1;
}
