// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window of Ordano to PNG files, for people to look at:
//   ordano_render OUTPUT_DIR   (under a real display or Xvfb; see tools/render-windows.sh)
#include "common/exercises.h"
#include "common/progressstore.h"
#include "exercise/exercisewindow.h"
#include "shell/aboutbox.h"
#include "shell/app.h"
#include "shell/exitquestion.h"
#include "shell/progresswindow.h"
#include "shell/settingswindow.h"
#include "shell/shell.h"
#include "shell/splash.h"
#include "shell/translations.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "rhythm/rhythmview.h"
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QString g_out;

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void save(QWidget* w, const QString& name)
{
    settle();
    // The whole window as the window system shows it, frame included where there is one.
    QPixmap shot;
    if (QScreen* screen = w->screen())
        shot = screen->grabWindow(w->winId());
    if (shot.isNull() || shot.width() < 10)
        shot = w->grab();
    const QString path = QDir(g_out).filePath(name + QStringLiteral(".png"));
    shot.save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ordano::setUpApplication();
    ordano::installTranslations(QLocale(), QStringLiteral(ORDANO_BUILT_TRANSLATIONS));
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(g_out);
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none")); // pictures, not sound
    // A first start: no choice kept from the user's own runs, no history of theirs.
    QTemporaryDir scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    ordano::ProgressStore::instance().open(QDir(scratch.path()).filePath("progress.sqlite"));

    ordano::Shell shell;
    shell.start();
    save(shell.splash(), QStringLiteral("splash"));
    emit shell.splash()->dismissed();

    using ordano::ExerciseKind;
    for (const ordano::ExerciseInfo& e : ordano::exercises()) {
        shell.showExercise(e.kind);
        save(shell.window(e.kind), QString::fromLatin1(e.historyName).toLower());
    }

    // A test question answered wrong: the hint says what it was and how to compare.
    auto* chords = shell.window(ExerciseKind::Chords);
    shell.showExercise(ExerciseKind::Chords);
    chords->m_testOption->click();
    chords->m_newButton->click();
    if (auto* answer = chords->findChild<QPushButton*>(QStringLiteral("playchord(12)")))
        answer->click();
    save(chords, QStringLiteral("chords-answered"));
    chords->m_progressAction->trigger();
    save(shell.progressWindow(), QStringLiteral("progress"));
    shell.progressWindow()->close();

    // A cadence revealed: its four voices on both staves, in its key.
    auto* cadences = shell.window(ExerciseKind::Cadences);
    shell.showExercise(ExerciseKind::Cadences);
    if (auto* minor = cadences->findChild<QRadioButton*>(QStringLiteral("minoroption")))
        minor->setChecked(true);
    cadences->m_newButton->click();
    cadences->m_revealButton->click();
    save(cadences, QStringLiteral("cadences-revealed"));

    // A rhythm as tapped: where each tap fell against the notes (a tap too many in the rest,
    // one late, one missed), drawn as after an answer.
    auto* rhythm = shell.window(ExerciseKind::Rhythm);
    shell.showExercise(ExerciseKind::Rhythm);
    if (auto* picture = rhythm->findChild<ordano::RhythmView*>()) {
        ordano::Rhythm tapped;
        tapped.bars = 2;
        tapped.groups = {ordano::Eighths,     ordano::DottedQuarter, ordano::Triplet,
                         ordano::QuarterRest, ordano::Sixteenths,    ordano::Quarter,
                         ordano::Quarter};
        // At 100 bpm: 600 ms a beat.
        picture->show(tapped, 600,
                      ordano::judgeTaps(tapped, 600,
                                        {-12, 310, 620, 1540, 1800, 1990, 2410, 2690, 3000,
                                         3160, 3290, 3460, 3600 + 70, 4200},
                                        0.12));
    }
    save(rhythm, QStringLiteral("rhythm-tapped"));

    auto* melody = shell.window(ExerciseKind::Melody);
    auto* options = new ordano::SettingsWindow(melody);
    options->onLoad();
    options->show();
    save(options, QStringLiteral("settings"));
    options->close();

    auto* about = new ordano::AboutBox(melody);
    about->show();
    save(about, QStringLiteral("about"));
    about->close();

    auto question = ordano::makeExitQuestion(melody);
    question->show();
    save(question.get(), QStringLiteral("exit-question"));
    question.reset();

    shell.askExitQuestion = [](QWidget*) { return true; };
    shell.requestExit();
    settle();
    return 0;
}
