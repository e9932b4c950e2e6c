// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace ordano {

/// The 128 General MIDI programs as the settings window lists them: "24=Acoustic Guitar
/// (nylon)", entry p standing for program p.
const QStringList& generalMidiInstrumentEntries();
/// The same in the user's language.
QStringList shownInstrumentEntries();

} // namespace ordano
