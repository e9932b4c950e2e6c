// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/apprecorder.h"
#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/soundcheck.h"

#include "common/feedbackplayer.h"
#include "common/fonts.h"
#include "common/layouts.h"
#include "common/slider.h"
#include "shell/app.h"

#include <QApplication>
#include <QAudioDevice>
#include <QGroupBox>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace ordano;

// Checks the controls the exercise windows share: the slider's range and change signal, the
// feedback player, the lookup of sound files, the choice and fitting of fonts, and a row layout
// that wraps. The player is tested against a recorder, through the real sound server, and in a
// child process that can reach no server. That child is this same program: main() looks at an
// environment variable and runs either the tests or the child's short routine, whose exit code is
// the result.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void sliderKeepsItsDesign();
    void sliderChangeFiresForProgramAndUser();
    void sliderInsideDisabledFrameCannotMove();
    void playerHandsFileAndCommandToItsOutput();
    void soundFilesAreFoundByBareNameOnly_data();
    void soundFilesAreFoundByBareNameOnly();
    void realPlayerSoundsRightWavIntoTheSink();
    void playWithoutSoundServerDoesNothing();
    void designFontsAreInstalledFamilies_data();
    void designFontsAreInstalledFamilies();
    void aFittedFontIsTheLargestStepThatFits();
    void aFlowRowWrapsWhereItIsNarrow_data();
    void aFlowRowWrapsWhereItIsNarrow();
};

void TestControls::sliderKeepsItsDesign()
{
    QWidget host;
    // The five numbers are minimum, maximum, single step, page step and tick interval, as the
    // checks below read them back.
    Slider slider({0, 3000, 1, 5, 250}, &host);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 3000);
    QCOMPARE(slider.singleStep(), 1);
    QCOMPARE(slider.pageStep(), 5);
    QCOMPARE(slider.tickInterval(), 250);
    QVERIFY(slider.tickPosition() != QSlider::NoTicks);
    slider.setValue(5000); // the range holds
    QCOMPARE(slider.value(), 3000);
}

void TestControls::sliderChangeFiresForProgramAndUser()
{
    QWidget host;
    Slider slider({0, 127, 1, 5, 5}, &host);
    host.show();
    QSignalSpy change(&slider, &Slider::changed);
    // A value set by the program must signal just as a key does. The count then follows the steps:
    // 64, then 65 by the arrow key, then 70 by a page of 5, three changes in all.
    slider.setValue(64);
    QCOMPARE(change.count(), 1);
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.value(), 65);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QCOMPARE(slider.value(), 70);
    QCOMPARE(change.count(), 3);
    slider.setValue(70); // no change, no event
    QCOMPARE(change.count(), 3);
}

void TestControls::sliderInsideDisabledFrameCannotMove()
{
    QGroupBox frame;
    Slider slider({0, 2000, 1, 5, 100}, &frame);
    slider.setValue(1000);
    frame.show();
    // Disabling the frame disables the slider inside it, which is how the windows lock a slider
    // without touching it.
    frame.setEnabled(false);
    QTest::keyClick(&slider, Qt::Key_Right);
    // Aims at the far left while the handle stands at the middle, so a click that got through
    // would pull the value down from 1000.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(2, slider.height() / 2));
    QCOMPARE(slider.value(), 1000);
    frame.setEnabled(true);
    QCOMPARE(slider.value(), 1000);
}

void TestControls::playerHandsFileAndCommandToItsOutput()
{
    // The recorder is not passed to the player, yet it receives the player's commands; it has to
    // exist before the first one is given.
    testing::AppRecorder rec;
    QObject owner;
    FeedbackPlayer player(&owner);
    // The entries expected below begin with this name.
    player.setObjectName(QStringLiteral("mci"));
    player.setCommand(QStringLiteral("open"));
    player.setFileName(QStringLiteral("wrong.wav"));
    player.setCommand(QStringLiteral("play"));
    player.setFileName(QStringLiteral("right.wav"));
    // The same command a second time must act again, not be dropped as an unchanged value. The
    // file name is read at that moment; setting it makes no entry of its own.
    player.setCommand(QStringLiteral("play"));
    player.setCommand(QStringLiteral("close"));
    QCOMPARE(rec.entries(),
             QStringList({"mci open", "mci play wrong.wav", "mci play right.wav", "mci close"}));
    QCOMPARE(player.fileName(), QStringLiteral("right.wav"));
    QCOMPARE(player.command(), QStringLiteral("close"));
}

void TestControls::soundFilesAreFoundByBareNameOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("right.wav") << "right.wav" << true;
    QTest::newRow("wrong.wav") << "wrong.wav" << true;
    QTest::newRow("missing file") << "missing.wav" << false;
    // The file exists under its bare name; the directory part alone makes the lookup refuse it.
    // The absolute path is refused in the same way, whether or not such a file is there.
    QTest::newRow("relative path") << "../right.wav" << false;
    QTest::newRow("absolute path") << "/etc/hostname" << false;
    QTest::newRow("empty") << "" << false;
}

void TestControls::soundFilesAreFoundByBareNameOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    // An empty result means not found. A found path must end in a slash and the name, so a longer
    // file name with the same ending does not pass.
    const QString path = findSoundFile(name);
    QCOMPARE(!path.isEmpty(), found);
    if (found)
        QVERIFY(path.endsWith(QLatin1Char('/') + name));
}

void TestControls::realPlayerSoundsRightWavIntoTheSink()
{
    ORDANO_NEED_SOUND_SERVER();
    QVERIFY(!QMediaDevices::audioOutputs().isEmpty());
    testing::AudioCapture capture;
    QVERIFY2(capture.start(), capture.error().c_str());
    // Gives the capture time to start before the chime, whose onset is searched for below.
    QTest::qWait(300);
    QObject owner;
    FeedbackPlayer player(&owner);
    player.setFileName(QStringLiteral("right.wav"));
    player.setCommand(QStringLiteral("play"));
    // Waits with the event loop running, so that the player can work while the chime sounds.
    QTest::qWait(1500);
    const std::vector<float> heard = capture.stop();
    // The first sample above a small threshold; an index at the end of the recording means that
    // nothing was heard. Measuring from there keeps the leading silence out of the pitch window.
    const std::size_t onset = testing::onsetAt(heard, 0, 0.005, testing::AudioCapture::kRate);
    QVERIFY2(onset < heard.size(), "right.wav was not heard");
    // The chime's first bell is G5 (784 Hz); its strongest sound lies among its tones.
    const double f =
        testing::strongestHz(heard, onset, 4096, testing::AudioCapture::kRate, 500, 2000);
    QVERIFY2(std::abs(f - 784.0) < 12 || std::abs(f - 1046.5) < 15 || std::abs(f - 1568.0) < 20,
             qPrintable(QString::number(f)));
    // -15 dBFS is an amplitude of about 0.18. The bounds, about -26 and -6 dBFS, leave room for
    // the sink's level but catch near silence and overdriven sound.
    const double peak = testing::peak(heard);
    QVERIFY2(peak > 0.05 && peak < 0.5, qPrintable(QString::number(peak))); // near -15 dBFS
}

void TestControls::playWithoutSoundServerDoesNothing()
{
    // A separate process, because this one may already be connected to the sound server, and a
    // changed environment would come too late.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse/native"));
    // Makes main() take the child's path. Without it the child would run the whole test again and
    // start a child of its own.
    env.insert(QStringLiteral("ORDANO_NO_SERVER_CHILD"), QStringLiteral("1"));
    // The child needs no display this way.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // The limit turns a hang on the absent server into a failure.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0); // 2: an output was found; a crash fails above
}

// The child process of playWithoutSoundServerDoesNothing: no server answers there.
int playWithoutSoundServer()
{
    setUpApplication();
    // If an output is found after all, the run would prove nothing, so it reports 2 instead of
    // passing.
    if (!QMediaDevices::audioOutputs().isEmpty())
        return 2;
    QObject owner;
    FeedbackPlayer player(&owner);
    player.setCommand(QStringLiteral("open"));
    player.setFileName(QStringLiteral("right.wav"));
    player.setCommand(QStringLiteral("play"));
    player.setCommand(QStringLiteral("close"));
    // Reaching this line shows that the commands returned without a server; 3 tells that the
    // player did not keep the last command.
    return player.command() == QLatin1String("close") ? 0 : 3;
}

void TestControls::designFontsAreInstalledFamilies_data()
{
    // The fonts the set-up installs (fonts-liberation2, fonts-comic-neue, fonts-dejavu-core).
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("installed");
    QTest::newRow("the designed base font") << "MS Sans Serif"
                                            << "Liberation Sans";
    QTest::newRow("the product's name") << "Tempus Sans ITC"
                                        << "Comic Neue";
    QTest::newRow("the contact line") << "Times New Roman"
                                      << "Liberation Serif";
    QTest::newRow("an installed family stays") << "DejaVu Sans"
                                               << "DejaVu Sans";
    // With nothing to fall back on, the name comes back unchanged, not empty.
    QTest::newRow("no substitute installed: itself") << "No Such Family"
                                                     << "No Such Family";
}

// A design family the system lacks is replaced, once, by the first of its substitutes
// that is installed: painting never searches for a fallback.
void TestControls::designFontsAreInstalledFamilies()
{
    QFETCH(QString, design);
    QFETCH(QString, installed);
    QCOMPARE(installedFamily(design), installed);
    // Both ways to a family must agree, or a label's font could differ from what the lookup
    // promises.
    QCOMPARE(designFont(design, 10).family(), installed);
}

// The fitted size is found without measuring every size on the way: it must still be the one
// that trying each size from the largest gives.
void TestControls::aFittedFontIsTheLargestStepThatFits()
{
    // The plain reference: shrink by one step while the text is too wide and the size is above the
    // least. It stops at the first size at or below the least, even if the text still does not
    // fit.
    auto stepByStep = [](QFont font, const QString& text, int width, double least, double step) {
        while (font.pointSizeF() > least && QFontMetrics(font).horizontalAdvance(text) > width)
            font.setPointSizeF(font.pointSizeF() - step);
        return font.pointSizeF();
    };
    const QString texts[] = {QStringLiteral("Sol#"), QStringLiteral("Intervalles"),
                             QStringLiteral("Your answer: C, E, G (3 of 3)"), QStringLiteral("i")};
    for (const QString& text : texts) {
        // Both steps are exact in binary, so the sizes can be compared with != and no tolerance.
        // From 14 down to 5 there are 18 steps of 0.5 or 36 of 0.25.
        for (const double step : {0.5, 0.25}) {
            // From a width nothing fits in to one with ample room for the short texts, so both
            // ends of the search are covered.
            for (int width = 1; width < 260; width += 3) {
                QFont start = designFont(QStringLiteral("MS Sans Serif"), 14);
                const double expected = stepByStep(start, text, width, 5, step);
                const double found = fittedFont(start, text, width, 5, step).pointSizeF();
                // Tested by hand so that the failure names the text, width and step, which a plain
                // compare inside three loops would not show.
                if (found != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" in %2 px, steps of %3: %4 pt, not %5")
                                         .arg(text)
                                         .arg(width)
                                         .arg(step)
                                         .arg(found)
                                         .arg(expected)));
            }
        }
    }
    // The font's own size when the text fits at once; the least step when nothing fits.
    const QFont start = designFont(QStringLiteral("MS Sans Serif"), 14);
    QCOMPARE(fittedFont(start, QStringLiteral("C"), 1000, 5).pointSizeF(), start.pointSizeF());
    QVERIFY(fittedFont(start, QStringLiteral("Intervalles"), 1, 5).pointSizeF() <= 5);
}

int main(int argc, char* argv[])
{
    // Built before the choice below, since the child's routine needs the application object as
    // much as the tests do.
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("ORDANO_NO_SERVER_CHILD"))
        return playWithoutSoundServer();
    TestControls test;
    // Qt Test returns 0 when nothing failed.
    return QTest::qExec(&test, argc, argv);
}

void TestControls::aFlowRowWrapsWhereItIsNarrow_data()
{
    QTest::addColumn<int>("fitting"); // how many cells the width has room for
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("rightToLeft");
    // Six cells, so the lines are six divided by the cells that fit, rounded up: 6 gives 1, 4
    // gives 2, 1 gives 6.
    QTest::newRow("all in one line") << 6 << 1 << false;
    QTest::newRow("room for four") << 4 << 2 << false;
    QTest::newRow("room for one") << 1 << 6 << false;
    QTest::newRow("right to left, room for four") << 4 << 2 << true;
}

// Six buttons of one size: a cell for each, as many to a line as the width holds, the
// window growing down for the lines; nothing overlaps, nothing is cut, the order reads in
// the desktop's direction.
void TestControls::aFlowRowWrapsWhereItIsNarrow()
{
    QFETCH(int, fitting);
    QFETCH(int, lines);
    QFETCH(bool, rightToLeft);
    QWidget window;
    window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto* column = new QVBoxLayout(&window);
    // No margins here and no spacing in the row, so that widths and heights are plain multiples of
    // the 80 by 30 cells.
    column->setContentsMargins(0, 0, 0, 0);
    auto* rowWidget = new QWidget;
    auto* row = new FlowRow(rowWidget);
    row->setSpacing(0);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < 6; ++i) {
        buttons.push_back(new QPushButton(QStringLiteral("Button %1").arg(i)));
        buttons.back()->setFixedSize(80, 30);
        row->addWidget(buttons.back());
    }
    column->addWidget(rowWidget);
    // Takes up the spare height, so the row is not stretched beyond its lines.
    column->addStretch(1);
    // Ten pixels over a whole number of cells: for four that is 330, enough for 320 but not for a
    // fifth cell at 400.
    window.resize(fitting * 80 + 10, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The lines the width needs become the window's least height.
    QTRY_COMPARE(window.minimumSizeHint().height(), lines * 30);
    // Grows the window to the height its lines need, and never shrinks it; the layout then gets a
    // moment to settle.
    window.resize(window.width(), std::max(window.height(), lines * 30));
    QTest::qWait(20);
    // Buttons on one line share their top edge, so the number of different tops is the number of
    // lines.
    QSet<int> tops;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QVERIFY(rowWidget->rect().contains(buttons[i]->geometry()));
        tops.insert(buttons[i]->y());
        // Starting after i compares every pair once, 15 for six buttons.
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            QVERIFY(!buttons[i]->geometry().intersects(buttons[j]->geometry()));
    }
    QCOMPARE(tops.size(), lines);
    // In a single column the first two buttons have the same x, which tells nothing about
    // direction.
    if (lines > 1 && fitting > 1) {
        const bool firstOnTheRight = buttons[0]->x() > buttons[1]->x();
        QCOMPARE(firstOnTheRight, rightToLeft);
    }
}

#include "tst_controls.moc"
