// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in synthesizer on a sound server configured as a desktop has it (the system's
// default.pa, a sink that rewinds, suspend on idle): such a sink renders seconds ahead as it
// resumes and then asks the stream for nothing, which is no reason to take the server for
// frozen. A server of the test's own, started by the project's script in "desktop" mode.
#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>
#include <qortmidi/Outputs.h>

#include "support/audiocapture.h"
#include "support/pitch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;
using ordano::testing::AudioCapture;

namespace {

namespace fs = std::filesystem;
constexpr int kRate = AudioCapture::kRate;

std::string script() { return ORDANO_SOURCE_DIR "/tools/null-sound-server.sh"; }

// One server for the process, as the synthesizer's engine is one per process.
class DesktopServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = fs::path(::testing::TempDir()) /
                ("qortmidi-desktop-server-" + std::to_string(getpid()));
        fs::create_directories(s_dir);
        s_started = run(script() + " start " + s_dir.string() + " desktop >/dev/null") == 0;
        setenv("PULSE_SERVER", ("unix:" + (s_dir / "native").string()).c_str(), 1);
        qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    }
    static void TearDownTestSuite()
    {
        qortmidi::setOutputDriver(nullptr);
        run(script() + " stop " + s_dir.string());
        std::error_code ignored;
        fs::remove_all(s_dir, ignored);
    }
    void SetUp() override { ASSERT_TRUE(s_started) << "the desktop sound server did not start"; }
    static int run(const std::string& command) { return std::system(command.c_str()); }
    static int pactl(const std::string& args)
    {
        return run("PULSE_SERVER=unix:" + (s_dir / "native").string() + " pactl " + args +
                   " >/dev/null 2>&1");
    }

    static inline fs::path s_dir;
    static inline bool s_started = false;
};

/// What the status line says at every look while @p span passes, one look every 50 ms.
std::set<std::string> statusesFor(std::chrono::milliseconds span)
{
    std::set<std::string> seen;
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        seen.insert(qortmidi::outputStatus().text);
        std::this_thread::sleep_for(50ms);
    }
    return seen;
}

struct Note {
    int key;
    std::chrono::milliseconds restBefore;
};
// Rests of every length the output meets: none (in a row), one that corks the stream (over
// 2 s), one after which the server suspends the idle sink (over 5 s).
const Note kNotes[] = {{57, 0ms},    {69, 700ms}, {64, 700ms},  {72, 3000ms},
                       {60, 6500ms}, {67, 700ms}, {62, 2500ms}, {71, 700ms}};

/// Plays kNotes, 500 ms each, opening before each as a window does at its activation; what
/// the status line said meanwhile, looked at every 50 ms.
std::set<std::string> playNotes(qortmidi::MidiControl& midi)
{
    std::set<std::string> seen;
    for (const Note& note : kNotes) {
        const std::set<std::string> during = statusesFor(note.restBefore);
        seen.insert(during.begin(), during.end());
        midi.OpenHandle();
        midi.PlayNote(note.key, 110, 1);
        const std::set<std::string> sounding = statusesFor(500ms);
        seen.insert(sounding.begin(), sounding.end());
        midi.StopNote(note.key, 1);
    }
    const std::set<std::string> after = statusesFor(1500ms);
    seen.insert(after.begin(), after.end());
    return seen;
}

// With nobody recording, the sink goes idle and is suspended in the rests, and renders ahead
// as it resumes: the stream is asked for nothing for up to two seconds. The status line says
// the one true thing throughout.
TEST_F(DesktopServer, TheStatusHoldsAcrossRests)
{
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    const std::string playing = qortmidi::outputStatus().text;
    ASSERT_NE(playing.find("through PulseAudio"), std::string::npos) << playing;
    EXPECT_EQ(playNotes(midi), std::set<std::string>{playing}) << "the status line changed";
}

// Every note is heard, at its pitch, and the status holds while a recording keeps the sink
// running.
TEST_F(DesktopServer, EveryNoteSounds)
{
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    const std::string playing = qortmidi::outputStatus().text;
    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    // A sink that rewinds, resumed for the recording, first renders two seconds at once:
    // its monitor's first seconds are not what a listener hears.
    std::this_thread::sleep_for(2500ms);
    const std::set<std::string> seen = playNotes(midi);
    const std::vector<float> heard = capture.stop();

    EXPECT_EQ(seen, std::set<std::string>{playing}) << "the status line changed";
    // Heard, each at its pitch, in order. The monitor of a sink that rewinds loses some of
    // what it recorded, so the recording's clock is not the notes': the notes are found in
    // it one after another (each sounds 500 ms and has faded before the next).
    std::vector<double> pitches;
    const std::size_t step = kRate / 100;
    std::size_t at = 0;
    while (at + kRate / 4 < heard.size()) {
        const std::size_t onset = ordano::testing::onsetAt(heard, at, 0.01, kRate);
        if (onset + kRate / 4 >= heard.size())
            break;
        pitches.push_back(ordano::testing::fundamentalHz(heard, onset + kRate / 20, 4096, kRate));
        at = onset + kRate / 4;
        while (at + step < heard.size() && ordano::testing::rms(heard, at, step) > 0.002)
            at += step;
    }
    std::vector<double> expected;
    for (const Note& note : kNotes)
        expected.push_back(440.0 * std::pow(2.0, (note.key - 69) / 12.0));
    std::string list;
    for (double p : pitches)
        list += std::to_string(static_cast<int>(p)) + " Hz ";
    ASSERT_EQ(pitches.size(), expected.size()) << "heard: " << list;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(pitches[i], expected[i], expected[i] * 0.02) << "note " << i;
}

// A suspended sink is a server that answers: while a note is held on it, the status line
// says the sink is suspended, never that the server does not answer, and the stream is kept;
// once the sink is resumed the next note is heard and the status is back as it was.
TEST_F(DesktopServer, ASuspendedSinkIsToldAsSuchAndTheStreamIsKept)
{
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    const std::string playing = qortmidi::outputStatus().text;
    midi.ChangePatch(1, 19); // an organ: it sounds while held
    midi.PlayNote(60, 100, 1);
    std::this_thread::sleep_for(500ms);

    ASSERT_EQ(pactl("suspend-sink ordano_null 1"), 0);
    const std::set<std::string> suspended = statusesFor(3000ms);
    EXPECT_EQ(suspended.count("the sound server has suspended its output"), 1u);
    EXPECT_EQ(suspended.count("the sound server does not answer"), 0u);
    EXPECT_EQ(suspended.count("the sound server went away; reconnecting"), 0u);
    midi.StopNote(60, 1);

    ASSERT_EQ(pactl("suspend-sink ordano_null 0"), 0);
    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    std::this_thread::sleep_for(2500ms); // the resumed sink's first two seconds, see above
    midi.PlayNote(69, 100, 1);
    const std::set<std::string> back = statusesFor(1000ms);
    midi.StopNote(69, 1);
    const std::vector<float> heard = capture.stop();
    EXPECT_EQ(back, std::set<std::string>{playing});
    const std::size_t onset = ordano::testing::onsetAt(heard, 0, 0.01, kRate);
    ASSERT_LT(onset + kRate / 4, heard.size()) << "nothing was heard after the sink resumed";
    EXPECT_NEAR(ordano::testing::fundamentalHz(heard, onset + kRate / 20, 4096, kRate), 440.0,
                8.8);
}

} // namespace
