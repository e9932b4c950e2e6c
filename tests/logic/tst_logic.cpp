#include "exercise/randomsource.h"
#include "exercise/scoring.h"
#include "melody/melodylogic.h"

#include <QTest>

using namespace ordano;

class TestLogic : public QObject {
    Q_OBJECT

private slots:
    void percentage_data();
    void percentage();
    void scoreOfARun_data();
    void scoreOfARun();
    void pickIndexIsFairAndInRange_data();
    void pickIndexIsFairAndInRange();
    void melodyNames();
    void melodyRevealEndsWithABlank();
    void melodyJudgedByPitchClassInOrder_data();
    void melodyJudgedByPitchClassInOrder();
    void presets();
};

void TestLogic::percentage_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("expected"); // -1: unchanged
    QTest::newRow("no question yet") << 0 << 0 << -1;
    QTest::newRow("right without a question") << 0 << 3 << -1;
    QTest::newRow("first question unanswered") << 1 << 0 << 0;
    QTest::newRow("all right") << 4 << 4 << 100;
    QTest::newRow("two of three rounds down") << 3 << 2 << 66;
    QTest::newRow("one of three") << 3 << 1 << 33;
    QTest::newRow("after a reset with a question pending") << 1 << 2 << 200;
    QTest::newRow("melody notes") << 7 << 3 << 42;
}

void TestLogic::percentage()
{
    QFETCH(int, questions);
    QFETCH(int, right);
    QFETCH(int, expected);
    const std::optional<int> p = scorePercentage(questions, right);
    QCOMPARE(p.has_value(), expected >= 0);
    if (p)
        QCOMPARE(*p, expected);
}

// A run as the windows count it: "a3" asks three questions (a melody of three notes), "r1"
// answers one right. The percentage is what the window shows: rounded down.
void TestLogic::scoreOfARun_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("percent"); // -1: none yet
    QTest::newRow("nothing asked") << "" << 0 << 0 << -1;
    QTest::newRow("one right") << "a1 r1" << 1 << 1 << 100;
    QTest::newRow("a skipped question stays counted") << "a1 a1 r1" << 2 << 1 << 50;
    QTest::newRow("two of three") << "a1 r1 a1 a1 r1" << 3 << 2 << 66;
    QTest::newRow("seven of eleven") << "a4 r4 a4 r3 a3" << 11 << 7 << 63;
    QTest::newRow("melodies count their notes") << "a2 r2 a3 a1" << 6 << 2 << 33;
    QTest::newRow("an answer after a Reset") << "r1" << 0 << 1 << -1;
}

void TestLogic::scoreOfARun()
{
    QFETCH(QString, run);
    QFETCH(int, asked);
    QFETCH(int, right);
    QFETCH(int, percent);
    Score score;
    for (const QString& step : run.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int n = step.mid(1).toInt();
        if (step.startsWith(QLatin1Char('a')))
            score.ask(n);
        else
            score.answerRight(n);
    }
    QCOMPARE(score.asked, asked);
    QCOMPARE(score.right, right);
    QCOMPARE(score.percent().value_or(-1), percent);
    QCOMPARE(score, (Score{asked, right}));
}

void TestLogic::pickIndexIsFairAndInRange_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("lowest draw") << 0.0 << 7 << 0;
    QTest::newRow("just below a boundary") << (1.0 / 7 - 1e-12) << 7 << 0;
    QTest::newRow("on a boundary") << (1.0 / 7 + 1e-12) << 7 << 1;
    QTest::newRow("highest draw") << 0.9999999 << 12 << 11;
    QTest::newRow("a draw of exactly 1 stays in range") << 1.0 << 12 << 11;
    QTest::newRow("one candidate") << 0.5 << 1 << 0;
    QTest::newRow("no candidate") << 0.5 << 0 << -1;
}

void TestLogic::pickIndexIsFairAndInRange()
{
    QFETCH(double, r);
    QFETCH(int, count);
    QFETCH(int, expected);
    QCOMPARE(pickIndex(r, count), expected);
}

void TestLogic::melodyNames()
{
    const QStringList expected{"C", "C #", "D", "D #", "E", "F", "F #", "G", "G #", "A", "A#", "B"};
    for (int pc = 0; pc < 12; ++pc) {
        QCOMPARE(melodyNoteName(pc), expected[pc]);
        QCOMPARE(melodyNoteName(pc + 120), expected[pc]); // the octave does not matter
    }
}

void TestLogic::melodyRevealEndsWithABlank()
{
    QCOMPARE(melodyRevealText({60, 64, 67}), QStringLiteral("C E G "));
    QCOMPARE(melodyRevealText({51, 130}), QStringLiteral("D # A# "));
    QCOMPARE(melodyRevealText({}), QString());
}

void TestLogic::melodyJudgedByPitchClassInOrder_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("right");
    QTest::newRow("same classes, other octaves")
        << QList<int>{48, 88, 127} << QList<int>{0, 4, 7} << true;
    QTest::newRow("order matters") << QList<int>{60, 64} << QList<int>{4, 0} << false;
    QTest::newRow("one wrong key spoils all")
        << QList<int>{60, 62, 64} << QList<int>{0, 2, 5} << false;
    QTest::newRow("top octave above the MIDI range") << QList<int>{131} << QList<int>{11} << true;
    QTest::newRow("no notes at all") << QList<int>{} << QList<int>{3} << true;
}

void TestLogic::melodyJudgedByPitchClassInOrder()
{
    QFETCH(QList<int>, notes);
    QFETCH(QList<int>, keys);
    QFETCH(bool, right);
    QCOMPARE(melodyAnswerRight(std::vector<int>(notes.begin(), notes.end()),
                               std::vector<int>(keys.begin(), keys.end())),
             right);
}

void TestLogic::presets()
{
    const std::array<bool, 12> cMajor = notePreset(NotePreset::CMajor);
    for (int pc = 0; pc < 12; ++pc)
        QCOMPARE(cMajor[pc],
                 pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11);
    const std::array<bool, 10> guitar = octavePreset(OctavePreset::Guitar);
    const std::array<bool, 10> piano = octavePreset(OctavePreset::Piano);
    for (int j = 0; j < 10; ++j) {
        QCOMPARE(guitar[j], j >= 3 && j <= 6);
        QCOMPARE(piano[j], j >= 2 && j <= 7);
    }
    // Guitar spans notes 48-95, piano 36-107.
    QCOMPARE(melodyNote(4, 0), 48);
    QCOMPARE(melodyNote(7, 11), 95);
    QCOMPARE(melodyNote(3, 0), 36);
    QCOMPARE(melodyNote(8, 11), 107);
    QCOMPARE(melodyNote(10, 11), 131);
}

QTEST_GUILESS_MAIN(TestLogic)
#include "tst_logic.moc"
