// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in synthesizer survives its sound server going away or stopping: a private
// PulseAudio server with a null sink is killed (or stopped with SIGSTOP) while the
// synthesizer plays, then started (or continued) again.
#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>
#include <qortmidi/Outputs.h>

#include "support/audiocapture.h"
#include "support/pitch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;
using ordano::testing::AudioCapture;

namespace {

namespace fs = std::filesystem;
constexpr int kRate = AudioCapture::kRate;

/// A PulseAudio daemon of the test's own, started and killed by the project's script.
class PrivateServer {
public:
    /// @p mode: "" for the tests' own configuration, "desktop" for a desktop's.
    explicit PrivateServer(fs::path dir, std::string mode = {})
        : m_dir(std::move(dir)), m_mode(std::move(mode))
    {
    }
    ~PrivateServer() { stop(); }

    bool start()
    {
        const std::string command =
            std::string(ORDANO_SOURCE_DIR "/tools/null-sound-server.sh start ") + m_dir.string() +
            " " + m_mode + " >/dev/null";
        return std::system(command.c_str()) == 0;
    }
    /// SIGKILL, as when the daemon crashes: nothing is cleaned up.
    void kill()
    {
        if (const pid_t pid = this->pid(); pid > 0) {
            ::kill(pid, SIGKILL);
            for (int i = 0; i < 100 && ::kill(pid, 0) == 0; ++i)
                std::this_thread::sleep_for(10ms);
        }
    }
    /// SIGSTOP: the server keeps its socket and its clients but answers nothing.
    void freeze() { ::kill(pid(), SIGSTOP); }
    void thaw() { ::kill(pid(), SIGCONT); }
    void stop()
    {
        const std::string command =
            std::string(ORDANO_SOURCE_DIR "/tools/null-sound-server.sh stop ") + m_dir.string();
        [[maybe_unused]] const int rc = std::system(command.c_str());
    }
    std::string address() const { return "unix:" + (m_dir / "native").string(); }

private:
    pid_t pid() const
    {
        std::ifstream pidFile(m_dir / "pulse.pid");
        pid_t pid = 0;
        return pidFile >> pid ? pid : 0;
    }

    fs::path m_dir;
    std::string m_mode;
};

/// Opens and plays @p note every 200 ms until an open succeeds or @p limit passes; the
/// time it took, or nothing.
std::optional<std::chrono::milliseconds> openWhenBack(qortmidi::MidiControl& midi,
                                                      std::chrono::milliseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < limit) {
        midi.OpenHandle();
        if (midi.MidiError() == " 0")
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(200ms);
    }
    return std::nullopt;
}

/// Plays A4 on @p midi and checks that the null sink heard it, at its pitch. A sink that
/// rewinds (a desktop's) renders two seconds at once as the recording resumes it, and its
/// monitor gives nothing of them: it is given @p leadIn first.
void expectA4Heard(qortmidi::MidiControl& midi, std::chrono::milliseconds leadIn = 300ms)
{
    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    std::this_thread::sleep_for(leadIn);
    midi.PlayNote(69, 100, 1);
    std::this_thread::sleep_for(1200ms);
    midi.StopNote(69, 1);
    const std::vector<float> heard = capture.stop();
    const std::size_t onset = ordano::testing::onsetAt(heard, 0, 0.01, kRate);
    ASSERT_LT(onset, heard.size()) << "nothing was heard once the server was back";
    EXPECT_NEAR(ordano::testing::fundamentalHz(heard, onset + kRate / 20, 16384, kRate), 440.0,
                4.4);
}

TEST(SoundServerRestart, TheNextNoteSoundsOnceTheServerIsBack)
{
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qortmidi-restart-server-" + std::to_string(getpid()));
    fs::create_directories(dir);
    PrivateServer server(dir);
    ASSERT_TRUE(server.start());
    setenv("PULSE_SERVER", server.address().c_str(), 1);
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));

    qortmidi::MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");
    midi.ChangePatch(1, 24);
    midi.PlayNote(64, 100, 1);
    std::this_thread::sleep_for(300ms);

    // The server dies in the middle of the note.
    server.kill();
    std::this_thread::sleep_for(1500ms);
    midi.OpenHandle();
    EXPECT_NE(midi.MidiError(), " 0") << "an open without a server reports success";
    midi.OpenHandle(); // within the pause between attempts: the same answer, at once
    EXPECT_EQ(midi.MidiError(), " 6");

    ASSERT_TRUE(server.start());
    const auto back = openWhenBack(midi, 5000ms);
    ASSERT_TRUE(back.has_value()) << "the synthesizer did not reconnect within 5 s";
    std::printf("reconnected %lld ms after the server was back\n",
                static_cast<long long>(back->count()));

    expectA4Heard(midi);

    qortmidi::setOutputDriver(nullptr);
}

/// How long @p call took.
template <typename Call> std::chrono::milliseconds timed(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

/// Polls outputStatus() until its text contains @p part, for at most @p limit.
bool statusSaysWithin(const std::string& part, std::chrono::milliseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < limit) {
        if (qortmidi::outputStatus().text.find(part) != std::string::npos)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// What a window does at every activation, with the handle of an open that succeeded before
// the server went away: opening fails, and the sends that follow reach the kept synth
// instead of a missing one (they crashed the program). A second that stops answering
// (SIGSTOP) holds no caller: no call waits on it, and the status says so.
// On the tests' own server and on one configured as a desktop's.
class SoundServerFaults : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_dir =
            fs::path(::testing::TempDir()) / ("qortmidi-fault-server-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        m_server = std::make_unique<PrivateServer>(m_dir, GetParam());
        ASSERT_TRUE(m_server->start());
        setenv("PULSE_SERVER", m_server->address().c_str(), 1);
        qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    }
    void TearDown() override
    {
        if (m_server)
            m_server->thaw();
        qortmidi::setOutputDriver(nullptr);
    }

    /// Opens @p midi and sounds a note on the test's server.
    static void startPlaying(qortmidi::MidiControl& midi)
    {
        // The synthesizer of an earlier test may still be reconnecting to its own server.
        ASSERT_TRUE(openWhenBack(midi, 3000ms).has_value()) << qortmidi::outputStatus().text;
        midi.PlayNote(64, 100, 1);
        std::this_thread::sleep_for(300ms);
    }

    fs::path m_dir;
    std::unique_ptr<PrivateServer> m_server;
};

// Every call of a window's life (open, patch, pan, notes, close) while the server is away, in
// the order the windows make them; no call waits, nothing crashes, and once the server is
// back the status says so and a note sounds.
TEST_P(SoundServerFaults, AServerLeftDownCostsNoCallAndTheSoundComesBack)
{
    qortmidi::MidiControl midi;
    ASSERT_NO_FATAL_FAILURE(startPlaying(midi));

    m_server->kill();
    ASSERT_TRUE(statusSaysWithin("went away", 2000ms)) << qortmidi::outputStatus().text;
    EXPECT_FALSE(qortmidi::outputStatus().open);
    for (int round = 0; round < 5; ++round) {
        const auto took = timed([&] {
            midi.OpenHandle();
            midi.ChangePatch(1, 24);
            midi.ChangePan(1, 64);
            midi.PlayNote(60, 100, 1);
            midi.StopNote(60, 1);
        });
        EXPECT_EQ(midi.MidiError(), " 6");
        EXPECT_LT(took, 500ms) << "a window's calls waited on the missing server";
        qortmidi::MidiControl other; // a window loaded and closed meanwhile
        other.OpenHandle();
        std::this_thread::sleep_for(400ms);
    }
    EXPECT_EQ(qortmidi::outputStatus().text, "the sound server went away; reconnecting");

    ASSERT_TRUE(m_server->start());
    ASSERT_TRUE(statusSaysWithin("Sound: built-in synthesizer", 3000ms))
        << qortmidi::outputStatus().text;
    EXPECT_TRUE(qortmidi::outputStatus().open);
    EXPECT_FALSE(qortmidi::outputStatus().openSucceeded); // a window opens again: followOutput
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");

    expectA4Heard(midi, *GetParam() ? 2500ms : 300ms);
}

TEST_P(SoundServerFaults, AServerThatStopsAnsweringHoldsNoCall)
{
    qortmidi::MidiControl midi;
    ASSERT_NO_FATAL_FAILURE(startPlaying(midi));

    m_server->freeze();
    ASSERT_TRUE(statusSaysWithin("does not answer", 2500ms)) << qortmidi::outputStatus().text;
    std::chrono::milliseconds longest{0};
    for (int note = 60; note < 70; ++note) {
        longest = std::max(longest, timed([&] {
                               midi.OpenHandle();
                               midi.ChangePatch(1, 0);
                               midi.PlayNote(note, 100, 1);
                           }));
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LT(longest, 500ms) << "a note waited on the server that does not answer";
    EXPECT_EQ(midi.MidiError(), " 6");
    EXPECT_EQ(qortmidi::outputStatus().text, "the sound server does not answer");

    m_server->thaw();
    ASSERT_TRUE(statusSaysWithin("Sound: built-in synthesizer", 6000ms))
        << qortmidi::outputStatus().text;
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 0");
}

INSTANTIATE_TEST_SUITE_P(Configurations, SoundServerFaults, ::testing::Values("", "desktop"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? info.param : "tests");
                         });

} // namespace
