// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows while their sound server goes away or stops answering (SIGSTOP):
// a private PulseAudio server with a null sink, the real synthesizer and feedback player.
// Nothing crashes, nothing waits on the server, and every status line follows it.
#include "exercise/exercisewindow.h"
#include "shell/app.h"
#include "shell/microphone.h"
#include "shell/settingswindow.h"
#include "shell/shell.h"
#include "shell/splash.h"
#include "support/everyexercise.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>

using namespace ordano;

namespace {

const QList<ExerciseKind> kAllKinds = ordano::testing::everyKind();

// Controls the server through a script and the process number in pulse.pid. All of its state lies
// in the folder, so a later start there answers at the same address.
class PrivateServer {
public:
    explicit PrivateServer(QString dir) : m_dir(std::move(dir)) {}
    // A stopped process does not act on a request to end until it is continued, so SIGCONT goes
    // first; a test may have failed between its SIGSTOP and SIGCONT.
    ~PrivateServer()
    {
        signal(SIGCONT);
        script(QStringLiteral("stop"));
    }
    bool start() { return script(QStringLiteral("start")) == 0; }
    // Reads the process number afresh at each call, since a server started again after SIGKILL has
    // a new one. Without a pid file nothing is sent.
    void signal(int number)
    {
        QFile file(m_dir + QStringLiteral("/pulse.pid"));
        if (file.open(QIODevice::ReadOnly))
            ::kill(file.readAll().trimmed().toInt(), number);
    }
    QString address() const { return QStringLiteral("unix:") + m_dir + QStringLiteral("/native"); }

private:
    // Blocks until the script returns. For start, the line is the script's path, "start", the
    // folder and a redirection that drops its output; a result of 0 means success.
    int script(const QString& command)
    {
        const QString line = QStringLiteral(ORDANO_SOURCE_DIR "/tools/null-sound-server.sh ") +
                             command + QLatin1Char(' ') + m_dir + QStringLiteral(" >/dev/null");
        return std::system(line.toLocal8Bit().constData());
    }
    QString m_dir;
};

} // namespace

// Both tests share one server, so each has to leave it running: the first starts it again after
// the kill, the second continues it.
class TestSoundServerFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_server = std::make_unique<PrivateServer>(m_dir.path());
        QVERIFY(m_server->start());
        // Set before the application is set up, so that whatever connects later finds the private
        // server and not the one of the desktop session.
        qputenv("PULSE_SERVER", m_server->address().toLocal8Bit());
        qputenv("ORDANO_MIDI_OUT", "synth");
        setUpApplication();
    }
    // Stops the server while its folder still exists, as the script and the pid file are needed
    // for that.
    void cleanupTestCase() { m_server.reset(); }
    void windowsLiveThroughAServerLeftDown();
    void aServerThatStopsAnsweringHoldsNoWindow();

private:
    /// What a status line says while the synthesizer sounds ("... (TimGM6mb) through
    /// PulseAudio"), not while it still loads its soundfont or connects.
    static QString sounding() { return QStringLiteral(") through "); }
    /// Every open window's status line contains @p part.
    static bool everyStatusSays(Shell& shell, const QString& part)
    {
        // Windows that were never opened are passed over, so the check also holds when none is
        // open. Tests poll it, as a status line changes some time after the server does.
        for (ExerciseKind kind : kAllKinds)
            if (ExerciseWindow* w = shell.window(kind);
                w && !w->m_outputStatus->text().contains(part))
                return false;
        return true;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PrivateServer> m_server;
};

void TestSoundServerFaults::windowsLiveThroughAServerLeftDown()
{
    Shell shell;
    shell.askExitQuestion = [](QWidget*) { return true; };
    shell.start();
    emit shell.splash()->dismissed();
    shell.showExercise(ExerciseKind::Chords);
    // The synthesizer must be sounding before the server is killed; otherwise the test would watch
    // a first connection fail and not a working one being lost.
    QTRY_VERIFY_WITH_TIMEOUT(everyStatusSays(shell, sounding()), 3000);
    // Listening too: the microphone follows the server as the output does.
    Microphone* mic = shell.ensureMicrophone();
    // The monitor of the null sink serves as the microphone, so no recording hardware is needed.
    mic->listen(QStringLiteral("ordano_null.monitor"));
    auto micStatus = [&shell] {
        return shell.window(ExerciseKind::Chords)->m_microphoneStatus->text();
    };
    QTRY_COMPARE_WITH_TIMEOUT(micStatus(), QStringLiteral("Microphone: Monitor of Null Output"),
                              3000);

    // SIGKILL leaves the server no chance to say goodbye; its clients just find the connection
    // closed.
    m_server->signal(SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(
        everyStatusSays(shell,
                        QStringLiteral("No sound: the sound server went away; reconnecting")),
        3000);
    QTRY_COMPARE_WITH_TIMEOUT(micStatus(),
                              QStringLiteral("No microphone: the sound server went away"), 3000);
    // What crashed: every window opened, activated, played and closed while it is down.
    QElapsedTimer took;
    // One clock runs over all the steps below, so a short wait repeated in every window adds up
    // and is caught as well.
    took.start();
    for (ExerciseKind kind : kAllKinds) {
        shell.showExercise(kind);
        QCoreApplication::processEvents();
        shell.window(kind)->playTestChord();
    }
    shell.showProgress(ExerciseKind::Melody);
    QCoreApplication::processEvents();
    shell.showExercise(ExerciseKind::Melody);
    shell.window(ExerciseKind::Scales)->close();
    shell.showOptions(shell.window(ExerciseKind::Melody), false);
    QCoreApplication::processEvents();
    shell.settingsWindow()->close();
    QCoreApplication::processEvents();
    QVERIFY2(took.elapsed() < 3000, "the windows waited on a server that is gone");
    QVERIFY(everyStatusSays(shell, QStringLiteral("went away")));

    // The test only starts the server again and calls nothing in the program: output and
    // microphone have to find their own way back.
    QVERIFY(m_server->start());
    QTRY_VERIFY_WITH_TIMEOUT(everyStatusSays(shell, sounding()), 4000);
    QTRY_COMPARE_WITH_TIMEOUT(micStatus(), QStringLiteral("Microphone: Monitor of Null Output"),
                              4000);
}

void TestSoundServerFaults::aServerThatStopsAnsweringHoldsNoWindow()
{
    Shell shell;
    shell.askExitQuestion = [](QWidget*) { return true; };
    shell.start();
    emit shell.splash()->dismissed();
    QTRY_VERIFY2_WITH_TIMEOUT(
        everyStatusSays(shell, sounding()),
        qPrintable(shell.window(ExerciseKind::Melody)->m_outputStatus->text()), 4000);
    ExerciseWindow* melody = shell.window(ExerciseKind::Melody);
    melody->giveFeedback(true); // the feedback player is made and has played once

    // Unlike a killed server, a stopped one keeps its connections open, so a client gets no error,
    // only silence. A call that waits for a reply would hang here.
    m_server->signal(SIGSTOP);
    QElapsedTimer took;
    took.start();
    for (int i = 0; i < 3; ++i) {
        // Gives true, false and true in turn, so both kinds of feedback are asked for while the
        // server is silent.
        melody->giveFeedback(i % 2 == 0);
        QCoreApplication::processEvents();
    }
    shell.showExercise(ExerciseKind::Intervals);
    shell.showOptions(shell.window(ExerciseKind::Intervals), false);
    QCoreApplication::processEvents();
    shell.settingsWindow()->close();
    QVERIFY2(took.elapsed() < 1500, "answers or Options waited on a server that does not answer");
    // Polled after the timed part, because silence can be told from a slow answer only once some
    // time has passed.
    QTRY_VERIFY_WITH_TIMEOUT(everyStatusSays(shell, QStringLiteral("does not answer")), 4000);

    // The same server process goes on, so this checks recovery without a restart.
    m_server->signal(SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(everyStatusSays(shell, sounding()), 8000);
}

QTEST_MAIN(TestSoundServerFaults)
#include "tst_soundserverfaults.moc"
