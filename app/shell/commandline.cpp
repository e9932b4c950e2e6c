// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace ordano {

namespace {

/// False when @p to could not take all of @p text (a closed pipe, a full disk).
bool print(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, to) == size;
    // The flush comes first so that it runs even after a short write. It also finds what fwrite()
    // cannot: on a full disk the bytes may fit the buffer and fail only here.
    return std::fflush(to) == 0 && written && !std::ferror(to);
}

// What a program that could not write its answer returns (as coreutils do).
constexpr int kWriteFailed = 1;

} // namespace

// Errors are settled before the answers, so --help beside an unknown option still returns 2, and
// --help wins over --version. Status 0 means answered, 1 that the answer could not be written, 2 a
// command line that was refused.
std::optional<int> answerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Ear training for musicians: melodies, scales, chords and intervals.\n"
        "\n"
        "Environment:\n"
        "  ORDANO_MIDI_OUT   the output instead of the one chosen in Options: synth, alsa,\n"
        "                    alsa:NAME, jack:NAME, log:PATH or none\n"
        "  ORDANO_SOUNDFONT  the soundfont (.sf2, .sf3) of the built-in synthesizer"));
    const QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Displays this help."));
    const QCommandLineOption version(QStringList{"v", "version"},
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QStringLiteral("Writes a log to stderr: what the program and its sound found and did."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(verbose);
    // QApplication takes these itself; they are not ours to refuse.
    for (const char* name :
         {"platform", "platformtheme", "platformpluginpath", "style", "stylesheet", "display",
          "qwindowgeometry", "qwindowtitle", "qwindowicon", "session"}) {
        // The value name makes the option take an argument: in "-style fusion" the parser consumes
        // "fusion", which would otherwise be left over and refused below as unexpected.
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    // These are plain switches without a value name, so a word after one of them counts as a
    // positional argument.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qt{QString::fromLatin1(name)};
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    // Without this "-platform" would be read as the letters p, l, a and so on. It also makes
    // "-verbose" a spelling of "--verbose", which verboseAsked() allows for; -h and -v still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    // No application object exists yet to name the program.
    const QString usage =
        parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("ordano"));
    // parse() only reports, while process() would exit by itself and needs an application object.
    // It skips the first entry, so the list must start with the program's name.
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("ordano: %1\n\n").arg(parser.errorText()) + usage);
        return 2;
    }
    // The program takes no file or other bare word: "ordano song" ends here with status 2.
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("ordano: unexpected argument '%1'\n\n")
                              .arg(parser.positionalArguments().first()) +
                          usage);
        return 2;
    }
    if (parser.isSet(help))
        return print(stdout, usage) ? 0 : kWriteFailed;
    if (parser.isSet(version))
        return print(stdout, QStringLiteral("ordano %1\n").arg(QLatin1String(ORDANO_VERSION)))
                   ? 0
                   : kWriteFailed;
    return std::nullopt;
}

// Meant for the list that answerCommandLine() has let through. The first entry is skipped because
// it is the program's name.
bool verboseAsked(const QStringList& arguments)
{
    // Parsed already by answerCommandLine(): only whether it is there.
    return arguments.mid(1).contains(QStringLiteral("--verbose")) ||
           arguments.mid(1).contains(QStringLiteral("-verbose"));
}

} // namespace ordano
