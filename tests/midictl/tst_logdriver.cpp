// SPDX-License-Identifier: GPL-3.0-or-later
#include "logdriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <csignal>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// Drives the log driver through open, send and close, and compares its result codes with the text
// left in the file. Lines carry the operation, the message bytes from lowest to highest, and the
// result. A handle from an open is needed to send with success, and a newer open makes the older
// handle stale. Failures are provoked with bad paths, a full device and a file size limit, and two
// writers on one file show whether lines stay whole.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = fs::path(::testing::TempDir()) /
               (std::string("qortmidi-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
        // The driver appends, so a log left by an earlier run under the same test name would spoil
        // the exact comparisons.
        fs::remove(path);
    }
    fs::path path;
};

TEST_F(LogDriverTest, WritesOneLineInTheMonitorFormatPerOperation)
{
    qortmidi::LogDriver log(path.string());
    std::int32_t handle = 0;
    ASSERT_EQ(log.open(handle), 0);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(log.send(handle, 0x00644390), 0);
    EXPECT_EQ(log.send(handle, -112), 0); // every byte is logged as sent
    EXPECT_EQ(log.send(handle, 0x7FFF3C90), 0);
    EXPECT_EQ(log.close(handle), 0);
    // A refused send still leaves a line, with 5 as its result: 0x00003C80 reads "80 3C 00 00 5".
    EXPECT_EQ(log.send(handle, 0x00003C80), 5); // closed handle
    EXPECT_EQ(log.close(handle), 5);
    EXPECT_EQ(readAll(path), "open 0\n"
                             "short 90 43 64 00 0\n"
                             "short 90 FF FF FF 0\n"
                             "short 90 3C FF 7F 0\n"
                             "close 0\n"
                             "short 80 3C 00 00 5\n"
                             "close 5\n");
}

TEST_F(LogDriverTest, AppendsToAnExistingLogAndSupersedesOlderHandles)
{
    // The temporary stream is closed at the end of this statement, so the line is in the file
    // before the driver opens it.
    std::ofstream(path) << "earlier run\n";
    qortmidi::LogDriver log(path.string());
    std::int32_t first = 0;
    std::int32_t second = 0;
    ASSERT_EQ(log.open(first), 0);
    ASSERT_EQ(log.open(second), 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(log.send(first, 0x90), 5);
    EXPECT_EQ(log.send(second, 0x90), 0);
    EXPECT_EQ(readAll(path),
              "earlier run\nopen 0\nopen 0\nshort 90 00 00 00 5\nshort 90 00 00 00 0\n");
}

TEST_F(LogDriverTest, PathThatCannotBeOpenedFailsTheOpen)
{
    for (const std::string& bad : {std::string("/nonexistent-dir/x.log"), std::string(),
                                   fs::path(::testing::TempDir()).string()}) {
        SCOPED_TRACE(bad);
        qortmidi::LogDriver log(bad);
        // 77 is a marker: a failed open must leave the caller's variable as it was.
        std::int32_t handle = 77;
        EXPECT_NE(log.open(handle), 0);
        EXPECT_EQ(handle, 77);
        EXPECT_EQ(log.send(handle, 0x90), 5);
    }
}

TEST_F(LogDriverTest, AFullDiskFailsTheOpenAndLeavesTheHandleAlone)
{
    // Opening /dev/full succeeds and only writing fails, so the driver has to judge an open by
    // whether its line could be written.
    qortmidi::LogDriver log("/dev/full");
    std::int32_t handle = 77;
    EXPECT_EQ(log.open(handle), qortmidi::result::NoDevice);
    EXPECT_EQ(handle, 77);
    EXPECT_EQ(log.open(handle), qortmidi::result::NoDevice); // and again, not "open 0"
}

TEST_F(LogDriverTest, LinesThatCannotBeWrittenAreFailuresNotSuccesses)
{
    qortmidi::LogDriver log(path.string());
    std::int32_t handle = 0;
    ASSERT_EQ(log.open(handle), 0);
    // The file may grow no further: every later write fails as on a full disk.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ would end the process by default; ignored, it lets the write past the limit fail
    // with an error the driver can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit capped = saved;
    // Only the soft limit is lowered, to the 7 bytes of "open 0\n", so it can be raised again
    // without privileges.
    capped.rlim_cur = fs::file_size(path);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    const int sendResult = log.send(handle, 0x00643C90);
    const int closeResult = log.close(handle);
    // The limit holds for the whole process, so it is lifted before the expectations, which may
    // need to write output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(sendResult, qortmidi::result::Failed);
    EXPECT_EQ(closeResult, qortmidi::result::Failed);
    EXPECT_EQ(readAll(path), "open 0\n");
}

TEST_F(LogDriverTest, LinesFromSeveralWritersStayWhole)
{
    // Two drivers on one file stand for two processes logging at once.
    qortmidi::LogDriver a(path.string());
    qortmidi::LogDriver b(path.string());
    std::int32_t ha = 0;
    std::int32_t hb = 0;
    ASSERT_EQ(a.open(ha), 0);
    ASSERT_EQ(b.open(hb), 0);
    constexpr int kLines = 2000;
    std::thread ta([&] {
        for (int i = 0; i < kLines; ++i)
            a.send(ha, 0x00643C90);
    });
    std::thread tb([&] {
        for (int i = 0; i < kLines; ++i)
            b.send(hb, 0x00004880);
    });
    ta.join();
    tb.join();
    std::ifstream in(path);
    std::string line;
    int notes = 0;
    int offs = 0;
    while (std::getline(in, line)) {
        // A torn or merged line matches neither form and stops at the assertion below; the totals
        // afterwards catch lines that were lost.
        if (line == "short 90 3C 64 00 0")
            ++notes;
        else if (line == "short 80 48 00 00 0")
            ++offs;
        else
            ASSERT_EQ(line, "open 0");
    }
    EXPECT_EQ(notes, kLines);
    EXPECT_EQ(offs, kLines);
}

} // namespace
