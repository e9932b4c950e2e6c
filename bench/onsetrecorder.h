// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times when notes appear on the PulseAudio null sink (ordano_null): a low-latency recording
// of its monitor on a thread of its own. arm() before a note; its onset is the first sample
// above the threshold after that, with the recording's own latency, as the server reports
// it, taken off. A note with 16 samples of digital silence inside its first half second
// counts as one with a dropout.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class OnsetRecorder {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kRate = 44100;
    static constexpr int kBlock = 256; // frames per read and per fragment

    /// Empty when the null sink cannot be recorded; @p why says why.
    bool open(const char* name, std::string& why)
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = kBlock * sizeof(float);
        int err = 0;
        m_rec = pa_simple_new(nullptr, "ordano-bench", PA_STREAM_RECORD, "ordano_null.monitor",
                              name, &spec, nullptr, &attr, &err);
        if (!m_rec)
            why = pa_strerror(err);
        return m_rec != nullptr;
    }
    void start()
    {
        m_reader = std::thread([this] { read(); });
    }
    /// The next loud sample is a note's onset.
    void arm()
    {
        std::lock_guard guard(m_lock);
        m_onset.reset();
        m_armed = true;
    }
    /// The onset since arm(), if one came; disarms.
    std::optional<Clock::time_point> take()
    {
        std::lock_guard guard(m_lock);
        m_armed = false;
        return m_onset;
    }
    /// The onset since arm(), if one came; stays armed.
    std::optional<Clock::time_point> peek()
    {
        std::lock_guard guard(m_lock);
        return m_onset;
    }
    int dropouts() const { return m_dropouts; }
    ~OnsetRecorder()
    {
        m_running = false;
        if (m_reader.joinable())
            m_reader.join();
        if (m_rec)
            pa_simple_free(m_rec);
    }

private:
    void read()
    {
        std::vector<float> block(kBlock);
        int silentRun = 0;
        bool inNote = false;
        int noteFrames = 0;
        int err = 0;
        while (m_running) {
            if (pa_simple_read(m_rec, block.data(), block.size() * sizeof(float), &err) < 0)
                break;
            const Clock::time_point now = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(m_rec, &err);
            for (int i = 0; i < kBlock; ++i) {
                const float v = block[static_cast<std::size_t>(i)];
                if (m_armed && std::fabs(v) > 0.01f) {
                    const auto back = std::chrono::microseconds(latency) +
                                      std::chrono::microseconds((kBlock - i) * 1000000LL / kRate);
                    std::lock_guard guard(m_lock);
                    m_onset = now - back;
                    m_armed = false;
                    inNote = true;
                    noteFrames = 0;
                    silentRun = 0;
                }
                if (inNote) {
                    silentRun = v == 0.0f ? silentRun + 1 : 0;
                    if (silentRun == 16)
                        ++m_dropouts;
                    if (++noteFrames > kRate / 2)
                        inNote = false;
                }
            }
        }
    }

    pa_simple* m_rec = nullptr;
    std::thread m_reader;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_armed{false};
    std::atomic<int> m_dropouts{0};
    std::mutex m_lock;
    std::optional<Clock::time_point> m_onset;
};

} // namespace bench
