// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/Message.h>

#include <QString>

#include <span>

namespace ordano {

/// What the MIDI library says (it has no Qt, and speaks English only) in the user's
/// language: the output's state, why it cannot sound, the outputs' and inputs' names.
QString shownMessage(const qortmidi::Message& message);

/// The program's own sentence for each of the library's codes, untranslated (context
/// "Library"), with "%1"... where the library's arguments go.
struct LibrarySentence {
    qortmidi::Message::Code code;
    const char* english;
};
std::span<const LibrarySentence> librarySentences();

} // namespace ordano
