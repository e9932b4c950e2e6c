#pragma once

#include "support/recordingdriver.h"

#include "common/feedbackplayer.h"
#include "exercise/randomsource.h"
#include "exercise/waiter.h"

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
///   "wait 1000"                           a wait between notes, in ms
///   "MCIWnd1 open", "mci play right.wav"  player commands (play with its file)
class AppRecorder : public Waiter, public RandomSource {
public:
    AppRecorder();
    ~AppRecorder() override;

    std::vector<std::string> journal;
    std::shared_ptr<RecordingDriver> driver;
    /// Draws to give, in order; once used up every draw is 0.
    std::deque<double> draws;
    int reseeds = 0;

    void wait(int milliseconds) override;
    void reseed() override { ++reseeds; }
    double next() override;

    /// The journal since the last clear(), as one string per entry.
    QStringList entries() const;
    /// Only the sent MIDI bytes.
    QStringList sent() const;
    void clear() { journal.clear(); }

    /// Runs while a wait is in progress (for tests of what happens during playback).
    std::function<void(int)> duringWait;
};

} // namespace ordano::testing
