// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace ordano {

/// Loads the program's translation for @p locale's language and Qt's own (its dialogs and
/// buttons), and names the notes as the user chose or as that language does. The program's
/// translations are looked for in @p folder, else beside the program (a build tree), else
/// where the package installs them. English needs none; a language without a file stays
/// English, whole.
void installTranslations(const QLocale& locale, const QString& folder = {});
/// Takes back what installTranslations() loaded (the tests change languages).
void removeTranslations();
/// The language the program's texts are shown in ("de"), empty for English.
QString shownLanguage();

} // namespace ordano
