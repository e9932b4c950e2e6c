// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowfixture.h"

#include "common/progressstore.h"
#include "common/slider.h"
#include "inversions/inversionswindow.h"
#include "shell/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ordano;
using ordano::testing::choose;
using ordano::testing::noteOn;
using ordano::testing::notesWithWaits;
using ordano::testing::WindowFixture;

namespace {

// Writes one character per box, in the order of the vector, '1' for a checked box. A whole group
// can then be compared with one string, and a failure shows which box differs: the first three of
// four checked give "1110".
QString ticks(const std::vector<QCheckBox*>& boxes)
{
    QString out;
    for (const QCheckBox* b : boxes)
        out += b->isChecked() ? '1' : '0';
    return out;
}

} // namespace

// Drives a real InversionsWindow through its own buttons and boxes, then reads back its labels and
// the notes that the fixture's recorder caught. Qt Test calls init() before each test and each
// data row, so the choices set in one row do not carry over to the next through the window.
class TestInversions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        f = std::make_unique<WindowFixture>();
        // A plain pointer, set again for each test. cleanup() resets the fixture but leaves this
        // pointer as it is, so it is good only between init() and cleanup().
        w = f->open<InversionsWindow>(ExerciseKind::Inversions);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void newSoundsTheInversion_data();
    void newSoundsTheInversion();
    void nothingToPlayIsSaid();
    void testModeAnswersAndKeepsThem();
    void aMidiKeyboardAnswersWithTheBass_data();
    void aMidiKeyboardAnswersWithTheBass();
    void choicesAreKept();

private:
    /// Only chord @p quality and inversion @p inversion ticked.
    void only(int quality, int inversion)
    {
        // Both groups are cleared first, because a new window opens with several boxes ticked, and
        // those would stay candidates for the draw beside the wanted pair.
        w->m_noneButton->click();
        w->m_noQualitiesButton->click();
        w->m_qualityBoxes[static_cast<std::size_t>(quality)]->setChecked(true);
        w->m_choiceBoxes[static_cast<std::size_t>(inversion)]->setChecked(true);
    }

    std::unique_ptr<WindowFixture> f;
    InversionsWindow* w = nullptr;
};

void TestInversions::loadState()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Ordano 1.0 Inversions"));
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed C"));
    QVERIFY(w->m_blockOption->isChecked() && !w->m_sliderFrame->isEnabled());
    QVERIFY(w->m_freeOption->isChecked());
    // Third inversion starts unticked, in keeping with the two qualities ticked below: major and
    // minor are triads, which have no third inversion.
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("1110"));
    QCOMPARE(ticks(w->m_qualityBoxes), QStringLiteral("110000000"));
    QCOMPARE(w->m_choiceBoxes[3]->text(), QStringLiteral("Third inversion"));
    QCOMPARE(w->m_qualityBoxes[7]->text(), QStringLiteral("Half-diminished seventh"));
    QCOMPARE(w->m_playButtons[1]->accessibleName(), QStringLiteral("Play First inversion"));
    // Nothing has been asked yet, so there is nothing to repeat or reveal.
    QVERIFY(!w->m_repeatButton->isEnabled() && !w->m_revealButton->isEnabled());
    w->m_allQualitiesButton->click();
    w->m_allButton->click();
    QCOMPARE(ticks(w->m_qualityBoxes), QStringLiteral("111111111"));
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("1111"));
}

void TestInversions::newSoundsTheInversion_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("inversion");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("arpeggio");
    // The recorder's entries with their waits: the block rows expect -1 there, the arpeggio row
    // 1000.
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("reveal");
    // Spelled by hand: E G C; G C Eb; F G B D on G (55, the root an octave down from F#).
    QTest::newRow("C major, first, block")
        << 0 << 1 << "Fixed C" << false << notesWithWaits({64, 67, 72}, -1)
        << "C major, first inversion (E in the bass)";
    // C minor from 60 is 60, 63, 67. The second inversion lifts the two lowest notes by an octave,
    // which leaves 67 in the bass under 72 and 75.
    QTest::newRow("C minor, second, arpeggio")
        << 1 << 2 << "Fixed C" << true << notesWithWaits({67, 72, 75}, 1000)
        << "C minor, second inversion (G in the bass)";
    // From the root 55 the chord is 55, 59, 62, 65. Three notes go up an octave, so the seventh,
    // 65, becomes the bass.
    QTest::newRow("G7, third, block")
        << 4 << 3 << "Fixed G" << false << notesWithWaits({65, 67, 71, 74}, -1)
        << "G dominant seventh, third inversion (F in the bass)";
    QTest::newRow("B half-diminished, root position, block")
        << 7 << 0 << "Fixed B" << false << notesWithWaits({59, 62, 65, 69}, -1)
        << "B half-diminished seventh, root position (B in the bass)";
}

void TestInversions::newSoundsTheInversion()
{
    QFETCH(int, quality);
    QFETCH(int, inversion);
    QFETCH(QString, root);
    QFETCH(bool, arpeggio);
    QFETCH(QStringList, sent);
    QFETCH(QString, reveal);
    only(quality, inversion);
    choose(w->m_rootBox, root);
    (arpeggio ? w->m_arpeggioOption : w->m_blockOption)->setChecked(true);
    // Cleared just before the click, so that the entries hold only what New sends.
    f->recorder->clear();
    w->m_newButton->click();
    QStringList heard = f->recorder->entries();
    QCOMPARE(heard, sent);
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), reveal);
    // Repeat plays it again, the notes before let go first.
    f->recorder->clear();
    w->m_repeatButton->click();
    // Only the note-on entries of the expected list are compared, because a repeat also sends the
    // note-offs of the chord before it.
    QCOMPARE(f->recorder->noteOns(), sent.filter(QStringLiteral("90 ")));
}

void TestInversions::nothingToPlayIsSaid()
{
    // Triads only, third inversion only: no chord has it.
    only(0, 3);
    f->recorder->clear();
    w->m_newButton->click();
    QVERIFY(f->recorder->sent().isEmpty());
    QVERIFY2(w->m_answerLabel->text().contains(QLatin1String("seventh")),
             qPrintable(w->m_answerLabel->text()));
    // Its play button says the same without a question.
    w->m_playButtons[3]->click();
    QVERIFY(f->recorder->sent().isEmpty());
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("A triad has no third inversion."));
    // This clears the inversions alone. The major quality is still ticked, so the message asked
    // for is the one about inversions.
    w->m_noneButton->click();
    w->m_newButton->click();
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("Tick at least one inversion first."));
}

void TestInversions::testModeAnswersAndKeepsThem()
{
    QTemporaryDir home;
    // The store is one shared instance, so it is pointed at a file in a temporary directory and
    // closed at the end, before that directory is removed.
    ProgressStore& store = ProgressStore::instance();
    QVERIFY(store.open(home.filePath(QStringLiteral("progress.sqlite"))));
    only(0, 1);
    w->m_choiceBoxes[0]->setChecked(true); // root position or first inversion
    w->m_testOption->click();
    // With two inversions ticked, 0.9 falls in the upper half of the range and takes the second
    // one.
    f->recorder->draws = {0.0, 0.9}; // the chord (the only one), then the first inversion
    w->m_newButton->click();
    // The question counts as soon as it is asked, before an answer.
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QVERIFY(!w->m_revealButton->isEnabled());
    w->m_playButtons[0]->click(); // root position: wrong
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("C major, first inversion (E in the bass)"));
    QCOMPARE(w->m_rightCount->text(), QStringLiteral("0"));
    // Judged: the play buttons compare the inversions of this chord, counting nothing.
    f->recorder->clear();
    // Second inversion is not ticked, yet its button plays: C major as 67, 72, 76.
    w->m_playButtons[2]->click();
    QCOMPARE(f->recorder->noteOns(), QStringList({noteOn(67), noteOn(72), noteOn(76)}));
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    // The same draws again, so both questions ask for the first inversion and land in one row of
    // the store.
    f->recorder->draws = {0.0, 0.9};
    w->m_newButton->click();
    w->m_playButtons[1]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("50"));
    // Rows are kept per inversion asked: two questions, one right, and the wrong answer listed
    // under what was heard instead.
    const QVector<ProgressStore::ItemRow> items = store.items(QStringLiteral("Inversions"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].item, QStringLiteral("First inversion"));
    QCOMPARE(items[0].asked, 2);
    QCOMPARE(items[0].right, 1);
    QCOMPARE(items[0].heardAs, QStringLiteral("Root position x 1"));
    store.close();
}

void TestInversions::aMidiKeyboardAnswersWithTheBass_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("feedback");
    QTest::newRow("the bass in another octave") << 40 << "Right!"; // E2
    // 60 is a C, a tone of the chord but not its bass, so it is judged as an answer and is wrong.
    // 40 above is an E like the bass 64, two octaves down.
    QTest::newRow("the root") << 60 << "Wrong!";
}

void TestInversions::aMidiKeyboardAnswersWithTheBass()
{
    QFETCH(int, key);
    QFETCH(QString, feedback);
    only(0, 1); // C major, first inversion: E in the bass
    w->m_choiceBoxes[0]->setChecked(true);
    w->m_testOption->click();
    f->recorder->draws = {0.0, 0.9};
    w->m_newButton->click();
    // Drops the notes of the question itself, so that the first note-on found below is the key's
    // own. value(0) gives an empty string if none was sent, which fails the comparison instead of
    // reading past the end.
    f->recorder->clear();
    w->playIncomingNote(key);
    QCOMPARE(w->m_feedbackLabel->text(), feedback);
    QCOMPARE(f->recorder->noteOns().value(0), noteOn(key)); // the key sounds as played
    // A note that is no chord tone answers nothing.
    f->recorder->draws = {0.0, 0.9};
    w->m_newButton->click();
    w->playIncomingNote(61);
    // Empty feedback shows two things: New has cleared the verdict on the first question, and C#,
    // which is not in C E G, has not brought a new one.
    QCOMPARE(w->m_feedbackLabel->text(), QString());
}

void TestInversions::choicesAreKept()
{
    only(6, 3);
    w->m_arpeggioOption->setChecked(true);
    w->close();
    WindowFixture::settle();
    // Opened again from the same fixture, with w set to the new window, since the old pointer must
    // not be used after the close.
    w = f->open<InversionsWindow>(ExerciseKind::Inversions);
    QCOMPARE(ticks(w->m_qualityBoxes), QStringLiteral("000000100"));
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("0001"));
    // The slider follows the restored option: it is disabled for block chords and enabled for
    // arpeggios.
    QVERIFY(w->m_arpeggioOption->isChecked() && w->m_sliderFrame->isEnabled());
}

// The tests need widgets, so this main builds the full application object before initTestCase()
// runs.
QTEST_MAIN(TestInversions)
#include "tst_inversions.moc"
