// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesizer's thread made realtime through RealtimeKit, as on a desktop where the user
// may not raise a thread himself. Against the real daemon on the system bus; the cases that
// need it skip where there is none, or fail when ORDANO_REQUIRE_RTKIT=1 says there must be.
#include "rtkit.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace {

bool rtkitRequired()
{
    const char* required = std::getenv("ORDANO_REQUIRE_RTKIT");
    return required && std::string(required) == "1";
}

/// A thread that waits until told to end, so that its scheduling can be looked at.
class Sleeper {
public:
    Sleeper()
        : m_thread([this] {
              m_id.set_value(gettid());
              std::unique_lock lock(m_mutex);
              m_wake.wait(lock, [this] { return m_done; });
          })
    {
    }
    ~Sleeper()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    pid_t id() { return m_ids.get(); }
    int policy(int& priority)
    {
        sched_param param{};
        int policy = 0;
        pthread_getschedparam(m_thread.native_handle(), &policy, &param);
        priority = param.sched_priority;
        return policy & ~SCHED_RESET_ON_FORK;
    }

private:
    std::promise<pid_t> m_id;
    std::shared_future<pid_t> m_ids = m_id.get_future().share();
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

TEST(RealtimeKit, NoSystemBusIsAnAnswerNotAWait)
{
    // Nothing listens there: refused at once, with the reason, and the thread left as it
    // was. In a process of its own, since libdbus reads the bus's address once per process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/ordano-bus", 1);
        Sleeper sleeper;
        std::string why;
        const bool made = qortmidi::makeRealtimeThroughRtkit(sleeper.id(), 10, why);
        int priority = 0;
        const int policy = sleeper.policy(priority);
        std::fprintf(stderr, "made %d, policy %d: %s\n", made, policy, why.c_str());
        std::_Exit(!made && policy == SCHED_OTHER && why.find("no system bus") == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the process did not live on";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see its line above";
}

TEST(RealtimeKit, MakesAThreadOfThisProcessRealtimeWithinWhatItAllows)
{
    Sleeper sleeper;
    std::string why;
    if (!qortmidi::makeRealtimeThroughRtkit(sleeper.id(), 60, why)) {
        if (rtkitRequired())
            FAIL() << why;
        GTEST_SKIP() << why;
    }
    int priority = 0;
    EXPECT_EQ(sleeper.policy(priority), SCHED_RR);
    // RealtimeKit's most (20 unless configured otherwise), never more than asked.
    EXPECT_GE(priority, 1);
    EXPECT_LE(priority, 60);
    // The limit it demands was set for the process.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_RTTIME, &limit), 0);
    EXPECT_NE(limit.rlim_max, RLIM_INFINITY);
    EXPECT_LE(limit.rlim_cur, limit.rlim_max);
}

TEST(RealtimeKit, RefusesAThreadThatIsNotOurs)
{
    std::string why;
    // Process 1's own thread belongs to another process.
    const bool made = qortmidi::makeRealtimeThroughRtkit(1, 10, why);
    if (!made && why.find("RealtimeKit refused") == std::string::npos) {
        if (rtkitRequired())
            FAIL() << why;
        GTEST_SKIP() << why; // never asked: no bus, or no RealtimeKit on it
    }
    EXPECT_FALSE(made);
}

} // namespace
