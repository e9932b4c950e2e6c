// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pitchanalyser.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>

namespace ordano {

// Cuts incoming samples into hops of kHop, measures each hop's level and, through aubio, its
// pitch, and hands both to the tracker, which decides when a note counts. Samples short of a full
// hop wait in aubio's input buffer for the next feed(), so callers may pass blocks of any size.
// The aubio objects live as long as the analyser.
struct PitchAnalyser::Aubio {
    explicit Aubio(int rate)
        : pitch(new_aubio_pitch("yinfast", kWindow, kHop, static_cast<uint_t>(rate))),
          in(new_fvec(kHop)), out(new_fvec(1))
    {
        aubio_pitch_set_unit(pitch, "Hz");
        // The tracker gates on the level itself; aubio reports every pitch it finds.
        aubio_pitch_set_silence(pitch, -120);
    }
    ~Aubio()
    {
        del_aubio_pitch(pitch);
        del_fvec(in);
        del_fvec(out);
    }
    Aubio(const Aubio&) = delete;
    Aubio& operator=(const Aubio&) = delete;

    aubio_pitch_t* pitch;
    fvec_t* in;
    fvec_t* out;
};

// The hop length is the tracker's clock: at 48000 Hz a hop is 5.3 ms, so a note must hold for 12
// hops to reach 0.06 s.
PitchAnalyser::PitchAnalyser(int sampleRate)
    : m_rate(sampleRate), m_aubio(std::make_unique<Aubio>(sampleRate)),
      m_tracker(static_cast<double>(kHop) / sampleRate)
{
}

PitchAnalyser::~PitchAnalyser() = default;

std::vector<HeardNote> PitchAnalyser::feed(const float* samples, std::size_t count)
{
    std::vector<HeardNote> notes;
    for (std::size_t i = 0; i < count; ++i) {
        m_aubio->in->data[m_filled++] = samples[i];
        if (m_filled < static_cast<std::size_t>(kHop))
            continue;
        m_filled = 0;
        double energy = 0;
        for (int k = 0; k < kHop; ++k)
            energy += static_cast<double>(m_aubio->in->data[k]) * m_aubio->in->data[k];
        const double rms = std::sqrt(energy / kHop);
        // The floor keeps log10 away from zero; an rms of 0.1 gives -20 dB.
        const double levelDb = rms > 1e-6 ? 20.0 * std::log10(rms) : -120.0;
        m_peakDb = std::max(m_peakDb, levelDb);
        m_quietHops = levelDb > NoteTracker::kGateDb ? 0 : m_quietHops + 1;
        // Both stay 0 when detection is skipped, which the tracker takes as no pitch.
        double hz = 0;
        double confidence = 0;
        // Quiet hops still go through until the window holds nothing else, so that the next
        // onset is not read against the end of the last note.
        if (m_quietHops <= kWindow / kHop) {
            aubio_pitch_do(m_aubio->pitch, m_aubio->in, m_aubio->out);
            hz = m_aubio->out->data[0];
            confidence = aubio_pitch_get_confidence(m_aubio->pitch);
        }
        if (const std::optional<HeardNote> note = m_tracker.feed(hz, confidence, levelDb))
            notes.push_back(*note);
    }
    return notes;
}

// Reading starts the peak over, so two readers would take levels from each other.
double PitchAnalyser::takePeakDb()
{
    const double peak = m_peakDb;
    m_peakDb = -120;
    return peak;
}

void PitchAnalyser::reset()
{
    m_filled = 0;
    m_tracker.reset();
}

} // namespace ordano
