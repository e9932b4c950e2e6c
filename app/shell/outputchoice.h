// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ordano {

/// The output and the soundfont the user chose, kept in the user's configuration
/// (QSettings), so that the next start uses them. The four musical settings are not kept.
struct SavedOutputChoice {
    QString output;    // an output id: "synth", "jack:NAME", ...; empty: never chosen
    QString soundfont; // a file; empty: the default search
    QString midiInput; // a source id: "jack:NAME", ...; empty: none
};

/// The saved choice; a value that is no id Options could have chosen, or longer than any
/// path, is taken as never chosen.
SavedOutputChoice loadOutputChoice();
/// Saves @p choice; empty when it was written, else why it was not ("the settings file
/// FILE cannot be written").
QString saveOutputChoice(const SavedOutputChoice& choice);

/// The microphone chosen in Options (a sound server's source name), empty for none.
QString loadMicrophoneChoice();
/// Keeps it; empty when written, else why not.
QString saveMicrophoneChoice(const QString& source);

/// Hands the saved choice to the library; called once at start, before any output opens.
void applySavedOutputChoice();

} // namespace ordano
