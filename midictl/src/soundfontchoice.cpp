// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfontchoice.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace qortmidi {

// Settles which soundfont path to load, taking the first source that names one. The library-wide
// choice is shared under a mutex, while a counter raised at each set lets an engine notice a
// change without taking the lock.
const std::vector<std::string>& defaultSoundfonts()
{
    static const std::vector<std::string> list{
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
    };
    return list;
}

namespace {

std::mutex& choiceMutex()
{
    static std::mutex m;
    return m;
}
std::string& chosenSoundfont()
{
    static std::string path;
    return path;
}
std::atomic<unsigned> choiceGeneration{0};

} // namespace

std::string wantedSoundfont(const std::string& explicitPath)
{
    if (!explicitPath.empty())
        return explicitPath;
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("ORDANO_SOUNDFONT"); env && *env)
        return env;
    {
        std::lock_guard lock(choiceMutex());
        // The returned string is copied while the lock is still held.
        if (!chosenSoundfont().empty())
            return chosenSoundfont();
    }
    std::error_code ec;
    for (const std::string& candidate : defaultSoundfonts())
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    return {};
}

std::string findSoundfont(const std::string& explicitPath)
{
    std::string wanted = wantedSoundfont(explicitPath);
    std::error_code ec;
    // An empty path is no regular file either, so nothing wanted also gives empty.
    return std::filesystem::is_regular_file(wanted, ec) ? wanted : std::string{};
}

void setChosenSoundfont(const std::string& path)
{
    std::lock_guard lock(choiceMutex());
    chosenSoundfont() = path;
    // Setting the same path again counts too; SynthEngine::soundfontToLoad() compares paths before
    // asking for a load.
    ++choiceGeneration;
}

unsigned soundfontGeneration()
{
    return choiceGeneration.load();
}

} // namespace qortmidi
