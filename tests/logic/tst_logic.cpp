// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/focusdraw.h"
#include "common/notenames.h"
#include "common/notetracker.h"
#include "exercise/exercisemodel.h"
#include "exercise/randomsource.h"
#include "exercise/scoring.h"
#include "melody/melodylogic.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace ordano;

// Checks the rules behind the exercises without opening a window: scoring, drawing, naming and
// judging melodies, tracking heard notes, and the model that ties ticks, questions and score
// together. Most tests are tables, where a _data function lists inputs with results worked out by
// hand and its partner runs once per row. Random draws are replaced by fixed numbers, an even grid
// or a seeded engine, so a failure can be repeated.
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
    void focusWeightFollowsRecentAnswers_data();
    void focusWeightFollowsRecentAnswers();
    void focusedDrawFavoursMissedItemsAndStarvesNone_data();
    void focusedDrawFavoursMissedItemsAndStarvesNone();
    void melodyHistoryIsReadNoteByNote();
    void heardNotesCountOnceHeldSteady_data();
    void heardNotesCountOnceHeldSteady();
    void theModelFollowsTicksInItsItemsOrder();
    void theModelKeepsEveryQuestionOnceAsTheWindowCountedIt();
    void theModelsFocusedDrawReadsItsOwnItems();
    void aMelodyInAKeyMovesByItsRule_data();
    void aMelodyInAKeyMovesByItsRule();
};

void TestLogic::percentage_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("expected"); // -1: unchanged
    QTest::newRow("no question yet") << 0 << 0 << -1;
    // Without a question there is nothing to divide by, so the result is no value at all, not 0.
    QTest::newRow("right without a question") << 0 << 3 << -1;
    QTest::newRow("first question unanswered") << 1 << 0 << 0;
    QTest::newRow("all right") << 4 << 4 << 100;
    // 200 / 3 is 66.67, and the fraction is dropped, not rounded to 67.
    QTest::newRow("two of three rounds down") << 3 << 2 << 66;
    QTest::newRow("one of three") << 3 << 1 << 33;
    // The result is not held to 100: two right answers against one question give 200.
    QTest::newRow("after a reset with a question pending") << 1 << 2 << 200;
    QTest::newRow("melody notes") << 7 << 3 << 42;
}

void TestLogic::percentage()
{
    QFETCH(int, questions);
    QFETCH(int, right);
    QFETCH(int, expected);
    const std::optional<int> p = scorePercentage(questions, right);
    // Checked before the value is read. An expected 0 still demands a value, since only a negative
    // number stands for none.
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
    // 4 + 4 + 3 asked and 4 + 3 right: 700 / 11 is 63.6, shown as 63.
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
    // Empty parts are skipped, so the empty run takes no step and leaves the score as it was
    // built.
    for (const QString& step : run.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The number after the letter is how many notes the step covers: "a3" gives 3.
        const int n = step.mid(1).toInt();
        if (step.startsWith(QLatin1Char('a')))
            score.ask(n);
        else
            score.answerRight(n);
    }
    QCOMPARE(score.asked, asked);
    QCOMPARE(score.right, right);
    // The missing percentage becomes -1 here, to match the column. No real percentage in the table
    // is negative, so the two cannot be confused.
    QCOMPARE(score.percent().value_or(-1), percent);
    QCOMPARE(score, (Score{asked, right}));
}

void TestLogic::pickIndexIsFairAndInRange_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("lowest draw") << 0.0 << 7 << 0;
    // The index is the draw times the count, rounded down. The tiny offset of 1e-12 keeps this row
    // and the next clearly on either side of 1/7, where a double could fall either way.
    QTest::newRow("just below a boundary") << (1.0 / 7 - 1e-12) << 7 << 0;
    QTest::newRow("on a boundary") << (1.0 / 7 + 1e-12) << 7 << 1;
    QTest::newRow("highest draw") << 0.9999999 << 12 << 11;
    // 1.0 * 12 would give 12, one past the last index, so the result has to be held at 11.
    QTest::newRow("a draw of exactly 1 stays in range") << 1.0 << 12 << 11;
    QTest::newRow("one candidate") << 0.5 << 1 << 0;
    // -1 tells the caller that there was nothing to choose from. It must be checked before it is
    // used as an index.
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
    // The sharps are written with a blank before the sign, apart from "A#". The texts compared
    // elsewhere depend on this exact spelling.
    const QStringList expected{"C", "C #", "D", "D #", "E", "F", "F #", "G", "G #", "A", "A#", "B"};
    for (int pc = 0; pc < 12; ++pc) {
        QCOMPARE(melodyNoteName(pc), expected[pc]);
        QCOMPARE(melodyNoteName(pc + 120), expected[pc]); // the octave does not matter
    }
}

void TestLogic::melodyRevealEndsWithABlank()
{
    QCOMPARE(melodyRevealText({60, 64, 67}), QStringLiteral("C E G "));
    // 51 is 3 above a multiple of 12 and 130 is 10 above one, so these are "D #" and "A#". Each
    // name is followed by a blank, the last one too.
    QCOMPARE(melodyRevealText({51, 130}), QStringLiteral("D # A# "));
    // No notes give no text, not a lone blank.
    QCOMPARE(melodyRevealText({}), QString());
}

void TestLogic::melodyJudgedByPitchClassInOrder_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("right");
    // Notes and keys are compared by their remainder on division by 12: 48, 88 and 127 leave 0, 4
    // and 7.
    QTest::newRow("same classes, other octaves")
        << QList<int>{48, 88, 127} << QList<int>{0, 4, 7} << true;
    QTest::newRow("order matters") << QList<int>{60, 64} << QList<int>{4, 0} << false;
    QTest::newRow("one wrong key spoils all")
        << QList<int>{60, 62, 64} << QList<int>{0, 2, 5} << false;
    QTest::newRow("top octave above the MIDI range") << QList<int>{131} << QList<int>{11} << true;
    // With no notes there is nothing to get wrong, so a key played anyway does not make the answer
    // wrong.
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
    // The seven notes of C major, the white keys of a piano, indexed by pitch class from C = 0.
    const std::array<bool, 12> cMajor = notePreset(NotePreset::CMajor);
    for (int pc = 0; pc < 12; ++pc)
        QCOMPARE(cMajor[pc],
                 pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11);
    // The index starts at 0 while melodyNote() counts octaves from 1: indexes 3 to 6 here are the
    // octaves 4 to 7 below.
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
    // A note is 12 times the octave plus the pitch class. The top one, 10 * 12 + 11 = 131, lies
    // above the MIDI limit of 127, so code that sends notes cannot take each of them as playable.
    QCOMPARE(melodyNote(10, 11), 131);
}

void TestLogic::focusWeightFollowsRecentAnswers_data()
{
    QTest::addColumn<QList<bool>>("rightOldestFirst");
    QTest::addColumn<double>("weight");
    QTest::newRow("never asked") << QList<bool>{} << 1.0;
    QTest::newRow("always right") << QList<bool>{true, true, true} << 1.0;
    // The rows follow one rule: the weight starts at 1, a miss adds 3, and a right answer halves
    // whatever is above 1.
    QTest::newRow("one miss") << QList<bool>{false} << 4.0;
    QTest::newRow("two misses") << QList<bool>{false, false} << 7.0;
    QTest::newRow("a miss then right") << QList<bool>{false, true} << 2.5;
    // 1 + 3 = 4 after the miss, then 2.5, then 1.75: the weight nears 1 again but old misses fade
    // only step by step.
    QTest::newRow("a miss then right twice") << QList<bool>{false, true, true} << 1.75;
    QTest::newRow("right, then a recent miss") << QList<bool>{true, true, true, false} << 4.0;
    // Twenty misses would add up to 61, so this row is decided by the cap alone.
    QTest::newRow("missed over and over: capped")
        << QList<bool>(20, false) << static_cast<double>(kMostWeight);
}

void TestLogic::focusWeightFollowsRecentAnswers()
{
    QFETCH(QList<bool>, rightOldestFirst);
    QFETCH(double, weight);
    QCOMPARE(focusWeight(std::vector<bool>(rightOldestFirst.begin(), rightOldestFirst.end())),
             weight);
}

void TestLogic::focusedDrawFavoursMissedItemsAndStarvesNone_data()
{
    // Histories of three items, newest first as the store gives them; the share each gets
    // of 3,000 draws evenly spread over [0, 1).
    QTest::addColumn<QStringList>("history"); // "item:answered" pairs, "=" for right
    QTest::addColumn<QList<double>>("shares");
    QTest::newRow("no history: uniform") << QStringList{} << QList<double>{1 / 3., 1 / 3., 1 / 3.};
    QTest::newRow("all right: uniform")
        << QStringList{"maj:=", "min:=", "dim:="} << QList<double>{1 / 3., 1 / 3., 1 / 3.};
    // Two misses weigh 7 against 1 and 1, so "min" gets 7 of 9 parts.
    QTest::newRow("min missed twice")
        << QStringList{"min:maj", "min:dim", "maj:="} << QList<double>{1 / 9., 7 / 9., 1 / 9.};
    // Newest first, so the miss at the end of the list came first and the two right answers after
    // it: weight 1.75 of 3.75 in all. Read the other way round, the share would be larger.
    QTest::newRow("min missed, then right twice") << QStringList{"min:=", "min:=", "min:maj"}
                                                  << QList<double>{1 / 3.75, 1.75 / 3.75, 1 / 3.75};
    // An empty answer marks a skipped question. It counts neither as a miss nor as right, so the
    // weights stay at 1.
    QTest::newRow("skips say nothing")
        << QStringList{"min:", "min:", "dim:"} << QList<double>{1 / 3., 1 / 3., 1 / 3.};
    QTest::newRow("everything missed: none starved")
        << QStringList(12, "maj:min") + QStringList(12, "min:maj") + QStringList(12, "dim:maj")
        << QList<double>{1 / 3., 1 / 3., 1 / 3.};
    // "aug" is not among the items drawn from. Its misses must not move the others: one miss on
    // "dim" gives 4 of 6 parts.
    QTest::newRow("an item not ticked is ignored")
        << QStringList{"aug:maj", "aug:maj", "dim:min"} << QList<double>{1 / 6., 1 / 6., 4 / 6.};
}

void TestLogic::focusedDrawFavoursMissedItemsAndStarvesNone()
{
    QFETCH(QStringList, history);
    QFETCH(QList<double>, shares);
    const QStringList items{"maj", "min", "dim"};
    std::vector<PastAnswer> past;
    for (const QString& h : history) {
        const QString asked = h.section(':', 0, 0);
        const QString answered = h.section(':', 1);
        // "=" is turned into the asked item with the right flag set. "min:" leaves the answer
        // empty and the flag false, which is how a skip looks.
        past.push_back({asked, answered == "=" ? asked : answered, answered == "="});
    }
    std::vector<double> weights;
    // resultsPerItem() takes the history newest first and gives each item's results oldest first,
    // the order focusWeight() needs. The empty last argument means each asked text is one item and
    // is not split.
    for (const std::vector<bool>& r : resultsPerItem(items, past, {}))
        weights.push_back(focusWeight(r));
    constexpr int kDraws = 3000;
    QList<int> drawn(items.size(), 0);
    // The midpoints of 3,000 equal steps stand in for random numbers, so each share comes out the
    // same on each run and neither 0 nor 1 is among them.
    for (int i = 0; i < kDraws; ++i)
        ++drawn[pickWeighted(weights, (i + 0.5) / kDraws)];
    for (qsizetype i = 0; i < items.size(); ++i) {
        QVERIFY2(drawn[i] > 0, qPrintable(items[i] + " starved"));
        // 0.002 of 3,000 draws is six, enough for the rounding at the borders between items but
        // too little to hide a wrong weight.
        QVERIFY2(
            std::abs(drawn[i] / double(kDraws) - shares[i]) < 0.002,
            qPrintable(QStringLiteral("%1: %2 of %3").arg(items[i]).arg(drawn[i]).arg(kDraws)));
    }
    // The ends of the range stay inside it.
    QCOMPARE(pickWeighted(weights, 0.0), 0);
    // A draw of 1.0 lies at the very end of the summed weights and must still give the last item,
    // not an index past it.
    QCOMPARE(pickWeighted(weights, 1.0), 2);
}

void TestLogic::melodyHistoryIsReadNoteByNote()
{
    // As the history writes melodies: the reveal's names, "C #" with its blank.
    const std::vector<PastAnswer> past{{"C # E G", "C # E A", false}, // newest
                                       {"G A", "G A", true},
                                       {"C # D", "D D", false},
                                       {"E", "", false}}; // skipped: nothing
    // storedNoteNames splits each melody into notes and turns "C #" into "C#", so the names match
    // the items. Asked and answered are then compared place by place.
    const std::vector<std::vector<bool>> r = resultsPerItem({"C#", "D", "E", "G", "A"}, past, &storedNoteNames);
    // The older melody "C # D" was answered "D D", so C# was missed there while D was right. The
    // newer one has C# right.
    QCOMPARE(r[0], (std::vector<bool>{false, true})); // oldest first
    QCOMPARE(r[1], (std::vector<bool>{true}));
    // E is right once, in the newest melody. The skipped "E" adds no result.
    QCOMPARE(r[2], (std::vector<bool>{true}));
    QCOMPARE(r[3], (std::vector<bool>{true, false}));
    // Only the note asked is charged: G answered as A is a miss for G and says nothing about A.
    QCOMPARE(r[4], (std::vector<bool>{true}));
}

void TestLogic::heardNotesCountOnceHeldSteady_data()
{
    // Stretches of analysed sound, "NOTE+CENTS@DB*MS" (a pitch 0 is none), 5 ms hops; the
    // notes that count, "NOTE/CENTS".
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("notes");
    QTest::newRow("held 60 ms: counts once") << "69+0@-20*300"
                                             << "69/0";
    // 55 ms is 11 hops, one fewer than the 12 a note has to last.
    QTest::newRow("held 55 ms: too short") << "69+0@-20*55"
                                           << "";
    QTest::newRow("the cents it was off, on average") << "72+20@-20*150"
                                                      << "72/20";
    // 50 ms of silence ends the note, so the same pitch afterwards counts again. The 20 ms in the
    // next row are too short for that.
    QTest::newRow("silence between two notes") << "69+0@-20*200 0+0@-90*50 69+0@-20*200"
                                               << "69/0 69/0";
    QTest::newRow("a dip shorter than a gap is the same note")
        << "69+0@-20*200 0+0@-90*20 69+0@-20*200"
        << "69/0";
    QTest::newRow("legato: another semitone counts") << "69+0@-20*200 71+0@-20*200"
                                                     << "69/0 71/0";
    // There is no silence here. The jump in level from -40 back to -20 dB is what marks the second
    // note.
    QTest::newRow("a new attack on the same note counts again")
        << "69+0@-20*200 69+0@-40*100 69+0@-20*200"
        << "69/0 69/0";
    QTest::newRow("too quiet is silence") << "69+0@-60*300"
                                          << "";
    // Over the first 60 ms there are eight hops at +30 and four at -30: 120 / 12 is 10 cents.
    QTest::newRow("vibrato within the semitone") << "69+30@-20*40 69-30@-20*40 69+30@-20*40"
                                                 << "69/10";
    // Each of the first three notes lasts 40 ms, too short to count, and their times must not be
    // added together.
    QTest::newRow("a slide through notes counts where it stays")
        << "60+0@-20*40 61+0@-20*40 62+0@-20*40 64+0@-20*200"
        << "64/0";
    // 40 cents sharp with a wide vibrato: 70 cents at the top, past the next semitone's edge
    // for longer than a note needs to count.
    QTest::newRow("sharp with a wide vibrato: still the one note")
        << "69+40@-20*100 69+70@-20*80 69+40@-20*60 69+70@-20*80 69+40@-20*60"
        << "69/40";
    // 90 cents above 69 is 10 below 70, and it is held, so it is a new note. The vibrato row above
    // also passes the halfway point, for 80 ms at a time, but swings back and must stay one note.
    // Its 40 cents come from the opening stretch, as an average over the whole sound would be
    // about 53.
    QTest::newRow("a semitone up, sung in tune, is the next note")
        << "69+0@-20*100 69+90@-20*100"
        << "69/0 70/-10";
}

void TestLogic::heardNotesCountOnceHeldSteady()
{
    QFETCH(QString, sound);
    QFETCH(QString, notes);
    constexpr double kHop = 0.005;
    NoteTracker tracker(kHop);
    QStringList heard;
    for (const QString& stretch : sound.split(' ', Qt::SkipEmptyParts)) {
        // The groups are the note, its signed cents, the level in dB and the length in ms.
        const QRegularExpressionMatch m =
            QRegularExpression(R"((\d+)([+-]\d+)@(-?\d+)\*(\d+))").match(stretch);
        QVERIFY2(m.hasMatch(), qPrintable(stretch));
        const int note = m.captured(1).toInt();
        // Equal temperament from A = 440 Hz at note 69, with the cents as hundredths of a
        // semitone. A pause is passed as 0 Hz, since the formula would give a real pitch for note
        // 0.
        const double hz =
            note == 0
                ? 0
                : 440.0 * std::pow(2.0, (note - 69 + m.captured(2).toDouble() / 100.0) / 12.0);
        // One call per 5 ms, in step with kHop. Changing one without the other would shift the
        // lengths in the table. feed() gives a value only on the hop where a note comes to count,
        // so each note is listed once.
        for (int i = 0; i < m.captured(4).toInt() / 5; ++i)
            if (const std::optional<HeardNote> n = tracker.feed(hz, 0.95, m.captured(3).toDouble()))
                heard << QStringLiteral("%1/%2").arg(n->note).arg(qRound(n->cents));
    }
    QCOMPARE(heard.join(' '), notes);
}

void TestLogic::theModelFollowsTicksInItsItemsOrder()
{
    ExerciseFields fields;
    ExerciseModel model(ExerciseKind::Chords, fields);
    QCOMPARE(model.historyName(), QStringLiteral("Chords"));
    model.setItems({"maj", "min", "7", "dim"});
    QVERIFY(model.tickedItems().empty()); // each item starts unticked
    model.setTicked(3, true);
    model.setTicked(0, true);
    model.setTicked(9, true); // no such item: nothing happens
    model.setTicked(-1, true);
    // Ticked in the order 3, 0 but listed as 0, 3: the list follows the items, whatever the order
    // of the clicks.
    QCOMPARE(model.tickedItems(), (std::vector<int>{0, 3}));
    // Asking about an index outside the items is allowed and answers no.
    QVERIFY(model.isTicked(3) && !model.isTicked(1) && !model.isTicked(9));
    model.setTicked(3, false);
    QCOMPARE(model.tickedItems(), std::vector<int>{0});
    model.setItems({"maj", "min"}); // other items: nothing of the old ticks stays
    QVERIFY(model.tickedItems().empty());
}

// Every test question reaches the history once: skipped when the next is asked before its
// answer, judged with as many questions as the window counted for it; the score follows.
void TestLogic::theModelKeepsEveryQuestionOnceAsTheWindowCountedIt()
{
    // The model works on these fields and does not keep a copy, as the open question can be seen
    // through them below. They are declared first so that they outlive the model.
    ExerciseFields fields;
    ExerciseModel model(ExerciseKind::Melody, fields);
    // count() adds to the questions asked and comes before ask(), which only opens the question.
    // The two numbers have to agree, since the history entry takes its count from the question.
    model.count(3);
    // No question was open before this one, so there is no skipped entry to hand back.
    QVERIFY(!model.ask({"C E G", "", {60, 64, 67}, 3}));
    QVERIFY(fields.open.open());
    // New before an answer: the melody before is kept as skipped, with its three notes.
    model.count(2);
    // Asking while a question is open closes the old one and returns it. The caller has to store
    // the returned entry, as it is given out just this once.
    const std::optional<HistoryEntry> skipped = model.ask({"D F", "", {62, 65}, 2});
    QVERIFY(skipped);
    QCOMPARE(skipped->asked, QStringLiteral("C E G"));
    QVERIFY(skipped->answered.isEmpty() && !skipped->right);
    QCOMPARE(skipped->counted, 3);
    // Judged right: counted as the window counted the question, not as the answer adds.
    const std::optional<HistoryEntry> judged = model.judge(true, 2, "D F", "", "D F");
    QVERIFY(judged);
    QCOMPARE(judged->counted, 2);
    QVERIFY(judged->right);
    QVERIFY(model.answered() && !fields.open.open());
    // 3 + 2 notes asked, but only the two of the judged melody right: the skipped one stays in the
    // total.
    QCOMPARE(model.score(), (Score{5, 2}));
    QVERIFY(!model.takeOpen()); // nothing is left to keep
    // An answer that names nothing asked counts, and keeps nothing.
    QVERIFY(!model.judge(true, 1, QString(), QString(), QString()));
    // The right answers go up from 2 to 3 even though no entry came back.
    QCOMPARE(model.score().right, 3);
    model.resetScore();
    QCOMPARE(model.score(), Score{});
}

namespace {

// Gives the same number on each call, so the item drawn can be worked out by hand. It also counts
// the reseeds, to show that a draw asks for one.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double r) : m_r(r) {}
    void reseed() override { ++reseeds; }
    double next() override { return m_r; }
    int reseeds = 0;

private:
    double m_r;
};

} // namespace

void TestLogic::theModelsFocusedDrawReadsItsOwnItems()
{
    ExerciseFields fields;
    ExerciseModel chords(ExerciseKind::Chords, fields);
    chords.setItems({"maj", "min", "dim"});
    // "min" missed four times: its weight is the most (12) against 1 and 1.
    std::vector<PastAnswer> recent(4, PastAnswer{"min", "maj", false});
    FixedRandom middle(0.5);
    // The weights 1, 12 and 1 add up to 14. 0.5 * 14 = 7 falls in the stretch from 1 to 13, which
    // belongs to index 1.
    QCOMPARE(chords.drawFocused({0, 1, 2}, middle, recent), 1);
    QCOMPARE(middle.reseeds, 1);
    FixedRandom first(0.0);
    QCOMPARE(chords.drawFocused({0, 1, 2}, first, recent), 0); // never starved
    // 0.5 picks the middle of three candidates, and the result is the candidate itself, 7, not its
    // position 1.
    QCOMPARE(ExerciseModel::drawEvenly({4, 7, 9}, middle), 7);
    // The melody's items are notes: a melody missed on its D weighs the D, not the melody.
    ExerciseModel melody(ExerciseKind::Melody, fields);
    melody.setItems({"C", "C#", "D"});
    // Each melody has C right and D missed, so C weighs 1 and D weighs 12.
    const std::vector<PastAnswer> melodies(4, PastAnswer{"C D", "C E", false});
    FixedRandom late(0.9);
    // 0.9 * 13 = 11.7 is past the 1 that belongs to C, so D is drawn, as item index 2 and not as
    // place 1 among the candidates. Below, 0.05 * 13 = 0.65 stays within C.
    QCOMPARE(melody.drawFocused({0, 2}, late, melodies), 2);
    FixedRandom early(0.05);
    QCOMPARE(melody.drawFocused({0, 2}, early, melodies), 0);
}

void TestLogic::aMelodyInAKeyMovesByItsRule_data()
{
    QTest::addColumn<int>("tonic");
    QTest::addColumn<bool>("minor");
    // The number is cast to LeapRule in the test: 0 for steps, 1 for small leaps, 2 for any leap.
    // The widest column has to match it.
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("widest"); // semitones between two notes but the last two
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("C major, steps, octaves 4-7") << 0 << false << 0 << 2 << 4 << 7;
    QTest::newRow("A minor, small leaps, octaves 4-7") << 9 << true << 1 << 9 << 4 << 7;
    QTest::newRow("F# major, any leap, octaves 3-6") << 6 << false << 2 << 12 << 3 << 6;
    // A range of one octave, 60 to 71, leaves the least room: the melody must turn back at both
    // edges and still end on the chord.
    QTest::newRow("E minor, steps, one octave: 5") << 4 << true << 0 << 2 << 5 << 5;
    QTest::newRow("Bb major, small leaps, the 10th octave") << 10 << false << 1 << 9 << 10 << 10;
}

// A thousand melodies of each kind: every note in the key and the octaves, an octave and a
// half at most, starting and ending on the tonic chord, no leap wider than the rule allows
// (the last note may come a third away to reach the chord), and by step mostly.
void TestLogic::aMelodyInAKeyMovesByItsRule()
{
    QFETCH(int, tonic);
    QFETCH(bool, minor);
    QFETCH(int, rule);
    QFETCH(int, widest);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    // Semitones above the tonic, natural minor or major. Entries 2 and 4 are the third and the
    // fifth, which the chord checks rely on.
    const std::vector<int> steps =
        minor ? std::vector<int>{0, 2, 3, 5, 7, 8, 10} : std::vector<int>{0, 2, 4, 5, 7, 9, 11};
    auto inKey = [&](int note) {
        // Adding 120, ten whole octaves, keeps the left side of % from going negative without
        // changing the pitch class.
        return std::find(steps.begin(), steps.end(), (note - tonic + 120) % 12) != steps.end();
    };
    auto inChord = [&](int note) {
        const int d = (note - tonic + 120) % 12;
        return d == 0 || d == steps[2] || d == steps[4];
    };
    // A fixed seed, so a failing melody comes up again on the next run with the same library.
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    int moves = 0;
    int byStep = 0;
    for (int m = 0; m < 1000; ++m) {
        // Lengths run from 1 to 10 in turn. Length 1 matters: the same note is then both first and
        // last, and there is no move to check.
        const int length = 1 + m % 10;
        // The draw is capped just below 1, because rounding in some standard libraries lets the
        // distribution return its upper end.
        const KeyMelody melody =
            drawKeyMelody(tonic, minor, lowest, highest, length, static_cast<LeapRule>(rule),
                          [&] { return std::min(uniform(engine), 0.999999); });
        QCOMPARE(static_cast<int>(melody.notes.size()), length);
        QCOMPARE(static_cast<int>(melody.chord.size()), 3);
        // The chord comes in root position, lowest note first: tonic, third, fifth.
        QCOMPARE(melody.chord[0] % 12, tonic);
        QCOMPARE(melody.chord[1] - melody.chord[0], steps[2]);
        QCOMPARE(melody.chord[2] - melody.chord[0], steps[4]);
        QVERIFY(inChord(melody.notes.front()));
        QVERIFY(inChord(melody.notes.back()));
        const auto [low, high] = std::minmax_element(melody.notes.begin(), melody.notes.end());
        QVERIFY(*high - *low <= 18);
        // Octave n covers the notes 12n to 12n + 11, the same numbering as melodyNote().
        QVERIFY(*low >= 12 * lowest && *high <= 12 * highest + 11);
        for (std::size_t i = 0; i < melody.notes.size(); ++i) {
            QVERIFY(inKey(melody.notes[i]));
            if (i == 0)
                continue;
            const int leap = std::abs(melody.notes[i] - melody.notes[i - 1]);
            const bool last = i + 1 == melody.notes.size();
            // The allowance of 4, a major third, matters only for the steps rule, where the limit
            // is 2. The other rules already allow more.
            QVERIFY2(leap <= (last ? std::max(widest, 4) : widest),
                     qPrintable(QStringLiteral("a leap of %1 at note %2").arg(leap).arg(i)));
            // The last move is left out of the count, since it may be a third even under the steps
            // rule. Over the thousand melodies that leaves 3,600 moves.
            if (!last) {
                ++moves;
                // A repeated note has a leap of 0 and counts as a step.
                byStep += leap <= 2 ? 1 : 0;
            }
        }
    }
    // Mostly by step: a steps-only melody always, the others at least half the time.
    QVERIFY2(byStep * 2 >= moves, qPrintable(QStringLiteral("%1 of %2").arg(byStep).arg(moves)));
    // For steps only, one wider move among those counted is a failure. Half of them being steps
    // would not be enough.
    if (rule == 0)
        QCOMPARE(byStep, moves);
}

// Nothing here needs a widget or a display, so the main without a GUI is enough.
QTEST_GUILESS_MAIN(TestLogic)
#include "tst_logic.moc"
