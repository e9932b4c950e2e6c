// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/notenames.h"

#include "common/exercises.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace ordano {

namespace {

// Turns pitch classes and stored texts into the names shown to the user, in the naming held here
// for the whole program. Stored note names are matched against the English letters, whatever
// naming is set, and only then go through noteName(). A change of naming therefore affects only
// names asked for afterwards; strings already returned keep the old one.
NoteNaming g_naming = NoteNaming::Letters;

constexpr std::array<const char*, 12> kLetters{"C",  "C#", "D",  "D#", "E",  "F",
                                               "F#", "G",  "G#", "A",  "A#", "B"};
// Written as each language writes them (French "Ré").
constexpr std::array<const char*, 12> kSolfege{
    QT_TRANSLATE_NOOP("NoteNames", "Do"),   QT_TRANSLATE_NOOP("NoteNames", "Do#"),
    QT_TRANSLATE_NOOP("NoteNames", "Re"),   QT_TRANSLATE_NOOP("NoteNames", "Re#"),
    QT_TRANSLATE_NOOP("NoteNames", "Mi"),   QT_TRANSLATE_NOOP("NoteNames", "Fa"),
    QT_TRANSLATE_NOOP("NoteNames", "Fa#"),  QT_TRANSLATE_NOOP("NoteNames", "Sol"),
    QT_TRANSLATE_NOOP("NoteNames", "Sol#"), QT_TRANSLATE_NOOP("NoteNames", "La"),
    QT_TRANSLATE_NOOP("NoteNames", "La#"),  QT_TRANSLATE_NOOP("NoteNames", "Si")};

} // namespace

NoteNaming noteNaming()
{
    return g_naming;
}

void setNoteNaming(NoteNaming naming)
{
    g_naming = naming;
}

NoteNaming noteNamingFor(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::French:
    case QLocale::Italian:
    case QLocale::Spanish:
    case QLocale::Portuguese:
    case QLocale::Romanian:
    case QLocale::Catalan:
        return NoteNaming::FixedDo;
    case QLocale::German:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Polish:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Danish:
    case QLocale::NorwegianBokmal:
    case QLocale::Finnish:
    case QLocale::Swedish:
        return NoteNaming::German;
    default:
        return NoteNaming::Letters;
    }
}

// The reduced pitch class indexes the twelve-entry tables unchecked, so it must be 0 to 11.
QString noteName(int pitchClass)
{
    const auto pc = static_cast<std::size_t>(pitchClassOf(pitchClass));
    switch (g_naming) {
    case NoteNaming::FixedDo:
        return QCoreApplication::translate("NoteNames", kSolfege[pc]);
    case NoteNaming::German:
        // Only 11 differs from the letters: it gives "H", while 10 falls through to the table and
        // stays "A#".
        if (pc == 11)
            return QStringLiteral("H");
        break;
    case NoteNaming::Letters:
        break;
    }
    return QString::fromLatin1(kLetters[pc]);
}

QString revealNoteName(int pitchClass)
{
    QString name = noteName(pitchClass);
    // The blank goes before the last character: "C#" becomes "C #", "Sol#" becomes "Sol #". Pitch
    // class 10 keeps its name unbroken.
    if (name.endsWith(QLatin1Char('#')) && pitchClassOf(pitchClass) != 10)
        name.insert(name.size() - 1, QLatin1Char(' '));
    return name;
}

QString letterName(int pitchClass)
{
    return QString::fromLatin1(kLetters[static_cast<std::size_t>(pitchClassOf(pitchClass))]);
}

QStringList storedNoteNames(const QString& stored)
{
    // The reveal's "C #" is one note: the blank before a sharp joins rather than parts.
    QStringList names;
    for (const QString& token : stored.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "C # D" gives "C#" and "D"; a "#" with nothing before it stays a name of its own.
        if (token == QLatin1String("#") && !names.isEmpty())
            names.last() += token;
        else
            names << token;
    }
    return names;
}

// With German naming "C # B" becomes "C# H": the parts are joined first, then each is looked up. A
// word that is no letter name passes through unchanged.
QString shownNoteNames(const QString& stored)
{
    QStringList shown;
    for (const QString& name : storedNoteNames(stored)) {
        int pc = -1;
        for (std::size_t i = 0; i < kLetters.size(); ++i)
            if (name == QLatin1String(kLetters[i]))
                pc = static_cast<int>(i);
        shown << (pc >= 0 ? noteName(pc) : name);
    }
    return shown.join(QLatin1Char(' '));
}

// The exercise decides how its stored text is read: an unknown one leaves it as it is, one without
// a translation context holds note names, and the others hold one item or several.
QString shownItem(const QString& exercise, const QString& stored)
{
    const ExerciseInfo* info = exerciseNamed(exercise);
    if (!info)
        return stored;
    if (!info->itemContext)
        return shownNoteNames(stored);
    const auto translated = [info](const QString& item) {
        const QByteArray text = item.toUtf8();
        if (text.contains('\0'))
            return item; // looked up, it would end at the NUL and be taken for another item
        return QCoreApplication::translate(info->itemContext, text.constData());
    };
    // Without a separator the whole text is a single item and is looked up in one piece.
    if (!info->itemSeparator)
        return translated(stored);
    QStringList shown;
    for (const QString& item : questionItems(*info, stored))
        shown << translated(item);
    // Joined with the exercise's own separator, so the shown list keeps the stored form.
    return shown.join(QLatin1String(info->itemSeparator));
}

// A name that matches no exercise is shown as stored rather than left blank.
QString shownExerciseName(const QString& stored)
{
    const ExerciseInfo* info = exerciseNamed(stored);
    return info ? shownName(*info) : stored;
}

} // namespace ordano
