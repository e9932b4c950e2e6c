// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/soundcheck.h"
#include "support/toneplayer.h"
#include "support/windowfixture.h"

#include "chords/chordswindow.h"
#include "common/slider.h"
#include "exercise/player.h"
#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "shell/app.h"
#include "shell/microphone.h"
#include "shell/settingswindow.h"
#include "common/sharedsettings.h"

#include <qortmidi/OutputDriver.h>
#include <qortmidi/Outputs.h>

#include <pulse/pulseaudio.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <memory>

#include <sys/types.h>

using namespace ordano;
using ordano::testing::renderTones;
using ordano::testing::Tone;
using ordano::testing::TonePlayer;
using ordano::testing::WindowFixture;

namespace {

// The server names a sink's monitor source after the sink with .monitor added, so a sink called
// ordano_null has to exist before these tests run.
constexpr const char* kMonitor = "ordano_null.monitor";

// Equal temperament counted from note 69 at 440 Hz: twelve semitones double the frequency and 100
// cents make one semitone. Note 45 is 24 below, so 440 / 4 = 110 Hz; hzOf(72, 20) is 440 *
// 2^(3.2/12), about 529.3 Hz.
double hzOf(int note, double cents = 0)
{
    return 440.0 * std::pow(2.0, (note - 69 + cents / 100.0) / 12.0);
}

/// The tones of @p notes, each @p ms long with a short gap, as a singer gives them.
std::vector<float> sung(std::initializer_list<int> notes, int ms = 300)
{
    // The silent lead-in and the 120 ms gaps give every note a beginning and an end of its own.
    // Three notes at the default length last 100 + 3 * (300 + 120) = 1360 ms.
    std::vector<Tone> tones{{0, 100}};
    for (int n : notes) {
        tones.push_back({hzOf(n), ms, -14});
        tones.push_back({0, 120});
    }
    return renderTones(tones, 44100);
}

/// The sound server's command line tool, on the test's server.
QString pactl(const QStringList& arguments)
{
    // The child process inherits the environment, and with it the server the test uses. If pactl
    // cannot be started the result is an empty string. Trimming drops the final newline, so a
    // printed module index can be passed straight back to unload-module.
    QProcess p;
    p.start(QStringLiteral("pactl"), arguments);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

/// The test's sound server process (tools/null-sound-server.sh keeps its pid beside the
/// socket), or 0.
pid_t soundServerPid()
{
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    if (!server.startsWith(QLatin1String("unix:")))
        return 0;
    QFile file(QFileInfo(server.mid(5)).absolutePath() + QStringLiteral("/pulse.pid"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

/// Loads @p count null sinks in one burst: the requests wait while the server is stopped,
/// so that it announces all their sources at once, faster than a listing is answered.
/// Their module numbers.
QStringList loadSinksAtOnce(int count)
{
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "ordano-test-sinks");
    struct Loaded {
        QStringList modules;
        int left = 0;
    } loaded;
    loaded.left = count;
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_context_state_t state = pa_context_get_state(context);
        while (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state) &&
               pa_mainloop_iterate(loop, 1, nullptr) >= 0)
            state = pa_context_get_state(context);
        const pid_t server = soundServerPid();
        if (server > 0)
            kill(server, SIGSTOP);
        for (int i = 0; state == PA_CONTEXT_READY && i < count; ++i) {
            const QByteArray arguments = "sink_name=ordano_quick_" + QByteArray::number(i);
            pa_operation_unref(pa_context_load_module(
                context, "module-null-sink", arguments.constData(),
                [](pa_context*, std::uint32_t index, void* data) {
                    auto* l = static_cast<Loaded*>(data);
                    if (index != PA_INVALID_INDEX)
                        l->modules << QString::number(index);
                    --l->left;
                },
                &loaded));
        }
        for (int i = 0; i < 20; ++i) // the requests written out to the server's socket
            pa_mainloop_iterate(loop, 0, nullptr);
        if (server > 0)
            kill(server, SIGCONT);
        while (state == PA_CONTEXT_READY && loaded.left > 0 &&
               pa_mainloop_iterate(loop, 1, nullptr) >= 0)
            state = pa_context_get_state(context);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return loaded.modules;
}

int recordStreams()
{
    // The short list has one line per stream that records from a source, whichever program owns
    // it. Splitting an empty string would still give one element, hence the separate case for 0.
    const QString list =
        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    return list.isEmpty() ? 0 : static_cast<int>(list.split('\n').size());
}

} // namespace

// The microphone on the real sound server: a null sink's monitor is the source, known
// tones played into that sink are the singer.
class TestMicrophone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        // The fixture goes first, so its windows are gone before their source is taken away. This
        // also runs after a failed check, when a test has returned before unloading its own
        // module. Clearing the index keeps the next cleanup from unloading it again.
        f.reset();
        if (!m_extraModule.isEmpty())
            pactl({QStringLiteral("unload-module"), m_extraModule});
        m_extraModule.clear();
    }

    void tonesAreHeardAsTheirNotes();
    void aMelodyIsAnsweredBySinging();
    void theQuestionsOwnNotesNeverAnswerIt();
    void aShortSoundLetsItListenOnceItHasDiedAway();
    void anEchoThatDoesNotDieAwayKeepsItDeafAWhile();
    void itListensOnceTheProgramsSoundIsGone_data();
    void itListensOnceTheProgramsSoundIsGone();
    void aNoteSungWhileItIsDeafIsShownAsNotTaken();
    void aSourceThatVanishesIsShownAndListeningResumes();
    void sourcesThatComeQuicklyAreListedOnce();
    void noneRecordsNothing();
    void settingsListSourcesAndShowTheLevel();
    void theListNamesEachSourceOnceMicrophonesFirst_data();
    void theListNamesEachSourceOnceMicrophonesFirst();
    void withoutItsModuleItSaysWhy();

private:
    Microphone* listen(const QString& source)
    {
        Microphone* mic = f->shell->ensureMicrophone();
        mic->listen(source);
        return mic;
    }

    std::unique_ptr<WindowFixture> f;
    // Index of the module the running test has loaded, empty when there is none. A test that
    // unloads the module itself must clear this too.
    QString m_extraModule;
};

void TestMicrophone::tonesAreHeardAsTheirNotes()
{
    ORDANO_NEED_SOUND_SERVER();
    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    Microphone* mic = listen(kMonitor);
    QTRY_COMPARE_WITH_TIMEOUT(mic->statusText(),
                              QStringLiteral("Microphone: Monitor of Null Output"), 3000);
    QSignalSpy heard(mic, &Microphone::noteHeard);
    // Beside the hint line of a window that takes no notes, what is sung, live.
    auto* readout = chords->findChild<QLabel*>("heard");
    QTRY_VERIFY(readout->isVisible());
    QStringList shown;
    // The readout changes while the tones play, so polling the label afterwards would miss most
    // texts. Collecting the distinct ones lets the checks below look for them once playback is
    // over.
    connect(mic, &Microphone::heardNow, readout, [&] {
        if (!readout->text().isEmpty() && !shown.contains(readout->text()))
            shown << readout->text();
    });
    std::vector<Tone> tones{{0, 200}, {hzOf(69), 300, -10},     // A4
                            {0, 150}, {hzOf(72, 20), 300, -20}, // C5, 20 cents sharp
                            {0, 150}, {hzOf(45), 400, -14},     // A2, a low voice
                            {0, 150}, {hzOf(64), 60, -10},      // too short to count
                            {0, 200}};
    TonePlayer player;
    QVERIFY(player.play(renderTones(tones, 44100)));
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= 3, 5000);
    player.wait();
    // The wait above ends at the third note. Playing to the end and waiting a little longer gives
    // a wrongly accepted 60 ms tone time to arrive before the exact count.
    QTest::qWait(300);
    QCOMPARE(heard.size(), 3);
    QCOMPARE(heard[0][0].toInt(), 69);
    QCOMPARE(heard[1][0].toInt(), 72);
    // The second argument is the deviation in cents; 12 to 28 passes for the 20 that were played.
    QVERIFY2(std::abs(heard[1][1].toDouble() - 20) < 8, qPrintable(heard[1][1].toString()));
    QCOMPARE(heard[2][0].toInt(), 45);
    // A deviation just below zero rounds to "-0", so both signs are accepted.
    QVERIFY2(shown.contains(QStringLiteral("A +0 ct")) || shown.contains(QStringLiteral("A -0 ct")),
             qPrintable(shown.join(", ")));
    QVERIFY2(std::any_of(shown.begin(), shown.end(),
                         [](const QString& t) { return t.startsWith("C +"); }),
             qPrintable(shown.join(", ")));
}

void TestMicrophone::aMelodyIsAnsweredBySinging()
{
    ORDANO_NEED_SOUND_SERVER();
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    Microphone* mic = listen(kMonitor);
    QTRY_VERIFY_WITH_TIMEOUT(mic->statusText().startsWith("Microphone:"), 3000);
    QTRY_VERIFY(m->findChild<QLabel*>("heard")->isVisible()); // the readout, beside the hint
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(2);
    for (const auto& [right, third] : {std::pair{true, 64}, std::pair{false, 65}}) {
        f->drawNotes({{0, 0}, {0, 2}, {0, 4}}, 4, 7); // C4 E4 G4
        m->m_newButton->click();
        // Deaf while the question rings, then listening; the sign beside the readout says so.
        auto* sign = m->findChild<QLabel*>("listening");
        QVERIFY(mic->isPaused());
        QVERIFY(sign->isVisible());
        QCOMPARE(sign->accessibleName(), QStringLiteral("Waiting for quiet"));
        QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 3000);
        QCOMPARE(sign->accessibleName(), QStringLiteral("Listening"));
        const QString rightBefore = m->m_rightCount->text();
        TonePlayer player;
        // Sung an octave higher: the octave does not matter, as on the keys.
        QVERIFY(player.play(sung({72, third, 79})));
        QTRY_VERIFY_WITH_TIMEOUT(!m->m_feedbackLabel->text().isEmpty(), 5000);
        QCOMPARE(m->m_feedbackLabel->text(),
                 right ? QStringLiteral("Right!") : QStringLiteral("Wrong!"));
        QCOMPARE(m->m_rightCount->text(),
                 right ? QString::number(rightBefore.toInt() + 3) : rightBefore);
        player.wait();
        QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 3000); // after the feedback sound
    }
}

void TestMicrophone::theQuestionsOwnNotesNeverAnswerIt()
{
    ORDANO_NEED_SOUND_SERVER();
    // The question through the real synthesizer into the very sink the microphone hears,
    // as loudspeakers beside a microphone.
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    setClock(nullptr);
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    m->onActivated();
    Microphone* mic = listen(kMonitor);
    QTRY_VERIFY_WITH_TIMEOUT(mic->statusText().startsWith("Microphone:"), 3000);
    QSignalSpy heard(mic, &Microphone::noteHeard);
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(1);
    m->m_timingSlider->setValue(400);
    f->drawNotes({{1, 0}, {1, 4}}, 4, 7); // C4 G4 (notes 60 and 67), loud in the monitor
    m->m_newButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 4000);
    QTest::qWait(500);
    QVERIFY2(m->m_answerProgress->text().isEmpty(), qPrintable(m->m_answerProgress->text()));
    QVERIFY(m->m_feedbackLabel->text().isEmpty());
    // The student's answer still counts.
    TonePlayer player;
    QVERIFY(player.play(sung({60, 67})));
    QTRY_COMPARE_WITH_TIMEOUT(m->m_feedbackLabel->text(), QStringLiteral("Right!"), 5000);
    player.wait();
    QVERIFY(heard.size() >= 2);
}

// A wood block's note dies away at once: the microphone listens as soon as the synthesizer
// renders nothing audible, not after a fixed time, and takes a note sung well before that
// time would have ended (1.4 s after the question).
void TestMicrophone::aShortSoundLetsItListenOnceItHasDiedAway()
{
    ORDANO_NEED_SOUND_SERVER();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    setClock(nullptr);
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    SharedSettings::instrument = 115; // Woodblock
    const auto piano = qScopeGuard([] { SharedSettings::instrument = 0; });
    m->onActivated();
    Microphone* mic = listen(kMonitor);
    QTRY_VERIFY_WITH_TIMEOUT(mic->statusText().startsWith("Microphone:"), 3000);
    // The synthesizer has sounded once, so that the question's note is not its first.
    m->m_keys[0]->click();
    QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 4000);
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(0);
    f->drawNotes({{1, 4}}, 4, 7); // G4
    m->m_newButton->click();
    QVERIFY(mic->isPaused());
    TonePlayer player;
    // Silence for 0.85 s, then the answer for 0.4 s: over before 1.4 s. The synthesizer
    // renders the wood block's tail, far below hearing, for some 0.65 s; an answer begun
    // before it ends is not yet known from an echo, and waits for the ring time.
    QVERIFY(player.play(renderTones({{0, 850}, {hzOf(67), 400, -14}, {0, 200}}, 44100)));
    QTRY_COMPARE_WITH_TIMEOUT(m->m_feedbackLabel->text(), QStringLiteral("Right!"), 5000);
    player.wait();
}

// Loudspeakers in a room that rings: the microphone still hears something as loud after the
// synthesizer has gone quiet (here a steady 3 kHz hum into its source, too high to be a note).
// It stays deaf until the ring time is up, not only until the synthesizer's tail.
void TestMicrophone::anEchoThatDoesNotDieAwayKeepsItDeafAWhile()
{
    ORDANO_NEED_SOUND_SERVER();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    setClock(nullptr);
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    SharedSettings::instrument = 115; // Woodblock: it dies away of itself
    const auto piano = qScopeGuard([] { SharedSettings::instrument = 0; });
    m->onActivated();
    Microphone* mic = listen(kMonitor);
    QTRY_VERIFY_WITH_TIMEOUT(mic->statusText().startsWith("Microphone:"), 3000);
    m->m_keys[0]->click();
    QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 4000);
    TonePlayer player;
    QVERIFY(player.play(renderTones({{3000, 3000, -20}}, 44100)));
    QTest::qWait(300); // the hum is heard before the question
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(0);
    f->drawNotes({{1, 4}}, 4, 7);
    m->m_newButton->click();
    QVERIFY(mic->isPaused());
    long long quietWhenListening = -1;
    QTRY_VERIFY_WITH_TIMEOUT((quietWhenListening = qortmidi::synthQuietForMs(), !mic->isPaused()),
                             3000);
    player.wait();
    QVERIFY2(quietWhenListening >= Shell::kEchoTailMs + Shell::kEchoRingMs,
             qPrintable(QStringLiteral("listened %1 ms after the synthesizer went quiet")
                            .arg(quietWhenListening)));
}

void TestMicrophone::itListensOnceTheProgramsSoundIsGone_data()
{
    QTest::addColumn<int>("sinceMs");
    QTest::addColumn<int>("quietMs");
    QTest::addColumn<double>("levelDb");
    QTest::addColumn<double>("deafPeakDb");
    QTest::addColumn<double>("quietLowDb");
    QTest::addColumn<bool>("gone");
    QTest::newRow("the synthesizer still sounds")
        << 2000 << 100 << -120.0 << -15.0 << -120.0 << false;
    QTest::newRow("a note just sent, not yet rendered")
        << 100 << 5000 << -120.0 << -15.0 << -120.0 << false;
    QTest::newRow("quiet, and nothing heard (headphones)")
        << 400 << 150 << -70.0 << -65.0 << -70.0 << true;
    QTest::newRow("quiet, the echo 20 dB down") << 400 << 150 << -35.0 << -15.0 << -35.0 << true;
    QTest::newRow("quiet, the echo still loud") << 400 << 300 << -25.0 << -15.0 << -25.0 << false;
    QTest::newRow("quiet, the student starts within the echo")
        << 400 << 150 << -17.0 << -15.0 << -30.0 << true;
    QTest::newRow("quiet, something as loud for the ring time")
        << 900 << 550 << -25.0 << -15.0 << -25.0 << true;
}

void TestMicrophone::itListensOnceTheProgramsSoundIsGone()
{
    QFETCH(int, sinceMs);
    QFETCH(int, quietMs);
    QFETCH(double, levelDb);
    QFETCH(double, deafPeakDb);
    QFETCH(double, quietLowDb);
    QFETCH(bool, gone);
    QCOMPARE(Shell::echoGone(sinceMs, quietMs, levelDb, deafPeakDb, quietLowDb), gone);
}

void TestMicrophone::aNoteSungWhileItIsDeafIsShownAsNotTaken()
{
    ORDANO_NEED_SOUND_SERVER();
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    Microphone* mic = listen(kMonitor);
    QTRY_VERIFY_WITH_TIMEOUT(mic->statusText().startsWith("Microphone:"), 3000);
    auto* readout = m->findChild<QLabel*>("heard");
    QStringList shown;
    connect(mic, &Microphone::noteNotTaken, readout, [&] { shown << readout->text(); });
    m->m_testOption->click();
    m->m_noteCount->setCurrentIndex(0);
    f->drawNotes({{1, 0}}, 4, 7); // C4
    m->m_newButton->click();
    QVERIFY(mic->isPaused());
    // While it is deaf: a C, the question's own note as loudspeakers would give it back, then
    // an E, which only the student can have sung.
    TonePlayer player;
    QVERIFY(player.play(sung({72, 64}, 350)));
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 2, 3000);
    player.wait();
    QVERIFY2(shown.contains(QStringLiteral("E not taken")), qPrintable(shown.join(", ")));
    QVERIFY2(!shown.contains(QStringLiteral("C not taken")), qPrintable(shown.join(", ")));
    QVERIFY(m->m_feedbackLabel->text().isEmpty()); // nothing answered
}

void TestMicrophone::aSourceThatVanishesIsShownAndListeningResumes()
{
    ORDANO_NEED_SOUND_SERVER();
    // load-module prints the new module's index. Loading again brings back the same source name
    // under an index of its own, so m_extraModule has to take the new value.
    auto load = [] {
        return pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                      QStringLiteral("sink_name=ordano_singer"),
                      QStringLiteral("sink_properties=device.description=Singer")});
    };
    m_extraModule = load();
    QVERIFY(!m_extraModule.isEmpty());
    Microphone* mic = listen(QStringLiteral("ordano_singer.monitor"));
    QTRY_COMPARE_WITH_TIMEOUT(mic->statusText(), QStringLiteral("Microphone: Monitor of Singer"),
                              3000);
    auto* m = f->shell->window(ExerciseKind::Melody);
    QTRY_COMPARE(m->findChild<QLabel*>("microphonestatus")->text(),
                 QStringLiteral("Microphone: Monitor of Singer"));
    pactl({QStringLiteral("unload-module"), m_extraModule});
    m_extraModule.clear();
    QTRY_COMPARE_WITH_TIMEOUT(mic->statusText(),
                              QStringLiteral("No microphone: Monitor of Singer is gone"), 3000);
    QTRY_COMPARE(m->findChild<QLabel*>("microphonestatus")->text(),
                 QStringLiteral("No microphone: Monitor of Singer is gone"));
    // listen() is not called again: the microphone has to notice by itself that the source it was
    // given is back.
    m_extraModule = load();
    QTRY_COMPARE_WITH_TIMEOUT(mic->statusText(), QStringLiteral("Microphone: Monitor of Singer"),
                              3000);
    QSignalSpy heard(mic, &Microphone::noteHeard);
    TonePlayer player;
    QVERIFY(player.play(sung({67}), "ordano_singer"));
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), 4000);
    QCOMPARE(heard[0][0].toInt(), 67);
}

// Sixteen sources that come one right after another (each a sink and its monitor): every
// one is listed once, though the server announces them faster than a listing is answered.
void TestMicrophone::sourcesThatComeQuicklyAreListedOnce()
{
    ORDANO_NEED_SOUND_SERVER();
    Microphone* mic = f->shell->ensureMicrophone();
    QTRY_VERIFY_WITH_TIMEOUT(!mic->sources().isEmpty(), 3000);
    const qsizetype before = mic->sources().size();
    constexpr int kSources = 16;
    const QStringList modules = loadSinksAtOnce(kSources);
    const auto unload = qScopeGuard([&] {
        for (const QString& module : modules)
            pactl({QStringLiteral("unload-module"), module});
    });
    QCOMPARE(modules.size(), kSources);
    QTRY_VERIFY_WITH_TIMEOUT(mic->sources().size() >= before + kSources, 5000);
    QTest::qWait(500); // the listings still under way when the last source came
    QStringList names;
    for (const Microphone::Source& s : mic->sources())
        names << s.name;
    QVERIFY2(names.size() == before + kSources, qPrintable(names.join(QLatin1Char(' '))));
    names.removeDuplicates();
    QCOMPARE(names.size(), before + kSources);
}

void TestMicrophone::noneRecordsNothing()
{
    ORDANO_NEED_SOUND_SERVER();
    QSettings().setValue("sound/microphone", QString());
    // Other programs may be recording on the same server, so the counts are compared with this
    // starting value instead of with 0.
    const int before = recordStreams();
    Microphone* mic = listen(QString());
    QTest::qWait(300);
    QCOMPARE(recordStreams(), before);
    QVERIFY(mic->statusText().isEmpty());
    QVERIFY(!f->shell->window(ExerciseKind::Melody)->findChild<QLabel*>("heard")->isVisible());
    mic->listen(kMonitor);
    QTRY_COMPARE_WITH_TIMEOUT(recordStreams(), before + 1, 3000);
    // An empty source has to close the recording stream, not merely ignore what comes from it.
    mic->listen(QString());
    QTRY_COMPARE_WITH_TIMEOUT(recordStreams(), before, 3000);
}

void TestMicrophone::settingsListSourcesAndShowTheLevel()
{
    ORDANO_NEED_SOUND_SERVER();
    // A microphone (a silent source of the server's own) beside the sink's monitor.
    m_extraModule =
        pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
               QStringLiteral("source_name=ordano_quiet"), QStringLiteral("description=Quiet")});
    QVERIFY(!m_extraModule.isEmpty());
    Microphone* mic = f->shell->ensureMicrophone();
    QTRY_VERIFY_WITH_TIMEOUT(mic->sources().size() >= 2, 3000);
    SettingsWindow settings(nullptr);
    settings.onLoad();
    settings.setMicrophone(mic);
    QCOMPARE(settings.m_microphoneBox->itemText(0), QStringLiteral("None"));
    // One entry for each source, the microphone first, the monitors after it, marked.
    QCOMPARE(settings.m_microphoneBox->count(), mic->sources().size() + 1);
    QCOMPARE(settings.m_microphoneBox->itemData(1).toString(), QStringLiteral("ordano_quiet"));
    QCOMPARE(settings.m_microphoneBox->itemText(1), QStringLiteral("Quiet"));
    for (int i = 2; i < settings.m_microphoneBox->count(); ++i)
        QVERIFY2(settings.m_microphoneBox->itemText(i).startsWith(QLatin1String("Monitor: ")),
                 qPrintable(settings.m_microphoneBox->itemText(i)));
    const int monitor = settings.m_microphoneBox->findData(QString::fromLatin1(kMonitor));
    QVERIFY(monitor > 0);
    settings.m_microphoneBox->setCurrentIndex(monitor);
    emit settings.m_microphoneBox->activated(monitor);
    QCOMPARE(mic->listening(), QString::fromLatin1(kMonitor));
    QCOMPARE(QSettings().value("sound/microphone").toString(), QString::fromLatin1(kMonitor));
    TonePlayer player;
    QVERIFY(player.play(renderTones({{hzOf(69), 600, -6}}, 44100)));
    QTRY_VERIFY_WITH_TIMEOUT(settings.m_levelMeter->value() > -20, 3000);
    player.wait();
    QTRY_VERIFY_WITH_TIMEOUT(settings.m_levelMeter->value() <= -59, 3000);
}

void TestMicrophone::theListNamesEachSourceOnceMicrophonesFirst_data()
{
    using Source = ListenerBackend::Source;
    QTest::addColumn<QList<Source>>("sources");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a monitor listed first comes last")
        << QList<Source>{{"out.monitor", "Monitor of Built-in Audio", true},
                         {"mic", "Built-in Audio", false}}
        << QStringList{"Built-in Audio", "Monitor: Built-in Audio"};
    QTest::newRow("two of one name are told apart")
        << QList<Source>{{"usb-1", "USB Microphone", false}, {"usb-2", "USB Microphone", false}}
        << QStringList{"USB Microphone (usb-1)", "USB Microphone (usb-2)"};
    QTest::newRow("a monitor named otherwise keeps its name")
        << QList<Source>{{"x.monitor", "Moniteur de Sortie", true}}
        << QStringList{"Monitor: Moniteur de Sortie"};
    QTest::newRow("nothing") << QList<Source>{} << QStringList{};
}

void TestMicrophone::theListNamesEachSourceOnceMicrophonesFirst()
{
    QFETCH(QList<ListenerBackend::Source>, sources);
    QFETCH(QStringList, shown);
    QStringList got;
    for (const auto& entry : SettingsWindow::shownMicrophones(sources))
        got << entry.second;
    QCOMPARE(got, shown);
}

// Runs twice: here, beside the module, and as a copy of this test in a folder without it
// (tst_microphone_nomodule), as when the package's module is missing.
void TestMicrophone::withoutItsModuleItSaysWhy()
{
    const bool beside =
        QFileInfo::exists(QCoreApplication::applicationDirPath() + "/ordano-microphone.so");
    Microphone* mic = listen(QStringLiteral("ordano-no-such-source"));
    if (beside) {
        // The source does not exist, so some complaint is expected even with the module present;
        // just the one about loading is ruled out.
        QVERIFY2(!mic->statusText().contains("cannot be loaded"), qPrintable(mic->statusText()));
        return;
    }
    QCOMPARE(mic->statusText(), QStringLiteral("No microphone: it cannot be loaded "
                                               "(ordano-microphone.so is not installed)"));
    QVERIFY(mic->sources().isEmpty());
    // Pausing must keep its state without the module too, since isPaused() is what callers go by.
    mic->setPaused(true);
    QVERIFY(mic->isPaused());
    SettingsWindow settings(nullptr);
    settings.onLoad();
    settings.setMicrophone(mic);
    // "None" and the choice, kept though nothing can be listed.
    QCOMPARE(settings.m_microphoneBox->count(), 2);
    QCOMPARE(settings.m_microphoneBox->itemText(1),
             QStringLiteral("ordano-no-such-source (not available)"));
    mic->listen(QString());
    QVERIFY(mic->statusText().isEmpty());
}

QTEST_MAIN(TestMicrophone)
#include "tst_microphone.moc"
