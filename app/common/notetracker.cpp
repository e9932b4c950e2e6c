// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/notetracker.h"

#include <algorithm>
#include <cmath>

namespace ordano {

namespace {

constexpr double kA4 = 440.0;
constexpr int kA4Note = 69;
// The lowest voice's and the highest flute's ends, with room.
constexpr double kLowestHz = 60;
constexpr double kHighestHz = 2200;
// A gap this long between two notes is silence, not a dip in one.
constexpr double kSilenceSeconds = 0.03;

} // namespace

std::optional<HeardNote> nearestNote(double hz)
{
    if (!(hz > 0))
        return std::nullopt;
    const double exact = kA4Note + 12.0 * std::log2(hz / kA4);
    const int note = static_cast<int>(std::lround(exact));
    if (note < 0 || note > 127)
        return std::nullopt;
    return HeardNote{note, 100.0 * (exact - note)};
}

void NoteTracker::reset()
{
    m_current.reset();
    m_candidate = -1;
    m_held = 0;
    m_centsSum = 0;
    m_hops = 0;
    m_reported = false;
    m_quietest = 0;
    m_silence = 0;
}

std::optional<HeardNote> NoteTracker::feed(double hz, double confidence, double levelDb)
{
    const bool pitched =
        levelDb > kGateDb && confidence >= kLeastConfidence && hz >= kLowestHz && hz <= kHighestHz;
    std::optional<HeardNote> heard = pitched ? nearestNote(hz) : std::nullopt;
    if (heard && m_candidate >= 0 && heard->note != m_candidate) {
        const double fromCandidate = 100.0 * (heard->note - m_candidate) + heard->cents;
        if (std::abs(fromCandidate) < kStickyCents)
            heard = HeardNote{m_candidate, fromCandidate};
    }
    if (!heard) {
        m_silence += m_hop;
        if (m_silence >= kSilenceSeconds) {
            // Silence ends the note: the next one is an onset, whatever its pitch.
            m_current.reset();
            m_candidate = -1;
            m_reported = false;
            m_held = 0;
            m_quietest = levelDb;
        }
        // A dip too short to be silence is no attack when the note comes back.
        return std::nullopt;
    }
    m_silence = 0;
    m_current = heard;
    // A new attack on the note already counted (the same note twice): it counts again.
    if (m_reported && heard->note == m_candidate && levelDb - m_quietest >= kAttackDb) {
        m_reported = false;
        m_held = 0;
        m_centsSum = 0;
        m_hops = 0;
    }
    m_quietest = m_reported ? std::min(m_quietest, levelDb) : levelDb;
    if (heard->note != m_candidate) {
        m_candidate = heard->note;
        m_reported = false;
        m_held = 0;
        m_centsSum = 0;
        m_hops = 0;
    }
    m_held += m_hop;
    m_centsSum += heard->cents;
    ++m_hops;
    if (m_reported || m_held + 1e-9 < kHoldSeconds)
        return std::nullopt;
    m_reported = true;
    m_quietest = levelDb;
    return HeardNote{m_candidate, m_centsSum / m_hops};
}

} // namespace ordano
