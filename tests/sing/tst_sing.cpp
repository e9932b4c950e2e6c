// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/soundcheck.h"
#include "support/toneplayer.h"
#include "support/windowfixture.h"

#include "common/progressstore.h"
#include "shell/app.h"
#include "shell/microphone.h"
#include "sing/centsmeter.h"
#include "sing/singtable.h"
#include "sing/singwindow.h"
#include "common/staffview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ordano;
using ordano::testing::renderTones;
using ordano::testing::Tone;
using ordano::testing::TonePlayer;
using ordano::testing::WindowFixture;

namespace {

// Tests the singing exercise from its rules up to its window. The first three cases take plain
// values through drawSingTask, sungAnswer, centsFrom and SungNoteJudge, with rows from the
// matching _data function. The other three drive a SingWindow by its buttons and read its labels,
// the recorded note-ons and, in one case, the answer history. There the sung note is either real
// sound picked up by the microphone or readings handed straight to the window. Each case and data
// row gets a WindowFixture of its own, so no window state carries over.
double hzOf(int note, double cents = 0)
{
    // Equal temperament from A4, note 69, at 440 Hz. A semitone is 100 cents, so hzOf(52, 10) is
    // about 165.8 Hz and hzOf(52, 80) about 172.6 Hz.
    return 440.0 * std::pow(2.0, (note - 69 + cents / 100.0) / 12.0);
}

// In semitones, and also the index of that interval among the window's choice boxes and play
// buttons.
constexpr int kMajorThird = 4;

} // namespace

class TestSing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void tasksStayInTheirRange_data();
    void tasksStayInTheirRange();
    void sungNotesAreNamed_data();
    void sungNotesAreNamed();
    void aNoteIsJudgedOnceHeld_data();
    void aNoteIsJudgedOnceHeld();
    void withoutAMicrophoneNewSaysHowToChooseOne();
    void aNoteSungIsJudgedByItsCents();
    void aQuestionGivenUpIsSungOnceMore();

private:
    // Leaves the major third above in C3-A4 as the only interval that can be asked, so that the
    // window tests can name the exact notes: drawn at its lowest place the task is 48 to 52.
    SingWindow* openMajorThirdsAbove()
    {
        auto* w = f->open<SingWindow>(ExerciseKind::Singing);
        // Comes before the tick below; pressed afterwards it would clear the third as well.
        w->m_noneButton->click();
        w->m_choiceBoxes[kMajorThird]->setChecked(true);
        // Index 0 stands for above, as the task label "Sing: Major third above" confirms later.
        w->m_directionBox->setCurrentIndex(0);
        w->m_rangeBox->setCurrentIndex(1); // middle voice, C3-A4
        return w;
    }

    std::unique_ptr<WindowFixture> f;
};

void TestSing::tasksStayInTheirRange_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("below");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("possible");
    QTest::newRow("a third above, middle voice") << 4 << false << 48 << 69 << true;
    // Sung below, the octave needs its given note between 53 and 62 for the target to stay at 41
    // or higher.
    QTest::newRow("an octave below, low voice") << 12 << true << 41 << 62 << true;
    // The smallest range there is: 60 is both the note given and the note to sing.
    QTest::newRow("the note itself in one note") << 0 << false << 60 << 60 << true;
    // 60 to 69 spans 9 semitones, fewer than the 12 needed, so no task may come back.
    QTest::newRow("an octave in a sixth") << 12 << false << 60 << 69 << false;
}

void TestSing::tasksStayInTheirRange()
{
    QFETCH(int, item);
    QFETCH(bool, below);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, possible);
    const SingDirection direction = below ? SingDirection::Below : SingDirection::Above;
    // The draw picks the place within the range: its bottom, somewhere inside, and just short of
    // 1.
    for (double r : {0.0, 0.37, 0.999}) {
        const std::optional<SingTask> t = drawSingTask(item, direction, {low, high}, r);
        QCOMPARE(t.has_value(), possible);
        if (!t)
            continue;
        for (int note : {t->given, t->target})
            QVERIFY2(note >= low && note <= high, qPrintable(QString::number(note)));
        QCOMPARE(t->target - t->given, below ? -item : item);
    }
    // The lowest and the highest places are both drawn.
    if (possible && item < high - low) {
        // Taking the lower of the two notes makes one check serve both directions. At draw 0 the
        // third above is 48 to 52 and the octave below is 53 to 41; at 0.999 they are 65 to 69 and
        // 62 to 50. An interval that fills its whole range has a single place and is left out.
        QCOMPARE(std::min(drawSingTask(item, direction, {low, high}, 0.0)->given,
                          drawSingTask(item, direction, {low, high}, 0.0)->target),
                 low);
        QCOMPARE(std::max(drawSingTask(item, direction, {low, high}, 0.999)->given,
                          drawSingTask(item, direction, {low, high}, 0.999)->target),
                 high);
    }
}

void TestSing::sungNotesAreNamed_data()
{
    QTest::addColumn<bool>("below");
    QTest::addColumn<double>("off");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("answer");
    // A major third asked; what is kept of the note sung so far off it.
    QTest::newRow("in tune") << false << 10.0 << 50.0 << "Major third";
    // Still nearest to the note asked, but 40 is beyond the tolerance of 20, so the answer names
    // the direction of the error and not another interval.
    QTest::newRow("40 sharp, strict") << false << 40.0 << 20.0 << "Sharp";
    QTest::newRow("30 flat, strict") << false << -30.0 << 20.0 << "Flat";
    // 80 cents is nearer to the next semitone than to the target: 4 + 1 = 5 semitones, a fourth.
    QTest::newRow("80 sharp above: a fourth") << false << 80.0 << 50.0 << "Perfect fourth";
    // Below the given note, singing sharp brings the two notes closer together: 4 - 1 = 3
    // semitones.
    QTest::newRow("80 sharp below: a minor third") << true << 80.0 << 50.0 << "Minor third";
    QTest::newRow("a semitone flat above") << false << -100.0 << 50.0 << "Minor third";
    QTest::newRow("two octaves off") << false << 2400.0 << 50.0 << "Out of range";
}

void TestSing::sungNotesAreNamed()
{
    QFETCH(bool, below);
    QFETCH(double, off);
    QFETCH(double, tolerance);
    QFETCH(QString, answer);
    // Dereferenced without a check because 48 to 69 has room for a third in both directions.
    const SingTask task = *drawSingTask(kMajorThird,
                                        below ? SingDirection::Below : SingDirection::Above,
                                        {48, 69}, 0.5);
    QCOMPARE(sungAnswer(task, off, tolerance), answer);
    // Whole semitones count 100 each and the note's own deviation is added: (65 - 64) * 100 - 20 =
    // 80, and (63 - 64) * 100 + 30 = -70.
    QCOMPARE(centsFrom(64, 65, -20), 80.0);
    QCOMPARE(centsFrom(64, 63, 30), -70.0);
}

void TestSing::aNoteIsJudgedOnceHeld_data()
{
    // Readings every 50 ms, in cents from the note to sing; nan: silence.
    QTest::addColumn<QList<double>>("readings");
    QTest::addColumn<int>("verdict"); // 1 right, 0 wrong, -1 none yet
    QTest::addColumn<double>("mean");
    // A list of doubles has no empty value, so nan marks the silent readings; the test turns it
    // into nullopt.
    const double q = std::nan("");
    // Seven readings 50 ms apart span 300 ms and average 70 / 7 = 10. The next row has six,
    // spanning 250 ms, which is not yet a held note.
    QTest::newRow("held 10 sharp for 300 ms") << QList<double>{12, 8, 10, 11, 9, 10, 10} << 1 << 10.0;
    QTest::newRow("held too short") << QList<double>{10, 10, 10, 10, 10, 10} << -1 << 0.0;
    QTest::newRow("held 80 sharp") << QList<double>{80, 82, 78, 80, 80, 79, 81} << 0 << 80.0;
    QTest::newRow("sliding up into tune")
        << QList<double>{-300, -200, -120, -60, -20, 0, 5} << -1 << 0.0;
    // Seven notes are heard in all, but only four after the gap, spanning 150 ms. Readings from
    // before a silence must not count towards the hold.
    QTest::newRow("a silence starts it afresh")
        << QList<double>{10, 10, 10, q, 10, 10, 10, 10} << -1 << 0.0;
    // The mean, 340 / 7 or about 48.6, lies within the tolerance of 50, yet no verdict may come:
    // the mean alone does not decide.
    QTest::newRow("wavering across the edge") << QList<double>{40, 60, 40, 60, 40, 60, 40} << -1
                                              << 0.0;
}

void TestSing::aNoteIsJudgedOnceHeld()
{
    QFETCH(QList<double>, readings);
    QFETCH(int, verdict);
    QFETCH(double, mean);
    SungNoteJudge judge;
    for (int i = 0; i < readings.size(); ++i)
        judge.hear(1000 + 50.0 * i, std::isnan(readings[i]) ? std::nullopt
                                                            : std::optional<double>(readings[i]));
    const std::optional<SungNoteJudge::Verdict> v = judge.verdict(50);
    // Folds the optional verdict into the column's three values, with -1 for none.
    QCOMPARE(v ? int(v->right) : -1, verdict);
    if (v)
        QVERIFY(std::abs(v->meanOff - mean) < 0.5);
}

void TestSing::withoutAMicrophoneNewSaysHowToChooseOne()
{
    SingWindow* w = openMajorThirdsAbove();
    w->showMicrophoneStatus({}, false); // as the shell says while none is chosen
    QVERIFY(!w->microphoneInUse());
    w->m_testOption->click();
    // Forgets what was sent so far, so that the empty list below speaks for the New button alone.
    f->recorder->clear();
    w->m_newButton->click();
    QVERIFY(f->recorder->noteOns().isEmpty());
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_answerLabel->text(),
             QStringLiteral("Choose a microphone first: Options, then Microphone."));
    // The play buttons still play each interval, on the middle of the range; free play
    // sounds its notes to sing along.
    w->m_playButtons[kMajorThird]->click();
    // 58 is the whole part of (48 + 69) / 2, and 62 lies a major third above it.
    QCOMPARE(f->recorder->noteOns(), (QStringList{testing::noteOn(58), testing::noteOn(62)}));
    w->m_freeOption->click();
    f->recorder->clear();
    w->m_newButton->click();
    // Only the given note sounds; the target, 52, is left to the singer.
    QCOMPARE(f->recorder->noteOns(), QStringList{testing::noteOn(48)});
    QCOMPARE(w->m_taskLabel->text(), QStringLiteral("Sing: Major third above"));
}

void TestSing::aNoteSungIsJudgedByItsCents()
{
    ORDANO_NEED_SOUND_SERVER();
    QTemporaryDir home;
    ProgressStore& store = ProgressStore::instance();
    QVERIFY(store.open(home.filePath(QStringLiteral("progress.sqlite"))));
    SingWindow* w = openMajorThirdsAbove();
    Microphone* mic = f->shell->ensureMicrophone();
    // The monitor gives back what is played into the null sink, so the tones played below arrive
    // as if sung.
    mic->listen(QStringLiteral("ordano_null.monitor"));
    QTRY_VERIFY_WITH_TIMEOUT(w->microphoneInUse(), 3000);
    w->m_testOption->click();
    int asked = 0;
    // One note in tune and one nearer to the next semitone, so that a right and a wrong answer
    // both reach the counters and the history.
    for (const auto& [cents, right] : {std::pair{10.0, true}, std::pair{80.0, false}}) {
        w->m_newButton->click();
        ++asked;
        // The lowest place of a third in C3-A4: C3 played, E3 to sing.
        QCOMPARE(w->task().given, 48);
        QCOMPARE(w->task().target, 52);
        QCOMPARE(w->m_taskLabel->text(), QStringLiteral("Sing: Major third above"));
        QVERIFY(mic->isPaused()); // deaf while its own note sounds
        // The singer must not start earlier, as a paused microphone would miss the tone.
        QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 4000);
        TonePlayer singer;
        // The tone lasts 700, well beyond the 300 ms hold, with silence on both sides.
        QVERIFY(singer.play(renderTones({{0, 100}, {hzOf(52, cents), 700, -14}, {0, 200}}, 44100)));
        QTRY_VERIFY_WITH_TIMEOUT(!w->m_feedbackLabel->text().isEmpty(), 5000);
        QCOMPARE(w->m_feedbackLabel->text(),
                 right ? QStringLiteral("Right!") : QStringLiteral("Wrong!"));
        QVERIFY(w->measuredAnswer());
        QVERIFY2(std::abs(*w->measuredAnswer() - cents) < 10,
                 qPrintable(QString::number(*w->measuredAnswer())));
        // The answer says how far off the held note was; the needle showed it.
        QVERIFY2(w->m_answerLabel->text().contains(QStringLiteral("cents off")),
                 qPrintable(w->m_answerLabel->text()));
        QVERIFY(w->m_meter->heard());
        // Lets the tone end before the next question, so that its tail cannot count as the next
        // answer.
        singer.wait();
        QTRY_VERIFY_WITH_TIMEOUT(!mic->isPaused(), 4000); // after the feedback sound
    }
    QCOMPARE(w->m_questionsCount->text(), QString::number(asked));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("1"));
    // The history: the interval asked, what was sung, above or below, the cents.
    store.flushPending();
    const std::vector<PastAnswer> kept = store.recentAnswers(QStringLiteral("Singing"), 5);
    QCOMPARE(kept.size(), std::size_t(2));
    // The newest answer comes first: entry 0 is the note 80 cents sharp, kept as a fourth, and
    // entry 1 the one in tune.
    QCOMPARE(kept[0].asked, QStringLiteral("Major third"));
    QCOMPARE(kept[0].answered, QStringLiteral("Perfect fourth"));
    QCOMPARE(kept[1].answered, QStringLiteral("Major third"));
    const std::optional<double> mean = store.averageMeasured(QStringLiteral("Singing"), 50);
    // (10 + 80) / 2 = 45, with the same leeway of 10 cents as each single measurement.
    QVERIFY(mean && std::abs(*mean - 45) < 10);
    QCOMPARE(w->soundedAs(), QStringLiteral("above"));
    // Closed while the temporary folder still exists, since home deletes it at the end of this
    // function.
    store.close();
}

// What the microphone heard reaches the window as the shell hands it on.
void TestSing::aQuestionGivenUpIsSungOnceMore()
{
    SingWindow* w = openMajorThirdsAbove();
    w->m_testOption->click();
    // No missing microphone was reported to this window, so New asks its question although nothing
    // listens.
    w->m_newButton->click();
    QCOMPARE(w->task().target, 52);
    // The play buttons give nothing away while the sung answer is waited for.
    f->recorder->clear();
    w->m_playButtons[kMajorThird]->click();
    QVERIFY(f->recorder->noteOns().isEmpty());
    QVERIFY(w->m_staff->content().empty()); // nothing given away before the answer
    w->m_giveUpButton->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C3 to E3"));
    // The staff writes the note played and the one to sing.
    QCOMPARE(w->m_staff->content().chords, (std::vector<std::vector<int>>{{48}, {52}}));
    w->m_giveUpButton->click(); // "Try again"
    QVERIFY(w->m_feedbackLabel->text().isEmpty());
    // E3 held 15 cents flat, as the microphone reports it every 50 ms.
    for (int i = 0; i < 9 && w->m_feedbackLabel->text().isEmpty(); ++i) {
        w->showHeardNow(52, -15);
        QTest::qWait(50);
    }
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0")); // the first answer counts
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C3 to E3, sung -15 cents off"));
    // Judged: the play buttons play each interval on the question's note.
    f->recorder->clear();
    // The minor third was not among the intervals chosen, yet its button plays too, from the
    // question's 48 and no longer from the middle of the range.
    w->m_playButtons[3]->click();
    QCOMPARE(f->recorder->noteOns(), (QStringList{testing::noteOn(48), testing::noteOn(51)}));
}

QTEST_MAIN(TestSing)
#include "tst_sing.moc"
