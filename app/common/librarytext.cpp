// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/librarytext.h"

#include <QCoreApplication>

#include <array>

namespace ordano {

namespace {

using Code = qortmidi::Message::Code;

// Each of the library's sentences, in the program's words: what the library means by its
// code, with its arguments (a soundfont's name, a server's, a port's) where "%1"... stand.
const std::array kSentences{
    LibrarySentence{Code::SynthConnecting,
                    QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer (%1), connecting to "
                                                 "the sound server")},
    LibrarySentence{Code::SynthThrough,
                    QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer (%1) through %2")},
    LibrarySentence{
        Code::SynthLoading,
        QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer, loading its soundfont")},
    LibrarySentence{Code::Synth, QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer")},
    LibrarySentence{
        Code::PortForSynth,
        QT_TRANSLATE_NOOP("Library", "MIDI out: %1 port %2, for a synthesizer to be connected")},
    LibrarySentence{Code::MidiOut, QT_TRANSLATE_NOOP("Library", "MIDI out: %1")},
    LibrarySentence{Code::MidiLog, QT_TRANSLATE_NOOP("Library", "MIDI log: %1")},
    LibrarySentence{Code::BuiltInSynth, QT_TRANSLATE_NOOP("Library", "Built-in synthesizer")},
    LibrarySentence{
        Code::OwnAlsaPort,
        QT_TRANSLATE_NOOP("Library", "ALSA port \"Ordano\", for a synthesizer to be connected")},
    LibrarySentence{
        Code::NoSoundAtAll,
        QT_TRANSLATE_NOOP("Library", "no sound server answered and there is no sound card")},
    LibrarySentence{Code::ServerGone,
                    QT_TRANSLATE_NOOP("Library", "the sound server went away; reconnecting")},
    LibrarySentence{Code::ServerFrozen,
                    QT_TRANSLATE_NOOP("Library", "the sound server does not answer")},
    LibrarySentence{Code::ServerSuspended,
                    QT_TRANSLATE_NOOP("Library", "the sound server has suspended its output")},
    LibrarySentence{Code::NoServer, QT_TRANSLATE_NOOP("Library", "no sound server answered")},
    LibrarySentence{Code::StreamRefused,
                    QT_TRANSLATE_NOOP("Library", "the sound server refused a stream")},
    LibrarySentence{Code::SwitchedOff, QT_TRANSLATE_NOOP("Library", "the output is switched off")},
    LibrarySentence{Code::NoSuchOutput,
                    QT_TRANSLATE_NOOP("Library", "there is no output called %1")},
    LibrarySentence{Code::OpenFailed,
                    QT_TRANSLATE_NOOP("Library", "the output could not be opened (error %1)")},
    LibrarySentence{Code::SynthUnloadable,
                    QT_TRANSLATE_NOOP("Library", "the built-in synthesizer cannot be loaded (%1)")},
    LibrarySentence{Code::JackGone, QT_TRANSLATE_NOOP("Library", "the JACK server went away")},
    LibrarySentence{Code::JackFrozen,
                    QT_TRANSLATE_NOOP("Library", "the JACK server does not answer")},
    LibrarySentence{Code::NoJack, QT_TRANSLATE_NOOP("Library", "no JACK server is running")},
    LibrarySentence{Code::NoAlsaSequencer,
                    QT_TRANSLATE_NOOP("Library", "there is no ALSA MIDI sequencer on this system")},
    LibrarySentence{Code::PortGone, QT_TRANSLATE_NOOP("Library", "the MIDI port %1 is gone")},
    LibrarySentence{Code::PortNotMade,
                    QT_TRANSLATE_NOOP("Library", "the MIDI port %1 could not be made")},
    LibrarySentence{Code::PortNotConnected,
                    QT_TRANSLATE_NOOP("Library", "the MIDI port %1 could not be connected")},
    LibrarySentence{Code::NoSuchInput,
                    QT_TRANSLATE_NOOP("Library", "there is no MIDI input called %1")},
    LibrarySentence{Code::LogUnwritable,
                    QT_TRANSLATE_NOOP("Library", "the MIDI log cannot be written: %1")},
    LibrarySentence{Code::SoundfontMissing,
                    QT_TRANSLATE_NOOP("Library", "soundfont not found: %1")},
    LibrarySentence{Code::SoundfontNotFile,
                    QT_TRANSLATE_NOOP("Library", "not a soundfont file: %1")},
    LibrarySentence{Code::SoundfontUnread,
                    QT_TRANSLATE_NOOP("Library", "soundfont cannot be read: %1")},
    LibrarySentence{Code::SoundfontShort,
                    QT_TRANSLATE_NOOP("Library", "not a soundfont (too short): %1")},
    LibrarySentence{Code::NotSoundfont, QT_TRANSLATE_NOOP("Library", "not a soundfont: %1")},
    LibrarySentence{Code::SoundfontCut, QT_TRANSLATE_NOOP("Library", "soundfont is cut short: %1")},
    LibrarySentence{Code::NoSoundfont,
                    QT_TRANSLATE_NOOP("Library", "no General MIDI soundfont is installed")},
    LibrarySentence{Code::SoundfontFailed,
                    QT_TRANSLATE_NOOP("Library", "the soundfont could not be loaded: %1")},
    LibrarySentence{Code::OutOfMemory, QT_TRANSLATE_NOOP("Library", "out of memory")},
    LibrarySentence{Code::OutputOpen, QT_TRANSLATE_NOOP("Library", "output open")},
    LibrarySentence{Code::NoOutput, QT_TRANSLATE_NOOP("Library", "None (silent)")},
};

} // namespace

// A view of the table itself, not a copy: it stays valid as long as the program runs, and the
// entries come in the order they are written above. Their text is the untranslated English, since
// QT_TRANSLATE_NOOP only marks a sentence for the translation tools and leaves it as it is.
std::span<const LibrarySentence> librarySentences()
{
    return kSentences;
}

// Finds the sentence by the message's code, translates it and then fills in the arguments. The
// translation is looked up anew at every call, so a message shown after a change of translator
// comes in the new language, while strings returned earlier stay as they were.
QString shownMessage(const qortmidi::Message& message)
{
    // A plain message has no sentence in the table; its own text is shown untranslated, read as
    // UTF-8 like the arguments below.
    if (message.code == Code::Plain)
        return QString::fromStdString(message.text());
    // Searched from the front, and the first entry with the code is used, so each code should
    // stand in the table only once. The table is short enough for a plain search.
    for (const LibrarySentence& s : kSentences) {
        if (s.code != message.code)
            continue;
        // The English sentence is itself the key of the lookup, together with the context
        // "Library". Both must match what QT_TRANSLATE_NOOP marked: rewording a sentence above, or
        // changing the context in one place only, leaves it in English until the translations are
        // updated. Without a translation, translate() returns the English sentence.
        QString shown = QCoreApplication::translate("Library", s.english);
        // Each arg() call fills the lowest numbered marker left, so the arguments must come in the
        // order of the numbers. For PortForSynth, "A" and "B" give "MIDI out: A port B, for a
        // synthesizer to be connected". A translation may place %2 before %1 and still get the
        // right words. Without arguments the loop does not run; with fewer than the sentence has
        // markers, the remaining marker stays visible in the text.
        for (const std::string& arg : message.args)
            shown = shown.arg(QString::fromStdString(arg));
        // Returned from inside the loop, so the lines after it are reached only when no entry has
        // the code.
        return shown;
    }
    // A code this program does not know yet (a newer library): its English sentence.
    return QString::fromStdString(message.text());
}

} // namespace ordano
