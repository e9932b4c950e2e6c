// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app.h"

#include "common/fonts.h"
#include "common/logging.h"
#include "common/mnemonics.h"
#include "shell/commandline.h"
#include "shell/outputchoice.h"
#include "shell/shell.h"
#include "shell/translations.h"

#include <qortmidi/Outputs.h>

#include <QApplication>
#include <QIcon>

#include <pwd.h>
#include <unistd.h>

static void initResources()
{
    Q_INIT_RESOURCE(ordano);
}

namespace ordano {

static void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Ordano"));
    QApplication::setOrganizationName(QStringLiteral("Ordano")); // ~/.config/Ordano/
    QApplication::setApplicationVersion(QStringLiteral(ORDANO_VERSION));
}

void settleHomeFolder()
{
    // Qt takes an unset or empty HOME for "/", and would write /.config and /.local/share
    // at the filesystem root: the account's home instead, as a login would give.
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        qputenv("HOME", found->pw_dir);
}

void setUpApplication()
{
    initResources();
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral("org.tonveld.ordano"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/ordano.svg")));
    installFontSubstitutes();
    useDesktopFont();
    clickMnemonicsAtOnce();
    installTranslations(QLocale());
}

int runOrdano(int argc, char* argv[])
{
    // Answered before anything needs a display or a sound server.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = answerCommandLine(arguments))
        return *status;
    installLogging(verboseAsked(arguments));
    settleHomeFolder();
    // The saved output is chosen first (QSettings needs only the names); its synthesizer is
    // made once the splash shows (Shell).
    nameApplication();
    applySavedOutputChoice();
    QApplication app(argc, argv);
    setUpApplication();
    qCInfo(lcApp) << "Ordano" << ORDANO_VERSION << "on Qt" << qVersion() << "platform"
                  << QGuiApplication::platformName() << "output"
                  << QString::fromStdString(qortmidi::outputInEffect());
    Shell shell;
    shell.start();
    return app.exec();
}

} // namespace ordano
