// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/recordingdriver.h"

#include "common/feedbackplayer.h"
#include "exercise/randomsource.h"
#include "exercise/player.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ordano::testing {

/// Stands in for the platform edge of the program in window tests: the MIDI output, the
/// feedback player, the wait between notes and the random draws. Everything they are
/// asked lands in one journal, in order:
///   "open", "close", "90 3C 64"           MIDI operations and sent bytes
///   "wait 1000"                           a wait between notes, in ms: it passes at once
/// Notes that had their time are not let go on a timer: only when the next playback
/// starts, or Stop or the microphone's echo ends them, so that a journal never depends on
/// how long a test took.
///   "MCIWnd1 open", "mci play right.wav"  player commands (play with its file)
class AppRecorder : public PlaybackClock, public RandomSource {
public:
    AppRecorder();
    ~AppRecorder() override;

    std::vector<std::string> journal;
    std::shared_ptr<RecordingDriver> driver;
    /// Draws to give, in order; once used up every draw is 0.
    std::deque<double> draws;
    int reseeds = 0;

    bool passAtOnce(int milliseconds) override;
    bool ringsOut() const override { return false; }
    void reseed() override { ++reseeds; }
    double next() override;

    /// The journal since the last clear(), as one string per entry.
    QStringList entries() const;
    /// Only the sent MIDI bytes.
    QStringList sent() const;
    /// Only the note-ons sent: what sounded, without the note-offs that let notes go.
    QStringList noteOns() const;
    void clear() { journal.clear(); }

    /// Runs while a wait is in progress (for tests of what happens during playback).
    std::function<void(int)> duringWait;
};

} // namespace ordano::testing
