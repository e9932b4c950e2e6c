/*
 * Keeps the library-wide state and decides which output is in effect: ORDANO_MIDI_OUT goes before
 * the choice made with chooseOutput. Choosing opens nothing; it drops the current driver, and the
 * next open makes a new one from the id. Outputs and soundfonts are listed here as well, and
 * outputStatus combines the result of the latest open with what its driver reports now.
 */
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

LibraryState& state()
{
    // Made at the first call, which the language guards against several threads, so it is ready
    // even for code that runs before main.
    static LibraryState s;
    return s;
}

std::string outputSpecInEffect(const LibraryState& s)
{
    if (const char* env = std::getenv("ORDANO_MIDI_OUT"); env && *env)
        return env;
    return s.chosenOutput;
}

std::vector<OutputInfo> listOutputs()
{
    std::vector<OutputInfo> list{{"synth", "Built-in synthesizer"}};
    // The test is needed for the plain "alsa" entry, offered even when there is no port to connect
    // to. JACK needs none, as a missing system gives an empty port list.
    if (midiSystemPresent(MidiSystem::Alsa)) {
        list.push_back({"alsa", "ALSA port \"Ordano\", for a synthesizer to be connected"});
        for (const std::string& port : listMidiOutputPorts(MidiSystem::Alsa))
            list.push_back({"alsa:" + port, port + " (ALSA)"});
    }
    for (const std::string& port : listMidiOutputPorts(MidiSystem::Jack))
        list.push_back({"jack:" + port, port + " (JACK)"});
    list.push_back({"none", "None (silent)"});
    return list;
}

void chooseOutput(const std::string& id)
{
    LibraryState& s = state();
    std::shared_ptr<OutputDriver> old;
    {
        std::lock_guard lock(s.mutex);
        s.chosenOutput = id.empty() ? "synth" : id;
        // With the variable set, the choice is just remembered. Otherwise the driver becomes null,
        // and notes are dropped silently until the next OpenHandle.
        if (!outputSetByEnvironment())
            old = std::move(s.driver); // the next open makes the chosen one
    }
    // A choice is a reason to try a failed synthesizer again at once.
    if (const SynthBackend* synth = loadedSynthBackend())
        synth->retryNow();
    // Destroyed with the lock released, as a slow shutdown would hold up every instance.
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
    std::set<fs::path> seen;
    for (const char* folder :
         {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3", "/usr/share/soundfonts"}) {
        std::error_code ec;
        // The set gives path order, which a directory listing does not promise. A missing folder
        // sets ec and leaves the loop empty.
        std::set<fs::path> sorted;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".sf2" || ext == ".sf3")
                sorted.insert(entry.path());
        }
        for (const fs::path& path : sorted) {
            // Links are resolved to find duplicates, across folders too: where a.sf2 links to
            // b.sf2, a.sf2 is listed and b.sf2 is skipped.
            const fs::path real = fs::canonical(path, ec);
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
    const std::shared_ptr<OutputDriver> driver = s.lastOpened.lock();
    // A negative currentResult means that the driver cannot tell, so the result of the open
    // stands.
    if (driver) {
        // What the output can do now: a server may have gone or come back since.
        if (const int now = driver->currentResult(); now >= 0)
            rc = now;
    }
    const bool open = rc == result::Ok;
    std::string text;
    if (driver)
        text = open ? driver->description() : driver->failureReason();
    if (text.empty())
        text = open ? "output open"
                    : "the output could not be opened (error " + std::to_string(rc) + ")";
    // The last field still tells that the open succeeded when the output has gone since and the
    // first one is false.
    return {open, text, s.lastOpenResult == result::Ok};
}

} // namespace qortmidi
