// SPDX-License-Identifier: GPL-3.0-or-later
#include "cadences/cadencetable.h"
#include "chords/chordtable.h"
#include "common/exercises.h"
#include "common/notenames.h"
#include "exercise/hints.h"
#include "exercise/rootchoice.h"
#include "intervals/intervaltable.h"
#include "inversions/inversiontable.h"
#include "scales/scaletable.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <deque>
#include <numeric>

using namespace ordano;

namespace {

// A random source that plays back numbers queued by the test and counts the reseeds asked of it,
// so that a test fixes what is drawn and can tell whether the code under test touched the
// generator.
class ScriptedRandom final : public RandomSource {
public:
    // Taken from the front, one for each next(). A test queues at least as many as the code under
    // test will draw, since next() does not look whether one is left.
    std::deque<double> draws;
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    double next() override
    {
        // Copied out before the pop: front() gives a reference into the deque, which pop_front()
        // would leave dangling.
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
};

} // namespace

// Each test with a _data partner runs once per row that the partner adds, reading the row's
// columns with QFETCH. The expected values are written out here instead of being read from the
// tables under test, so a changed or reordered table row shows up as a failure until the list here
// follows it.
class TestTables : public QObject {
    Q_OBJECT

private slots:
    void everyScaleRow_data();
    void everyScaleRow();
    void everyChordRow_data();
    void everyChordRow();
    void rootRules_data();
    void rootRules();
    void randomRootIsReseededAndCoversTheOctave();
    void revealTexts_data();
    void revealTexts();
    void everyExerciseRowIsWhole();
    void everyInversion_data();
    void everyInversion();
    void intervalsUpToTwoOctaves_data();
    void intervalsUpToTwoOctaves();
    void everyCadenceInEveryKey_data();
    void everyCadenceInEveryKey();
    void cadenceReveals_data();
    void cadenceReveals();
};

// A row's place in the list is the index handed to scaleRows(), buildScale() and
// scaleRevealText(), so the order here has to be the table's: Doric, for one, stands at 13 and
// Locrian at 17.
void TestTables::everyScaleRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // Semitones above the root, with the root (0) and its octave (12) both included.
    QTest::addColumn<QList<int>>("above");
    const QList<std::tuple<const char*, const char*, QList<int>>> rows{
        {"Major", "major", {0, 2, 4, 5, 7, 9, 11, 12}},
        {"Minor", "minor", {0, 2, 3, 5, 7, 8, 10, 12}},
        {"Armonic Minor", "armonic minor", {0, 2, 3, 5, 7, 8, 11, 12}},
        {"Melodic Minor", "melodic minor", {0, 2, 3, 5, 7, 9, 11, 12}},
        {"Major Pentatonic", "major pentatonic", {0, 2, 4, 7, 9, 12}},
        {"Minor Pentatonic", "minor pentatonic", {0, 3, 5, 7, 10, 12}},
        {"Diminished", "diminished", {0, 2, 3, 5, 6, 8, 9, 11, 12}},
        {"Exatonal", "exatonal", {0, 2, 4, 6, 8, 10, 12}},
        {"Cromatic", "cromatic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"Major Neapolitan", "major neapolitan", {0, 1, 3, 5, 7, 9, 11, 12}},
        {"Minor Neapolitan", "minor neapolitan", {0, 1, 3, 5, 7, 8, 11, 12}},
        {"Enigmatic", "enigmatic", {0, 1, 4, 6, 8, 10, 11, 12}},
        {"Ungarian", "ungarian", {0, 2, 3, 6, 7, 8, 11, 12}},
        {"Doric", "doric", {0, 2, 3, 5, 7, 9, 10, 12}},
        {"Frigian", "frigian", {0, 1, 3, 5, 7, 8, 10, 12}},
        {"Lydian", "lydian", {0, 2, 4, 6, 7, 9, 11, 12}},
        {"Mixolydian", "mixolydian", {0, 2, 4, 5, 7, 9, 10, 12}},
        {"Locrian", "locrian", {0, 1, 3, 5, 6, 8, 10, 12}},
    };
    // Stops before a row is added when the counts differ, so a scale added to the table cannot go
    // untested unnoticed.
    QCOMPARE(rows.size(), kScaleCount);
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(std::get<0>(rows[i]))
            << i << std::get<0>(rows[i]) << std::get<1>(rows[i]) << std::get<2>(rows[i]);
}

void TestTables::everyScaleRow()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QList<int>, above);
    const ScaleRow& row = scaleRows()[index];
    QCOMPARE(QString::fromLatin1(row.caption), caption);
    QCOMPARE(QString::fromLatin1(row.name), name);
    // 54 and 65 are the ends of the lowered question range (rootRules has 66 going down to 54
    // while 65 stays), and 71 is the highest root a fixed item gives.
    for (int root : {54, 65, 71}) {
        const std::vector<int> notes = buildScale(index, root);
        // The sizes are compared first because a failed QCOMPARE leaves the function: the loop
        // below can then index both lists with the same k.
        QCOMPARE(static_cast<qsizetype>(notes.size()), above.size());
        for (std::size_t k = 0; k < notes.size(); ++k)
            QCOMPARE(notes[k] - root, above[static_cast<qsizetype>(k)]);
        // The scales listed here end on the octave, so the highest root gives 71 + 12 = 83,
        // exactly the limit.
        QVERIFY(notes.back() <= 83); // free-play roots end by B5
        // The reveal uses the lower-case name, not the caption: root 54 with index 17 reads "F#
        // locrian".
        QCOMPARE(scaleRevealText(root, index), rootName(root) + QLatin1Char(' ') + name);
    }
}

// As with the scales, the place in the list is the table index: 7sus4 is 6 and 13 is 19. Offsets
// past 12 are tones beyond the octave, such as the ninth at 12 + 2 = 14 and the thirteenth at 12 +
// 9 = 21.
void TestTables::everyChordRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("above");
    const QList<std::pair<const char*, QList<int>>> rows{
        {"maj", {0, 4, 7}},
        {"min", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"min7", {0, 3, 7, 10}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"min6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}},
        {"min9", {0, 3, 7, 10, 14}},
        {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"7-5", {0, 4, 6, 10}},
        {"7+5", {0, 4, 8, 10}},
        {"7+9", {0, 4, 7, 10, 15}},
        {"7-9", {0, 4, 7, 10, 13}},
        {"11", {0, 4, 7, 10, 14, 17}},
        {"13", {0, 4, 7, 10, 14, 21}},
    };
    QCOMPARE(rows.size(), kChordCount);
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].first) << i << rows[i].first << rows[i].second;
}

void TestTables::everyChordRow()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QList<int>, above);
    QCOMPARE(QString::fromLatin1(chordRows()[index].name), name);
    for (int root : {54, 65, 71}) {
        const std::vector<int> notes = buildChord(index, root);
        QCOMPARE(static_cast<qsizetype>(notes.size()), above.size());
        for (std::size_t k = 0; k < notes.size(); ++k)
            QCOMPARE(notes[k] - root, above[static_cast<qsizetype>(k)]);
        // The widest chord is the 13, whose top note lies 21 above the root: 71 + 21 = 92. A wider
        // chord or a higher root would break this limit.
        QVERIFY(notes.back() <= 92); // the highest note the window can send
        QCOMPARE(chordRevealText(root, index), rootName(root) + QLatin1Char(' ') + name);
    }
}

// Item is the place in the root box, and the base is 59 + item in these rows: 1 gives 60, 12 gives
// 71, and -1, no item, gives 58. Item 0 is the random one and has its own test.
void TestTables::rootRules_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("question");
    QTest::newRow("Fixed C") << 1 << 60 << 60;
    QTest::newRow("Fixed F stays at 65") << 6 << 65 << 65;
    QTest::newRow("Fixed F# lowered to 54") << 7 << 66 << 54;
    QTest::newRow("Fixed A# lowered to 58") << 11 << 70 << 58;
    QTest::newRow("Fixed B lowered to 59") << 12 << 71 << 59;
    QTest::newRow("typed text: no item gives 58") << -1 << 58 << 58;
}

// Checks the two steps a root goes through: baseRoot() turns the chosen item into a note, then
// loweredQuestionRoot() takes it an octave down from 66 upwards, so that 66 becomes 54 and 71
// becomes 59, while 65 is kept.
void TestTables::rootRules()
{
    QFETCH(int, item);
    QFETCH(int, base);
    QFETCH(int, question);
    // Left without draws on purpose: a fixed item has no reason to ask for one.
    ScriptedRandom random;
    QCOMPARE(baseRoot(item, random), base);
    QCOMPARE(random.reseeds, 0); // fixed roots draw nothing
    QCOMPARE(loweredQuestionRoot(base), question);
}

void TestTables::randomRootIsReseededAndCoversTheOctave()
{
    ScriptedRandom random;
    // Chosen around the edges of twelve equal slices. 0.0833 x 12 = 0.9996 still falls in the
    // first and gives 60, 0.0834 x 12 = 1.0008 falls in the second and gives 61, 0.5 gives 60 + 6
    // = 66, and 0.9999 gives 71, never 72.
    random.draws = {0.0, 0.0833, 0.0834, 0.5, 0.9999};
    QList<int> roots;
    for (int i = 0; i < 5; ++i)
        roots << baseRoot(0, random);
    QCOMPARE(roots, QList<int>({60, 60, 61, 66, 71}));
    QCOMPARE(random.reseeds, 5);
    // "Random" and the twelve fixed roots. The order ties the captions to the item numbers of
    // rootRules: item 7 is F#, base root 66.
    QCOMPARE(rootBoxItems().size(), 13);
    QCOMPARE(rootBoxItems().first(), QStringLiteral("Random"));
    QCOMPARE(rootBoxItems()[7], QStringLiteral("Fixed F#"));
}

// The texts are produced here, while the rows are being built; the test itself only compares two
// strings.
void TestTables::revealTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Before the first question root and index are both 0: note 0 is a C, as 0 % 12 = 0, and row 0
    // is the major one, so a reveal still gives a proper name.
    QTest::newRow("no question yet: scales") << scaleRevealText(0, 0) << "C major";
    QTest::newRow("no question yet: chords") << chordRevealText(0, 0) << "C maj";
    QTest::newRow("F# locrian") << scaleRevealText(54, 17) << "F# locrian";
    QTest::newRow("F armonic minor") << scaleRevealText(65, 2) << "F armonic minor";
    QTest::newRow("A# 7sus4") << chordRevealText(58, 6) << "A# 7sus4";
    QTest::newRow("F# 13") << chordRevealText(54, 19) << "F# 13";
}

void TestTables::revealTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Everything that lists the exercises reads their rows: a row left incomplete, or two rows
// sharing a name, would give one exercise another's texts, kept choices or history.
void TestTables::everyExerciseRowIsWhole()
{
    QSet<QString> names;
    QSet<QString> windows;
    QSet<QString> buttons;
    // Taken by reference, as the checks below compare addresses: a copy of the row would never be
    // the one the lookups return.
    for (const ExerciseInfo& e : exercises()) {
        const QString name = QString::fromLatin1(e.historyName);
        // Both lookups have to come back to this very row. If two rows shared a kind or a name,
        // one lookup result could not match both, and one of them would fail here.
        QCOMPARE(&exerciseInfo(e.kind), &e);
        QCOMPARE(exerciseNamed(name), &e);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        windows << QString::fromLatin1(e.windowObjectName);
        buttons << QString::fromLatin1(e.buttonObjectName);
        QCOMPARE(shownExerciseName(name), QString::fromLatin1(e.shownName));
        // The first character of the picture's path is dropped, the colon that Qt resource paths
        // begin with, and the rest is looked for under the source tree's resources folder. The
        // picture need not be compiled into the test.
        QVERIFY2(QFileInfo::exists(QStringLiteral(ORDANO_SOURCE_DIR "/resources") +
                                   QString::fromLatin1(e.picture).mid(1)),
                 e.picture);
        // Every state has a sentence of the exercise's own.
        QVERIFY(e.hints);
        // A null pointer and an empty string both count as a missing sentence; the pointer is
        // tested first, so that a null one is not read.
        for (const char* sentence : {e.hints->freeReady, e.hints->testReady, e.hints->freeAsked,
                                     e.hints->testAsked, e.hints->right, e.hints->wrong})
            QVERIFY2(sentence && *sentence, e.historyName);
        // Marker words stand in for the question and the answer, to see that the sentence for a
        // wrong answer really puts both in.
        Hint wrong(HintState::Wrong, true);
        wrong.asked = QStringLiteral("ASKED");
        wrong.answered = QStringLiteral("ANSWERED");
        const QString text = hintText(e.kind, wrong);
        QVERIFY2(text.contains(QLatin1String("ASKED")) && text.contains(QLatin1String("ANSWERED")),
                 qPrintable(text));
    }
    QStringList inOrder;
    for (const ExerciseInfo& e : exercises())
        inOrder << QString::fromLatin1(e.historyName);
    QCOMPARE(exerciseHistoryNames(), inOrder);
    const auto rows = static_cast<qsizetype>(exercises().size());
    // A set keeps equal strings once, so two rows sharing a window or button name would leave
    // fewer entries than there are rows.
    QCOMPARE(windows.size(), rows);
    QCOMPARE(buttons.size(), rows);
    // An exercise the history names but the table does not know is shown as it is kept.
    QVERIFY(!exerciseNamed(u"Dictation"));
    QCOMPARE(shownItem(QStringLiteral("Dictation"), QStringLiteral("q q e e")),
             QStringLiteral("q q e e"));
}

// The inversions against the theory: spelled by hand on C, with the chord factor in the bass.
void TestTables::everyInversion_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("inversion");
    QTest::addColumn<QList<int>>("notes"); // on C (60), the bass first
    QTest::addColumn<QString>("reveal");
    // The chords: C E G, C Eb G, C Eb Gb, C E G#, C E G Bb, C E G B, C Eb G Bb, C Eb Gb Bb,
    // C Eb Gb Bbb (A).
    const QList<std::tuple<const char*, QList<int>>> chords{
        {"major", {60, 64, 67}},
        {"minor", {60, 63, 67}},
        {"diminished", {60, 63, 66}},
        {"augmented", {60, 64, 68}},
        {"dominant seventh", {60, 64, 67, 70}},
        {"major seventh", {60, 64, 67, 71}},
        {"minor seventh", {60, 63, 67, 70}},
        {"half-diminished seventh", {60, 63, 66, 70}},
        {"diminished seventh", {60, 63, 66, 69}},
    };
    // Indexed by the inversion; the last is reached only by the chords of four notes.
    const char* positions[] = {"root position", "first inversion", "second inversion",
                               "third inversion"};
    // Sharps only, as the reveal writes them: the first inversion of C minor has note 63 in the
    // bass, and 63 % 12 = 3 reads "D#", not Eb.
    const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int q = 0; q < chords.size(); ++q) {
        const auto& [name, rootPosition] = chords[q];
        // One row for each note that can be the bass: three for a triad, four for a seventh, 4 x 3
        // + 5 x 4 = 32 rows in all.
        for (int inv = 0; inv < rootPosition.size(); ++inv) {
            // The lowest inv notes an octave up: the next factor (third, fifth, seventh) in
            // the bass, the others above it within an octave.
            QList<int> notes = rootPosition.mid(inv);
            // The second inversion of the dominant seventh: mid(2) leaves 67 and 70, then 60 + 12
            // and 64 + 12 are added, giving 67, 70, 72, 76 with G in the bass.
            for (int k = 0; k < inv; ++k)
                notes << rootPosition[k] + 12;
            QTest::addRow("%s, %s", name, positions[inv])
                << q << inv << notes
                << QStringLiteral("C %1, %2 (%3 in the bass)")
                       .arg(QLatin1String(name), QLatin1String(positions[inv]),
                            QLatin1String(names[notes.front() % 12]));
        }
    }
}

void TestTables::everyInversion()
{
    QFETCH(int, quality);
    QFETCH(int, inversion);
    QFETCH(QList<int>, notes);
    QFETCH(QString, reveal);
    QVERIFY(hasInversion(quality, inversion));
    const std::vector<int> built = buildInversion(quality, inversion, 60);
    QCOMPARE(QList<int>(built.begin(), built.end()), notes);
    QCOMPARE(inversionRevealText(60, quality, inversion), reveal);
    // On every root the same shape, moved.
    for (int root = 54; root <= 65; ++root) {
        const std::vector<int> moved = buildInversion(quality, inversion, root);
        // Measured from the chord's root, not from its bass: a major chord in first inversion
        // starts at 4, on whatever root it is built.
        for (std::size_t k = 0; k < moved.size(); ++k)
            QCOMPARE(moved[k] - root, notes[static_cast<qsizetype>(k)] - 60);
    }
    // A third inversion needs a seventh to put in the bass, so it exists exactly for the qualities
    // of four notes.
    QCOMPARE(hasInversion(quality, 3),
             chordQualities()[static_cast<std::size_t>(quality)].size == 4);
    // Inversions count from 0, so 4 is out of range even for a seventh chord, and the answer is an
    // empty list.
    QVERIFY(buildInversion(quality, 4, 60).empty());
    // The triads and sevenths the chords exercise has too are the same chords there.
    const QList<std::pair<int, const char*>> inChordTable{
        {0, "maj"}, {1, "min"}, {2, "dim"}, {3, "aug"}, {4, "7"}, {5, "maj7"}, {6, "min7"}};
    // The qualities are matched by the chord table's names, since the two tables are ordered
    // differently: diminished is 2 here and row 11 there. The last two qualities have no
    // counterpart among the chords. Only root positions are compared.
    for (const auto& [q, chord] : inChordTable) {
        if (q != quality || inversion != 0)
            continue;
        for (int c = 0; c < kChordCount; ++c)
            if (qstrcmp(chordRows()[static_cast<std::size_t>(c)].name, chord) == 0)
                QCOMPARE(buildChord(c, 60), built);
    }
}

void TestTables::intervalsUpToTwoOctaves_data()
{
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QString>("name");
    // Compound intervals: a simple one and an octave (seven diatonic steps) more.
    QTest::newRow("m9") << 13 << "Minor Ninth";
    QTest::newRow("M9") << 14 << "Major Ninth";
    QTest::newRow("m10") << 15 << "Minor Tenth";
    QTest::newRow("M10") << 16 << "Major Tenth";
    QTest::newRow("P11") << 17 << "Perfect Eleventh";
    QTest::newRow("d12") << 18 << "Diminished Twelfth";
    QTest::newRow("P12") << 19 << "Perfect Twelfth";
    QTest::newRow("m13") << 20 << "Minor Thirteenth";
    QTest::newRow("M13") << 21 << "Major Thirteenth";
    QTest::newRow("m14") << 22 << "Minor Fourteenth";
    QTest::newRow("M14") << 23 << "Major Fourteenth";
    QTest::newRow("P15") << 24 << "Double Octave";
    // The table's own keep their names.
    QTest::newRow("m2") << 1 << "2nd minor";
    QTest::newRow("P8") << 12 << "Octave";
}

void TestTables::intervalsUpToTwoOctaves()
{
    QFETCH(int, semitones);
    QFETCH(QString, name);
    QCOMPARE(storedIntervalName(semitones), name);
    // The rows for 1 and 12 semitones check the stored name alone; the answer's wording is
    // compared only beyond the octave, from 13 to 24.
    if (semitones > 12)
        QCOMPARE(intervalAnswer(semitones), name);
    // Just outside either end of the range there is no name: the result is empty.
    QVERIFY(intervalAnswer(kWidestInterval + 1).isEmpty());
    QVERIFY(intervalAnswer(-1).isEmpty());
}

void TestTables::everyCadenceInEveryKey_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("minor");
    // The order inside a chord matters: root, third, fifth. The test takes the first as the bass
    // and the second as the third that must be present, so F is 5, 9, 0 and must not be sorted.
    QTest::addColumn<QList<QList<int>>>("chords"); // the chords in C, as pitch classes
    // Spelled in C major and C minor (harmonic: the dominant G B D).
    const QList<int> C{0, 4, 7}, Cm{0, 3, 7}, Dm{2, 5, 9}, Ddim{2, 5, 8}, F{5, 9, 0}, Fm{5, 8, 0},
        G{7, 11, 2}, Am{9, 0, 4}, Ab{8, 0, 3};
    // Each row has the major form, then the minor one; its place is the cadence index. In minor, G
    // keeps its B natural, Am gives way to Ab, and Dm to the diminished chord.
    const QList<std::tuple<const char*, QList<QList<int>>, QList<QList<int>>>> rows{
        {"perfect", {C, G, C}, {Cm, G, Cm}},
        {"plagal", {C, F, C}, {Cm, Fm, Cm}},
        {"half", {C, F, G}, {Cm, Fm, G}},
        {"deceptive", {C, G, Am}, {Cm, G, Ab}},
        {"I-IV-V-I", {C, F, G, C}, {Cm, Fm, G, Cm}},
        {"I-vi-IV-V", {C, Am, F, G}, {Cm, Ab, Fm, G}},
        {"ii-V-I", {Dm, G, C}, {Ddim, G, Cm}},
        {"I-V-vi-IV", {C, G, Am, F}, {Cm, G, Ab, Fm}},
    };
    for (int i = 0; i < rows.size(); ++i) {
        const auto& [name, major, minor] = rows[i];
        QTest::addRow("%s, major", name) << i << false << major;
        QTest::addRow("%s, minor", name) << i << true << minor;
    }
}

// In every key: the chords of the row, in root position, each triad whole in the upper
// voices, every voice in its range and in its order, no parallel fifths or octaves between
// the outer voices, and the upper voices moving smoothly.
void TestTables::everyCadenceInEveryKey()
{
    QFETCH(int, index);
    QFETCH(bool, minor);
    QFETCH(QList<QList<int>>, chords);
    const KeyMode mode = minor ? KeyMode::Minor : KeyMode::Major;
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again: -5 becomes 7.
    auto pc = [](int note) { return ((note % 12) + 12) % 12; };
    for (int tonic = 60; tonic < 72; ++tonic) {
        const std::vector<Voicing> voiced = voiceCadence(index, tonic, mode);
        QCOMPARE(static_cast<qsizetype>(voiced.size()), chords.size());
        for (std::size_t c = 0; c < voiced.size(); ++c) {
            const Voicing& v = voiced[c];
            const QString at = QStringLiteral("tonic %1, chord %2").arg(tonic).arg(c);
            QList<int> expected;
            // Moves the chord from C to this key, keeping its order: on tonic 62, G B D (7, 11, 2)
            // becomes 9, 1, 4, which is A C# E.
            for (int k : chords[static_cast<qsizetype>(c)])
                expected << pc(k + tonic);
            QCOMPARE(pc(v[0]), expected[0]); // the root in the bass
            // The upper voices: chord tones, the third among them; the leading tone never
            // doubled.
            const int leading = pc(tonic + 11);
            // Counted over all four voices, the bass included; each comparison adds 0 or 1.
            int leadingTones = 0;
            for (int note : v)
                leadingTones += pc(note) == leading;
            QVERIFY2(leadingTones <= 1, qPrintable(at + QStringLiteral(": leading tone doubled")));
            QList<int> upper{pc(v[1]), pc(v[2]), pc(v[3])};
            for (int note : upper)
                QVERIFY2(expected.contains(note), qPrintable(at));
            QVERIFY2(upper.contains(expected[1]), qPrintable(at + QStringLiteral(": no third")));
            // The voices run from the lowest, v[0], to the melody, v[3], each with its own range;
            // neighbouring ranges overlap, so the order has to be checked apart, below.
            QVERIFY2(v[0] >= 40 && v[0] <= 55 && v[1] >= 48 && v[1] <= 67 && v[2] >= 55 &&
                         v[2] <= 74 && v[3] >= 60 && v[3] <= 81,
                     qPrintable(at));
            // The bass stays strictly under the others, while the upper voices may meet on one
            // note. Neighbouring upper voices stand at most an octave apart; the gap above the
            // bass has no such limit.
            QVERIFY2(v[0] < v[1] && v[1] <= v[2] && v[2] <= v[3] && v[2] - v[1] <= 12 &&
                         v[3] - v[2] <= 12,
                     qPrintable(at));
            // What follows compares a chord with the one before it, which the first does not have.
            if (c == 0)
                continue;
            const Voicing& b = voiced[c - 1];
            // Reduced to within an octave, so a twelfth counts as a fifth and a double octave as
            // an octave. Bass 48 to 53 under melody 67 to 72 is 19 both times, hence 7 and 7, and
            // fails.
            const int before = pc(b[3] - b[0]);
            const int after = pc(v[3] - v[0]);
            // A voice that stays on its note makes no parallel. The direction is not looked at, so
            // fifths or octaves kept while the voices move opposite ways fail too.
            const bool bothMove = b[0] != v[0] && b[3] != v[3];
            QVERIFY2(!(bothMove && before == after && (after == 0 || after == 7)),
                     qPrintable(at + QStringLiteral(": parallel fifths or octaves")));
            // Starts above the bass, which has to take each chord's root and may leap to reach it.
            for (std::size_t k = 1; k < 4; ++k) {
                QVERIFY2(std::abs(v[k] - b[k]) <= 4, qPrintable(at + QStringLiteral(": a leap")));
                const QList<int> ends{pc(b[k]), pc(v[k])};
                // Three semitones are also a plain minor third, which is allowed. Only the step
                // between the lowered sixth and the leading tone is refused: in C minor Ab (8) and
                // B (11), in either direction.
                if (minor && std::abs(v[k] - b[k]) == 3)
                    QVERIFY2(!(ends.contains(leading) && ends.contains(pc(tonic + 8))),
                             qPrintable(at + QStringLiteral(": an augmented second")));
            }
            // A leading tone in the melody rises to the tonic where the next chord has it.
            if (pc(b[3]) == leading && expected.contains(pc(tonic)))
                QVERIFY2(v[3] == b[3] + 1, qPrintable(at + QStringLiteral(": leading tone")));
        }
    }
}

// The index is the row of the cadence list above: 3 is the deceptive one, 6 the ii-V-I. In minor
// the numerals change with the chords, yet the dominant stays major: in A minor it is E, not Em.
void TestTables::cadenceReveals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<QString>("reveal");
    QTest::newRow("perfect in C") << 0 << 60 << false << "I-V-I: C - G - C";
    QTest::newRow("deceptive in A minor") << 3 << 69 << true << "i-V-VI: Am - E - F";
    QTest::newRow("ii-V-I in F") << 6 << 65 << false << "ii-V-I: Gm - C - F";
    QTest::newRow("ii-V-i in D minor") << 6 << 62 << true << "ii°-V-i: E° - A - Dm";
    QTest::newRow("I-V-vi-IV in G") << 7 << 67 << false << "I-V-vi-IV: G - D - Em - C";
}

void TestTables::cadenceReveals()
{
    QFETCH(int, index);
    QFETCH(int, tonic);
    QFETCH(bool, minor);
    QFETCH(QString, reveal);
    QCOMPARE(cadenceRevealText(index, tonic, minor ? KeyMode::Minor : KeyMode::Major), reveal);
}

// Runs on a QCoreApplication: these tests need only tables and text, so no display has to be
// there.
QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
