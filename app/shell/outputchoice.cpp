// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/outputchoice.h"

#include "common/keptchoices.h"

#include <qortmidi/Outputs.h>

#include <QCoreApplication>
#include <QSettings>

namespace ordano {

namespace {

constexpr const char* kOutputKey = "sound/output";
constexpr const char* kSoundfontKey = "sound/soundfont";
constexpr const char* kMidiInputKey = "sound/midiinput";
constexpr const char* kMicrophoneKey = "sound/microphone";

// Longer than any path or port name: an edited or damaged file, never used.
constexpr int kLongestValue = 4096;

/// The text under @p key when it is one and not too long, else empty.
QString boundedText(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString();
    return text.size() <= kLongestValue && !text.contains(QChar::Null) ? text : QString();
}

/// True for an id Options lists: what the file holds is used only if it could be chosen.
bool choosable(const QString& id, bool input)
{
    if (id.isEmpty())
        return true;
    if (!input && (id == QLatin1String("synth") || id == QLatin1String("alsa") ||
                   id == QLatin1String("none")))
        return true;
    if (input && id == QLatin1String("none"))
        return true;
    for (const char* prefix : {"alsa:", "jack:"})
        if (id.startsWith(QLatin1String(prefix)) && id.size() > static_cast<int>(qstrlen(prefix)))
            return true;
    return false;
}

} // namespace

SavedOutputChoice loadOutputChoice()
{
    const QSettings settings;
    SavedOutputChoice choice{boundedText(settings, kOutputKey),
                             boundedText(settings, kSoundfontKey),
                             boundedText(settings, kMidiInputKey)};
    if (!choosable(choice.output, false))
        choice.output.clear();
    if (!choosable(choice.midiInput, true))
        choice.midiInput.clear();
    return choice;
}

QString loadMicrophoneChoice()
{
    return boundedText(QSettings(), kMicrophoneKey);
}

QString saveMicrophoneChoice(const QString& source)
{
    QSettings settings;
    settings.setValue(kMicrophoneKey, source);
    return writtenOrWhyNot(settings);
}

QString saveOutputChoice(const SavedOutputChoice& choice)
{
    QSettings settings;
    settings.setValue(kOutputKey, choice.output);
    settings.setValue(kSoundfontKey, choice.soundfont);
    settings.setValue(kMidiInputKey, choice.midiInput);
    return writtenOrWhyNot(settings);
}

void applySavedOutputChoice()
{
    const SavedOutputChoice choice = loadOutputChoice();
    qortmidi::chooseSoundfont(choice.soundfont.toStdString());
    qortmidi::chooseOutput(choice.output.toStdString());
}

} // namespace ordano
