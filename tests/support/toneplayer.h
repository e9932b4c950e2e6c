// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace ordano::testing {

/// A stretch of a test signal: a tone (@p hz, 0 for silence) at @p levelDb dBFS, with an
/// optional vibrato of @p vibratoCents at 5.5 Hz, as a voice has.
struct Tone {
    double hz = 0;
    int milliseconds = 0;
    double levelDb = -12;
    double vibratoCents = 0;
};

/// The samples of @p tones, mono at @p rate, each tone with a 5 ms fade in and out.
std::vector<float> renderTones(const std::vector<Tone>& tones, int rate);

/// Plays mono samples into a sink of the test's sound server, on a thread of its own,
/// as a singer into a microphone whose source is that sink's monitor.
class TonePlayer {
public:
    ~TonePlayer();
    /// False when no sound server takes the stream.
    bool play(std::vector<float> samples, const std::string& sink = "ordano_null");
    /// Waits until everything was played.
    void wait();

private:
    std::thread m_thread;
};

} // namespace ordano::testing
