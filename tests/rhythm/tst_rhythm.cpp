// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowfixture.h"

#include "common/eventtime.h"
#include "common/progressstore.h"
#include "common/slider.h"
#include "rhythm/rhythmtable.h"
#include "rhythm/rhythmview.h"
#include "rhythm/rhythmwindow.h"
#include "shell/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace ordano;
using namespace std::chrono_literals;
using ordano::testing::noteOn;
using ordano::testing::WindowFixture;

// Checks the rhythm exercise from its arithmetic up to its window. The first tests call the
// judging, drawing, scheduling and time-stamp functions with fixed numbers, then the picture that
// shows their results. The later ones open a RhythmWindow through the fixture, click its controls
// and read its labels, the recorder's MIDI messages and the progress store. Tests that tap run on
// the real clock through openForTapping and tapKeyAt, because a tap is judged against the beat as
// it really passes; the others leave the fixture's clock in place, so their waits are recorded
// instead.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Builds a rhythm of one bar and does not check that the groups fill it, so the caller has to pick
// groups that add up to beatsPerBar. Eighths, Triplet and DottedQuarter, for example, make 1 + 1 +
// 2 = 4 beats.
Rhythm rhythmOf(std::vector<int> groups, int beatsPerBar = 4)
{
    Rhythm r;
    r.beatsPerBar = beatsPerBar;
    r.bars = 1;
    r.groups = std::move(groups);
    return r;
}

} // namespace

// Tests that need no window leave f null; cleanup runs after each test function and each data row,
// so no window or clock setting carries over into the next.
class TestRhythm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void cleanup()
    {
        // The clock is set by bare pointer, so it is put back to the real one before the fixture,
        // and the recorder it owns, goes away.
        setClock(nullptr);
        f.reset();
    }

    void tapsAreJudged_data();
    void tapsAreJudged();
    void drawnRhythmsFillTheirBars_data();
    void drawnRhythmsFillTheirBars();
    void theScheduleCountsInAndLeavesBarsToTap();
    void eventTimesComeFromTheTimestamp_data();
    void eventTimesComeFromTheTimestamp();
    void thePictureDrawsNotesAndTapsInTime();

    void loadState();
    void tappedKeysAreJudgedAtTheirEventTimes_data();
    void tappedKeysAreJudgedAtTheirEventTimes();
    void midiNotesTapAndStopNoiseJudgesNothing();
    void valueButtonsPlayABarOnTheDrumChannel();
    void nothingThatFillsABarIsSaid();

private:
    /// A window in test mode at @p bpm, quarters only, one bar of 4/4, on the real clock.
    RhythmWindow* openForTapping(int bpm);
    /// Sends a key press to the window's focus, stamped at @p at, once @p at has come.
    void tapKeyAt(RhythmWindow* w, SteadyTime at, Qt::Key key = Qt::Key_Space);

    // Replaced by each test that opens a window. It has to outlive the window pointer that the
    // test works with.
    std::unique_ptr<WindowFixture> f;
};

void TestRhythm::tapsAreJudged_data()
{
    // A vector can be a column, and be fetched again by QFETCH, because its type is declared as a
    // metatype at the top.
    QTest::addColumn<std::vector<int>>("groups");
    QTest::addColumn<std::vector<double>>("taps"); // at 100 bpm: 600 ms a beat
    // The tolerance is a share of a beat: 0.12 of 600 ms allows 72 ms either way, 0.18 allows 108
    // ms.
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("stored");
    // The mean distance in ms between the answered notes and their taps, with early and late both
    // counted as positive.
    QTest::addColumn<double>("meanOff");

    const std::vector<int> quarters{Quarter, Quarter, Quarter, Quarter};
    QTest::newRow("exact") << quarters << std::vector<double>{0, 600, 1200, 1800} << 0.12 << true
                           << "Quarter, Quarter, Quarter, Quarter" << 0.0;
    // One tap is 70 ms early and one 70 ms late, both inside the 72 ms. The mean is (70 + 70 + 0 +
    // 0) / 4 = 35; signed values would have cancelled to 0.
    QTest::newRow("within 12 %") << quarters << std::vector<double>{-70, 670, 1200, 1800} << 0.12
                                 << true << "Quarter, Quarter, Quarter, Quarter" << 35.0;
    // 100 ms is over the limit of 72, but the tap still belongs to the second note: the group is
    // called Late, not Missed, and the tap enters the mean as 100 / 4 = 25.
    QTest::newRow("100 ms late") << quarters << std::vector<double>{0, 700, 1200, 1800} << 0.12
                                 << false << "Quarter, Late, Quarter, Quarter" << 25.0;
    // The same taps as in the row before, now inside 108 ms. The tolerance changes the verdict and
    // the stored text but not the mean.
    QTest::newRow("100 ms late, lenient")
        << quarters << std::vector<double>{0, 700, 1200, 1800} << 0.18 << true
        << "Quarter, Quarter, Quarter, Quarter" << 25.0;
    QTest::newRow("early") << quarters << std::vector<double>{0, 600, 1100, 1800} << 0.12 << false
                           << "Quarter, Quarter, Early, Quarter" << 25.0;
    // A note without a tap is left out of the mean, which stays 0 for the three exact taps.
    QTest::newRow("missed") << quarters << std::vector<double>{0, 600, 1800} << 0.12 << false
                            << "Quarter, Quarter, Missed, Quarter" << 0.0;
    // The rest's beat runs from 600 to 1200 ms and holds no note to answer, so the tap at 600 is
    // one too many and is stored in the rest's place.
    QTest::newRow("a tap in the rest")
        << std::vector<int>{Quarter, QuarterRest, Quarter, Quarter}
        << std::vector<double>{0, 600, 1200, 1800} << 0.12 << false
        << "Quarter, Extra tap, Quarter, Quarter" << 0.0;
    // The taps at 0 and 20 both lie within 72 ms of the first note. The one at 0 answers it, which
    // keeps the mean at 0, and the spare one makes the whole group an Extra tap.
    QTest::newRow("two taps on one note")
        << quarters << std::vector<double>{0, 20, 600, 1200, 1800} << 0.12 << false
        << "Extra tap, Quarter, Quarter, Quarter" << 0.0;
    // With nothing to average the mean has to come out as 0, not as a division by zero.
    QTest::newRow("no taps") << quarters << std::vector<double>{} << 0.12 << false
                             << "Missed, Missed, Missed, Missed" << 0.0;
    // Eighths 300 ms apart, a triplet's notes 200, the dotted quarter's eighth 900 after
    // it; the taps in any order.
    QTest::newRow("eighths, triplet, dotted quarter")
        << std::vector<int>{Eighths, Triplet, DottedQuarter}
        << std::vector<double>{2100 + 35, 300, 0, 600, 800, 1000, 1200}
        << 0.12 << true << "Eighths, Eighth-note triplet, Dotted quarter and eighth" << 5.0;
    // The sixteenths fall at 0, 150, 300 and 450 ms and the one at 300 has no tap. One missed note
    // marks its whole group, since the stored text has one word or phrase per group.
    QTest::newRow("sixteenths, one swallowed")
        << std::vector<int>{Sixteenths, Quarter, Quarter, Quarter}
        << std::vector<double>{0, 150, 450, 600, 1200, 1800} << 0.12 << false
        << "Missed, Quarter, Quarter, Quarter" << 0.0;
}

void TestRhythm::tapsAreJudged()
{
    QFETCH(std::vector<int>, groups);
    QFETCH(std::vector<double>, taps);
    QFETCH(double, tolerance);
    QFETCH(bool, right);
    QFETCH(QString, stored);
    QFETCH(double, meanOff);
    const Rhythm rhythm = rhythmOf(groups);
    // 600 is the length of a beat in ms, which the rows' tap times are built on; taps count from
    // the first beat of the bar, so a negative one comes before it.
    const RhythmJudgement j = judgeTaps(rhythm, 600, taps, tolerance);
    QCOMPARE(j.right, right);
    QCOMPARE(j.stored, stored);
    QVERIFY2(std::abs(j.meanOffMs - meanOff) < 0.01, qPrintable(QString::number(j.meanOffMs)));
    // Every note is answered by one tap at most, and every tap answers one note at most.
    QCOMPARE(j.tapOfOnset.size(), rhythm.onsetTicks().size());
    // The two lists must point at each other: the tap named by a note has to name that same note.
    // A negative index means that the note got no tap, so it is skipped.
    for (std::size_t n = 0; n < j.tapOfOnset.size(); ++n)
        if (j.tapOfOnset[n] >= 0)
            QCOMPARE(j.taps[static_cast<std::size_t>(j.tapOfOnset[n])].onset, static_cast<int>(n));
    // The results come back in order of time even for the row that hands its taps over unsorted;
    // the picture test relies on this when it picks a tap by index.
    QVERIFY(std::is_sorted(j.taps.begin(), j.taps.end(),
                           [](const TapResult& a, const TapResult& b) { return a.atMs < b.atMs; }));
}

void TestRhythm::drawnRhythmsFillTheirBars_data()
{
    QTest::addColumn<int>("beatsPerBar");
    QTest::addColumn<int>("bars");
    QTest::addColumn<std::vector<int>>("ticked");
    QTest::newRow("4/4, two bars, all") << 4 << 2
                                        << std::vector<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("3/4, one bar, dotted and rests")
        << 3 << 1 << std::vector<int>{DottedQuarter, QuarterRest};
    // With nothing but rests ticked the draw must still come out with a note in it, as the check
    // on onsetTicks demands.
    QTest::newRow("3/4, two bars, rests only") << 3 << 2 << std::vector<int>{QuarterRest};
}

void TestRhythm::drawnRhythmsFillTheirBars()
{
    QFETCH(int, beatsPerBar);
    QFETCH(int, bars);
    QFETCH(std::vector<int>, ticked);
    // A fixed seed repeats the same draws from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        // The drawing hands over the values that fit at the current place and takes the one
        // returned. The list must not be empty here, because size() - 1 would wrap round to a huge
        // upper bound.
        const Rhythm r = drawRhythm(beatsPerBar, bars, ticked, [&](const std::vector<int>& fit) {
            return fit[std::uniform_int_distribution<std::size_t>(0, fit.size() - 1)(random)];
        });
        QCOMPARE(r.beats(), beatsPerBar * bars);
        // Each bar filled exactly: no group crosses a bar line.
        int at = 0;
        for (int g : r.groups) {
            const int beats = rhythmValues()[static_cast<std::size_t>(g)].beats;
            // The first and last beat of a group must lie in the same bar. In 4/4 a group of two
            // beats at beat 2 gives 2 / 4 = 0 and 3 / 4 = 0 and passes; at beat 3 it gives 0 and 4
            // / 4 = 1 and fails.
            QVERIFY(at / beatsPerBar == (at + beats - 1) / beatsPerBar);
            at += beats;
        }
        QCOMPARE(at, beatsPerBar * bars);
        QVERIFY(!r.onsetTicks().empty());
    }
    // A dotted quarter alone cannot fill a bar of three.
    QVERIFY(!canFillBars({DottedQuarter}));
    // When the ticked values cannot fill the bars the result is an empty rhythm, which callers
    // have to check for.
    QVERIFY(drawRhythm(3, 1, {DottedQuarter}, [](const std::vector<int>& f) { return f[0]; })
                .empty());
}

void TestRhythm::theScheduleCountsInAndLeavesBarsToTap()
{
    const Rhythm r = rhythmOf({Eighths, Quarter, QuarterRest, Quarter});
    // The click, the rhythm's notes and the student's taps have different note numbers, so the
    // counts below can tell them apart.
    const RhythmSounds sounds{42, 76, 39};
    // With true the schedule ends in a bar of bare clicks for the student to tap over; there are
    // no taps to play yet, hence the empty list.
    const std::vector<TimedNotes> tapBack = rhythmSchedule(r, 500, true, {}, sounds);
    // Four clicks of count-in, the bar with its clicks, four more, the bar to tap in.
    int clicks = 0, notes = 0;
    for (const TimedNotes& m : tapBack) {
        clicks += std::count(m.notes.begin(), m.notes.end(), 42);
        notes += std::count(m.notes.begin(), m.notes.end(), 76);
    }
    // Four parts of four clicks each make 16, at 500 ms apart, so the last click comes at 15 * 500
    // = 7500 ms. The 4 notes are two eighths and two quarters; the rest adds none.
    QCOMPARE(clicks, 16);
    QCOMPARE(notes, 4);
    QCOMPARE(tapBack.front().atMs, 0.0);
    QCOMPARE(tapBack.back().atMs, 15 * 500.0);
    // Count-in, rhythm and second count-in take 3 * 4 = 12 beats, so tapping begins at 6000 ms.
    QCOMPARE(tappedBarsStartMs(r, 500), 12 * 500.0);
    // The rhythm's first note sounds with the click of its beat, the eighth's second alone.
    QCOMPARE(tapBack[4].atMs, 2000.0);
    QCOMPARE(tapBack[4].notes, (std::vector<int>{42, 76}));
    QCOMPARE(tapBack[5].atMs, 2250.0);
    QCOMPARE(tapBack[5].notes, (std::vector<int>{76}));
    // Played back with the taps: after the rhythm, no more clicks; the taps on their sound.
    const std::vector<TimedNotes> withTaps = rhythmSchedule(r, 500, false, {0, 260, -10}, sounds);
    // The count-in stays, 4 * 500 = 2000 ms, and the last note is on the fourth beat, 1500 ms
    // later. Taps are counted from the rhythm's first beat, so the one at -10 sounds at 1990 ms,
    // still inside the schedule.
    QCOMPARE(withTaps.back().atMs, 3500.0);
    int taps = 0;
    for (const TimedNotes& m : withTaps)
        taps += std::count(m.notes.begin(), m.notes.end(), 39);
    QCOMPARE(taps, 3);
    QVERIFY(std::is_sorted(withTaps.begin(), withTaps.end(),
                           [](const TimedNotes& a, const TimedNotes& b) { return a.atMs < b.atMs; }));
}

void TestRhythm::eventTimesComeFromTheTimestamp_data()
{
    QTest::addColumn<qint64>("agoMs"); // when the event happened, before it was handled
    // False means that the stamp cannot belong to this clock, so the time of handling is expected
    // in its place.
    QTest::addColumn<bool>("fromStamp");
    QTest::newRow("at once") << qint64(0) << true;
    QTest::newRow("40 ms before") << qint64(40) << true;
    QTest::newRow("4 s before") << qint64(4000) << true;
    QTest::newRow("an hour before: another clock") << qint64(3600000) << false;
    QTest::newRow("from the future: another clock") << qint64(-30) << false;
}

void TestRhythm::eventTimesComeFromTheTimestamp()
{
    QFETCH(qint64, agoMs);
    QFETCH(bool, fromStamp);
    const SteadyTime now = std::chrono::steady_clock::now();
    const SteadyTime happened = now - std::chrono::milliseconds(agoMs);
    const SteadyTime at = eventTime(timestampAt(happened), now);
    // Stamps are in whole milliseconds, so the way there and back may lose up to 1 ms; the
    // fallback hands now back unchanged and is compared exactly.
    if (fromStamp)
        QVERIFY(std::abs(std::chrono::duration<double, std::milli>(at - happened).count()) <= 1.0);
    else
        QCOMPARE(at, now);
    // No timestamp at all: when it was handled.
    QCOMPARE(eventTime(0, now), now);
    // The window system's 32 bits wrap: a stamp just before the wrap, handled just after.
    const SteadyTime afterWrap{std::chrono::milliseconds((std::int64_t(1) << 32) + 10)};
    // 0xFFFFFFFF - 19 is 2^32 - 20, and the clock stands at 2^32 + 10, which makes 30 ms. Taken
    // without the wrap, the stamp would be compared with a clock whose low 32 bits read just 10.
    const SteadyTime stamped =
        eventTime(std::uint64_t(0xFFFFFFFFu) - 19, afterWrap); // 30 ms before
    QVERIFY(std::abs(std::chrono::duration<double, std::milli>(afterWrap - stamped).count() - 30) <=
            1.0);
}

void TestRhythm::thePictureDrawsNotesAndTapsInTime()
{
    RhythmView view;
    view.resize(600, view.sizeHint().height());
    const Rhythm r = rhythmOf({Eighths, QuarterRest, Quarter, Quarter});
    // The tap at 700 falls in the rest and is one too many; the one at 1250 is 50 ms after the
    // third note at 1200. They are given out of order, so index 3 below is 1250 after sorting.
    view.show(r, 600, judgeTaps(r, 600, {0, 300, 700, 1800, 1250}, 0.12));
    // Notes and taps stand where their times fall, left to right in every language.
    QVERIFY(view.noteX(0) < view.noteX(1));
    // The second note is at 300 ms and the third at 1200, so twice the first distance must equal
    // half the second: 600 either way, give or take a pixel.
    QVERIFY(std::abs((view.noteX(1) - view.noteX(0)) * 2 - (view.noteX(2) - view.noteX(0)) / 2) <
            1.0);
    QVERIFY(std::abs(view.tapX(0) - view.noteX(0)) < 0.5);
    QVERIFY(view.tapX(3) > view.noteX(2)); // 50 ms late
    view.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(view.layoutDirection(), Qt::RightToLeft);
    // A new view has to stay left to right even when the application is not. The setting holds for
    // the whole application, so it is put back for the tests that follow.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    RhythmView mirrored;
    QCOMPARE(mirrored.layoutDirection(), Qt::LeftToRight);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Paints without fault, in a light and a dark scheme; says what it shows.
    QImage image(view.size(), QImage::Format_ARGB32);
    // render draws into the image without the widget being on screen.
    view.render(&image);
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    view.setPalette(dark);
    view.render(&image);
    QVERIFY(view.accessibleDescription().contains(QStringLiteral("Quarter rest")));
    QVERIFY(view.accessibleDescription().contains(QStringLiteral("a tap too many")));
    QVERIFY(view.accessibleDescription().contains(QStringLiteral("+50 ms")) ||
            view.accessibleDescription().contains(QStringLiteral("50 ms")));
}

// Pins what a newly opened window starts with; openForTapping builds on the slider's range, since
// a tempo outside 60 to 160 would be clamped.
void TestRhythm::loadState()
{
    f = std::make_unique<WindowFixture>();
    auto* w = f->open<RhythmWindow>(ExerciseKind::Rhythm);
    QCOMPARE(w->objectName(), QStringLiteral("Formrhythm"));
    QCOMPARE(w->m_choiceBoxes.size(), std::size_t(kRhythmValueCount));
    QVERIFY(w->m_choiceBoxes[Quarter]->isChecked());
    QVERIFY(w->m_choiceBoxes[Eighths]->isChecked());
    QVERIFY(!w->m_choiceBoxes[Sixteenths]->isChecked());
    QCOMPARE(w->bars(), 1);
    QCOMPARE(w->beatsPerBar(), 4);
    QCOMPARE(w->m_timingSlider->value(), 100);
    QCOMPARE(w->m_timingSlider->minimum(), 60);
    QCOMPARE(w->m_timingSlider->maximum(), 160);
    QCOMPARE(w->tolerance(), 0.12);
    QVERIFY(w->m_freeOption->isChecked());
}

RhythmWindow* TestRhythm::openForTapping(int bpm)
{
    f = std::make_unique<WindowFixture>();
    auto* w = f->open<RhythmWindow>(ExerciseKind::Rhythm);
    // Clearing the ticks first leaves quarters as the one value to draw, so a question in 4/4 must
    // be four quarters and the taps can be planned beforehand.
    w->m_noneButton->click();
    w->m_choiceBoxes[Quarter]->setChecked(true);
    w->m_timingSlider->setValue(bpm);
    w->m_testOption->click();
    setClock(nullptr); // the taps are timed against the real beat
    return w;
}

void TestRhythm::tapKeyAt(RhythmWindow* w, SteadyTime at, Qt::Key key)
{
    // Waiting until the moment has passed keeps the stamp from lying in the future, where
    // eventTime would drop it and use the time of handling.
    QVERIFY(QTest::qWaitFor([at] { return std::chrono::steady_clock::now() >= at; }, 5000));
    // With no focus widget the window itself gets the key.
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                    key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("j"));
    press.setTimestamp(timestampAt(at));
    // sendEvent delivers at once and leaves the stamp as set, so the press may be handled a little
    // late and still count at its planned time.
    QApplication::sendEvent(target, &press);
}

void TestRhythm::tappedKeysAreJudgedAtTheirEventTimes_data()
{
    QTest::addColumn<int>("lateMs"); // how late the second tap is
    QTest::addColumn<bool>("right");
    // At 160 bpm a beat is 375 ms, 12 % of it 45 ms.
    QTest::newRow("in time") << 0 << true;
    // 100 ms is beyond the 45 ms allowed but still far nearer to the second beat than to the
    // third, 275 ms away, so it counts as Late.
    QTest::newRow("one tap 100 ms late") << 100 << false;
}

void TestRhythm::tappedKeysAreJudgedAtTheirEventTimes()
{
    QFETCH(int, lateMs);
    QFETCH(bool, right);
    QTemporaryDir home;
    ProgressStore& store = ProgressStore::instance();
    // The store is a single shared instance, so this test points it at a file in its own temporary
    // directory and closes it at the end, before that directory is removed.
    QVERIFY(store.open(home.filePath(QStringLiteral("progress.sqlite"))));
    RhythmWindow* w = openForTapping(160);
    w->m_newButton->click();
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    // By the schedule the bar to tap in starts after 12 beats, 12 * 375 = 4500 ms, which fits the
    // limit of 5000. A slower tempo would need a longer one.
    QVERIFY(QTest::qWaitFor([w] { return w->isTakingTaps(); }, 5000));
    // The window's handling comes later than the key's time, as on a busy desktop: the
    // event's own time counts. Space on the focused New is a tap, no click.
    w->m_newButton->setFocus();
    const SteadyTime first = w->tappedBarsStart();
    // One tap is made with J to show that Space is not the only key that taps.
    for (int beat = 0; beat < 4; ++beat)
        tapKeyAt(w, first + std::chrono::milliseconds(375 * beat + (beat == 1 ? lateMs : 0)),
                 beat == 2 ? Qt::Key_J : Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([w] { return !w->m_feedbackLabel->text().isEmpty(); }, 5000));
    QCOMPARE(w->m_feedbackLabel->text(), right ? QStringLiteral("Right!") : QStringLiteral("Wrong!"));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1")); // Space pressed no New
    QCOMPARE(w->m_rightCount->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QVERIFY(!w->isTakingTaps());
    // The history keeps the groups as tapped, the meter and the timing.
    store.flushPending();
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("ordano-progress")));
    const std::vector<PastAnswer> recent = store.recentAnswers(QStringLiteral("Rhythm"), 5);
    QCOMPARE(recent.size(), std::size_t(1));
    QCOMPARE(recent[0].asked, QStringLiteral("Quarter, Quarter, Quarter, Quarter"));
    QCOMPARE(recent[0].answered, right ? QStringLiteral("Quarter, Quarter, Quarter, Quarter")
                                       : QStringLiteral("Quarter, Late, Quarter, Quarter"));
    const std::optional<double> off = store.averageMeasured(QStringLiteral("Rhythm"), 50);
    QVERIFY(off);
    // One tap of four is late, so the average is 100 / 4 = 25 ms, or 0 for the row in time; 2 ms
    // are left for rounding.
    QVERIFY2(std::abs(*off - lateMs / 4.0) < 2.0, qPrintable(QString::number(*off)));
    QCOMPARE(w->soundedAs(), QStringLiteral("4/4, 160 bpm"));
    const QVector<ProgressStore::ItemRow> items = store.items(QStringLiteral("Rhythm"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].item, QStringLiteral("Quarter"));
    // Each group of the rhythm counts for its value, so one question adds four quarters, and a
    // late tap costs one of them, not the whole question.
    QCOMPARE(items[0].asked, 4);
    QCOMPARE(items[0].right, right ? 4 : 3);
    if (!right) {
        // Tried again and tapped in time: judged for the student, not counted.
        w->m_giveUpButton->click(); // "Try again"
        QVERIFY(QTest::qWaitFor([w] { return w->isTakingTaps(); }, 5000));
        QVERIFY(w->m_feedbackLabel->text().isEmpty());
        const SteadyTime again = w->tappedBarsStart();
        for (int beat = 0; beat < 4; ++beat)
            tapKeyAt(w, again + std::chrono::milliseconds(375 * beat));
        QVERIFY(QTest::qWaitFor([w] { return !w->m_feedbackLabel->text().isEmpty(); }, 5000));
        QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
        QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
        QCOMPARE(store.recentAnswers(QStringLiteral("Rhythm"), 5).size(), std::size_t(1));
    }
    // Played back with the taps: the rhythm on its sound, the taps on theirs, no bars to tap.
    f->recorder->clear();
    w->m_repeatButton->click();
    QVERIFY(f->playedOut());
    const QStringList sent = f->recorder->noteOns();
    // 27 and 4C are hexadecimal for 39 and 76. Both rows reach this point with four taps as their
    // latest, so four are expected in either case.
    QCOMPARE(sent.filter(QRegularExpression(QStringLiteral("^99 27 "))).size(), 4); // claps
    QCOMPARE(sent.filter(QRegularExpression(QStringLiteral("^99 4C "))).size(), 4); // blocks
    QVERIFY(!w->isTakingTaps());
    store.close();
}

void TestRhythm::midiNotesTapAndStopNoiseJudgesNothing()
{
    RhythmWindow* w = openForTapping(160);
    w->m_newButton->click();
    // A tap outside the bars for tapping is refused, and the return value tells so.
    QVERIFY(!w->takeTap(std::chrono::steady_clock::now())); // the rhythm is still playing
    QVERIFY(QTest::qWaitFor([w] { return w->isTakingTaps(); }, 5000));
    const SteadyTime first = w->tappedBarsStart();
    QVERIFY(QTest::qWaitFor([first] { return std::chrono::steady_clock::now() >= first; }, 3000));
    QVERIFY(w->takeTap(first));
    // Stopped while it is tapped: no answer is judged, the question stays open.
    w->m_stopButton->click();
    QVERIFY(!w->isTakingTaps());
    QCOMPARE(w->m_feedbackLabel->text(), QString());
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QVERIFY(w->m_giveUpButton->isEnabled());
    // Repeat gives the bars to tap in again.
    w->m_repeatButton->click();
    QVERIFY(QTest::qWaitFor([w] { return w->isTakingTaps(); }, 5000));
    // Giving up while the bar is being tapped ends the tapping and settles the question as wrong,
    // and the picture then has the rhythm to show.
    w->m_giveUpButton->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QVERIFY(!w->isTakingTaps());
    QVERIFY(!w->m_picture->isEmpty());
}

void TestRhythm::valueButtonsPlayABarOnTheDrumChannel()
{
    f = std::make_unique<WindowFixture>();
    auto* w = f->open<RhythmWindow>(ExerciseKind::Rhythm);
    w->m_meterBox->setCurrentIndex(1);
    QCOMPARE(w->beatsPerBar(), 3);
    w->m_timingSlider->setValue(120);
    w->m_playButtons[Triplet]->click();
    // Three beats of triplets, each beat clicked, 500 ms a beat: on channel 10 only.
    const QStringList entries = f->recorder->entries();
    // Three notes on each of three beats make 9, and the click adds 3. The status byte 99 is a
    // note-on for channel 10.
    QCOMPARE(f->recorder->noteOns().filter(QStringLiteral("99 4C ")).size(), 9);
    QCOMPARE(f->recorder->noteOns().filter(QStringLiteral("99 2A ")).size(), 3);
    for (const QString& n : f->recorder->noteOns())
        QVERIFY2(n.startsWith(QLatin1String("99 ")), qPrintable(n));
    // The times are rounded, not the gaps: 0, 166.7, 333.3 and 500 become 0, 167, 333 and 500, so
    // the waits are 167, 166, 167. Each beat adds up to exactly 500, where nine waits of 167 would
    // drift to 1503.
    QCOMPARE(entries.filter(QStringLiteral("wait ")),
             (QStringList{"wait 167", "wait 166", "wait 167", "wait 167", "wait 166", "wait 167",
                          "wait 167", "wait 166", "wait 167"}));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
}

void TestRhythm::nothingThatFillsABarIsSaid()
{
    f = std::make_unique<WindowFixture>();
    auto* w = f->open<RhythmWindow>(ExerciseKind::Rhythm);
    w->m_noneButton->click();
    // The meter is still 4/4, where two dotted quarters of two beats each would add up, yet New
    // refuses: canFillBars looks at the values alone and not at the meter.
    w->m_choiceBoxes[DottedQuarter]->setChecked(true);
    w->m_testOption->click();
    f->recorder->clear();
    w->m_newButton->click();
    // A refused New sends nothing at all, not even a count-in, and the question counter does not
    // move.
    QVERIFY(f->recorder->sent().isEmpty());
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("0"));
    QCOMPARE(w->m_answerLabel->text(),
             QStringLiteral("Tick at least one note value of one beat (all but the dotted quarter)."));
}

QTEST_MAIN(TestRhythm)
#include "tst_rhythm.moc"
