// The built-in synthesizer survives its sound server going away: a private PulseAudio
// server with a null sink is killed while the synthesizer plays, then started again.
#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include "support/audiocapture.h"
#include "support/pitch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

using namespace std::chrono_literals;
using ordano::testing::AudioCapture;

namespace {

namespace fs = std::filesystem;
constexpr int kRate = AudioCapture::kRate;

/// A PulseAudio daemon of the test's own, started and killed by the project's script.
class PrivateServer {
public:
    explicit PrivateServer(fs::path dir) : m_dir(std::move(dir)) {}
    ~PrivateServer() { stop(); }

    bool start()
    {
        const std::string command =
            std::string(ORDANO_SOURCE_DIR "/tools/null-sound-server.sh start ") + m_dir.string() +
            " >/dev/null";
        return std::system(command.c_str()) == 0;
    }
    /// SIGKILL, as when the daemon crashes: nothing is cleaned up.
    void kill()
    {
        std::ifstream pidFile(m_dir / "pulse.pid");
        pid_t pid = 0;
        if (pidFile >> pid && pid > 0) {
            ::kill(pid, SIGKILL);
            for (int i = 0; i < 100 && ::kill(pid, 0) == 0; ++i)
                std::this_thread::sleep_for(10ms);
        }
    }
    void stop()
    {
        const std::string command =
            std::string(ORDANO_SOURCE_DIR "/tools/null-sound-server.sh stop ") + m_dir.string();
        [[maybe_unused]] const int rc = std::system(command.c_str());
    }
    std::string address() const { return "unix:" + (m_dir / "native").string(); }

private:
    fs::path m_dir;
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

TEST(SoundServerRestart, TheNextNoteSoundsOnceTheServerIsBack)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "qortmidi-restart-server";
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

    AudioCapture capture;
    ASSERT_TRUE(capture.start()) << capture.error();
    std::this_thread::sleep_for(300ms);
    midi.PlayNote(69, 100, 1);
    std::this_thread::sleep_for(1200ms);
    midi.StopNote(69, 1);
    const std::vector<float> heard = capture.stop();
    const std::size_t onset = ordano::testing::onsetAt(heard, 0, 0.01, kRate);
    ASSERT_LT(onset, heard.size()) << "nothing was heard after the reconnection";
    EXPECT_NEAR(ordano::testing::fundamentalHz(heard, onset + kRate / 20, 16384, kRate), 440.0,
                4.4);

    qortmidi::setOutputDriver(nullptr);
}

} // namespace
