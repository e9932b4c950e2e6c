// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/audiocapture.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdlib>
#include <cstring>

namespace ordano::testing {

namespace {
// Records the null sink's monitor through PulseAudio's simple API, and tells whether that is
// possible here. start() opens the stream and a thread, which reads chunk by chunk, mixes both
// channels to mono and appends to m_samples. stop() ends the thread and hands the samples over.
// m_samples has no lock: between start() and the join in stop() it belongs to the thread alone.
constexpr int kChunkFrames = 441; // 10 ms
constexpr int kWarmUpChunks = 10;
} // namespace

AudioCapture::~AudioCapture()
{
    // The thread must be joined before the stream is freed, as it may be inside a read on it.
    if (m_running)
        stop();
    if (m_stream)
        pa_simple_free(static_cast<pa_simple*>(m_stream));
}

bool AudioCapture::start()
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = kRate;
    spec.channels = 2;
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // 441 frames * 2 channels * 4 bytes = 3528 bytes, the size of one read in run().
    attr.fragsize = kChunkFrames * 2 * sizeof(float);
    int err = 0;
    pa_simple* s = pa_simple_new(nullptr, "ordano-tests", PA_STREAM_RECORD, kMonitor, "capture",
                                 &spec, nullptr, &attr, &err);
    if (!s) {
        m_error = std::string("cannot record ") + kMonitor + ": " + pa_strerror(err);
        return false;
    }
    m_stream = s;
    // Set before the thread starts, because run() leaves its loop as soon as it finds this false.
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void AudioCapture::run()
{
    std::vector<float> chunk(kChunkFrames * 2);
    auto* s = static_cast<pa_simple*>(m_stream);
    // The first fragments of a fresh monitor stream can hold a burst that was never
    // played (seen at full scale right after the server started): drop them.
    int warmUp = kWarmUpChunks;
    while (m_running) {
        int err = 0;
        // Blocks until a whole chunk is there. An error ends the recording but keeps the samples
        // gathered so far.
        if (pa_simple_read(s, chunk.data(), chunk.size() * sizeof(float), &err) < 0)
            break;
        if (warmUp > 0) {
            --warmUp;
            continue;
        }
        for (int i = 0; i < kChunkFrames; ++i)
            m_samples.push_back(0.5f * (chunk[2 * i] + chunk[2 * i + 1]));
    }
}

std::vector<float> AudioCapture::stop()
{
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_samples);
}

std::string soundServerProblem()
{
    pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 2};
    int err = 0;
    // Opens the same monitor that start() records, so a server without that sink counts as a
    // problem too.
    pa_simple* s = pa_simple_new(nullptr, "ordano-tests", PA_STREAM_RECORD, AudioCapture::kMonitor,
                                 "probe", &spec, nullptr, nullptr, &err);
    if (!s)
        return std::string("no PulseAudio server with a sink ordano_null (") + pa_strerror(err) +
               "); run the tests through .ci/run";
    pa_simple_free(s);
    return {};
}

bool soundRequired()
{
    const char* v = std::getenv("ORDANO_REQUIRE_SOUND");
    return v && std::strcmp(v, "1") == 0;
}

} // namespace ordano::testing
