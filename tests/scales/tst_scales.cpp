#include "support/windowfixture.h"

#include "scales/formscales.h"
#include "shell/app.h"
#include "shell/slider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ordano;
using ordano::testing::notesWithWaits;
using ordano::testing::WindowFixture;

namespace {

QString ticks(const Formscales* w)
{
    QString out;
    for (QCheckBox* b : w->choices)
        out += b->isChecked() ? '1' : '0';
    return out;
}

} // namespace

class TestScales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        f = std::make_unique<WindowFixture>();
        w = f->open<Formscales>(ExerciseKind::Scales);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void selectionButtons_data();
    void selectionButtons();
    void newSendsThePatchThenEveryNoteWithAWaitAfterEach();
    void questionRoots_data();
    void questionRoots();
    void freePlayRootsBeforeAndAfterANew();
    void repeatAfterAShorterFreePlayPlaysTheWholeQuestion();
    void firstTestAnswerOnMajorCountsRight();
    void skippedQuestionsLowerThePercentage();
    void answeredQuestionIgnoresFurtherPressesButRepeats();
    void nothingTickedPlaysNothing();
    void reopenedWindowKeepsTheQuestion();

private:
    std::unique_ptr<WindowFixture> f;
    Formscales* w = nullptr;
};

void TestScales::loadState()
{
    QCOMPARE(w->Combo1->currentText(), QStringLiteral("Fixed C"));
    QCOMPARE(w->Combo1->count(), 13);
    QVERIFY(w->Notest->isChecked());
    QCOMPARE(w->sliderLabel->text(), QStringLiteral("250"));
    QCOMPARE(ticks(w), QStringLiteral("111111100000000000"));
    QVERIFY(!w->Reveal->isEnabled() && !w->Repeat->isEnabled());
    QCOMPARE(w->choices[2]->text(), QStringLiteral("Armonic Minor"));
    QCOMPARE(w->choices[13]->text(), QStringLiteral("Doric"));
    QCOMPARE(w->playButtons[0]->accessibleName(), QStringLiteral("Play Major"));
    QCOMPARE(w->playButtons[17]->objectName(), QStringLiteral("playscale(17)"));
    QCOMPARE(w->Allscales->text(), QStringLiteral("All  Scales"));
    QCOMPARE(w->Frame1->title(), QStringLiteral("Scales and Modes"));
}

void TestScales::selectionButtons_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("ticked");
    QTest::newRow("All Scales") << QStringList{"Allscales"} << "111111111111100000";
    QTest::newRow("All Modes") << QStringList{"Allmodes"} << "111111100000011111";
    QTest::newRow("Main Scales after All Modes")
        << QStringList{"Allmodes", "Mainscales"} << "111111100000000000";
    QTest::newRow("None of the scales keeps the modes")
        << QStringList{"Allmodes", "Nonescales"} << "000000000000011111";
    QTest::newRow("None of the modes")
        << QStringList{"Allscales", "Allmodes", "Nonemodes"} << "111111111111100000";
}

void TestScales::selectionButtons()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, ticked);
    for (const QString& name : buttons)
        w->findChild<QPushButton*>(name)->click();
    QCOMPARE(ticks(w), ticked);
    QVERIFY(f->recorder->journal.empty());
}

void TestScales::newSendsThePatchThenEveryNoteWithAWaitAfterEach()
{
    w->Nonescales->click();
    w->choices[0]->setChecked(true);
    w->Slider1->setValue(300);
    w->New->click();
    QCOMPARE(f->recorder->entries(),
             QStringList{"C0 18 00"} + notesWithWaits({60, 62, 64, 65, 67, 69, 71, 72}, 300));
    QVERIFY(w->Repeat->isEnabled() && w->Reveal->isEnabled());
    w->Reveal->click();
    QCOMPARE(w->Label1->text(), QStringLiteral("C major"));
    // Cromatic: 13 notes.
    w->choices[0]->setChecked(false);
    w->choices[8]->setChecked(true);
    w->Slider1->setValue(0);
    f->recorder->clear();
    w->New->click();
    QCOMPARE(f->recorder->sent().size(), 14); // the patch and 13 notes, no waits at 0
}

void TestScales::questionRoots_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("reveal");
    QTest::newRow("Fixed C") << "Fixed C" << 60 << "C major";
    QTest::newRow("Fixed F") << "Fixed F" << 65 << "F major";
    QTest::newRow("Fixed F# lowered") << "Fixed F#" << 54 << "F# major";
    QTest::newRow("Fixed B lowered") << "Fixed B" << 59 << "B major";
    QTest::newRow("typed text") << "" << 58 << "A# major";
}

void TestScales::questionRoots()
{
    QFETCH(QString, entry);
    QFETCH(int, root);
    QFETCH(QString, reveal);
    w->Nonescales->click();
    w->choices[0]->setChecked(true);
    if (entry.isEmpty())
        w->Combo1->lineEdit()->setText(QStringLiteral("Fixed Q"));
    else
        ordano::testing::choose(w->Combo1, entry);
    w->New->click();
    QCOMPARE(f->recorder->sent().value(1), ordano::testing::noteOn(root));
    w->Reveal->click();
    QCOMPARE(w->Label1->text(), reveal);
}

void TestScales::freePlayRootsBeforeAndAfterANew()
{
    ordano::testing::choose(w->Combo1, QStringLiteral("Fixed D"));
    w->Slider1->setValue(0);
    w->playButtons[0]->click(); // no patch before a free play
    QCOMPARE(f->recorder->sent(), notesWithWaits({62, 64, 66, 67, 69, 71, 73, 74}, -1));
    ordano::testing::choose(w->Combo1, QStringLiteral("Fixed C"));
    w->Nonescales->click();
    w->choices[1]->setChecked(true);
    w->New->click();
    ordano::testing::choose(w->Combo1, QStringLiteral("Fixed D"));
    f->recorder->clear();
    w->playButtons[0]->click();
    QCOMPARE(f->recorder->sent(), notesWithWaits({60, 62, 64, 65, 67, 69, 71, 72}, -1));
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
}

void TestScales::repeatAfterAShorterFreePlayPlaysTheWholeQuestion()
{
    w->Nonescales->click();
    w->choices[0]->setChecked(true);
    w->Slider1->setValue(0);
    w->New->click();
    w->playButtons[4]->click(); // a pentatonic free play
    f->recorder->clear();
    w->Repeat->click();
    QCOMPARE(f->recorder->sent(),
             QStringList{"C0 18 00"} + notesWithWaits({60, 62, 64, 65, 67, 69, 71, 72}, -1));
}

void TestScales::firstTestAnswerOnMajorCountsRight()
{
    w->Test->click();
    w->playButtons[0]->click();
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->rightCount->text(), QStringLiteral("1"));
    QCOMPARE(w->Label7->text(), QStringLiteral("0")); // no question counted yet
    QCOMPARE(w->Label1->text(), QStringLiteral("C major"));
    QCOMPARE(f->recorder->entries(), QStringList({"mci play right.wav"})); // nothing sounded
}

void TestScales::skippedQuestionsLowerThePercentage()
{
    w->Test->click();
    w->Nonescales->click();
    w->choices[3]->setChecked(true);
    w->Slider1->setValue(0);
    w->New->click();
    QCOMPARE(w->Label7->text(), QStringLiteral("0")); // 0 of 1 at once
    w->playButtons[3]->click();
    QCOMPARE(w->Label7->text(), QStringLiteral("100"));
    w->New->click();
    QCOMPARE(w->Label7->text(), QStringLiteral("100")); // answered: not recomputed
    w->New->click();
    QCOMPARE(w->questionsCount->text(), QStringLiteral("3"));
    QCOMPARE(w->Label7->text(), QStringLiteral("33")); // the skipped one counts at once
}

void TestScales::answeredQuestionIgnoresFurtherPressesButRepeats()
{
    w->Test->click();
    w->Nonescales->click();
    w->choices[5]->setChecked(true);
    w->Slider1->setValue(0);
    w->New->click();
    w->playButtons[0]->click();
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->Label1->text(), QStringLiteral("C minor pentatonic"));
    f->recorder->clear();
    w->playButtons[5]->click();
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Wrong!"));
    QVERIFY(f->recorder->journal.empty());
    w->Repeat->click();
    QCOMPARE(f->recorder->sent().size(), 7); // the patch and 6 notes
}

void TestScales::nothingTickedPlaysNothing()
{
    w->Label1->setText(QStringLiteral("x"));
    w->Nonescales->click();
    w->New->click();
    QVERIFY(f->recorder->journal.empty());
    QVERIFY(w->Label1->text().isEmpty());
    QVERIFY(w->Repeat->isEnabled());
    w->Repeat->click(); // no question yet: only the patch
    QCOMPARE(f->recorder->entries(), QStringList({"C0 18 00"}));
    w->Reveal->click();
    QCOMPARE(w->Label1->text(), QStringLiteral("C major"));
}

void TestScales::reopenedWindowKeepsTheQuestion()
{
    ordano::testing::choose(w->Combo1, QStringLiteral("Fixed E"));
    w->Test->click();
    w->Nonescales->click();
    w->choices[0]->setChecked(true);
    w->Slider1->setValue(0);
    w->New->click(); // unanswered question on E
    w->close();
    WindowFixture::settle();
    w = f->open<Formscales>(ExerciseKind::Scales);
    QCOMPARE(w->questionsCount->text(), QStringLiteral("0"));
    QVERIFY(!w->Repeat->isEnabled());
    QCOMPARE(w->Combo1->currentText(), QStringLiteral("Fixed C"));
    w->Slider1->setValue(0);
    w->playButtons[7]->click(); // free play still on the old question's root
    QCOMPARE(f->recorder->sent().first(), ordano::testing::noteOn(64));
    w->Test->click();
    w->playButtons[0]->click(); // judged against the earlier question
    QCOMPARE(w->rightwronglabel->text(), QStringLiteral("Right!"));
}

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
