#include "support/windowfixture.h"

#include "exercise/exercisewindow.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/slider.h"
#include "shell/variabiliglobali.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace ordano;
using ordano::testing::WindowFixture;

Q_DECLARE_METATYPE(ordano::ExerciseKind)

namespace {

void addWindowColumn()
{
    QTest::addColumn<ExerciseKind>("kind");
}

void addEveryWindow()
{
    QTest::newRow("melody") << ExerciseKind::Melody;
    QTest::newRow("intervals") << ExerciseKind::Intervals;
    QTest::newRow("chords") << ExerciseKind::Chords;
    QTest::newRow("scales") << ExerciseKind::Scales;
}

} // namespace

// What the four exercise windows share, run on each of them.
class TestExercise : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void designedStateAfterLoad_data();
    void designedStateAfterLoad();
    void modeSwitchesNeverRestoreTheLabels_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void modeSwitchesNeverRestoreTheLabels();
    void feedbackRightAndWrong_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void feedbackRightAndWrong();
    void updatepercentReadsTheLabels_data();
    void updatepercentReadsTheLabels();
    void resetZeroesOnlyTheCounters_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void resetZeroesOnlyTheCounters();
    void stopNoiseSends6400NoteOffsOnTheChannel_data()
    {
        addWindowColumn();
        addEveryWindow();
    }
    void stopNoiseSends6400NoteOffsOnTheChannel();
    void closeDuringPlaybackWaitsForItsEnd();

private:
    ExerciseWindow* open(ExerciseKind kind) { return f->open<ExerciseWindow>(kind); }

    std::unique_ptr<WindowFixture> f;
};

void TestExercise::init()
{
    f = std::make_unique<WindowFixture>();
}

void TestExercise::cleanup()
{
    f.reset();
}

void TestExercise::designedStateAfterLoad_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("freeCaption");
    QTest::addColumn<bool>("testAbove");
    QTest::addColumn<QString>("stopName");
    QTest::addColumn<QString>("stopCaption");
    QTest::addColumn<QString>("questionsName");
    QTest::addColumn<QString>("sliderFrame");
    QTest::addColumn<int>("sliderMax");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<double>("feedbackPoints");
    QTest::addColumn<double>("answerPoints");
    QTest::newRow("melody") << ExerciseKind::Melody << "No test" << true << "stoponoise"
                            << "Stop noise!"
                            << "Label4"
                            << "Delay " << 3000 << 250 << 1000 << "" << 13.5 << 18.0;
    QTest::newRow("intervals") << ExerciseKind::Intervals << "No test" << false << "stopnoise"
                               << "Stop noise!"
                               << "Label8"
                               << "Interval time [ms]" << 2000 << 100 << 1000 << "1000" << 18.0
                               << 18.0;
    QTest::newRow("chords") << ExerciseKind::Chords << "No Test" << false << "stopnoise"
                            << "Stop noise!"
                            << "Label8"
                            << "Arpeggio time [ms]" << 2000 << 100 << 1000 << "1000" << 18.0
                            << 18.0;
    // The design text of its value label is "500"; setting the slider at load shows 250.
    QTest::newRow("scales") << ExerciseKind::Scales << "No Test" << false << "stopnoise"
                            << "&Stop noise!"
                            << "Label8"
                            << "Intervals [ms]" << 2000 << 100 << 250 << "250" << 18.0 << 13.5;
}

void TestExercise::designedStateAfterLoad()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, freeCaption);
    QFETCH(bool, testAbove);
    QFETCH(QString, stopName);
    QFETCH(QString, stopCaption);
    QFETCH(QString, questionsName);
    QFETCH(QString, sliderFrame);
    QFETCH(int, sliderMax);
    QFETCH(int, ticks);
    QFETCH(int, start);
    QFETCH(QString, valueLabel);
    QFETCH(double, feedbackPoints);
    QFETCH(double, answerPoints);
    ExerciseWindow* w = open(kind);
    QVERIFY(w->Notest->isChecked());
    QCOMPARE(w->Notest->text(), freeCaption);
    QCOMPARE(w->Test->y() < w->Notest->y(), testAbove);
    QVERIFY(!w->Frame5->isEnabled());
    for (QLabel* l : {w->questionsCount, w->rightCount, w->Label7, w->Label6})
        QVERIFY(!l->isEnabled());
    QVERIFY(!w->ResetButton->isEnabled());
    QVERIFY(!w->Reveal->isEnabled());
    QVERIFY(!w->Repeat->isEnabled());
    QCOMPARE(w->questionsCount->objectName(), questionsName);
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->rightCount->text(), QStringLiteral("0"));
    QCOMPARE(w->Label7->text(), QStringLiteral("0"));
    QCOMPARE(w->Label6->text(), QStringLiteral("%"));
    QVERIFY(w->rightwronglabel->text().isEmpty());
    QVERIFY(w->Label1->text().isEmpty());
    QPushButton* stop = w->findChild<QPushButton*>(stopName);
    QVERIFY(stop);
    QCOMPARE(stop->text(), stopCaption);
    QCOMPARE(w->sliderFrame->title(), sliderFrame);
    QCOMPARE(w->Slider1->maximum(), sliderMax);
    QCOMPARE(w->Slider1->tickInterval(), ticks);
    QCOMPARE(w->Slider1->singleStep(), 1);
    QCOMPARE(w->Slider1->pageStep(), 5);
    QCOMPARE(w->Slider1->Value(), start);
    QCOMPARE(w->sliderLabel ? w->sliderLabel->text() : QString(), valueLabel);
    QCOMPARE(w->rightwronglabel->font().pointSizeF(), feedbackPoints);
    QCOMPARE(w->Label1->font().pointSizeF(), answerPoints);
    QCOMPARE(w->Label7->font().pointSizeF(), 24.0);
    if (w->sliderLabel) {
        w->Slider1->setValue(1234);
        QCOMPARE(w->sliderLabel->text(), QStringLiteral("1234"));
    }
}

void TestExercise::modeSwitchesNeverRestoreTheLabels()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    w->Test->click();
    QVERIFY(w->Frame5->isEnabled() && w->ResetButton->isEnabled() && w->Label7->isEnabled());
    QVERIFY(!w->Reveal->isEnabled());
    w->questionsCount->setText(QStringLiteral("4"));
    w->givefeedback(true);
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Right!"));
    const QString percent = w->Label7->text();
    w->Notest->click();
    QVERIFY(w->rightwronglabel->text().isEmpty());
    QVERIFY(w->Label1->text().isEmpty());
    QVERIFY(w->Reveal->isEnabled());
    w->Test->click();
    QVERIFY(w->rightwronglabel->text().isEmpty()); // not restored
    QCOMPARE(w->questionsCount->text(), QStringLiteral("4"));
    QCOMPARE(w->rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->Label7->text(), percent);
    QVERIFY(f->recorder->sent().isEmpty());
}

void TestExercise::feedbackRightAndWrong()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    const QString player = w->player().objectName();
    w->Test->click();
    w->questionsCount->setText(QStringLiteral("2"));
    w->givefeedback(true);
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->rightwronglabel->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(w->rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->Label7->text(), QStringLiteral("50"));
    w->givefeedback(false);
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->rightwronglabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(w->rightCount->text(), QStringLiteral("1"));
    QCOMPARE(f->recorder->entries(),
             QStringList({player + " play right.wav", player + " play wrong.wav"}));
    QCOMPARE(w->player().FileName(), QStringLiteral("wrong.wav"));
}

void TestExercise::updatepercentReadsTheLabels_data()
{
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("no question: unchanged") << "0"
                                            << "1"
                                            << "37"
                                            << "37";
    QTest::newRow("two thirds round down") << "3"
                                           << "2"
                                           << "0"
                                           << "66";
    QTest::newRow("more right than asked") << "1"
                                           << "2"
                                           << "0"
                                           << "200";
    QTest::newRow("none right") << "5"
                                << "0"
                                << "80"
                                << "0";
}

void TestExercise::updatepercentReadsTheLabels()
{
    QFETCH(QString, questions);
    QFETCH(QString, right);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ExerciseWindow* w = open(ExerciseKind::Chords);
    w->questionsCount->setText(questions);
    w->rightCount->setText(right);
    w->Label7->setText(before);
    w->updatepercent();
    QCOMPARE(w->Label7->text(), after);
}

void TestExercise::resetZeroesOnlyTheCounters()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    w->Test->click();
    w->questionsCount->setText(QStringLiteral("3"));
    w->givefeedback(false);
    const QString feedback = w->rightwronglabel->text();
    const QString answer = w->Label1->text();
    w->ResetButton->click();
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->rightCount->text(), QStringLiteral("0"));
    QCOMPARE(w->Label7->text(), QStringLiteral("0"));
    QCOMPARE(w->rightwronglabel->text(), feedback);
    QCOMPARE(w->Label1->text(), answer);
}

void TestExercise::stopNoiseSends6400NoteOffsOnTheChannel()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    variabiliglobali::midichannel = 3;
    w->stopButton->click();
    const QStringList sent = f->recorder->sent();
    QCOMPARE(sent.size(), 6400);
    QCOMPARE(f->recorder->entries().size(), 6400); // nothing else
    for (int pass = 0; pass < 50; ++pass)
        for (int n = 0; n < 128; ++n)
            QCOMPARE(sent[pass * 128 + n],
                     QStringLiteral("82 %1 00").arg(n, 2, 16, QLatin1Char('0')).toUpper());
}

void TestExercise::closeDuringPlaybackWaitsForItsEnd()
{
    ExerciseWindow* chords = open(ExerciseKind::Chords);
    ExerciseWindow* w = open(ExerciseKind::Melody);
    int asked = 0;
    f->shell->askExitQuestion = [&asked](QWidget*) {
        ++asked;
        return false;
    };
    auto* combo = w->findChild<QComboBox*>("nnotescombo");
    QVERIFY(combo);
    combo->setCurrentIndex(2); // three notes: two waits
    int askedDuringWait = -1;
    bool chordsOpenDuringWait = false;
    f->recorder->duringWait = [&](int) {
        // The close boxes of the playing window and of another one, pressed meanwhile.
        w->close();
        chords->close();
        askedDuringWait = asked;
        chordsOpenDuringWait = f->shell->window(ExerciseKind::Chords) != nullptr;
    };
    w->New->click();
    f->recorder->duringWait = nullptr;
    QCOMPARE(askedDuringWait, 0);
    QVERIFY(chordsOpenDuringWait);
    // The melody played to its end on an open output: closing the chords window
    // meanwhile would have closed it for every window.
    QCOMPARE(f->recorder->sent().size(), 3);
    for (const auto& call : f->recorder->driver->calls)
        if (call.op == ordano::testing::RecordingDriver::Op::Send)
            QCOMPARE(call.result, 0);
    WindowFixture::settle();
    QCOMPARE(asked, 1); // then the closes were carried out: the exit question
    QVERIFY(!f->shell->window(ExerciseKind::Chords));
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
