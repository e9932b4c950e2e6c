// SPDX-License-Identifier: GPL-3.0-or-later
// With no sound server and no sound card (PULSE_SERVER names nothing, as ctest sets it
// for this test): the windows say so, and the library prints nothing.
#include "support/stderrcapture.h"

#include "exercise/exercisewindow.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/splash.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/Outputs.h>

#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace ordano;

class TestNoSoundServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setUpApplication();
    }
    void theWindowsSayThereIsNoSoundAndNothingIsPrinted();
};

void TestNoSoundServer::theWindowsSayThereIsNoSoundAndNothingIsPrinted()
{
    QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QLatin1String("nonexistent")));
    if (QFile::exists(QStringLiteral("/dev/snd")))
        QSKIP("this machine has a sound card for the synthesizer to fall back on");
    Shell shell;
    shell.askExitQuestion = [](QWidget*) { return true; };
    const std::string printed = ordano::testing::stderrOf([&] {
        shell.start();
        emit shell.splash()->dismissed();
        for (ExerciseKind kind :
             {ExerciseKind::Intervals, ExerciseKind::Chords, ExerciseKind::Melody})
            shell.showExercise(kind);
        QCoreApplication::processEvents();
    });
    QCOMPARE(QString::fromStdString(printed), QString());
    const QString text = QStringLiteral("No sound: no sound server answered and there is no sound "
                                        "card. Choose another output in Options.");
    for (ExerciseKind kind :
         {ExerciseKind::Melody, ExerciseKind::Intervals, ExerciseKind::Chords}) {
        ExerciseWindow* w = shell.window(kind);
        QVERIFY(w);
        // Said as soon as the synthesizer made meanwhile has tried the server.
        QTRY_COMPARE_WITH_TIMEOUT(w->m_outputStatus->text(), text, 3000);
        QVERIFY(w->m_outputIcon->isVisibleTo(w));
    }
}

QTEST_MAIN(TestNoSoundServer)
#include "tst_nosoundserver.moc"
