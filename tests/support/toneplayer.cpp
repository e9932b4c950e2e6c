// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/toneplayer.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ordano::testing {

std::vector<float> renderTones(const std::vector<Tone>& tones, int rate)
{
    std::vector<float> out;
    // Carried from sample to sample and across tones, because the vibrato changes the frequency:
    // recomputing the sine from elapsed time would make the wave jump.
    double phase = 0;
    for (const Tone& t : tones) {
        // Multiplied before dividing, so 250 ms at 44100 Hz gives 11025 samples; the product must
        // fit an int.
        const int n = rate * t.milliseconds / 1000;
        const int fade = rate / 200;
        const double amplitude = std::pow(10.0, t.levelDb / 20.0);
        for (int i = 0; i < n; ++i) {
            if (t.hz <= 0) {
                out.push_back(0.0f);
                continue;
            }
            const double time = static_cast<double>(i) / rate;
            const double cents = t.vibratoCents * std::sin(2 * std::numbers::pi * 5.5 * time);
            phase += 2 * std::numbers::pi * t.hz * std::pow(2.0, cents / 1200.0) / rate;
            // Rises from 0 over the first fade samples and falls over the last; a tone shorter
            // than two fades never reaches full amplitude.
            const double envelope =
                std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(n - i) / fade});
            out.push_back(static_cast<float>(amplitude * envelope * std::sin(phase)));
        }
    }
    return out;
}

TonePlayer::~TonePlayer()
{
    wait();
}

bool TonePlayer::play(std::vector<float> samples, const std::string& sink)
{
    // Assigning to a thread that is still joinable would terminate the process, so a second call
    // blocks until the first sound ends.
    wait();
    // The rate is fixed, so samples must be rendered at 44100 Hz.
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 44100, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = 1024 * sizeof(float); // a short buffer: the tone starts when it is written
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    int error = 0;
    pa_simple* s = pa_simple_new(nullptr, "Ordano test tones", PA_STREAM_PLAYBACK, sink.c_str(),
                                 "tones", &spec, nullptr, &attr, &error);
    if (!s)
        return false;
    // The thread owns the samples and the stream, draining before freeing so the buffered end is
    // heard.
    m_thread = std::thread([s, samples = std::move(samples)] {
        int e = 0;
        pa_simple_write(s, samples.data(), samples.size() * sizeof(float), &e);
        pa_simple_drain(s, &e);
        pa_simple_free(s);
    });
    return true;
}

void TonePlayer::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace ordano::testing
