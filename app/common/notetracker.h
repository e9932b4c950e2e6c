// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace ordano {

/// A note sung or played, as the microphone heard it: the nearest semitone (a MIDI note
/// number) and how far the pitch was from it, in cents (-50 to 50).
struct HeardNote {
    int note = 0;
    double cents = 0;
};

/// Turns the pitch analysis of successive stretches of sound (hops) into notes: a note
/// counts when a pitch holds on one semitone for kHoldSeconds after an onset (silence
/// before it, another semitone, or a new attack on the same one), once; what is heard
/// meanwhile is current(), for a live readout. No audio, no clock: the hop length is the
/// time.
class NoteTracker {
public:
    static constexpr double kHoldSeconds = 0.06;
    /// Once a note holds, a pitch this far from it (in cents) is still that note: a singer a
    /// little sharp with a wide vibrato does not flicker into the next semitone.
    static constexpr double kStickyCents = 75;
    /// Quieter than this (dBFS) is silence; less confident a pitch is none.
    static constexpr double kGateDb = -50;
    static constexpr double kLeastConfidence = 0.8;
    /// A level this much above the quietest since the last note is a new attack.
    static constexpr double kAttackDb = 12;

    explicit NoteTracker(double hopSeconds) : m_hop(hopSeconds) {}

    /// One hop: its pitch in Hz (0: none found), the analysis's confidence in it (0-1) and
    /// the hop's level in dBFS. A note once it has held long enough, else nothing.
    std::optional<HeardNote> feed(double hz, double confidence, double levelDb);
    /// The pitch heard now, steady or not yet; nothing in silence.
    std::optional<HeardNote> current() const { return m_current; }
    /// Forgets what was heard (the program plays: nothing of it may count).
    void reset();

private:
    double m_hop;
    std::optional<HeardNote> m_current;
    int m_candidate = -1;
    double m_held = 0;
    double m_centsSum = 0;
    int m_hops = 0;
    bool m_reported = false;
    double m_quietest = 0;
    double m_silence = 0;
};

/// The nearest note to @p hz and its distance in cents; nothing outside the MIDI range.
std::optional<HeardNote> nearestNote(double hz);

} // namespace ordano
