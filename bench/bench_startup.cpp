// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the first open of the built-in synthesizer when the program made it while the
// splash waited (prepareOutput at start), against making it at that open. Each run is a
// process of its own, since the engine is made once per process:
//   bench_startup            prepared while a 200 ms splash waits
//   bench_startup --cold     made at the first open
// Needs a sound server (PULSE_SERVER).
#include <qortmidi/MidiControl.h>
#include <qortmidi/Outputs.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    using Clock = std::chrono::steady_clock;
    const bool cold = argc > 1 && std::strcmp(argv[1], "--cold") == 0;
    const auto start = Clock::now();
    if (!cold)
        qortmidi::prepareOutput();
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the splash, until a key
    const auto key = Clock::now();
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    const auto opened = Clock::now();
    auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    std::printf("%s: first open took %.2f ms after the key (%.1f ms after start), result%s, "
                "RSS %ld kB\n",
                cold ? "made at the first open" : "prepared at start", ms(opened - key),
                ms(opened - start), midi.MidiError().c_str(), residentKilobytes());
    return midi.MidiError() == " 0" ? 0 : 1;
}
