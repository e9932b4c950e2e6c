#include "common/librarytext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <vector>

namespace ordano {

namespace {

struct Pattern {
    const char* english; // a regular expression over the library's whole text
    const char* shown;   // its translation, %1... for the captured parts
};

// Each of the library's sentences, with what varies in it captured (a soundfont's name, a
// server's, a port's). The most specific first.
const std::array<Pattern, 27> kPatterns{{
    {R"re(Sound: built-in synthesizer \((.+)\), connecting to the sound server)re",
     QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer (%1), connecting to the sound "
                                  "server")},
    {R"re(Sound: built-in synthesizer \((.+)\) through (.+))re",
     QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer (%1) through %2")},
    {R"re(Sound: built-in synthesizer, loading its soundfont)re",
     QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer, loading its soundfont")},
    {R"re(Sound: built-in synthesizer)re",
     QT_TRANSLATE_NOOP("Library", "Sound: built-in synthesizer")},
    {R"re(MIDI out: (ALSA|JACK) port (.+), for a synthesizer to be connected)re",
     QT_TRANSLATE_NOOP("Library", "MIDI out: %1 port %2, for a synthesizer to be connected")},
    {R"re(MIDI out: (.+))re", QT_TRANSLATE_NOOP("Library", "MIDI out: %1")},
    {R"re(Built-in synthesizer)re", QT_TRANSLATE_NOOP("Library", "Built-in synthesizer")},
    {R"re(ALSA port "(.+)", for a synthesizer to be connected)re",
     QT_TRANSLATE_NOOP("Library", "ALSA port \"%1\", for a synthesizer to be connected")},
    {R"re(no sound server answered and there is no sound card)re",
     QT_TRANSLATE_NOOP("Library", "no sound server answered and there is no sound card")},
    {R"re(the sound server went away; reconnecting)re",
     QT_TRANSLATE_NOOP("Library", "the sound server went away; reconnecting")},
    {R"re(the sound server does not answer)re",
     QT_TRANSLATE_NOOP("Library", "the sound server does not answer")},
    {R"re(the sound server has suspended its output)re",
     QT_TRANSLATE_NOOP("Library", "the sound server has suspended its output")},
    {R"re(no sound server answered)re", QT_TRANSLATE_NOOP("Library", "no sound server answered")},
    {R"re(the sound server refused a stream)re",
     QT_TRANSLATE_NOOP("Library", "the sound server refused a stream")},
    {R"re(the output is switched off)re",
     QT_TRANSLATE_NOOP("Library", "the output is switched off")},
    {R"re(there is no output called (.+))re",
     QT_TRANSLATE_NOOP("Library", "there is no output called %1")},
    {R"re(the output could not be opened \(error (\d+)\))re",
     QT_TRANSLATE_NOOP("Library", "the output could not be opened (error %1)")},
    {R"re(the built-in synthesizer cannot be loaded \((.+)\))re",
     QT_TRANSLATE_NOOP("Library", "the built-in synthesizer cannot be loaded (%1)")},
    {R"re(the JACK server went away)re", QT_TRANSLATE_NOOP("Library", "the JACK server went away")},
    {R"re(the JACK server does not answer)re",
     QT_TRANSLATE_NOOP("Library", "the JACK server does not answer")},
    {R"re(no JACK server is running)re", QT_TRANSLATE_NOOP("Library", "no JACK server is running")},
    {R"re(there is no ALSA MIDI sequencer on this system)re",
     QT_TRANSLATE_NOOP("Library", "there is no ALSA MIDI sequencer on this system")},
    {R"re(the MIDI port (.+) is gone)re", QT_TRANSLATE_NOOP("Library", "the MIDI port %1 is gone")},
    {R"re(the MIDI port (.+) could not be made)re",
     QT_TRANSLATE_NOOP("Library", "the MIDI port %1 could not be made")},
    {R"re(the MIDI port (.+) could not be connected)re",
     QT_TRANSLATE_NOOP("Library", "the MIDI port %1 could not be connected")},
    {R"re(there is no MIDI input called (.+))re",
     QT_TRANSLATE_NOOP("Library", "there is no MIDI input called %1")},
    {R"re(soundfont not found: (.+))re", QT_TRANSLATE_NOOP("Library", "soundfont not found: %1")},
}};

} // namespace

QString shownLibraryText(const std::string& english)
{
    // Compiled once, in the table's order.
    static const std::vector<QRegularExpression> compiled = [] {
        std::vector<QRegularExpression> list;
        for (const Pattern& p : kPatterns)
            list.emplace_back(QRegularExpression::anchoredPattern(QString::fromUtf8(p.english)));
        return list;
    }();
    const QString text = QString::fromStdString(english);
    for (std::size_t i = 0; i < kPatterns.size(); ++i) {
        const Pattern& p = kPatterns[i];
        const QRegularExpressionMatch m = compiled[i].match(text);
        if (!m.hasMatch())
            continue;
        QString shown = QCoreApplication::translate("Library", p.shown);
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            shown = shown.arg(m.captured(i));
        return shown;
    }
    return text;
}

} // namespace ordano
