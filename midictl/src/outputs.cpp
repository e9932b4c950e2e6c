// SPDX-License-Identifier: GPL-3.0-or-later
#include <qortmidi/Outputs.h>

#include "backends.h"
#include "library.h"
#include "portdriver.h"
#include "soundfont.h"
#include "soundfontchoice.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace qortmidi {

// Lists the MIDI outputs a user can pick, records the pick and reports how the last opened output
// is doing. The choice, the driver in use and the result of the last open live in one
// LibraryState, which is read and written here under its mutex. A value in ORDANO_MIDI_OUT
// outranks the stored choice. Soundfonts follow a path of their own: they are searched for in
// fixed folders, and a new one makes a loaded synth backend try again.
LibraryState& state()
{
    static LibraryState s;
    return s;
}

// Locks nothing itself: outputInEffect() calls it with the mutex held. A variable set to an empty
// string counts as unset, so the stored choice applies.
std::string outputSpecInEffect(const LibraryState& s)
{
    if (const char* env = std::getenv("ORDANO_MIDI_OUT"); env && *env)
        return env;
    return s.chosenOutput;
}

std::vector<OutputInfo> listOutputs()
{
    std::vector<OutputInfo> list;
    auto add = [&list](std::string id, Message label) {
        // Taken before label is moved into the entry below; afterwards label could no longer be
        // read.
        std::string text = label.text();
        list.push_back({std::move(id), std::move(text), std::move(label)});
    };
    add("synth", {Message::Code::BuiltInSynth});
    if (midiSystemPresent(MidiSystem::Alsa)) {
        add("alsa", {Message::Code::OwnAlsaPort});
        // The id carries the whole port name after its first colon: "Synth:in" gives
        // "alsa:Synth:in".
        for (const std::string& port : listMidiOutputPorts(MidiSystem::Alsa))
            add("alsa:" + port, Message::plain(port + " (ALSA)"));
    }
    for (const std::string& port : listMidiOutputPorts(MidiSystem::Jack))
        add("jack:" + port, Message::plain(port + " (JACK)"));
    add("none", {Message::Code::NoOutput});
    return list;
}

void chooseOutput(const std::string& id)
{
    LibraryState& s = state();
    // Carries the replaced driver out of the locked block, so that if this is its last owner its
    // destructor runs with the mutex free.
    std::shared_ptr<OutputDriver> old;
    {
        std::lock_guard lock(s.mutex);
        s.chosenOutput = id.empty() ? "synth" : id;
        // With the variable set, the stored choice is not in effect and the running driver stays.
        if (!outputSetByEnvironment())
            old = std::move(s.driver); // the next open makes the chosen one
    }
    // A choice is a reason to try a failed synthesizer again at once.
    if (const SynthBackend* synth = loadedSynthBackend())
        synth->retryNow();
    old.reset();
}

std::string outputInEffect()
{
    LibraryState& s = state();
    std::lock_guard lock(s.mutex);
    return outputSpecInEffect(s);
}

bool outputSetByEnvironment()
{
    const char* env = std::getenv("ORDANO_MIDI_OUT");
    return env && *env;
}

void chooseSoundfont(const std::string& path)
{
    setChosenSoundfont(path);
    if (const SynthBackend* synth = loadedSynthBackend())
        synth->retryNow();
}

std::vector<std::string> installedSoundfonts()
{
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    // Resolved paths from all three folders, so a file reached through several links is listed
    // once.
    std::set<fs::path> seen;
    for (const char* folder :
         {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3", "/usr/share/soundfonts"}) {
        // With an error code, a missing folder gives an empty loop instead of an exception.
        std::error_code ec;
        // Directory order is unspecified; the set makes the list come out the same each time.
        std::set<fs::path> sorted;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".sf2" || ext == ".sf3")
                sorted.insert(entry.path());
        }
        for (const fs::path& path : sorted) {
            const fs::path real = fs::canonical(path, ec);
            // The file is marked as seen before it is checked, so a second link to a bad file is
            // not checked again.
            if (ec || !seen.insert(real).second || !soundfontProblem(path.string()).empty())
                continue;
            found.push_back(path.string());
        }
    }
    return found;
}

void prepareOutput()
{
    const std::string spec = outputInEffect();
    if (spec == "synth")
        prepareSynthBackend();
}

OutputStatus outputStatus()
{
    LibraryState& s = state();
    std::lock_guard lock(s.mutex);
    int rc = s.lastOpenResult;
    // A weak reference: asking for the status does not keep a dropped driver alive, and once it is
    // gone only the stored result is left.
    const std::shared_ptr<OutputDriver> driver = s.lastOpened.lock();
    if (driver) {
        // What the output can do now: a server may have gone or come back since.
        if (const int now = driver->currentResult(); now >= 0)
            rc = now;
    }
    const bool open = rc == result::Ok;
    Message message;
    if (driver)
        message = open ? driver->description() : driver->failureReason();
    if (message.empty())
        message = open ? Message(Message::Code::OutputOpen)
                       : Message(Message::Code::OpenFailed, {std::to_string(rc)});
    // The first field tells the state now, the third how the last open went: after a server stops
    // they can be false and true.
    return {open, message.text(), s.lastOpenResult == result::Ok, message};
}

long long synthQuietForMs()
{
    {
        LibraryState& s = state();
        std::lock_guard lock(s.mutex);
        const std::shared_ptr<OutputDriver> driver = s.lastOpened.lock();
        if (!driver)
            return -1;
        switch (driver->description().code) {
        case Message::Code::SynthConnecting:
        case Message::Code::SynthThrough:
        case Message::Code::SynthLoading:
        case Message::Code::Synth:
            break;
        default:
            return -1; // another output: its sound cannot be seen from here
        }
    }
    // Asked with the mutex released, since the block above has ended. A backend without quietForMs
    // gives -1, as no driver does.
    const SynthBackend* backend = loadedSynthBackend();
    return backend && backend->quietForMs ? backend->quietForMs() : -1;
}

} // namespace qortmidi
