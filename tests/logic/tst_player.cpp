// SPDX-License-Identifier: GPL-3.0-or-later
// The player on its own, with a sink that writes down what it is asked: how a playback's
// notes are let go, what a stop, a settle or a window that goes does to it.
#include "exercise/player.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ordano;

namespace {

class RecordingSink final : public NoteSink {
public:
    int noteOn(int note) override
    {
        sent.push_back("on " + std::to_string(note));
        return 1;
    }
    void noteOff(int note, int) override { sent.push_back("off " + std::to_string(note)); }
    std::vector<std::string> sent;
};

/// Waits pass at once and are written down, as the window tests' clock does.
class InstantClock final : public PlaybackClock {
public:
    bool passAtOnce(int milliseconds) override
    {
        if (sink)
            sink->sent.push_back("wait " + std::to_string(milliseconds));
        if (during)
            during();
        return true;
    }
    bool ringsOut() const override { return false; }
    RecordingSink* sink = nullptr;
    std::function<void()> during;
};

Playback line(RecordingSink& sink, std::vector<int> notes, int gap,
              std::vector<std::string>* counted = nullptr)
{
    Playback p;
    p.sink = &sink;
    p.oneAtATime = true;
    p.gap = [gap] { return gap; };
    for (std::size_t i = 0; i < notes.size(); ++i) {
        PlayStep step{{notes[i]}, i + 1 < notes.size(), {}};
        if (counted)
            step.then = [counted, n = notes[i]] { counted->push_back(std::to_string(n)); };
        p.steps.push_back(std::move(step));
    }
    return p;
}

using Lines = std::vector<std::string>;

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setClock(nullptr); }

    void aStopCountsWhatWasLeftAndSoundsNothingMore();
    void aWindowThatGoesIsForgottenWithoutItsCounting();
    void aStepThatStartsAnotherPlaybackEndsTheFirstCleanly();
    void notesRingOutOnTheRealClock();
};

void TestPlayer::aStopCountsWhatWasLeftAndSoundsNothingMore()
{
    RecordingSink sink;
    InstantClock clock;
    clock.sink = &sink;
    setClock(&clock);
    Player player;
    QSignalSpy finished(&player, &Player::finished);
    std::vector<std::string> counted;
    int waits = 0;
    clock.during = [&] {
        if (++waits == 2)
            player.cancel(); // Stop noise, after the second note
    };
    player.play(line(sink, {60, 62, 64, 65}, 100, &counted));
    QCOMPARE(sink.sent, (Lines{"on 60", "wait 100", "off 60", "on 62", "wait 100"}));
    QCOMPARE(counted, (Lines{"60", "62", "64", "65"})); // counted whole, heard in part
    QVERIFY(!player.isPlaying());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(player.heldCount(), std::size_t(0)); // the caller silences the channel
}

void TestPlayer::aWindowThatGoesIsForgottenWithoutItsCounting()
{
    RecordingSink sink;
    Player player; // the real clock: the playback waits on its timer
    QSignalSpy finished(&player, &Player::finished);
    std::vector<std::string> counted;
    player.play(line(sink, {60, 62}, 5000, &counted));
    QCOMPARE(player.playingFor(), &sink);
    player.forget(&sink, false); // being destroyed: nothing of it may run
    QVERIFY(!player.isPlaying());
    QCOMPARE(counted, Lines{"60"});
    QCOMPARE(finished.count(), 0);
    QCOMPARE(player.heldCount(), std::size_t(0));
    QCOMPARE(sink.sent, Lines{"on 60"}); // no note-off to a window that is going
    // Closed as the student closes it: what it had to count is done first.
    player.play(line(sink, {67, 69}, 5000, &counted));
    player.forget(&sink, true);
    QCOMPARE(counted, (Lines{"60", "67", "69"}));
    QCOMPARE(finished.count(), 1);
}

void TestPlayer::aStepThatStartsAnotherPlaybackEndsTheFirstCleanly()
{
    RecordingSink sink;
    InstantClock clock;
    clock.sink = &sink;
    setClock(&clock);
    Player player;
    std::vector<std::string> counted;
    Playback first = line(sink, {60, 62, 64}, 10, &counted);
    first.steps[0].then = [&] {
        counted.push_back("first");
        player.play(line(sink, {72}, 10)); // as if a step's counting began another
    };
    player.play(std::move(first));
    // The first's other steps were counted once, never sounded; the second sounded.
    QCOMPARE(counted, (Lines{"first", "62", "64"}));
    QCOMPARE(sink.sent, (Lines{"on 60", "off 60", "on 72"}));
    QVERIFY(!player.isPlaying());
}

void TestPlayer::notesRingOutOnTheRealClock()
{
    RecordingSink sink;
    Player player;
    player.setRingMs(30);
    Playback chord;
    chord.sink = &sink;
    chord.steps = {{{60, 64, 67}, false, {}}};
    player.play(std::move(chord));
    QVERIFY(!player.isPlaying()); // a block chord ends at once, then rings
    QCOMPARE(player.heldCount(), std::size_t(3));
    player.strike(&sink, 64); // the student's E, again: its ringing note goes first
    QCOMPARE(sink.sent, (Lines{"on 60", "on 64", "on 67", "off 64", "on 64"}));
    QTRY_COMPARE(player.heldCount(), std::size_t(0));
    QCOMPARE(sink.sent.size(), std::size_t(8));
    for (const char* off : {"off 60", "off 67", "off 64"})
        QVERIFY2(std::count(sink.sent.begin() + 5, sink.sent.end(), off) == 1, off);
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
