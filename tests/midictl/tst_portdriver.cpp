// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI ports through RtMidi: for real on the JACK dummy server that the test run starts
// (tools/jack-dummy-server.sh), and the ALSA sequencer's absence where there is none.
#include "jackmonitor.h"
#include "portdriver.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/MidiInput.h>
#include <qortmidi/Outputs.h>

#include "support/midireceiver.h"
#include "support/within.h"
#include "support/stderrcapture.h"

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;
using ordano::testing::within;
using Keyboard = ordano::testing::MidiSender;
using qortmidi::MidiControl;

using ordano::testing::stderrOf;

namespace {

// Takes a fresh list on each call, so a port that appears or goes between two calls changes the
// answer. The id must match in full.
bool listed(const std::string& id)
{
    const auto list = qortmidi::listOutputs();
    return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o.id == id; });
}

using Receiver = ordano::testing::MidiReceiver;

class JackPorts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both FAIL and GTEST_SKIP return from SetUp, and the test body is then not run. TearDown
        // still is, so it has to work without a server.
        if (!qortmidi::midiSystemPresent(qortmidi::MidiSystem::Jack)) {
            const char* required = std::getenv("ORDANO_REQUIRE_JACK");
            if (required && std::string(required) == "1")
                FAIL() << "no JACK server answers (JACK_DEFAULT_SERVER)";
            GTEST_SKIP() << "no JACK server answers (JACK_DEFAULT_SERVER)";
        }
    }
    // The chosen output outlives a single test, so it is put back; otherwise the next test would
    // start with a port whose receiver is already destroyed.
    void TearDown() override { qortmidi::chooseOutput("synth"); }
};

TEST_F(JackPorts, TheChosenPortReceivesTheExactBytes)
{
    // The receiver has to exist before the open, which looks for its port. The id is "jack:", then
    // the client's name, then its port "in".
    Receiver synth("ordano-test-synth");
    qortmidi::chooseOutput("jack:ordano-test-synth:in");
    MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    EXPECT_EQ(qortmidi::outputStatus().text, "MIDI out: ordano-test-synth:in");
    midi.ChangePatch(1, 24);
    midi.ChangePan(1, 64);
    midi.PlayNote(60, 100, 1);
    // 131 - 12 = 119, which is 0x77. Channel 16 becomes the low nibble F, and velocity 90 is 0x5A,
    // hence "9F 77 5A" below.
    midi.PlayNote(131, 90, 16); // the top octave, sent an octave lower
    midi.StopNote(60, 1);
    // The order counts as well as the bytes. A program change carries one data byte, so "C0 18"
    // has two bytes where the others have three; pan is controller 10 (0A).
    EXPECT_EQ(synth.receive(5),
              (std::vector<std::string>{"C0 18", "B0 0A 40", "90 3C 64", "9F 77 5A", "80 3C 00"}));
}

TEST_F(JackPorts, TheListHoldsAPortWhileItExists)
{
    auto port = std::make_unique<Receiver>("ordano-test-list");
    // The pauses here and after the reset leave time for the port's coming or going to reach the
    // other JACK clients before the list is read.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(listed("jack:ordano-test-list:in"));
    EXPECT_TRUE(listed("synth"));
    EXPECT_TRUE(listed("none"));
    port.reset();
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(listed("jack:ordano-test-list:in"));
}

TEST_F(JackPorts, APortThatWentFailsTheOpenUntilItIsBack)
{
    auto port = std::make_unique<Receiver>("ordano-test-gone");
    qortmidi::chooseOutput("jack:ordano-test-gone:in");
    MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");
    port.reset();
    std::this_thread::sleep_for(50ms);
    // The same object opens again without a new choice of output. The choice is kept by name, so a
    // missing port gives an error here, and a new receiver of the same name is enough for the
    // later open to succeed.
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 68");
    EXPECT_FALSE(qortmidi::outputStatus().open);
    EXPECT_EQ(qortmidi::outputStatus().text, "the MIDI port ordano-test-gone:in is gone");

    port = std::make_unique<Receiver>("ordano-test-gone");
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");
    midi.PlayNote(64, 100, 1);
    EXPECT_EQ(port->receive(1), (std::vector<std::string>{"90 40 64"}));
}

// A synthesizer program restarted while Ordano runs: its port comes back unconnected. The
// status line follows the connection, not the name, and the note after it arrives with no
// open in between (as when nothing is played meanwhile).
TEST_F(JackPorts, APortWhoseOwnerRestartsIsConnectedAgain)
{
    auto port = std::make_unique<Receiver>("ordano-test-restart");
    qortmidi::chooseOutput("jack:ordano-test-restart:in");
    MidiControl midi;
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0");
    port.reset();
    EXPECT_TRUE(within(2000ms, [] { return !qortmidi::outputStatus().open; }));
    EXPECT_EQ(qortmidi::outputStatus().text, "the MIDI port ordano-test-restart:in is gone");

    port = std::make_unique<Receiver>("ordano-test-restart");
    ASSERT_TRUE(within(2000ms, [] { return qortmidi::outputStatus().open; }))
        << qortmidi::outputStatus().text;
    EXPECT_EQ(qortmidi::outputStatus().text, "MIDI out: ordano-test-restart:in");
    midi.PlayNote(64, 100, 1);
    EXPECT_EQ(port->receive(1), (std::vector<std::string>{"90 40 64"}));
}

/// What reaches a MidiInput's handler, as hex ("90 3C 64").
class Heard {
public:
    qortmidi::MidiInput::Handler handler()
    {
        return [this](int status, int data1, int data2) {
            std::lock_guard lock(m_mutex);
            m_messages.push_back(Receiver::hex({static_cast<unsigned char>(status),
                                                static_cast<unsigned char>(data1),
                                                static_cast<unsigned char>(data2)}));
        };
    }
    std::vector<std::string> messages()
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    /// Waits (at most a second) for @p count messages.
    std::vector<std::string> wait(std::size_t count)
    {
        within(1000ms, [&] { return messages().size() >= count; });
        return messages();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

// The keyboard's program restarted: the input says the keyboard is gone, ties itself to it
// again once it is back, and its notes arrive.
TEST_F(JackPorts, AKeyboardWhoseOwnerRestartsIsTiedAgain)
{
    Heard heard;
    qortmidi::MidiInput input(heard.handler());
    auto keyboard = std::make_unique<Keyboard>("ordano-test-keys");
    ASSERT_TRUE(input.connect("jack:ordano-test-keys:out")) << input.failureReason().text();
    EXPECT_EQ(input.connected(), "jack:ordano-test-keys:out");

    keyboard.reset();
    ASSERT_TRUE(within(2000ms, [&] {
        input.maintain();
        return input.connected().empty();
    }));
    EXPECT_EQ(input.failureReason().text(), "the MIDI port ordano-test-keys:out is gone");

    keyboard = std::make_unique<Keyboard>("ordano-test-keys");
    ASSERT_TRUE(within(2000ms, [&] {
        input.maintain();
        return input.connected() == "jack:ordano-test-keys:out";
    })) << input.failureReason().text();
    EXPECT_EQ(input.failureReason().text(), "");
    keyboard->send({0x90, 0x3C, 0x64});
    EXPECT_EQ(heard.wait(1), (std::vector<std::string>{"90 3C 64"}));
}

// A System Exclusive message that never ends, or a flood of broken ones, costs nothing
// after it: the next status byte ends it, from this keyboard and from another one.
TEST_F(JackPorts, BrokenSystemExclusiveCostsNoLaterNote)
{
    Heard heard;
    qortmidi::MidiInput input(heard.handler());
    Keyboard keyboard("ordano-test-sysex");
    Keyboard other("ordano-test-sysex-2");
    ASSERT_TRUE(input.connect("jack:ordano-test-sysex:out")) << input.failureReason().text();

    keyboard.send({0xF0, 0x01, 0x02}); // no F7
    keyboard.send({0x90, 0x3C, 0x64});
    EXPECT_EQ(heard.wait(1), (std::vector<std::string>{"90 3C 64"}));

    for (int i = 0; i < 300; ++i) {
        std::vector<unsigned char> junk{0xF0};
        for (int b = 0; b < 40; ++b)
            junk.push_back(static_cast<unsigned char>((i * 7 + b) & 0x7F));
        keyboard.send(junk);
    }
    keyboard.send({0x80, 0x3C, 0x00});
    EXPECT_EQ(heard.wait(2), (std::vector<std::string>{"90 3C 64", "80 3C 00"}));

    ASSERT_TRUE(input.connect("jack:ordano-test-sysex-2:out")) << input.failureReason().text();
    other.send({0x91, 0x40, 0x50});
    EXPECT_EQ(heard.wait(3), (std::vector<std::string>{"90 3C 64", "80 3C 00", "91 40 50"}));
}

TEST(MissingMidiSystems, NoJackServerFailsTheOpenQuietlyAndStartsNone)
{
    const char* saved = std::getenv("JACK_DEFAULT_SERVER");
    const std::string keep = saved ? saved : "";
    setenv("JACK_DEFAULT_SERVER", "ordano-no-such-server", 1);
    qortmidi::MidiPortDriver driver(qortmidi::MidiSystem::Jack, "synth:in");
    std::int32_t handle = 5;
    int rc = 0;
    const std::string printed = stderrOf([&] { rc = driver.open(handle); });
    EXPECT_EQ(rc, qortmidi::result::NoDriver);
    EXPECT_EQ(handle, 5);
    EXPECT_EQ(driver.failureReason().text(), "no JACK server is running");
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(qortmidi::midiSystemPresent(qortmidi::MidiSystem::Jack)); // none was started
    if (saved)
        setenv("JACK_DEFAULT_SERVER", keep.c_str(), 1);
    else
        unsetenv("JACK_DEFAULT_SERVER");
}

// A server is looked for by its traces, so that no client is tried for (a thread made, the
// server's database opened) every second while none runs; the one the test run started is
// found by its socket.
TEST(JackServerTraces, TheRunningServerIsFoundByItsSocket)
{
    const char* running = std::getenv("JACK_DEFAULT_SERVER");
    ASSERT_TRUE(running) << "the test run's JACK server is named in JACK_DEFAULT_SERVER";
    EXPECT_TRUE(qortmidi::jackServerMayRun(running));
}

TEST(MissingMidiSystems, NoServerTracesMeanNoClientTry)
{
    // PipeWire's JACK library has no server files: there every try is made.
    Dl_info info{};
    const bool pipewire = dladdr(reinterpret_cast<void*>(&jack_client_open), &info) != 0 &&
                          info.dli_fname && std::strstr(info.dli_fname, "pipewire");
    EXPECT_EQ(qortmidi::jackServerMayRun("ordano-no-such-server"), pipewire);
    // A server's socket, where JACK 2 leaves it, is found.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ordano-jack-shm";
    std::filesystem::create_directories(dir);
    const std::string name = "ordano-traced-" + std::to_string(getpid());
    const std::filesystem::path socket =
        dir / ("jack_" + name + "_" + std::to_string(getuid()) + "_0");
    std::ofstream(socket).put('x');
    setenv("QORTMIDI_JACK_SHM_DIR", dir.c_str(), 1);
    EXPECT_TRUE(qortmidi::jackServerMayRun(name));
    std::filesystem::remove(socket);
    EXPECT_EQ(qortmidi::jackServerMayRun(name), pipewire);
    unsetenv("QORTMIDI_JACK_SHM_DIR");
}

TEST(MissingMidiSystems, NoAlsaSequencerFailsTheOpenQuietly)
{
    if (std::filesystem::exists("/dev/snd/seq"))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    for (const std::string target : {"", "FLUID Synth:Synth input"}) {
        SCOPED_TRACE(target);
        qortmidi::MidiPortDriver driver(qortmidi::MidiSystem::Alsa, target);
        std::int32_t handle = 5;
        int rc = 0;
        const std::string printed = stderrOf([&] { rc = driver.open(handle); });
        EXPECT_EQ(rc, qortmidi::result::NoDriver);
        EXPECT_EQ(driver.failureReason().text(), "there is no ALSA MIDI sequencer on this system");
        EXPECT_EQ(printed, "");
        EXPECT_EQ(driver.send(handle, 0x00643C90), qortmidi::result::InvalidHandle);
    }
    EXPECT_FALSE(listed("alsa"));
}

TEST(PortNames, AlsaNumbersThatChangeAreLeftOff)
{
    using qortmidi::MidiSystem;
    // Just the last " 128:0" goes; the similar "(1234:0)" inside the name stays. The JACK name
    // below also ends in digits and a colon but is kept whole, so the rule depends on the system.
    EXPECT_EQ(qortmidi::stablePortName(MidiSystem::Alsa,
                                       "FLUID Synth (1234):Synth input port (1234:0) 128:0"),
              "FLUID Synth (1234):Synth input port (1234:0)");
    EXPECT_EQ(qortmidi::stablePortName(MidiSystem::Alsa, "Midi Through:Midi Through Port-0 14:0"),
              "Midi Through:Midi Through Port-0");
    EXPECT_EQ(qortmidi::stablePortName(MidiSystem::Jack, "a2j:Port 1:0"), "a2j:Port 1:0");
}

} // namespace
