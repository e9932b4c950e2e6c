// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace ordano {

/// How notes are named on screen, as students learn them: "C D E" (English), "Do Re Mi"
/// (fixed do: France, Italy, Spain), "C D E ... H" (German and Central European: B is H).
/// The history and every stored text keep the English letters.
enum class NoteNaming { Letters, FixedDo, German };

NoteNaming noteNaming();
void setNoteNaming(NoteNaming naming);
/// What a student of @p locale's language learned.
NoteNaming noteNamingFor(const QLocale& locale);

/// The pitch class's name as shown: "C#", "Do#", "H".
/// 0 to 11 for C to B in any octave, negative notes included.
constexpr int pitchClassOf(int note)
{
    return ((note % 12) + 12) % 12;
}

QString noteName(int pitchClass);
/// The melody's reveal form of it: the reveal's blank before a sharp ("C #", "Do #"),
/// none in "A#", as the reveal has always written them.
QString revealNoteName(int pitchClass);
/// The English letter name the history keeps: "C", "C#", ... "B".
QString letterName(int pitchClass);
/// A melody as the history writes it ("C # D": the reveal's "C #" keeps its blank), one
/// name per note without blanks ("C#", "D").
QStringList storedNoteNames(const QString& stored);
/// Stored English note names ("C # E", "F#", "B") in the names shown now.
QString shownNoteNames(const QString& stored);

/// A stored item of the history ("min", "Perfect 4th", "C # E G") as the windows show it
/// now: in the user's language and note names.
/// @p exercise: as the history names it ("Melody").
QString shownItem(const QString& exercise, const QString& stored);
/// "Melody", "Intervals", ... in the user's language.
QString shownExerciseName(const QString& stored);

} // namespace ordano
