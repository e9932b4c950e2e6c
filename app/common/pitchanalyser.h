// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/notetracker.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace ordano {

/// The microphone's analysis: aubio's pitch detection (YIN, the fast form, with its confidence)
/// over a 2048-sample window every 256 samples, each hop's pitch, confidence and level given to a
/// NoteTracker. A hop below the tracker's gate is silence whatever its pitch, so the detection
/// is not run for it. Samples come in any number at a time, mono, -1 to 1.
class PitchAnalyser {
public:
    static constexpr int kWindow = 2048;
    static constexpr int kHop = 256;

    explicit PitchAnalyser(int sampleRate);
    ~PitchAnalyser();
    PitchAnalyser(const PitchAnalyser&) = delete;
    PitchAnalyser& operator=(const PitchAnalyser&) = delete;

    /// The notes that counted in these samples, in order.
    std::vector<HeardNote> feed(const float* samples, std::size_t count);
    std::optional<HeardNote> current() const { return m_tracker.current(); }
    /// The loudest hop's level since the last call, in dBFS (-120 for silence).
    double takePeakDb();
    /// How long the hops have been below the gate, in seconds (0 when the last was not).
    double quietSeconds() const { return m_quietHops * static_cast<double>(kHop) / m_rate; }
    /// Forgets what was heard and the samples waiting for a hop.
    void reset();
    int sampleRate() const { return m_rate; }

private:
    struct Aubio;
    int m_rate;
    std::unique_ptr<Aubio> m_aubio;
    std::size_t m_filled = 0;
    NoteTracker m_tracker;
    double m_peakDb = -120;
    long m_quietHops = 0;
};

} // namespace ordano
