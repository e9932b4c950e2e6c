#include "shell/app.h"

#include "common/fonts.h"
#include "shell/outputchoice.h"
#include "shell/shell.h"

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
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("org.tonveld.Ordano"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/ordano.svg")));
    installFontSubstitutes();
    QFont base = designFont(QStringLiteral("MS Sans Serif"), 8);
    QApplication::setFont(base);
}

int runOrdano(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    applySavedOutputChoice();
    Shell shell;
    shell.start();
    return app.exec();
}

} // namespace ordano
