#pragma once

#include <QStringList>

namespace ordano {

/// The 128 General MIDI programs as the settings window lists them: "24=Acoustic Guitar
/// (nylon)", entry p standing for program p.
const QStringList& generalMidiInstrumentEntries();

} // namespace ordano
