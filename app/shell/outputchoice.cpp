#include "shell/outputchoice.h"

#include <qortmidi/Outputs.h>

#include <QSettings>

namespace ordano {

namespace {

constexpr const char* kOutputKey = "sound/output";
constexpr const char* kSoundfontKey = "sound/soundfont";
constexpr const char* kMidiInputKey = "sound/midiinput";

} // namespace

SavedOutputChoice loadOutputChoice()
{
    QSettings settings;
    return {settings.value(kOutputKey).toString(), settings.value(kSoundfontKey).toString(),
            settings.value(kMidiInputKey).toString()};
}

void saveOutputChoice(const SavedOutputChoice& choice)
{
    QSettings settings;
    settings.setValue(kOutputKey, choice.output);
    settings.setValue(kSoundfontKey, choice.soundfont);
    settings.setValue(kMidiInputKey, choice.midiInput);
    settings.sync();
}

void applySavedOutputChoice()
{
    const SavedOutputChoice choice = loadOutputChoice();
    qortmidi::chooseSoundfont(choice.soundfont.toStdString());
    qortmidi::chooseOutput(choice.output.toStdString());
}

} // namespace ordano
