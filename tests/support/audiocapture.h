// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ordano::testing {

/// Records the monitor of the PulseAudio null sink that .ci/run starts, as mono floats,
/// on a thread of its own, from start() until stop(). The first 100 ms after start() are
/// not kept.
class AudioCapture {
public:
    static constexpr int kRate = 44100;
    static constexpr const char* kMonitor = "ordano_null.monitor";

    ~AudioCapture();
    /// False (with the reason in error()) when no sound server answers.
    bool start();
    /// Ends the recording and gives everything recorded.
    std::vector<float> stop();
    const std::string& error() const { return m_error; }

private:
    void run();

    void* m_stream = nullptr; // pa_simple
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::vector<float> m_samples;
    std::string m_error;
};

/// Why the sound server cannot be used, or empty when it can.
std::string soundServerProblem();
/// True when ORDANO_REQUIRE_SOUND=1: a missing server is then a failure, not a skip.
bool soundRequired();

} // namespace ordano::testing
