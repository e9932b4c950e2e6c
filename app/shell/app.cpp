#include "shell/app.h"

#include "common/fonts.h"
#include "shell/commandline.h"
#include "shell/outputchoice.h"
#include "shell/shell.h"

#include <qortmidi/Outputs.h>

#include <QApplication>
#include <QIcon>

static void initResources()
{
    Q_INIT_RESOURCE(ordano);
}

namespace ordano {

void setUpApplication()
{
    initResources();
    QApplication::setApplicationName(QStringLiteral("Ordano"));
    QApplication::setOrganizationName(QStringLiteral("Ordano")); // ~/.config/Ordano/
    QApplication::setApplicationVersion(QStringLiteral(ORDANO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.tonveld.ordano"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/ordano.svg")));
    installFontSubstitutes();
    QFont base = designFont(QStringLiteral("MS Sans Serif"), 8);
    QApplication::setFont(base);
}

int runOrdano(int argc, char* argv[])
{
    // Answered before anything needs a display or a sound server.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = answerCommandLine(arguments))
        return *status;
    QApplication app(argc, argv);
    setUpApplication();
    applySavedOutputChoice();
    qortmidi::prepareOutput(); // while the splash waits for its key
    Shell shell;
    shell.start();
    return app.exec();
}

} // namespace ordano
