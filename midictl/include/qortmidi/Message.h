// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace qortmidi {

/**
 * What the library says of its state, as a value: what it is, with what varies in it (a
 * soundfont's name, a server's, a port's). A program shows it in its own words and language
 * from the code; text() gives the library's English sentence for callers that want one.
 */
struct Message {
    enum class Code {
        None,             // nothing to say
        Plain,            // args[0] as it stands: a name, a label of no other kind
        SynthConnecting,  // soundfont: "Sound: built-in synthesizer (%1), connecting to ..."
        SynthThrough,     // soundfont, audio: "Sound: built-in synthesizer (%1) through %2"
        SynthLoading,     // "Sound: built-in synthesizer, loading its soundfont"
        Synth,            // "Sound: built-in synthesizer"
        PortForSynth,     // system, port: "MIDI out: %1 port %2, for a synthesizer to be ..."
        MidiOut,          // port: "MIDI out: %1"
        MidiLog,          // path: "MIDI log: %1"
        BuiltInSynth,     // the outputs list: "Built-in synthesizer"
        OwnAlsaPort,      // the outputs list: "ALSA port "Ordano", for a synthesizer to be ..."
        NoSoundAtAll,     // "no sound server answered and there is no sound card"
        ServerGone,       // "the sound server went away; reconnecting"
        ServerFrozen,     // "the sound server does not answer"
        ServerSuspended,  // "the sound server has suspended its output"
        NoServer,         // "no sound server answered"
        StreamRefused,    // "the sound server refused a stream"
        SwitchedOff,      // "the output is switched off"
        NoSuchOutput,     // id: "there is no output called %1"
        OpenFailed,       // error number: "the output could not be opened (error %1)"
        SynthUnloadable,  // why: "the built-in synthesizer cannot be loaded (%1)"
        JackGone,         // "the JACK server went away"
        JackFrozen,       // "the JACK server does not answer"
        NoJack,           // "no JACK server is running"
        NoAlsaSequencer,  // "there is no ALSA MIDI sequencer on this system"
        PortGone,         // port: "the MIDI port %1 is gone"
        PortNotMade,      // port: "the MIDI port %1 could not be made"
        PortNotConnected, // port: "the MIDI port %1 could not be connected"
        NoSuchInput,      // id: "there is no MIDI input called %1"
        LogUnwritable,    // path: "the MIDI log cannot be written: %1"
        SoundfontMissing, // path: "soundfont not found: %1"
        SoundfontNotFile, // path: "not a soundfont file: %1"
        SoundfontUnread,  // path: "soundfont cannot be read: %1"
        SoundfontShort,   // path: "not a soundfont (too short): %1"
        NotSoundfont,     // path: "not a soundfont: %1"
        SoundfontCut,     // path: "soundfont is cut short: %1"
        NoSoundfont,      // "no General MIDI soundfont is installed"
        SoundfontFailed,  // path: "the soundfont could not be loaded: %1"
        OutOfMemory,      // "out of memory"
        OutputOpen,       // "output open"
        NoOutput,         // the outputs list: "None (silent)"
    };

    /// The last code: every code from Plain's next to it has a sentence.
    static constexpr Code kLastCode = Code::NoOutput;

    Message() = default;
    Message(Code c, std::vector<std::string> a = {}) : code(c), args(std::move(a)) {}
    static Message plain(std::string text)
    {
        return text.empty() ? Message() : Message(Code::Plain, {std::move(text)});
    }

    Code code = Code::None;
    std::vector<std::string> args;

    bool empty() const { return code == Code::None; }
    // Written out: the header serves C++17 callers too.
    bool operator==(const Message& other) const { return code == other.code && args == other.args; }
    bool operator!=(const Message& other) const { return !(*this == other); }

    /// The English sentence, "%1"... filled from the arguments.
    std::string text() const
    {
        std::string pattern = englishPattern(code);
        std::string out;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                pattern[i + 1] <= '9') {
                const std::size_t arg = static_cast<std::size_t>(pattern[i + 1] - '1');
                if (arg < args.size())
                    out += args[arg];
                ++i;
                continue;
            }
            out += c;
        }
        return out;
    }

    /// The English sentence of @p code, with "%1"... where its arguments go.
    static const char* englishPattern(Code code)
    {
        switch (code) {
        case Code::None:
            return "";
        case Code::Plain:
            return "%1";
        case Code::SynthConnecting:
            return "Sound: built-in synthesizer (%1), connecting to the sound server";
        case Code::SynthThrough:
            return "Sound: built-in synthesizer (%1) through %2";
        case Code::SynthLoading:
            return "Sound: built-in synthesizer, loading its soundfont";
        case Code::Synth:
            return "Sound: built-in synthesizer";
        case Code::PortForSynth:
            return "MIDI out: %1 port %2, for a synthesizer to be connected";
        case Code::MidiOut:
            return "MIDI out: %1";
        case Code::MidiLog:
            return "MIDI log: %1";
        case Code::BuiltInSynth:
            return "Built-in synthesizer";
        case Code::OwnAlsaPort:
            return "ALSA port \"Ordano\", for a synthesizer to be connected";
        case Code::NoSoundAtAll:
            return "no sound server answered and there is no sound card";
        case Code::ServerGone:
            return "the sound server went away; reconnecting";
        case Code::ServerFrozen:
            return "the sound server does not answer";
        case Code::ServerSuspended:
            return "the sound server has suspended its output";
        case Code::NoServer:
            return "no sound server answered";
        case Code::StreamRefused:
            return "the sound server refused a stream";
        case Code::SwitchedOff:
            return "the output is switched off";
        case Code::NoSuchOutput:
            return "there is no output called %1";
        case Code::OpenFailed:
            return "the output could not be opened (error %1)";
        case Code::SynthUnloadable:
            return "the built-in synthesizer cannot be loaded (%1)";
        case Code::JackGone:
            return "the JACK server went away";
        case Code::JackFrozen:
            return "the JACK server does not answer";
        case Code::NoJack:
            return "no JACK server is running";
        case Code::NoAlsaSequencer:
            return "there is no ALSA MIDI sequencer on this system";
        case Code::PortGone:
            return "the MIDI port %1 is gone";
        case Code::PortNotMade:
            return "the MIDI port %1 could not be made";
        case Code::PortNotConnected:
            return "the MIDI port %1 could not be connected";
        case Code::NoSuchInput:
            return "there is no MIDI input called %1";
        case Code::LogUnwritable:
            return "the MIDI log cannot be written: %1";
        case Code::SoundfontMissing:
            return "soundfont not found: %1";
        case Code::SoundfontNotFile:
            return "not a soundfont file: %1";
        case Code::SoundfontUnread:
            return "soundfont cannot be read: %1";
        case Code::SoundfontShort:
            return "not a soundfont (too short): %1";
        case Code::NotSoundfont:
            return "not a soundfont: %1";
        case Code::SoundfontCut:
            return "soundfont is cut short: %1";
        case Code::NoSoundfont:
            return "no General MIDI soundfont is installed";
        case Code::SoundfontFailed:
            return "the soundfont could not be loaded: %1";
        case Code::OutOfMemory:
            return "out of memory";
        case Code::OutputOpen:
            return "output open";
        case Code::NoOutput:
            return "None (silent)";
        }
        return "";
    }
};

} // namespace qortmidi
