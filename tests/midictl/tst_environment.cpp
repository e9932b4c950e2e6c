// SPDX-License-Identifier: GPL-3.0-or-later
// JACK is kept from starting a server through the environment. That is set while the library
// loads, before the program has threads of its own: set later, at the first use, it came
// from the synthesizer's thread while the main thread read the environment, and crashed it.
#include "quiet.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SoundLibraries, KeepJackFromStartingAServerBeforeAnyUse)
{
    // Run with the variable removed from the environment (see CMakeLists.txt), and nothing of
    // the library used yet.
    const char* value = std::getenv("JACK_NO_START_SERVER");
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "1");
    qortmidi::silenceSoundLibraries(); // and using it changes nothing
    EXPECT_STREQ(std::getenv("JACK_NO_START_SERVER"), "1");
}

} // namespace
