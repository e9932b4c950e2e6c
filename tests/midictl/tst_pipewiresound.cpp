// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in synthesizer where the sound server is PipeWire, as on Debian 12's GNOME: a
// PipeWire, WirePlumber and pipewire-pulse of the test's own (tools/pipewire-sound-server.sh),
// a null sink recorded through the pulse server. Each case runs in a process of its own: the
// synthesizer's engine is one per process.
#include "sharedsynth.h"
#include "synthdriver.h"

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
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace std::chrono_literals;
using ordano::testing::AudioCapture;

namespace {

namespace fs = std::filesystem;
constexpr int kRate = AudioCapture::kRate;

std::string script() { return ORDANO_SOURCE_DIR "/tools/pipewire-sound-server.sh"; }

class PipeWireServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = fs::path(::testing::TempDir()) /
                ("qortmidi-pipewire-" + std::to_string(getpid()));
        s_started = start();
        setenv("PULSE_SERVER", ("unix:" + (s_dir / "pulse" / "native").string()).c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        qortmidi::setOutputDriver(nullptr);
        stop();
        std::error_code ignored;
        fs::remove_all(s_dir, ignored);
    }
    void SetUp() override
    {
        // A build machine without PipeWire skips; where the sound servers are required (CI,
        // tools/setup.sh test) it is a failure.
        if (!s_started && !ordano::testing::soundRequired())
            GTEST_SKIP() << "PipeWire did not start (packages pipewire, wireplumber,"
                            " pipewire-pulse)";
        ASSERT_TRUE(s_started) << "PipeWire did not start";
    }
    static bool start()
    {
        return run(script() + " start " + s_dir.string() + " >/dev/null 2>&1") == 0;
    }
    static void stop() { run(script() + " stop " + s_dir.string()); }
    static int run(const std::string& command) { return std::system(command.c_str()); }
    static void usePipeWireRemote() { setenv("PIPEWIRE_REMOTE", (s_dir / "pipewire-0").c_str(), 1); }

    /// Which stream the synthesizer plays on now.
    static std::string stream()
    {
        qortmidi::SharedSynth& shared = qortmidi::SharedSynth::instance();
        std::lock_guard guard(shared.mutex());
        const qortmidi::SynthEngine* engine = shared.current();
        if (!engine)
            return "none";
        if (engine->pipewireOutput())
            return "PipeWire";
        return engine->pulseOutput() ? "PulseAudio" : "none";
    }

    static inline fs::path s_dir;
    static inline bool s_started = false;
};

/// The pitches of the notes heard in @p heard, one after another.
std::vector<double> pitchesIn(const std::vector<float>& heard)
{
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
    return pitches;
}

double hzOf(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

/// Notes of 400 ms, with a rest before each: none, and one that corks the output (over 2 s).
std::vector<double> playAndHear(qortmidi::MidiControl& midi, const std::vector<int>& keys,
                                const std::vector<std::chrono::milliseconds>& rests)
{
    AudioCapture capture;
    if (!capture.start())
        return {};
    std::this_thread::sleep_for(300ms);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::this_thread::sleep_for(rests[i]);
        midi.PlayNote(keys[i], 110, 1);
        std::this_thread::sleep_for(400ms);
        midi.StopNote(keys[i], 1);
    }
    std::this_thread::sleep_for(800ms);
    return pitchesIn(capture.stop());
}

// Where the pulse server is PipeWire's, the synthesizer plays on a PipeWire stream of its
// own: every note is heard at its pitch, also the one after a rest long enough to cork it.
TEST_F(PipeWireServer, NotesSoundOnAStreamOfItsOwn)
{
    usePipeWireRemote();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    EXPECT_NE(qortmidi::outputStatus().text.find("through PipeWire"), std::string::npos)
        << qortmidi::outputStatus().text;
    EXPECT_EQ(stream(), "PipeWire");

    const std::vector<int> keys{57, 64, 69, 60};
    const std::vector<double> pitches = playAndHear(midi, keys, {0ms, 300ms, 3000ms, 300ms});
    ASSERT_EQ(pitches.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_NEAR(pitches[i], hzOf(keys[i]), hzOf(keys[i]) * 0.02) << "note " << i;
}

// PipeWire going away is told as a server gone, and once it is back the notes sound again,
// on a stream of its own again.
TEST_F(PipeWireServer, AServerThatRestartsIsFollowed)
{
    usePipeWireRemote();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(stream(), "PipeWire") << qortmidi::outputStatus().text;

    stop();
    std::string status;
    for (int i = 0; i < 60 && status.find("went away") == std::string::npos; ++i) {
        std::this_thread::sleep_for(50ms);
        status = qortmidi::outputStatus().text;
    }
    EXPECT_NE(status.find("went away"), std::string::npos) << status;

    ASSERT_TRUE(start());
    for (int i = 0; i < 100 && stream() != "PipeWire"; ++i) {
        midi.PlayNote(60, 1, 1); // a note asks for the output to be tried again at once
        midi.StopNote(60, 1);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(stream(), "PipeWire") << qortmidi::outputStatus().text;
    const std::vector<double> pitches = playAndHear(midi, {69}, {300ms});
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_NEAR(pitches[0], 440.0, 8.8);
}

// PULSE_SERVER naming a server, with no PipeWire connection named beside it, is a choice of
// that server: the PulseAudio stream plays, and is heard.
TEST_F(PipeWireServer, APulseServerNamedAloneKeepsThePulseAudioStream)
{
    unsetenv("PIPEWIRE_REMOTE");
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    EXPECT_EQ(stream(), "PulseAudio");
    const std::vector<double> pitches = playAndHear(midi, {64}, {0ms});
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_NEAR(pitches[0], hzOf(64), hzOf(64) * 0.02);
}

} // namespace
