// SPDX-License-Identifier: GPL-3.0-or-later
// JACK servers that go away, come back or stop answering, on a JACK dummy server of the
// test's own: MIDI in and out follow it, and nothing waits on a server that is stopped.
#include <qortmidi/MidiControl.h>
#include <qortmidi/MidiInput.h>
#include <qortmidi/Outputs.h>

#include "support/midireceiver.h"
#include "support/within.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using ordano::testing::within;
using Keyboard = ordano::testing::MidiSender;

namespace {

/// jackd on the dummy driver under a name no other run uses while this one holds it, so
/// that two runs on one machine never meet, and a restart is the same server.
class JackServer {
public:
    // JACK keeps a server killed by SIGKILL in its registry and refuses new servers once it
    // holds eight names; a server started again under a kept name takes its entry back.
    // So the names come from a small pool, each held by a lock for the run: a run's name is
    // its own, and what a crashed run left is taken back by the next run of that name.
    JackServer()
    {
        for (int i = 0; i < kNames && m_lock < 0; ++i) {
            const std::string lock = "/tmp/ordano-jackrestart-" + std::to_string(i) + ".lock";
            const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_lock = fd;
                m_name = "ordano-restart-" + std::to_string(i);
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ~JackServer()
    {
        kill(SIGTERM);
        if (m_lock >= 0)
            ::close(m_lock);
    }

    bool start()
    {
        if (m_name.empty())
            return false; // every name of the pool is in use by another run
        const pid_t test = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            // Ended with the test, even where the test itself crashes (or had already).
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != test)
                _exit(1);
            setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execlp("jackd", "jackd", "--no-realtime", "-n", m_name.c_str(), "-d", "dummy", "-r",
                   "48000", "-p", "256", static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string wait = "timeout 15 jack_wait -s " + m_name + " -w -t 10 >/dev/null 2>&1";
        return m_pid > 0 && std::system(wait.c_str()) == 0;
    }
    void kill(int signal)
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, signal);
        if (signal == SIGKILL || signal == SIGTERM) {
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }
    const std::string& name() const { return m_name; }
    /// The ports jack_lsp lists.
    std::string ports() const
    {
        std::string text;
        if (FILE* pipe = popen(("jack_lsp -s " + m_name + " 2>/dev/null").c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, pipe))
                text += line;
            pclose(pipe);
        }
        return text;
    }

private:
    static constexpr int kNames = 4;
    std::string m_name;
    int m_lock = -1;
    pid_t m_pid = 0;
};

template <typename Call> std::chrono::milliseconds timed(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

/// Opens until the open succeeds: a server just started is seen within a second.
bool openWithin(qortmidi::MidiControl& midi, std::chrono::milliseconds limit)
{
    return within(limit, [&] {
        midi.OpenHandle();
        return midi.MidiError() == " 0";
    });
}

class JackRestart : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* saved = std::getenv("JACK_DEFAULT_SERVER");
        m_saved = saved ? saved : "";
        ASSERT_TRUE(m_server.start()) << "jackd did not start";
        setenv("JACK_DEFAULT_SERVER", m_server.name().c_str(), 1);
    }
    void TearDown() override
    {
        m_server.kill(SIGCONT);
        qortmidi::chooseOutput("synth");
        if (m_saved.empty())
            unsetenv("JACK_DEFAULT_SERVER");
        else
            setenv("JACK_DEFAULT_SERVER", m_saved.c_str(), 1);
    }

    JackServer m_server;
    std::string m_saved;
};

TEST_F(JackRestart, TheInputPortAndItsKeyboardComeBackWithTheServer)
{
    auto keyboard = std::make_unique<Keyboard>("ordano-keys");
    qortmidi::MidiInput input([](int, int, int) {});
    // The port is made once the server has been seen, as the program's timer does.
    ASSERT_TRUE(within(2000ms, [&] {
        input.maintain();
        return input.connect("jack:ordano-keys:out");
    })) << input.failureReason().text();
    ASSERT_NE(m_server.ports().find("Ordano:"), std::string::npos) << m_server.ports();

    keyboard.reset();
    m_server.kill(SIGKILL);
    // The keyboard goes first, then its server: the status line ends on the server.
    bool told = false;
    EXPECT_TRUE(within(2000ms, [&] {
        told = input.maintain() || told;
        return input.failureReason().text() == "the JACK server went away";
    })) << input.failureReason().text();
    EXPECT_TRUE(told);
    EXPECT_EQ(input.connected(), "");

    ASSERT_TRUE(m_server.start());
    keyboard = std::make_unique<Keyboard>("ordano-keys");
    ASSERT_TRUE(within(3000ms,
                       [&] {
                           input.maintain();
                           return m_server.ports().find("Ordano:") != std::string::npos;
                       }))
        << "the input port did not come back: " << m_server.ports();
    EXPECT_EQ(input.connected(), "jack:ordano-keys:out"); // tied again to the chosen keyboard
}

TEST_F(JackRestart, TheOutputSaysWhereTheServerIsAndSendsOnceItIsBack)
{
    auto synth = std::make_unique<ordano::testing::MidiReceiver>("ordano-far");
    qortmidi::chooseOutput("jack:ordano-far:in");
    qortmidi::MidiControl midi;
    ASSERT_TRUE(openWithin(midi, 2000ms)) << qortmidi::outputStatus().text;

    synth.reset();
    m_server.kill(SIGKILL);
    ASSERT_TRUE(within(2000ms, [] {
        return qortmidi::outputStatus().text == "the JACK server went away";
    })) << qortmidi::outputStatus().text;
    EXPECT_FALSE(qortmidi::outputStatus().open);
    midi.PlayNote(60, 100, 1); // to a dead client: refused, not sent
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 6");

    ASSERT_TRUE(m_server.start());
    synth = std::make_unique<ordano::testing::MidiReceiver>("ordano-far");
    ASSERT_TRUE(within(3000ms, [] { return qortmidi::outputStatus().open; }))
        << qortmidi::outputStatus().text;
    EXPECT_EQ(qortmidi::outputStatus().text, "MIDI out: ordano-far:in");
    midi.OpenHandle();
    ASSERT_EQ(midi.MidiError(), " 0") << qortmidi::outputStatus().text;
    midi.PlayNote(62, 100, 1);
    EXPECT_EQ(synth->receive(1), (std::vector<std::string>{"90 3E 64"}));
}

// A stopped server keeps its socket and answers nothing: listing the outputs, opening the
// output and sending hold the caller for no longer than a glance.
TEST_F(JackRestart, AServerThatStopsAnsweringHoldsNoCall)
{
    auto synth = std::make_unique<ordano::testing::MidiReceiver>("ordano-stuck");
    qortmidi::chooseOutput("jack:ordano-stuck:in");
    qortmidi::MidiControl midi;
    ASSERT_TRUE(openWithin(midi, 2000ms)) << qortmidi::outputStatus().text;

    m_server.kill(SIGSTOP);
    ASSERT_TRUE(within(2500ms, [] {
        return qortmidi::outputStatus().text == "the JACK server does not answer";
    })) << qortmidi::outputStatus().text;
    std::vector<qortmidi::OutputInfo> listed;
    const auto took = timed([&] {
        listed = qortmidi::listOutputs();
        midi.OpenHandle();
        midi.PlayNote(60, 100, 1);
    });
    EXPECT_LT(took, 500ms);
    EXPECT_EQ(midi.MidiError(), " 6");
    for (const qortmidi::OutputInfo& o : listed)
        EXPECT_NE(o.id.rfind("jack:", 0), 0u) << o.id << " listed from a server that is stopped";

    m_server.kill(SIGCONT);
    ASSERT_TRUE(within(3000ms, [] { return qortmidi::outputStatus().open; }))
        << qortmidi::outputStatus().text;
    midi.OpenHandle();
    EXPECT_EQ(midi.MidiError(), " 0");
}

} // namespace
