// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowfixture.h"

#include "cadences/cadenceswindow.h"
#include "common/progressstore.h"
#include "common/slider.h"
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
using ordano::testing::WindowFixture;

namespace {

QString ticks(const std::vector<QCheckBox*>& boxes)
{
    QString out;
    for (const QCheckBox* b : boxes)
        out += b->isChecked() ? '1' : '0';
    return out;
}

/// The sent note-ons grouped into chords of four, as note numbers.
QList<QList<int>> chordsOf(const QStringList& sent)
{
    QList<QList<int>> chords;
    for (const QString& entry : sent) {
        if (!entry.startsWith(QLatin1String("90 ")))
            continue;
        if (chords.isEmpty() || chords.back().size() == 4)
            chords.append(QList<int>());
        chords.back() << entry.mid(3, 2).toInt(nullptr, 16);
    }
    return chords;
}

} // namespace

class TestCadences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        f = std::make_unique<WindowFixture>();
        w = f->open<CadencesWindow>(ExerciseKind::Cadences);
    }
    void cleanup() { f.reset(); }

    void loadState();
    void newPlaysChordAfterChordInTheKey_data();
    void newPlaysChordAfterChordInTheKey();
    void testModeAnswersAndKeepsTheKey();
    void nothingTickedIsSaid();

private:
    void only(int index)
    {
        w->m_noneButton->click();
        w->m_choiceBoxes[static_cast<std::size_t>(index)]->setChecked(true);
    }

    std::unique_ptr<WindowFixture> f;
    CadencesWindow* w = nullptr;
};

void TestCadences::loadState()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Ordano 1.0 Cadences"));
    QCOMPARE(w->m_rootCaption->text(), QStringLiteral("Tonic"));
    QCOMPARE(w->m_rootBox->currentText(), QStringLiteral("Fixed C"));
    QVERIFY(w->m_majorOption->isChecked() && w->m_freeOption->isChecked());
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("11110000"));
    QCOMPARE(w->m_choiceBoxes[2]->text(), QStringLiteral("Half (ending on V)"));
    QCOMPARE(w->m_playButtons[6]->accessibleName(), QStringLiteral("Play ii-V-I"));
    w->m_progressionsButton->click();
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("00001111"));
    w->m_allButton->click();
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("11111111"));
    w->m_cadencesButton->click();
    QCOMPARE(ticks(w->m_choiceBoxes), QStringLiteral("11110000"));
}

void TestCadences::newPlaysChordAfterChordInTheKey_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tonic");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<QList<int>>>("chords"); // bass, tenor, alto, soprano
    QTest::addColumn<QString>("reveal");
    // As a harmony book writes them: C3 E4 G4 C5, G2 D4 G4 B4, C3 E4 G4 C5 (the leading
    // tone rising in the melody, G held).
    QTest::newRow("perfect in C") << 0 << "Fixed C"
                                  << "majoroption"
                                  << QList<QList<int>>{{48, 64, 67, 72},
                                                       {43, 62, 67, 71},
                                                       {48, 64, 67, 72}}
                                  << "I-V-I: C - G - C";
    // A2 E4 A4 C5, E2 E4 G#4 B4, F2 C4 A4 A4: the leading tone up to A, the third of VI
    // doubled, the melody falling against the rising bass.
    QTest::newRow("deceptive in A minor")
        << 3 << "Fixed A"
        << "minoroption" << QList<QList<int>>{{45, 64, 69, 72}, {40, 64, 68, 71}, {41, 60, 69, 69}}
        << "i-V-VI: Am - E - F";
}

void TestCadences::newPlaysChordAfterChordInTheKey()
{
    QFETCH(int, index);
    QFETCH(QString, tonic);
    QFETCH(QString, mode);
    QFETCH(QList<QList<int>>, chords);
    QFETCH(QString, reveal);
    only(index);
    choose(w->m_rootBox, tonic);
    w->findChild<QRadioButton*>(mode)->setChecked(true);
    w->m_timingSlider->setValue(700);
    f->recorder->clear();
    w->m_newButton->click();
    const QStringList heard = f->recorder->entries();
    QCOMPARE(chordsOf(heard), chords);
    // The slider's time after every chord but the last; each chord let go as the next
    // sounds.
    QCOMPARE(heard.filter(QStringLiteral("wait")).size(), chords.size() - 1);
    QCOMPARE(heard.filter(QStringLiteral("wait")), QStringList(chords.size() - 1, "wait 700"));
    // Before the second chord's first note, the first chord's four are let go.
    const qsizetype secondChord = heard.indexOf(noteOn(chords[1][0]));
    QCOMPARE(heard.mid(0, secondChord).filter(QStringLiteral("80 ")).size(), 4);
    w->m_revealButton->click();
    QCOMPARE(w->m_answerLabel->text(), reveal);
}

void TestCadences::testModeAnswersAndKeepsTheKey()
{
    QTemporaryDir home;
    ProgressStore& store = ProgressStore::instance();
    QVERIFY(store.open(home.filePath(QStringLiteral("progress.sqlite"))));
    only(1);
    w->m_choiceBoxes[0]->setChecked(true); // perfect or plagal
    w->m_eitherOption->setChecked(true);
    w->m_testOption->click();
    f->recorder->draws = {0.9, 0.9}; // the plagal cadence, in minor
    w->m_newButton->click();
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    QCOMPARE(w->soundedAs(), QStringLiteral("C minor"));
    w->m_playButtons[0]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->m_answerLabel->text(), QStringLiteral("i-iv-i: Cm - Fm - Cm"));
    // Judged: a play button plays its progression in the question's key, counting nothing.
    f->recorder->clear();
    w->m_playButtons[0]->click();
    const QList<QList<int>> compared = chordsOf(f->recorder->sent());
    QCOMPARE(compared.size(), 3);
    QCOMPARE(compared[1][0] % 12, 7);                              // the dominant, G
    QVERIFY(compared[1].contains(59) || compared[1].contains(71)); // with B natural
    QCOMPARE(w->m_questionsCount->text(), QStringLiteral("1"));
    f->recorder->draws = {0.9, 0.1}; // plagal, in major
    w->m_newButton->click();
    w->m_playButtons[1]->click();
    QCOMPARE(w->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(w->m_percentLabel->text(), QStringLiteral("50"));
    const QVector<ProgressStore::ItemRow> items = store.items(QStringLiteral("Cadences"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].item, QStringLiteral("Plagal (IV-I)"));
    QCOMPARE(items[0].asked, 2);
    QCOMPARE(items[0].right, 1);
    store.close();
}

void TestCadences::nothingTickedIsSaid()
{
    w->m_noneButton->click();
    f->recorder->clear();
    w->m_newButton->click();
    QVERIFY(f->recorder->sent().isEmpty());
    QCOMPARE(w->m_answerLabel->text(),
             QStringLiteral("Tick at least one cadence or progression first."));
}

QTEST_MAIN(TestCadences)
#include "tst_cadences.moc"
