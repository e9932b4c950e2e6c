// SPDX-License-Identifier: GPL-3.0-or-later
// The engine made while the program starts (prepare): an open does not wait for its
// soundfont, and what is sent meanwhile reaches it. The engine is one per process, so each
// case runs in a process of its own (see CMakeLists.txt).
#include "sharedsynth.h"
#include "synthdriver.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace {

using qortmidi::SharedSynth;
using qortmidi::SynthConfig;
using qortmidi::SynthDriver;
namespace result = qortmidi::result;

std::int32_t pack(int status, int data1, int data2)
{
    return status | (data1 << 8) | (data2 << 16);
}

bool loadingNow(SharedSynth& shared)
{
    std::lock_guard lock(shared.mutex());
    return shared.loading();
}

bool waitWhileLoading(SharedSynth& shared)
{
    for (int i = 0; i < 500 && loadingNow(shared); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !loadingNow(shared);
}

TEST(PreparedSynth, OpensAtOnceAndWhatIsSentMeanwhileReachesIt)
{
    SharedSynth& shared = SharedSynth::instance();
    const SynthConfig config; // the installed GM soundfont
    shared.prepare(config);
    SynthDriver driver(config);
    // Reading a soundfont takes milliseconds (FluidSynth's synth alone is made in four).
    const bool wasLoading = loadingNow(shared);
    std::int32_t handle = -1;
    ASSERT_EQ(driver.open(handle), result::Ok);
    EXPECT_TRUE(wasLoading);
    EXPECT_EQ(driver.send(handle, pack(0xC0, 24, 0)), result::Ok);  // nylon guitar
    EXPECT_EQ(driver.send(handle, pack(0xB0, 10, 20)), result::Ok); // panned left
    // A note-on waits for the engine, so that it sounds when asked.
    EXPECT_EQ(driver.send(handle, pack(0x90, 60, 100)), result::Ok);
    EXPECT_NE(driver.currentResult(), result::NoDevice);
    std::lock_guard lock(shared.mutex());
    ASSERT_FALSE(shared.loading());
    qortmidi::SynthEngine* engine = shared.current();
    ASSERT_NE(engine, nullptr) << "no GM soundfont installed?";
    int soundfontId = 0, bank = -1, program = -1;
    ASSERT_EQ(fluid_synth_get_program(engine->synth(), 0, &soundfontId, &bank, &program), FLUID_OK);
    EXPECT_EQ(program, 24);
    int pan = -1;
    ASSERT_EQ(fluid_synth_get_cc(engine->synth(), 0, 10, &pan), FLUID_OK);
    EXPECT_EQ(pan, 20);
}

TEST(PreparedSynth, ASoundfontFoundBadWhileItsOpenSucceededIsReported)
{
    // A whole RIFF sfbk header with nothing sensible inside: the check of its first bytes
    // passes, FluidSynth's reading fails.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("ordano-prepare-" + std::to_string(::getpid()) + ".sf2");
    {
        std::ofstream out(file, std::ios::binary);
        const std::uint32_t size = 4004;
        out << "RIFF";
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((size >> (8 * i)) & 0xFF));
        out << "sfbk" << std::string(4000, '\x5a');
    }
    SharedSynth& shared = SharedSynth::instance();
    SynthConfig config;
    config.soundfont = file.string();
    shared.prepare(config);
    SynthDriver driver(config);
    const bool wasLoading = loadingNow(shared);
    std::int32_t handle = -1;
    ASSERT_EQ(driver.open(handle), result::Ok);
    EXPECT_TRUE(wasLoading);
    EXPECT_EQ(driver.send(handle, pack(0xC0, 24, 0)), result::Ok); // kept for the engine
    ASSERT_TRUE(waitWhileLoading(shared));
    std::filesystem::remove(file);
    EXPECT_EQ(driver.currentResult(), result::NoDevice);
    EXPECT_EQ(driver.failureReason().text().rfind("the soundfont could not be loaded", 0), 0u)
        << driver.failureReason().text();
    // Nothing sounds, and nothing hangs: the note is refused at once.
    EXPECT_EQ(driver.send(handle, pack(0x90, 60, 100)), result::NoDriver);
    EXPECT_EQ(driver.close(handle), result::Ok);
}

} // namespace
