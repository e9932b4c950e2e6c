#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/soundcheck.h"
#include "support/windowfixture.h"

#include "exercise/waiter.h"
#include "intervals/formintervalli.h"
#include "shell/app.h"
#include "shell/slider.h"
#include "shell/variabiliglobali.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ordano;
using ordano::testing::choose;
using ordano::testing::noteOn;
using ordano::testing::WindowFixture;

class TestIntervals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        f = std::make_unique<WindowFixture>();
        w = f->open<Formintervalli>(ExerciseKind::Intervals);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void newSoundsTheIntervalThenCounts_data();
    void newSoundsTheIntervalThenCounts();
    void randomRootIsNotLowered();
    void repeatReadsTheDirectionWhenItPlays();
    void freePlaySendsThePatchAndUsesTheQuestionRootOnceOneExists();
    void wrongThenRightAnswer();
    void scoreSequence();
    void revealAndAnswerBeforeTheFirstNew();
    void reopenedWindowKeepsTheQuestionRoot();
    void repeatBeforeAnyQuestionSoundsNothing();
    void typedRootTextGivesA58Root();
    void loadingSetsTheVolumeBackTo100();
    void intervalThroughTheRealSynthesizer();

private:
    void only(int index)
    {
        w->None->click();
        w->choices[static_cast<std::size_t>(index)]->setChecked(true);
    }

    std::unique_ptr<WindowFixture> f;
    Formintervalli* w = nullptr;
};

void TestIntervals::loadState()
{
    QCOMPARE(w->Frame1->title(), QStringLiteral("Interval Choose              Play"));
    QCOMPARE(w->Combo1->currentText(), QStringLiteral("Fixed C"));
    QVERIFY(w->ascending->isChecked());
    QVERIFY(w->sliderFrame->isEnabled());
    QCOMPARE(w->Slider1->Value(), 1000);
    QCOMPARE(w->sliderLabel->text(), QStringLiteral("1000"));
    QString ticked;
    for (QCheckBox* b : w->choices)
        ticked += b->isChecked() ? '1' : '0';
    QCOMPARE(ticked, QStringLiteral("1010110101011"));
    QCOMPARE(w->choices[5]->text(), QStringLiteral("4th perfect"));
    QCOMPARE(w->choices[7]->text(), QStringLiteral("5th perfect"));
    QCOMPARE(w->discending->text(), QStringLiteral("Discending"));
    QCOMPARE(w->playButtons[0]->accessibleName(), QStringLiteral("Play Unison"));
    QCOMPARE(w->choices[6]->width(), w->choices[5]->width() + 8); // 1455 against 1335 twips
    QCOMPARE(w->Notest->text(), QStringLiteral("No test"));
}

void TestIntervals::newSoundsTheIntervalThenCounts_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("reveal");
    QTest::newRow("octave on Fixed B falling")
        << 12 << "Fixed B"
        << "discending" << 1000 << QStringList{"90 47 64", "wait 1000", "90 3B 64"} << "Octave";
    QTest::newRow("unison") << 0 << "Fixed C"
                            << "ascending" << 500 << QStringList{"90 3C 64", "wait 500", "90 3C 64"}
                            << "Unison";
    QTest::newRow("together ignores the slider")
        << 7 << "Fixed C"
        << "together" << 1500 << QStringList{"90 3C 64", "90 43 64"} << "Perfect 5th";
    QTest::newRow("slider at 0") << 5 << "Fixed D"
                                 << "ascending" << 0 << QStringList{"90 3E 64", "90 43 64"}
                                 << "Perfect 4th";
    QTest::newRow("tritone falling from F#")
        << 6 << "Fixed F#"
        << "discending" << 200 << QStringList{"90 42 64", "wait 200", "90 3C 64"}
        << "5th diminished";
}

void TestIntervals::newSoundsTheIntervalThenCounts()
{
    QFETCH(int, interval);
    QFETCH(QString, root);
    QFETCH(QString, direction);
    QFETCH(int, slider);
    QFETCH(QStringList, sent);
    QFETCH(QString, reveal);
    only(interval);
    choose(w->Combo1, root);
    w->Slider1->setValue(slider);
    w->findChild<QRadioButton*>(direction)->click();
    QCOMPARE(w->sliderFrame->isEnabled(), direction != QLatin1String("together"));
    w->Test->click();
    QStringList countDuringWait;
    f->recorder->duringWait = [&](int) { countDuringWait << w->questionsCount->text(); };
    w->New->click();
    QCOMPARE(f->recorder->entries(), sent);
    for (const QString& c : countDuringWait)
        QCOMPARE(c, QStringLiteral("0")); // counted only after the sounding
    QCOMPARE(w->questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->Label7->text(), QStringLiteral("0"));
    w->Notest->click();
    w->Reveal->click();
    QCOMPARE(w->Label1->text(), reveal);
}

void TestIntervals::randomRootIsNotLowered()
{
    only(11);
    choose(w->Combo1, QStringLiteral("Random"));
    w->Slider1->setValue(0);
    f->recorder->draws = {0.5, 0.99}; // the interval (only one), then the root: 71
    w->New->click();
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(71), noteOn(82)}));
}

void TestIntervals::repeatReadsTheDirectionWhenItPlays()
{
    only(4);
    w->Slider1->setValue(300);
    w->New->click(); // 60 then 64
    w->discending->click();
    f->recorder->clear();
    w->Repeat->click();
    QCOMPARE(f->recorder->entries(),
             QStringList({"90 3C 64", "wait 300", "90 40 64"})); // still rises
    w->together->click();
    f->recorder->clear();
    w->Repeat->click();
    QCOMPARE(f->recorder->entries(), QStringList({"90 3C 64", "90 40 64"}));
}

void TestIntervals::freePlaySendsThePatchAndUsesTheQuestionRootOnceOneExists()
{
    choose(w->Combo1, QStringLiteral("Random"));
    w->Slider1->setValue(100);
    f->recorder->draws = {0.0, 0.5};
    w->playButtons[3]->click();
    w->playButtons[3]->click();
    QCOMPARE(f->recorder->entries(), QStringList({"C0 18 00", "90 3C 64", "wait 100", "90 3F 64",
                                                  "C0 18 00", "90 42 64", "wait 100", "90 45 64"}));
    only(9);
    choose(w->Combo1, QStringLiteral("Fixed E"));
    w->New->click(); // question on 64
    choose(w->Combo1, QStringLiteral("Fixed G"));
    w->discending->click();
    f->recorder->clear();
    w->playButtons[2]->click();
    QCOMPARE(f->recorder->entries(), QStringList({"C0 18 00", "90 40 64", "wait 100", "90 3E 64"}));
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
}

void TestIntervals::wrongThenRightAnswer()
{
    only(3);
    w->Test->click();
    w->New->click();
    f->recorder->clear();
    w->playButtons[4]->click();
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->Label1->text(), QStringLiteral("3rd minor"));
    w->playButtons[3]->click();
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->rightCount->text(), QStringLiteral("0"));
    QCOMPARE(f->recorder->entries(),
             QStringList({"mci play wrong.wav"})); // the buttons never sound in test mode
}

void TestIntervals::scoreSequence()
{
    only(2);
    w->Test->click();
    w->Slider1->setValue(0);
    auto score = [this] {
        return QStringList{w->questionsCount->text(), w->rightCount->text(), w->Label7->text()};
    };
    w->New->click();
    w->playButtons[2]->click();
    QCOMPARE(score(), QStringList({"1", "1", "100"}));
    w->New->click();
    w->playButtons[0]->click();
    QCOMPARE(score(), QStringList({"2", "1", "50"}));
    w->New->click();
    QCOMPARE(score(), QStringList({"3", "1", "50"}));
    w->New->click();
    QCOMPARE(score(), QStringList({"4", "1", "25"}));
}

void TestIntervals::revealAndAnswerBeforeTheFirstNew()
{
    QVERIFY(!w->Reveal->isEnabled());
    w->Test->click();
    w->Notest->click();
    QVERIFY(w->Reveal->isEnabled());
    w->Reveal->click();
    QCOMPARE(w->Label1->text(), QStringLiteral("Unison"));
    w->Test->click();
    w->playButtons[0]->click();
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->Label7->text(), QStringLiteral("0"));
}

void TestIntervals::reopenedWindowKeepsTheQuestionRoot()
{
    only(7);
    choose(w->Combo1, QStringLiteral("Fixed E"));
    w->Test->click();
    w->New->click();
    QCOMPARE(w->questionsCount->text(), QStringLiteral("1"));
    f->recorder->clear();
    w->close();
    WindowFixture::settle();
    QCOMPARE(f->recorder->entries(), QStringList({"close", "mci close", "close"}));
    w = f->open<Formintervalli>(ExerciseKind::Intervals);
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
    QVERIFY(!w->Repeat->isEnabled());
    w->Slider1->setValue(0);
    w->playButtons[12]->click();
    QCOMPARE(f->recorder->sent(), QStringList({"C0 18 00", noteOn(64), noteOn(76)}));
    w->Test->click();
    w->playButtons[7]->click(); // judged against the question asked before the close
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Right!"));
}

void TestIntervals::repeatBeforeAnyQuestionSoundsNothing()
{
    w->None->click();
    w->New->click(); // no candidate: nothing drawn
    QVERIFY(w->Repeat->isEnabled());
    w->Repeat->click();
    QVERIFY(f->recorder->journal.empty());
}

void TestIntervals::typedRootTextGivesA58Root()
{
    only(2);
    w->Slider1->setValue(0);
    w->Combo1->lineEdit()->setText(QStringLiteral("somewhere"));
    w->New->click();
    QCOMPARE(f->recorder->sent(), QStringList({noteOn(58), noteOn(60)}));
}

void TestIntervals::loadingSetsTheVolumeBackTo100()
{
    w->close();
    WindowFixture::settle();
    variabiliglobali::midivolume = 50; // as the settings window leaves it
    w = f->open<Formintervalli>(ExerciseKind::Intervals);
    only(0);
    w->Slider1->setValue(0);
    w->New->click();
    QCOMPARE(f->recorder->sent(), QStringList({"90 3C 64", "90 3C 64"})); // velocity 100
}

void TestIntervals::intervalThroughTheRealSynthesizer()
{
    ORDANO_NEED_SOUND_SERVER();
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
    setWaiter(nullptr);
    w->Form_Activate();
    QCOMPARE(w->Midi().MidiError(), std::string(" 0"));
    only(7);
    choose(w->Combo1, QStringLiteral("Fixed A")); // 69 and 76: 440 and 659.3 Hz
    w->Slider1->setValue(800);
    testing::AudioCapture capture;
    QVERIFY2(capture.start(), capture.error().c_str());
    QTest::qWait(300);
    w->New->click();
    QTest::qWait(900);
    const std::vector<float> heard = capture.stop();
    w->stopButton->click();
    setWaiter(f->recorder.get());

    const int rate = testing::AudioCapture::kRate;
    const std::size_t first = testing::onsetAt(heard, 0, 0.01, rate);
    QVERIFY2(first < heard.size(), "nothing was heard");
    const double root = testing::fundamentalHz(heard, first + rate / 20, 16384, rate, 150, 1000);
    QVERIFY2(std::abs(root - 440.0) < 4.4, qPrintable(QString::number(root)));
    // The second note starts 800 ms later; the root still rings under it, so look for
    // the strongest peak near the fifth.
    const std::size_t second = first + static_cast<std::size_t>(0.8 * rate) + rate / 20;
    const double fifth = testing::strongestHz(heard, second, 16384, rate, 600, 720);
    QVERIFY2(std::abs(fifth - 659.26) < 6.6, qPrintable(QString::number(fifth)));
}

QTEST_MAIN(TestIntervals)
#include "tst_intervals.moc"
