// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/translations.h"

#include "common/keptchoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace ordano {

namespace {

// Loads the program's and Qt's translations into the application and takes them out again. Each
// translator that loads is installed and kept in one list, which owns it while the application
// uses it, and the language of the program's own file is noted beside it. Installing begins by
// removing the former set, so that repeated calls do not pile up.
std::vector<std::unique_ptr<QTranslator>>& loaded()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& programLanguage()
{
    static QString language;
    return language;
}

bool load(const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    // Only the program's own file sets the shown language, cut to its first part: "pt_BR" gives
    // "pt".
    if (name == QLatin1String("ordano"))
        programLanguage() = translator->language().section(QLatin1Char('_'), 0, 0).toLower();
    QCoreApplication::installTranslator(translator.get());
    loaded().push_back(std::move(translator));
    return true;
}

} // namespace

void installTranslations(const QLocale& locale, const QString& folder)
{
    removeTranslations();
    restoreNoteNaming(locale);
    const QStringList folders{
        folder, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QStringLiteral(ORDANO_INSTALLED_DATA_DIR "/translations")};
    // The first folder with a fitting file ends the search.
    for (const QString& f : folders)
        if (!f.isEmpty() && load(locale, QStringLiteral("ordano"), f))
            break;
    load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void removeTranslations()
{
    for (const auto& t : loaded())
        QCoreApplication::removeTranslator(t.get());
    loaded().clear();
    programLanguage().clear();
}

QString shownLanguage()
{
    return programLanguage();
}

} // namespace ordano
