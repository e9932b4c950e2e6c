// SPDX-License-Identifier: GPL-3.0-or-later
// The progress history: judged answers kept in SQLite, the Progress window, and what
// happens when the file cannot be written.
#include "support/windowfixture.h"

#include "chords/chordswindow.h"
#include "common/notenames.h"
#include "common/progressstore.h"
#include "intervals/intervalswindow.h"
#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "scales/scaleswindow.h"
#include "shell/app.h"
#include "shell/progresschart.h"
#include "shell/progresswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

using namespace ordano;
using ordano::testing::WindowFixture;

namespace {

// One record of the answers table as the file holds it, read without going through ProgressStore.
// The fields follow the column order of the SELECT in rowsOf(), and right stays the stored 0 or 1.
struct Row {
    QString exercise, asked, root, answered;
    int right;
    QString how;
};

// Reads the history through a connection of its own, so it sees what has been committed to the
// file and not what the store still holds in memory.
QList<Row> rowsOf(const QString& file)
{
    QList<Row> rows;
    {
        // The inner block makes db and the query go out of scope before removeDatabase(). Qt warns
        // that the connection is still in use if a handle to it is left.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(file);
        // A file that cannot be opened gives an empty list, so the caller's check of the size
        // fails rather than the helper.
        if (db.open()) {
            QSqlQuery q(db);
            // Ordering by id gives the rows in the order they were inserted, which lets the tests
            // name an answer by its position.
            q.exec(QStringLiteral(
                "SELECT exercise, asked, root, answered, right, how FROM answers ORDER BY id"));
            while (q.next())
                rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toInt(), q.value(5).toString()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

/// The history file and what SQLite and the store keep beside it.
void removeHistory(const QString& file)
{
    // The empty suffix removes the database itself. A file that is not there only makes remove()
    // return false, which is ignored.
    for (const char* suffix : {"", "-wal", "-shm", ".pending"})
        QFile::remove(file + QLatin1String(suffix));
}

// Builds an answer with only the common fields. Tests that need root, how or measured set them
// afterwards, and exercise and asked must be spelled as the store groups them.
JudgedAnswer answer(const char* exercise, const char* asked, const char* answered, bool right,
                    int daysAgo = 0)
{
    JudgedAnswer a;
    a.exercise = QString::fromLatin1(exercise);
    a.asked = QString::fromLatin1(asked);
    a.answered = QString::fromLatin1(answered);
    a.right = right;
    // Noon local time, counted back in calendar days, keeps the answer on the intended date
    // whatever daylight saving does. With daysAgo at 0 the time may lie before or after the
    // present moment, so a test that depends on "now" must set at itself.
    a.at = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(12, 0)).toUTC();
    return a;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first init(), so the application is set up before any window is made.
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void judgedAnswersArriveWithTheirFields();
    void summaryAndItemsOfAFixture();
    void summaryByPeriod();
    void countsFollowAnswersChangedElsewhereAndTheClear();
    void oneRunsTwoCountsAgree();
    void theWindowOpensOnTheScreenBesideItsCallerKeepsItsPlaceAndEscapeClosesItOrItsList();
    void theWindowShowsTheHistoryAndFollowsNewAnswers();
    // QtTest pairs this with the test of the same name by the _data suffix and runs that test once
    // per row. Renaming one without the other breaks the pairing.
    void writesThatFailLeaveTheExerciseWorking_data();
    void writesThatFailLeaveTheExerciseWorking();
    void answersGivenWhileTheFileIsHeldAreAllKept_data();
    void answersGivenWhileTheFileIsHeldAreAllKept();
    void aWaitingJournalKeepsEveryAnswerItCanRead_data();
    void aWaitingJournalKeepsEveryAnswerItCanRead();
    void aFullDiskCutsNothingFromTheJournal();
    void clearUnderALockSaysSoWhereItWasAsked();
    void anOlderSchemaIsMigrated();
    void aNewerFileIsLeftAsItIs();
    void csvExportHoldsEveryAnswer();
    void csvExportToAFullDiskFailsWhole();
    void anExportRunsBesideTheWindowAndCanBeCancelled();
    void theExportOffersTheHomeFolderThenWhereTheLastWent();
    void clearAsksFirst();
    void withoutTheChartModuleTheRestWorks();

private:
    // Only joins the name to this test's folder. Nothing is created, so the caller decides what
    // stands at that path.
    QString freshFile(const QString& name) { return m_dir->filePath(name); }

    // Made in init() and deleted in cleanup(), once the store has closed. Deleting it removes the
    // folder with all the files a test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowFixture> f;
};

// Runs before each test and each data row. The store is one instance for the whole program, so it
// has to be pointed at an empty file every time, or the answers of one test would be counted in
// the next.
void TestProgress::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    f = std::make_unique<WindowFixture>();
    // If this fails, QtTest does not run the test function itself.
    QVERIFY(ProgressStore::instance().open(freshFile(QStringLiteral("progress.sqlite"))));
}

// The order matters. Windows go first, because closing one can still record its open question.
// Then the store lets go of its file, and only then is the folder deleted.
void TestProgress::cleanup()
{
    f.reset();
    ProgressStore::instance().close();
    m_dir.reset();
}

// Goes the whole way from clicks in two windows to rows in the file, with the store closed at the
// start, so that the first judged answer has to open the default file by itself.
void TestProgress::judgedAnswersArriveWithTheirFields()
{
    // Where the store goes by itself: progress.sqlite in the data folder.
    ProgressStore::instance().close();
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                             QStringLiteral("/progress.sqlite");
    // Rows left by an earlier run would upset the count of two below.
    removeHistory(standard);

    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    chords->m_testOption->click();
    chords->m_arpeggioOption->click();
    // Clears the ticked chords so that the one ticked next is the only chord that can be asked.
    chords->m_noneButton->click();
    chords->m_choiceBoxes[1]->setChecked(true); // min
    // A fixed root makes the stored root known beforehand instead of drawn.
    ordano::testing::choose(chords->m_rootBox, QStringLiteral("Fixed D"));
    chords->m_newButton->click();
    chords->m_playButtons[0]->click(); // heard as maj

    // The cast is unchecked: the kind given to window() must be the one whose window is a
    // MelodyWindow.
    auto* melody = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    melody->m_testOption->click();
    // The index is one less than the number of notes, so 1 asks for two.
    melody->m_noteCount->setCurrentIndex(1);
    for (double d : {0.1, 0.0, 0.1, 0.3}) // C then E, in the lowest ticked octave
        f->recorder->draws.push_back(d);
    // The draws have to be queued before this click, because New is what makes the question and
    // uses them.
    melody->m_newButton->click();
    // The keys count semitones from C: 0 is C and 4 is E, with C#, D and D# between them.
    melody->m_keys[0]->click();
    melody->m_keys[4]->click();

    // Shows that the store opened its default file without being told to, since nothing here
    // called open() after close().
    QCOMPARE(ProgressStore::instance().file(), standard);
    const QList<Row> rows = rowsOf(standard);
    // One row for each question: the melody of two notes is a single row, although its window
    // counts two.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].exercise, QStringLiteral("Chords"));
    QCOMPARE(rows[0].asked, QStringLiteral("min"));
    QCOMPARE(rows[0].root, QStringLiteral("D"));
    QCOMPARE(rows[0].answered, QStringLiteral("maj"));
    QCOMPARE(rows[0].right, 0);
    QCOMPARE(rows[0].how, QStringLiteral("arpeggio")); // as the question sounded
    QCOMPARE(rows[1].exercise, QStringLiteral("Melody"));
    QCOMPARE(rows[1].asked, QStringLiteral("C E"));
    QCOMPARE(rows[1].answered, QStringLiteral("C E"));
    QCOMPARE(rows[1].right, 1);
    // A null QString equals an empty one, so this holds whether the column is NULL or an empty
    // text.
    QCOMPARE(rows[1].how, QString());
    // The window counted as always.
    QCOMPARE(melody->m_rightCount->text(), QStringLiteral("2"));
    // The store must let go of the file before it and its companions are removed.
    ProgressStore::instance().close();
    removeHistory(standard);
}

// Fixed answers with known totals check the three ways the history is read: summaries per
// exercise, the line of text made from one, and the rows per item.
void TestProgress::summaryAndItemsOfAFixture()
{
    ProgressStore& store = ProgressStore::instance();
    for (const JudgedAnswer& a :
         {answer("Chords", "maj", "maj", true), answer("Chords", "min", "maj", false),
          answer("Chords", "min", "dim", false), answer("Chords", "min", "maj", false),
          answer("Chords", "min", "min", true),
          answer("Intervals", "6th minor", "6th major", false)})
        QVERIFY(store.record(a));
    const QVector<ProgressStore::Summary> summaries = store.summaries();
    // Each exercise has an entry even without answers, in the order of ExerciseKind. Other tests
    // rely on this when they take index 2 for Chords and 3 for Scales.
    QCOMPARE(summaries.size(), 8);
    QStringList lines;
    for (const ProgressStore::Summary& s : summaries)
        lines << ProgressStore::summaryLine(s);
    // Chords has five answers, of which maj as maj and min as min are right: 2 of 5 is 40%. An
    // exercise with no questions shows 0%, with no division by zero, and a count of one is written
    // "1 question".
    QCOMPARE(lines,
             QStringList(
                 {"Melody: 0 questions, 0 right (0%)", "Intervals: 1 question, 0 right (0%)",
                  "Chords: 5 questions, 2 right (40%)", "Scales: 0 questions, 0 right (0%)",
                  "Inversions: 0 questions, 0 right (0%)", "Cadences: 0 questions, 0 right (0%)",
                  "Rhythm: 0 questions, 0 right (0%)", "Singing: 0 questions, 0 right (0%)"}));
    // Rounded down, as the windows show it: 2 of 3 is 66 %, 7 of 11 is 63 %.
    QCOMPARE(ProgressStore::summaryLine({QStringLiteral("Chords"), 3, 2}),
             QStringLiteral("Chords: 3 questions, 2 right (66%)"));
    QCOMPARE(ProgressStore::summaryLine({QStringLiteral("Scales"), 11, 7}),
             QStringLiteral("Scales: 11 questions, 7 right (63%)"));
    // Groups the answers by what was asked. min was asked four times and answered maj, dim, maj
    // and min, so it is right once and its three wrong answers are counted by name in heardAs.
    const QVector<ProgressStore::ItemRow> items = store.items(QStringLiteral("Chords"));
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].item, QStringLiteral("maj"));
    // maj was answered right each time, so there is nothing it was mistaken for.
    QCOMPARE(items[0].heardAs, QString());
    QCOMPARE(items[1].item, QStringLiteral("min"));
    QCOMPARE(items[1].asked, 4);
    QCOMPARE(items[1].right, 1);
    QCOMPARE(items[1].heardAs, QStringLiteral("maj x 2, dim x 1")); // most frequent first
    // A melody's answers count note by note, in the octave's order: no row for a whole
    // melody.
    for (const JudgedAnswer& a :
         {answer("Melody", "C E G", "C F G", false), answer("Melody", "C E G", "C E G", true),
          answer("Melody", "A C#", "A C", false)})
        QVERIFY(store.record(a));
    // trimmed() takes off the space left at the end when heardAs is empty, so a note without
    // mistakes reads "C 2/2".
    QStringList notes;
    for (const ProgressStore::ItemRow& row : store.items(QStringLiteral("Melody")))
        notes << QStringLiteral("%1 %2/%3 %4")
                     .arg(row.item)
                     .arg(row.right)
                     .arg(row.asked)
                     .arg(row.heardAs)
                     .trimmed();
    // Asked and answered are compared position by position. C E G against C F G gives E heard as
    // F; the faultless C E G adds one right to each of its notes; A C# against A C gives C# heard
    // as C. So E is 1 of 2 and C is 2 of 2.
    QCOMPARE(notes, QStringList({"C 2/2", "C# 0/1 C x 1", "E 1/2 F x 1", "G 2/2", "A 1/1"}));
}

// What Progress shows is kept counted beside the answers: rows removed or changed with another
// tool, and the clear, are counted as they happen.
void TestProgress::countsFollowAnswersChangedElsewhereAndTheClear()
{
    ProgressStore& store = ProgressStore::instance();
    // Four questions on min (answered maj, maj, dim, min) and one on maj. The edits below change
    // these in ways that touch the totals, the right answers and heardAs separately.
    for (const JudgedAnswer& a :
         {answer("Chords", "min", "maj", false), answer("Chords", "min", "maj", false),
          answer("Chords", "min", "dim", false), answer("Chords", "min", "min", true),
          answer("Chords", "maj", "maj", true)})
        QVERIFY(store.record(a));
    {
        // A plain SQLite connection stands for the other tool: its changes reach the file without
        // any call to ProgressStore.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("editor"));
        db.setDatabaseName(store.file());
        QVERIFY(db.open());
        QSqlQuery q(db);
        // MIN(id) removes just one of the two min answers heard as maj, so that count must fall
        // from 2 to 1 rather than vanish.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM answers WHERE id = (SELECT MIN(id) FROM"
                                      " answers WHERE answered = 'maj' AND asked = 'min')")));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM answers WHERE asked = 'maj'")));
        // Both columns change together, since the count of right answers and the list of mistakes
        // both depend on this row.
        QVERIFY(q.exec(QStringLiteral("UPDATE answers SET answered = 'min', right = 1"
                                      " WHERE answered = 'dim'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("editor"));
    QVector<ProgressStore::ItemRow> items = store.items(QStringLiteral("Chords"));
    // The only maj question was deleted, so its row is gone altogether instead of staying with a
    // count of zero.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].item, QStringLiteral("min"));
    // Left are min as maj, min as min, and the former dim that now reads min: three asked, two
    // right, one mistake. Two of three is shown as 66%.
    QCOMPARE(items[0].asked, 3);
    QCOMPARE(items[0].right, 2);
    QCOMPARE(items[0].heardAs, QStringLiteral("maj x 1"));
    QCOMPARE(ProgressStore::summaryLine(store.summaries()[2]),
             QStringLiteral("Chords: 3 questions, 2 right (66%)"));

    QVERIFY(store.clear());
    QVERIFY(store.items(QStringLiteral("Chords")).isEmpty());
    QCOMPARE(ProgressStore::summaryLine(store.summaries()[2]),
             QStringLiteral("Chords: 0 questions, 0 right (0%)"));
    // A first answer after the clear must start from one. Counts that outlived the clear would
    // show up here.
    QVERIFY(store.record(answer("Chords", "dim", "aug", false)));
    items = store.items(QStringLiteral("Chords"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].heardAs, QStringLiteral("aug x 1"));
    QCOMPARE(ProgressStore::summaryLine(store.summaries()[2]),
             QStringLiteral("Chords: 1 question, 0 right (0%)"));
}

// Each period counts what falls in it; answers waiting for a busy file count too.
void TestProgress::summaryByPeriod()
{
    ProgressStore& store = ProgressStore::instance();
    JudgedAnswer now = answer("Scales", "Major", "Major", true);
    // The two answers of this run take the real time, because the noon that answer() gives could
    // fall outside the run.
    now.at = QDateTime::currentDateTimeUtc();
    JudgedAnswer nowWrong = answer("Scales", "Major", "Minor", false);
    nowWrong.at = now.at;
    // Besides the two from now, the ages are 3, 6, 7 and 40 days. The ones at 6 and 7 days lie on
    // either side of the week's edge.
    for (const JudgedAnswer& a :
         {now, nowWrong, answer("Scales", "Minor", "Minor", true, 3),
          answer("Scales", "Minor", "Major", false, 6), answer("Scales", "Minor", "Minor", true, 7),
          answer("Scales", "Doric", "Doric", true, 40)})
        QVERIFY(store.record(a));
    // Index 3 is Scales.
    const ProgressStore::PeriodSummary p = store.summariesByPeriod()[3];
    QCOMPARE(p.thisRun.questions, 2);
    QCOMPARE(p.thisRun.right, 1);
    QCOMPARE(p.today.questions, 2);
    // The answers at 3 and 6 days join the two of today, and the one at 7 days is already out.
    // Right among the four are the first from now and the one at 3 days.
    QCOMPARE(p.lastWeek.questions, 4); // today and six days before it
    QCOMPARE(p.lastWeek.right, 2);
    QCOMPARE(p.allTime.questions, 6);
    // Right in all are the first from now and those at 3, 7 and 40 days: 4 of 6, rounded down to
    // 66%.
    QCOMPARE(p.allTime.right, 4);
    // Index 2 is Chords, which has no answers: the periods of one exercise must not take in those
    // of another.
    QCOMPARE(store.summariesByPeriod()[2].allTime.questions, 0);
    QCOMPARE(ProgressStore::summaryCell(p.allTime), QStringLiteral("4 of 6 right (66%)"));
}

// A run as a student makes it: answers right and wrong, a question skipped with New, one
// left open when the window closes. The window's figures and the history's are the same.
void TestProgress::oneRunsTwoCountsAgree()
{
    // Puts the window's three labels in the wording of summaryLine(), so both can be compared as
    // text. It writes "questions" whatever the number, so it would not match a history of exactly
    // one question.
    auto figuresOf = [](ExerciseWindow* w) {
        return QStringLiteral("%1 questions, %2 right (%3%)")
            .arg(w->m_questionsCount->text(), w->m_rightCount->text(), w->m_percentLabel->text());
    };
    // The value of the kind is the index in summaries(). The part up to the first ": " is cut off,
    // so "Chords: 7 questions, 4 right (57%)" becomes "7 questions, 4 right (57%)".
    auto historyOf = [](ExerciseKind kind) {
        const ProgressStore::Summary s =
            ProgressStore::instance().summaries()[static_cast<int>(kind)];
        return ProgressStore::summaryLine(s).section(QStringLiteral(": "), 1);
    };
    auto* melody = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    melody->m_testOption->click();
    melody->m_noteCount->setCurrentIndex(1); // two notes; the draws give C each time
    melody->m_newButton->click();
    melody->m_keys[0]->click();
    melody->m_keys[0]->click(); // right
    melody->m_noteCount->setCurrentIndex(2);
    melody->m_newButton->click(); // three notes, skipped by the next New
    melody->m_noteCount->setCurrentIndex(0);
    melody->m_newButton->click();
    // Key 1 is C# while C was asked.
    melody->m_keys[1]->click(); // wrong
    // Each note counts as a question: 2 answered right, 3 skipped and 1 wrong make 6. Skipped
    // notes count as asked but not right, so 2 of 6 gives 33%.
    QCOMPARE(figuresOf(melody), QStringLiteral("6 questions, 2 right (33%)"));
    QCOMPARE(historyOf(ExerciseKind::Melody), figuresOf(melody));

    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    chords->m_testOption->click();
    chords->m_noneButton->click();
    chords->m_choiceBoxes[0]->setChecked(true);  // every question is maj
    // Button 0 is maj and right, button 1 is min and wrong. The seven entries hold four right
    // answers, one wrong and two skipped, and 4 of 7 is 57%.
    for (int answer : {0, -1, 1, 0, 0, -1, 0}) { // -1: skipped with New
        chords->m_newButton->click();
        if (answer >= 0)
            chords->m_playButtons[static_cast<std::size_t>(answer)]->click();
    }
    QCOMPARE(figuresOf(chords), QStringLiteral("7 questions, 4 right (57%)"));
    QCOMPARE(historyOf(ExerciseKind::Chords), figuresOf(chords));
    chords->m_newButton->click(); // left open: counted by the window (its percentage waits
                                  // for the answer), and by the history once it closes
    QCOMPARE(chords->m_questionsCount->text(), QStringLiteral("8"));
    // Closing the window is what hands the unanswered question to the history: 7 questions become
    // 8 while the right ones stay at 4, hence 50%.
    chords->close();
    QCOMPARE(historyOf(ExerciseKind::Chords), QStringLiteral("8 questions, 4 right (50%)"));
}

void TestProgress::theWindowOpensOnTheScreenBesideItsCallerKeepsItsPlaceAndEscapeClosesItOrItsList()
{
    // Forgets the place kept by an earlier run. Otherwise the first opening would restore that
    // place, and the choice beside the caller would go untested.
    QSettings().remove(QStringLiteral("progress/geometry"));
    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    // In the corner the caller leaves the most room beside it.
    chords->move(0, 0);
    QApplication::setActiveWindow(chords);
    chords->m_progressAction->trigger();
    ProgressWindow* window = f->shell->progressWindow();
    QVERIFY(window && window->isVisible());
    const QRect screen = chords->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()), "the Progress window is off the screen");
    // Keeping the two windows apart is asked only where both fit side by side. Two frames of 500
    // pixels cannot avoid each other on a screen 800 wide.
    if (chords->frameGeometry().width() + window->frameGeometry().width() < screen.width())
        QVERIFY(!window->frameGeometry().intersects(chords->frameGeometry()));
    // Moved, closed with Escape, opened again: where it was left.
    const QPoint left = screen.topLeft() + QPoint(10, 20);
    window->move(left);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With the exercise list open, Escape closes the list only.
    window->m_exerciseBox->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The key goes to the widget that has the focus in the list, or to the list itself if none
    // has, as a real key press would.
    QWidget* list = QApplication::activePopupWidget();
    QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(f->shell->progressWindow() && window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    // Once closed, the window is no longer known to the shell. The old pointer must not be used
    // from here on, which is why it is fetched again after the next trigger.
    QTRY_VERIFY(!f->shell->progressWindow());
    chords->m_progressAction->trigger();
    window = f->shell->progressWindow();
    QVERIFY(window && window->isVisible());
    // (Within the frame's edges: how a platform restores a frame's place varies.)
    QVERIFY2((window->pos() - left).manhattanLength() <= 8,
             qPrintable(QStringLiteral("at %1,%2").arg(window->x()).arg(window->y())));
    window->close();
}

void TestProgress::theWindowShowsTheHistoryAndFollowsNewAnswers()
{
    ProgressStore& store = ProgressStore::instance();
    // Both answers are dated on earlier days, so they count in the column for all time and leave
    // the one for this run empty.
    QVERIFY(store.record(answer("Chords", "min", "maj", false, 3)));
    QVERIFY(store.record(answer("Chords", "min", "min", true, 1)));
    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    QCOMPARE(chords->m_progressAction->text(), QStringLiteral("&Progress"));
    chords->m_progressAction->trigger();
    ProgressWindow* window = f->shell->progressWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
    // All time, on the chords' row; called from the chords window, it shows chords.
    QCOMPARE(window->m_summary->item(2, 3)->text(), QStringLiteral("1 of 2 right (50%)"));
    QCOMPARE(window->m_exerciseBox->currentText(), QStringLiteral("Chords"));
    QCOMPARE(window->m_items->rowCount(), 1);
    QCOMPARE(window->m_items->item(0, 0)->text(), QStringLiteral("min"));
    // Column 3 of the items table shows what the item was mistaken for, in the same wording as
    // heardAs.
    QCOMPARE(window->m_items->item(0, 3)->text(), QStringLiteral("maj x 1"));
    // The chart has a line for the chords, with a point per day.
    QVERIFY(window->m_chart);
    // Two days with answers to one exercise make two points on a single line.
    QCOMPARE(window->m_chart->lineCount(), 1);
    // A judged answer while it is open shows at once.
    chords->m_testOption->click();
    chords->m_playButtons[0]->click(); // question 0 before any New: maj, right
    // The open window catches up through the event loop, so the check is repeated until it holds.
    // One of two right becomes two of three, shown as 66%.
    QTRY_COMPARE(window->m_summary->item(2, 3)->text(), QStringLiteral("2 of 3 right (66%)"));
    // Column 0 is this run, where only the answer just clicked belongs.
    QCOMPARE(window->m_summary->item(2, 0)->text(), QStringLiteral("1 of 1 right (100%)"));
    // Called again from another window, it turns to that window's exercise.
    auto* scales = f->open<ScalesWindow>(ExerciseKind::Scales);
    scales->m_progressAction->trigger();
    // The open window is used again; a second one is not made.
    QCOMPARE(f->shell->progressWindow(), window);
    QCOMPARE(window->m_exerciseBox->currentText(), QStringLiteral("Scales"));
    window->close();
}

void TestProgress::writesThatFailLeaveTheExerciseWorking_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder that cannot be written") << "folder";
    QTest::newRow("not a database") << "corrupt";
    QTest::newRow("locked by another instance") << "locked";
}

// Whatever is wrong with the file, the exercise must go on judging and counting. Only the status
// line differs: two of the cases say that saving has stopped, the busy file says that answers
// wait.
void TestProgress::writesThatFailLeaveTheExerciseWorking()
{
    QFETCH(QString, kind);
    ProgressStore& store = ProgressStore::instance();
    // init() has opened a good file, which has to be closed before the bad one can take its place.
    store.close();
    QString file;
    std::unique_ptr<QSqlDatabase> locker;
    if (kind == QLatin1String("folder")) {
        const QString folder = freshFile(QStringLiteral("readonly"));
        QDir().mkpath(folder);
        // The folder can be read and entered but takes no new files, so SQLite cannot create the
        // database there.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        file = folder + QStringLiteral("/progress.sqlite");
        // Permission bits do not hold root back, but a path that leads through a plain file fails
        // for every user.
        if (geteuid() == 0) {
            // Root writes anywhere: a folder that cannot exist stands in for it.
            const QString plain = freshFile(QStringLiteral("plainfile"));
            QFile(plain).open(QIODevice::WriteOnly);
            file = plain + QStringLiteral("/progress.sqlite");
        }
    } else if (kind == QLatin1String("corrupt")) {
        file = freshFile(QStringLiteral("corrupt.sqlite"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // A SQLite file begins with a fixed header text, which these bytes do not match. SQLite
        // reads the header at the first real access, so the trouble may show only after the
        // opening.
        out.write(QByteArray(4096, 'x'));
    } else {
        file = freshFile(QStringLiteral("locked.sqlite"));
        // The store first creates a complete file and lets go of it, so the lock falls on a good
        // database and being busy is the only fault.
        QVERIFY(store.open(file));
        store.close();
        locker = std::make_unique<QSqlDatabase>(
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker")));
        locker->setDatabaseName(file);
        QVERIFY(locker->open());
        // Until the ROLLBACK below no other connection can write to this file.
        QSqlQuery(*locker).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    // The result is left unchecked because the failure may come here or with the first answer, and
    // the exercise has to bear both.
    store.open(file); // may already fail here

    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    chords->m_testOption->click();
    chords->m_playButtons[0]->click(); // judged right
    QCOMPARE(chords->m_feedbackLabel->text(), QStringLiteral("Right!"));
    QCOMPARE(chords->m_rightCount->text(), QStringLiteral("1"));
    QVERIFY2(chords->m_progressStatus->isVisibleTo(chords), "the status line says nothing");
    // Without a locker the fault is a lasting one and the line must give its reason; with one it
    // is expected to pass.
    if (!locker) {
        QVERIFY2(chords->m_progressStatus->text().startsWith(
                     QStringLiteral("Progress is not being saved: ")),
                 qPrintable(chords->m_progressStatus->text()));
        // The fixed beginning is 29 characters long, so a longer text than 30 means that a reason
        // follows it.
        QVERIFY(chords->m_progressStatus->text().size() > 30); // with the reason
    } else {
        // A busy file only makes the answer wait.
        QCOMPARE(chords->m_progressStatus->text(),
                 QStringLiteral("Progress: waiting to save 1 answer, the file is busy"));
        // The lock ends first, then the connection closes, then the last handle goes, and only
        // then is the name removed, as Qt wants.
        QSqlQuery(*locker).exec(QStringLiteral("ROLLBACK"));
        locker->close();
        locker.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // Once the other instance lets go, the next answer is kept with the one that waited,
        // and the line clears.
        chords->m_newButton->click();
        chords->m_playButtons[0]->click();
        QVERIFY2(chords->m_progressStatus->text().isEmpty(),
                 qPrintable(chords->m_progressStatus->text()));
        // The answer that waited and the new one are both in the file by now, with no event loop
        // run between.
        QCOMPARE(rowsOf(file).size(), 2);
    }
    // The write bit is needed again for the temporary folder to be deleted. In the other cases
    // there is no such folder and the call fails without effect.
    QFile::setPermissions(freshFile(QStringLiteral("readonly")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {

/// Another program's connection to the history file, holding it as @p how says.
class Holder {
public:
    // Callers check ok() before going on: if the lock was not taken, the test would pass without
    // having shown anything.
    Holder(const QString& file, const QString& how)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(file);
        m_ok = db.open();
        // A plain BEGIN takes no lock until something is read, so the SELECT is what starts the
        // reader's snapshot. The other values of how take their lock at once and are run as they
        // stand.
        if (how == QLatin1String("BEGIN;")) // a reader: its snapshot holds until it ends
            m_ok = m_ok && QSqlQuery(db).exec(QStringLiteral("BEGIN")) &&
                   QSqlQuery(db).exec(QStringLiteral("SELECT COUNT(*) FROM answers"));
        else
            m_ok = m_ok && QSqlQuery(db).exec(how);
    }
    // Frees the file also when a failed check leaves the test early. After an explicit release()
    // it does nothing more.
    ~Holder() { release(); }
    bool ok() const { return m_ok; }
    void release()
    {
        // The registered name tells whether there is still something to release, which makes a
        // second call harmless.
        if (!QSqlDatabase::contains(kName))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(kName);
            // Ends a reader's or a writer's transaction alike, and leaves no change of this
            // connection in the file.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }

private:
    // One fixed name means one Holder at a time: adding a second connection under it would replace
    // the first.
    static inline const QString kName = QStringLiteral("holder");
    bool m_ok = false;
};

} // namespace

// The rows differ in who holds the file and in whether the hold ends while the store is still open
// or only after it has closed.
void TestProgress::answersGivenWhileTheFileIsHeldAreAllKept_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("restart");
    QTest::newRow("a reader's transaction") << "BEGIN;" << false;
    QTest::newRow("a writer") << "BEGIN IMMEDIATE" << false;
    QTest::newRow("a writer until after the run") << "BEGIN IMMEDIATE" << true;
}

// record() must accept each answer although the file is held, and all four must end up in the file
// in their order, either by the store's own retry or at the next open().
void TestProgress::answersGivenWhileTheFileIsHeldAreAllKept()
{
    QFETCH(QString, how);
    QFETCH(bool, restart);
    ProgressStore& store = ProgressStore::instance();
    const QString file = store.file();
    auto holder = std::make_unique<Holder>(file, how);
    QVERIFY(holder->ok());
    const char* asked[] = {"maj", "min", "dim", "aug"};
    for (const char* item : asked)
        QVERIFY(store.record(answer("Chords", item, item, true)));
    if (restart) {
        // The number waiting is checked only here, where a writer is known to hold the file.
        QCOMPARE(store.pending(), 4);
        // With the writer still there nothing can reach the database, so the journal beside it is
        // what carries the four answers to the next start.
        store.close(); // the program ends while the file is still held
        QVERIFY(QFile::exists(file + QStringLiteral(".pending")));
        holder.reset();
        QVERIFY(store.open(file)); // the next start writes them
    } else {
        holder.reset();
        // No further answer is given, so the store has to try again by itself. The check runs the
        // event loop, which lets it do so.
        QTRY_COMPARE_WITH_TIMEOUT(store.pending(), 0, 5000);
    }
    const QList<Row> rows = rowsOf(file);
    QCOMPARE(rows.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rows[i].asked, QString::fromLatin1(asked[i])); // in the order given
    // A journal left behind after its answers were written could add them a second time at the
    // next start.
    QVERIFY(!QFile::exists(file + QStringLiteral(".pending")));
    QCOMPARE(store.statusText(), QString());
}

namespace {

// Makes one record without its line end, which the callers add. The item serves as both asked and
// answered, so the record is a right answer: "maj" begins {"answered":"maj","asked":"maj", and so
// on.
QByteArray journalLine(const char* asked)
{
    return QByteArrayLiteral(R"({"answered":")") + asked + QByteArrayLiteral(R"(","asked":")") +
           asked +
           QByteArrayLiteral(R"(","at":"2026-12-01T10:00:00.000Z","counted":1,)"
                             R"("exercise":"Chords","right":true,"root":""})");
}

// Finds the copies set aside under the journal's name with ".damaged-" and an ending that is not
// known beforehand. It returns bare names, so the caller has to add the folder.
QStringList damagedCopies(const QString& file)
{
    const QFileInfo info(file + QStringLiteral(".pending"));
    return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
}

} // namespace

// Each row gives the bytes of a journal, the number of answers that must be saved from it, and
// whether a copy must be set aside.
void TestProgress::aWaitingJournalKeepsEveryAnswerItCanRead_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("damaged");
    const QByteArray maj = journalLine("maj"), min = journalLine("min");
    QTest::newRow("two records") << maj + '\n' + min + '\n' << 2 << false;
    // The first 30 bytes of a record end inside the value of asked, before its closing quote, so
    // this piece cannot be read while the two before it can.
    QTest::newRow("the last record cut short")
        << maj + '\n' + min + '\n' + maj.left(30) << 2 << true;
    QTest::newRow("a stray byte at the end") << maj + '\n' + min + '\n' + 'x' << 2 << true;
    // The reader has to go on at the next line: stopping at the damaged one would lose the last
    // answer.
    QTest::newRow("a damaged record between two")
        << maj + '\n' + "{\"asked\": garbage}\n" + min + '\n'
        << 2 << true;
    // The array has no line ends at all, so it cannot be read as one record per line and needs a
    // way of its own.
    QTest::newRow("an earlier Ordano's array") << '[' + maj + ',' + min + ']' << 2 << false;
    QTest::newRow("an earlier Ordano's array and a stray byte")
        << '[' + maj + ',' + min + ']' + 'x' << 2 << true;
    // A very long journal must also come through complete, with none of its records dropped or
    // taken for damaged.
    QByteArray many;
    for (int i = 0; i < 140000; ++i)
        many += journalLine(i % 2 ? "maj" : "min") + '\n';
    QTest::newRow("140,000 records (18 MB)") << many << 140000 << false;
}

// Puts the journal in place while the store is closed, as an earlier run would have left it, and
// lets open() take it in. The database has no rows before, so the row count is the number saved.
void TestProgress::aWaitingJournalKeepsEveryAnswerItCanRead()
{
    QFETCH(QByteArray, journal);
    QFETCH(int, kept);
    QFETCH(bool, damaged);
    ProgressStore& store = ProgressStore::instance();
    const QString file = store.file();
    store.close();
    {
        QFile out(file + QStringLiteral(".pending"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, so all the bytes are written before the store
        // reads them.
        out.write(journal);
    }
    QVERIFY(store.open(file)); // the start after the one that left them waiting
    QCOMPARE(rowsOf(file).size(), kept);
    QCOMPARE(store.pending(), 0);
    QVERIFY(!QFile::exists(file + QStringLiteral(".pending")));
    const QStringList copies = damagedCopies(file);
    if (damaged) {
        // Never deleted: kept aside as it was, and said.
        QCOMPARE(copies.size(), 1);
        // The copy must equal the whole journal, good records included, and not just the part that
        // could not be read.
        QFile copy(QFileInfo(file).dir().filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), journal);
        QVERIFY2(store.statusText().contains(copies.first()), qPrintable(store.statusText()));
    } else {
        QVERIFY(copies.isEmpty());
        QCOMPARE(store.statusText(), QString());
    }
}

// The disk full (here: no file of the process may grow) while answers already wait: the
// new ones wait in memory, the journal keeps every byte it had, the status line says how
// many wait, and once there is room again all are written.
void TestProgress::aFullDiskCutsNothingFromTheJournal()
{
    ProgressStore& store = ProgressStore::instance();
    const QString file = store.file();
    const QString journal = file + QStringLiteral(".pending");
    // A writer holds the file so that the answers have to go to the journal.
    auto holder = std::make_unique<Holder>(file, QStringLiteral("BEGIN IMMEDIATE"));
    QVERIFY(holder->ok());
    for (const char* item : {"maj", "min", "dim"})
        QVERIFY(store.record(answer("Chords", item, item, true)));
    QCOMPARE(store.pending(), 3);
    QFile before(journal);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    // One line for each answer, which is the state to be preserved.
    QCOMPARE(kept.count('\n'), 3);
    // The event loop does not run between the release and close(), so the store's retry has no
    // turn. The three answers must still be in the journal for the next open().
    holder.reset();
    store.close();

    // Growing past the limit raises this signal, which ends the process by default. Ignored, it
    // leaves the write to fail with an error, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The limit covers the whole process. Without the guard a failed check would leave it in force
    // for the tests after this one.
    auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &old); });
    rlimit full = old;
    // The limit is the journal's present size, so not one more byte can be added to it. Only the
    // soft limit is lowered, because a process without privileges may raise that again.
    full.rlim_cur = static_cast<rlim_t>(kept.size());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);

    store.open(file); // the next run, on a full disk
    for (const char* item : {"aug", "sus4", "maj7"})
        QVERIFY(store.record(answer("Chords", item, item, true)));
    // Three read from the journal and three new ones that could only stay in memory.
    QCOMPARE(store.pending(), 6);
    QVERIFY2(store.statusText().contains(QLatin1String("6")), qPrintable(store.statusText()));
    QFile during(journal);
    QVERIFY(during.open(QIODevice::ReadOnly));
    // Compared byte for byte: a journal rewritten in place and cut off by the limit would already
    // have lost answers.
    QCOMPARE(during.readAll(), kept);
    during.close();

    // The limit is put back openly on the next line, where its result can be checked, so the guard
    // is no longer needed.
    restore.dismiss();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    // Nothing is recorded after the room returns; the store's own retry has to write all six.
    QTRY_COMPARE_WITH_TIMEOUT(store.pending(), 0, 5000);
    QCOMPARE(rowsOf(file).size(), 6);
    QVERIFY(!QFile::exists(journal));
}

void TestProgress::clearUnderALockSaysSoWhereItWasAsked()
{
    ProgressStore& store = ProgressStore::instance();
    // Recorded before the lock is taken, so there is a row in the file that the failed clear must
    // leave alone.
    QVERIFY(store.record(answer("Scales", "Major", "Major", true)));
    Holder holder(store.file(), QStringLiteral("BEGIN IMMEDIATE"));
    QVERIFY(holder.ok());
    ProgressWindow window;
    window.show();
    // Takes the place of the question, which would otherwise wait for a person to answer it.
    window.confirmClear = [](QWidget*) { return true; };
    // Set up before the click, so the signal cannot be missed.
    QSignalSpy ended(&window, &ProgressWindow::clearFinished);
    window.m_clearButton->click();
    // Deleted beside the window: the window waits for nothing, and says so at the end.
    QCOMPARE(window.m_message->text(), QStringLiteral("Clearing..."));
    // Waiting runs the event loop, through which the end of the clear arrives. The time allows for
    // the clear to wait on the lock before it gives up.
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY2(window.m_message->text().startsWith(QStringLiteral("Not cleared: ")),
             qPrintable(window.m_message->text()));
    // The button works again, so the clear can be asked for once more when the file is free.
    QVERIFY(window.m_clearButton->isEnabled());
    // A clear that failed belongs in the window's own message. If it were kept as the store's
    // problem, the exercises would report that saving had stopped.
    QCOMPARE(store.problem(), QString()); // answers are still being saved
    holder.release();
    QCOMPARE(rowsOf(store.file()).size(), 1);
}

void TestProgress::anOlderSchemaIsMigrated()
{
    ProgressStore& store = ProgressStore::instance();
    store.close();
    const QString file = freshFile(QStringLiteral("version1.sqlite"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The first form of the table, without root, how or the columns for counting and
        // measuring.
        QVERIFY(q.exec(QStringLiteral(
            "CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL, exercise TEXT NOT "
            "NULL,"
            " asked TEXT NOT NULL, answered TEXT NOT NULL, right INTEGER NOT NULL)")));
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO answers (at, exercise, asked, answered, right)"
                           " VALUES ('2026-12-01T10:00:00Z', 'Scales', 'Dorian', 'Minor', 0)")));
        // The version number in the file tells the store how old the schema is and so which steps
        // it still needs.
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    // Opening does the migration, so the answer recorded next already goes into the new columns.
    QVERIFY2(store.open(file), qPrintable(store.problem()));
    QVERIFY(store.record(answer("Scales", "Dorian", "Dorian", true)));
    const QList<Row> rows = rowsOf(file);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].asked, QStringLiteral("Dorian"));
    QCOMPARE(rows[0].root, QString()); // the column the old schema had not
    // The old row is counted too: its wrong answer to Dorian appears among the mistakes, and with
    // the new right one it makes 1 of 2.
    QCOMPARE(store.items(QStringLiteral("Scales")).front().heardAs, QStringLiteral("Minor x 1"));
    QCOMPARE(ProgressStore::summaryLine(store.summaries()[3]),
             QStringLiteral("Scales: 2 questions, 1 right (50%)"));
    // What the newest schema measures of an answer is kept: a rhythm's timing.
    JudgedAnswer tapped = answer("Rhythm", "Quarter", "Late", false);
    tapped.measured = 60;
    QVERIFY(store.record(tapped));
    QCOMPARE(store.averageMeasured(QStringLiteral("Rhythm"), 50), std::optional<double>(60));
    // Without measured answers there is no average. An empty value keeps that apart from an
    // average of zero.
    QCOMPARE(store.averageMeasured(QStringLiteral("Scales"), 50), std::optional<double>());
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        // After the migration the file must carry the current number, or the next start would take
        // it for an old one again.
        QCOMPARE(q.value(0).toInt(), ProgressStore::kSchemaVersion);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// A history file of a newer Ordano: refused, and left exactly as it is (its journal mode
// too, which an older program switching it to WAL would change under the newer one).
void TestProgress::aNewerFileIsLeftAsItIs()
{
    ProgressStore& store = ProgressStore::instance();
    store.close();
    const QString file = freshFile(QStringLiteral("newer.sqlite"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // A table with nothing but an id makes any attempt to upgrade or use the file show in its
        // bytes.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY)")));
        QVERIFY(q.exec(
            QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::kSchemaVersion + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    QFile before(file);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    QVERIFY(!store.open(file));
    QCOMPARE(store.problem(), file + QStringLiteral(" was written by a newer Ordano"));
    // Closed before comparing, so that anything the store might still write at the end is seen as
    // well.
    store.close();
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == bytes); // its header names the journal mode
    // SQLite keeps this file beside a database in WAL mode, so its absence is a second sign that
    // the mode was left alone.
    QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
}

// Compares the whole export as text. The one field how goes to a different column by exercise:
// direction for Intervals and Singing, sequence for Chords, key for Melody, meter for Rhythm. The
// value measured becomes timing ms for Rhythm and cents for Singing.
void TestProgress::csvExportHoldsEveryAnswer()
{
    ProgressStore& store = ProgressStore::instance();
    JudgedAnswer a = answer("Intervals", "6th minor", "6th major", false);
    a.root = QStringLiteral("F#");
    a.how = QStringLiteral("descending");
    // A fixed time in UTC makes the exported text the same in every time zone.
    a.at = QDateTime(QDate(2026, 12, 20), QTime(9, 30), Qt::UTC);
    QVERIFY(store.record(a));
    JudgedAnswer b = answer("Melody", "C E", "C E", true);
    b.how = QStringLiteral("G major");
    b.at = QDateTime(QDate(2026, 12, 21), QTime(18, 5, 7), Qt::UTC);
    QVERIFY(store.record(b));
    // The comma makes the field need quotes, and the quotes inside it are then doubled.
    JudgedAnswer c = answer("Scales", "Major \"Neapolitan\", x", "Major", false);
    c.at = QDateTime(QDate(2026, 12, 22), QTime(8, 0), Qt::UTC);
    QVERIFY(store.record(c));
    // Texts an edited database can carry: inert for a spreadsheet, a lone CR quoted.
    JudgedAnswer d = answer("Chords", "=HYPERLINK(\"x\")", "+1", false);
    d.root = QStringLiteral("a\rb");
    d.at = QDateTime(QDate(2026, 12, 23), QTime(7, 0), Qt::UTC);
    QVERIFY(store.record(d));
    // A NUL and an escape character: shown as the replacement character, never as such.
    JudgedAnswer e = answer("Chords", "Major", "Minor", false);
    e.how = QStringLiteral("arpeggio");
    e.asked = QStringLiteral("Major") + QChar(0) + QStringLiteral("x");
    e.answered = QStringLiteral("Minor") + QChar(0x1B);
    e.at = QDateTime(QDate(2026, 12, 24), QTime(7, 0), Qt::UTC);
    QVERIFY(store.record(e));
    // A rhythm: its meter and tempo, and how far its taps fell from their notes.
    JudgedAnswer r = answer("Rhythm", "Quarter, Eighths", "Quarter, Late", false);
    r.how = QStringLiteral("4/4, 100 bpm");
    // Written with one decimal, so 23.456 becomes 23.5. The sung note's 61.04 becomes 61.0, with
    // the zero kept.
    r.measured = 23.456;
    r.at = QDateTime(QDate(2026, 12, 25), QTime(7, 0), Qt::UTC);
    QVERIFY(store.record(r));
    // A sung note: above or below, and how many cents from the note to sing.
    JudgedAnswer sung = answer("Singing", "Major third", "Sharp", false);
    sung.root = QStringLiteral("C");
    sung.how = QStringLiteral("above");
    sung.measured = 61.04;
    sung.at = QDateTime(QDate(2026, 12, 26), QTime(7, 0), Qt::UTC);
    QVERIFY(store.record(sung));
    const QString path = freshFile(QStringLiteral("export.csv"));
    QString error;
    QVERIFY2(store.exportCsv(path, &error), qPrintable(error));
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(in.readAll()),
             QStringLiteral(
                 "time,exercise,asked,root,answered,right,counted,shown asked,shown root,"
                 "shown answered,direction,sequence,key,meter,timing ms,cents\n"
                 "2026-12-20T09:30:00.000Z,Intervals,6th minor,F#,6th major,no,1,6th minor,F#,"
                 "6th major,descending,,,,,\n"
                 "2026-12-21T18:05:07.000Z,Melody,C E,,C E,yes,1,C E,,C E,,,G major,,,\n"
                 "2026-12-22T08:00:00.000Z,Scales,\"Major \"\"Neapolitan\"\", x\",,Major,no,1,"
                 "\"Major \"\"Neapolitan\"\", x\",,Major,,,,,,\n"
                 "2026-12-23T07:00:00.000Z,Chords,\"'=HYPERLINK(\"\"x\"\")\",\"a\rb\",\"'+1\",no,"
                 "1,\"'=HYPERLINK(\"\"x\"\")\",\"a\rb\",\"'+1\",,,,,,\n"
                 "2026-12-24T07:00:00.000Z,Chords,Major\uFFFDx,,Minor\uFFFD,no,1,Major\uFFFDx,,"
                 "Minor\uFFFD,,arpeggio,,,,\n"
                 "2026-12-25T07:00:00.000Z,Rhythm,\"Quarter, Eighths\",,\"Quarter, Late\",no,1,"
                 "\"Quarter, Eighths\",,\"Quarter, Late\",,,,\"4/4, 100 bpm\",23.5,\n"
                 "2026-12-26T07:00:00.000Z,Singing,Major third,C,Sharp,no,1,Major third,C,Sharp,"
                 "above,,,,,61.0\n"));
    // The shown columns name the notes as the user chose; the stored ones stay English.
    setNoteNaming(NoteNaming::FixedDo);
    // The naming holds for the whole program, so it is put back also when a check below fails.
    const auto letters = qScopeGuard([] { setNoteNaming(NoteNaming::Letters); });
    QVERIFY(store.exportCsv(path, &error));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(again.readAll()).split('\n');
    QCOMPARE(lines[1], QStringLiteral("2026-12-20T09:30:00.000Z,Intervals,6th minor,F#,6th major,"
                                      "no,1,6th minor,Fa#,6th major,descending,,,,,"));
    QCOMPARE(
        lines[2],
        QStringLiteral("2026-12-21T18:05:07.000Z,Melody,C E,,C E,yes,1,Do Mi,,Do Mi,,,G major,,,"));

    // A file that cannot be written whole fails the export and leaves what was there.
    QVERIFY(!store.exportCsv(QStringLiteral("/nonexistent-folder/export.csv"), &error));
    QVERIFY(!error.isEmpty());
}

// A filesystem that fills up in the middle of the export: the export fails, and the file
// that was there stays whole, rather than a new one ending mid-row.
void TestProgress::csvExportToAFullDiskFailsWhole()
{
    const QString disk = freshFile(QStringLiteral("tiny"));
    QDir().mkpath(disk);
    // Mounting is tried only as root; any other user goes straight to the skip.
    if (geteuid() != 0 || QProcess::execute(QStringLiteral("mount"),
                                            {"-t", "tmpfs", "-o", "size=16k", "tmpfs", disk}) != 0)
        QSKIP("a small filesystem needs root to be mounted");
    ProgressStore& store = ProgressStore::instance();
    const QString target = disk + QStringLiteral("/export.csv");
    {
        QFile before(target);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("an earlier export\n");
    }
    // Far more than the 16 KB the filesystem holds, so the writing must fail partway whatever the
    // overhead of each row.
    for (int i = 0; i < 40; ++i) {
        JudgedAnswer a = answer("Scales", "Major", "Major", true);
        a.asked = QString(1000, QLatin1Char('a' + i % 26)); // 40 KB in all
        QVERIFY(store.record(a));
    }
    QString error;
    // All results are collected before anything is checked. A failed check returns at once, and
    // would leave the filesystem mounted.
    const bool exported = store.exportCsv(target, &error);
    QFile after(target);
    QVERIFY(after.open(QIODevice::ReadOnly));
    const QByteArray left = after.readAll();
    after.close();
    const QStringList stray = QDir(disk).entryList(QDir::Files);
    // The file read from it is closed by now; an open one would keep the filesystem busy.
    QProcess::execute(QStringLiteral("umount"), {disk});
    QVERIFY2(!exported, "an export that did not fit was said to be done");
    QVERIFY(!error.isEmpty());
    QCOMPARE(left, QByteArray("an earlier export\n"));
    QCOMPARE(stray, QStringList({"export.csv"})); // no half-written file beside it
}

// A long history is written on a thread of its own: the window answers meanwhile, and says
// when it is done; a cancelled export writes nothing.
void TestProgress::anExportRunsBesideTheWindowAndCanBeCancelled()
{
    ProgressStore& store = ProgressStore::instance();
    constexpr int kAnswers = 30000;
    {
        // The rows go in directly and in one transaction. A commit for each of 30,000 answers
        // would take far longer.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "filler");
        db.setDatabaseName(store.file());
        QVERIFY(db.open());
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO answers (at, exercise, asked, root, answered,"
                                 " right, counted) VALUES (?, 'Chords', 'maj', '', ?, ?, 1)"));
        for (int i = 0; i < kAnswers; ++i) {
            // The values are bound in the order of the question marks: time, answered, right. The
            // seconds are padded to two digits, so 7 becomes "07".
            q.addBindValue(
                QStringLiteral("2026-12-01T10:00:%1.000Z").arg(i % 60, 2, 10, QLatin1Char('0')));
            // Each third answer, starting with the first, is min to a question on maj and so
            // wrong.
            q.addBindValue(i % 3 ? QStringLiteral("maj") : QStringLiteral("min"));
            q.addBindValue(i % 3 ? 1 : 0);
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("filler"));
    ProgressWindow window;
    window.show();
    const QString path = freshFile(QStringLiteral("long.csv"));
    // Takes the place of the file dialog. The path is held by reference and must outlive the
    // window's use of it.
    window.askExportFile = [&path](QWidget*) { return path; };
    QSignalSpy done(&window, &ProgressWindow::exportFinished);
    window.m_exportButton->click();
    // The click has returned before the export ended (its end comes through the event
    // loop); the window shows that it exports, and keeps the buttons from starting another.
    QVERIFY(done.isEmpty());
    QVERIFY(!window.m_exportButton->isEnabled() && !window.m_clearButton->isEnabled());
    QCOMPARE(window.m_message->text(), QStringLiteral("Exporting..."));
    QVERIFY(done.wait(20000));
    QVERIFY(done.first().first().toBool());
    QCOMPARE(window.m_message->text(), QStringLiteral("Exported to %1").arg(path));
    QVERIFY(window.m_exportButton->isEnabled() && window.m_clearButton->isEnabled());
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // One line for each answer and one for the header.
    QCOMPARE(in.readAll().count('\n'), kAnswers + 1);
    // Told now and then how far it is; cancelled, it leaves no file at all.
    const QString cancelled = freshFile(QStringLiteral("cancelled.csv"));
    qint64 toldTotal = 0;
    QString error;
    // The export takes the file's path instead of using the open store. Its callback is told how
    // many rows are written and how many there are, and returning false stops it, here at the
    // first report of 4,000 or more.
    QVERIFY(!ProgressStore::writeCsv(store.file(), cancelled, &error,
                                     [&](qint64 written, qint64 total) {
                                         toldTotal = total;
                                         return written < 4000;
                                     }));
    QCOMPARE(error, QStringLiteral("cancelled"));
    // The total is the number of answers, without the header.
    QCOMPARE(toldTotal, qint64(kAnswers));
    QVERIFY(!QFile::exists(cancelled));
}

void TestProgress::clearAsksFirst()
{
    ProgressStore& store = ProgressStore::instance();
    QVERIFY(store.record(answer("Chords", "maj", "maj", true)));
    ProgressWindow window;
    window.show();
    // Refusing must leave the history alone, which the count just after the click shows.
    window.confirmClear = [](QWidget*) { return false; };
    window.m_clearButton->click();
    QCOMPARE(store.summaries()[2].questions, 1);
    window.confirmClear = [](QWidget*) { return true; };
    QSignalSpy ended(&window, &ProgressWindow::clearFinished);
    window.m_clearButton->click();
    QVERIFY(ended.wait(10000));
    QCOMPARE(window.m_message->text(), QStringLiteral("Cleared."));
    QCOMPARE(store.summaries()[2].questions, 0);
    // A period without questions shows a dash, not "0 of 0".
    QCOMPARE(window.m_summary->item(2, 3)->text(), QStringLiteral("-"));
    QVERIFY(store.items(QStringLiteral("Chords")).isEmpty());
    // The kept counts follow the answers again afterwards: added by the program, and
    // removed by another tool.
    QVERIFY(store.record(answer("Chords", "min", "dim", false)));
    QCOMPARE(store.summaries()[2].questions, 1);
    QCOMPARE(store.items(QStringLiteral("Chords")).size(), 1);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other-tool");
        other.setDatabaseName(store.file());
        QVERIFY(other.open());
        // All rows go at once and without the store's knowledge, yet the next call must already
        // give zero.
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("DELETE FROM answers")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-tool"));
    QCOMPARE(store.summaries()[2].questions, 0);
    QVERIFY(store.items(QStringLiteral("Chords")).isEmpty());
}

// Run beside the modules, and as a copy in a folder without them (tst_progress_nomodule), as
// when the package's chart module is missing.
void TestProgress::withoutTheChartModuleTheRestWorks()
{
    // The same test serves both places it is run from: the module file beside the program decides
    // which half applies.
    const bool beside =
        QFileInfo::exists(QCoreApplication::applicationDirPath() + "/ordano-chart.so");
    ProgressStore& store = ProgressStore::instance();
    // Dated yesterday, so the chart and the summary have something to show before any click.
    QVERIFY(store.record(answer("Chords", "min", "min", true, 1)));
    auto* chords = f->open<ChordsWindow>(ExerciseKind::Chords);
    chords->m_progressAction->trigger();
    ProgressWindow* window = f->shell->progressWindow();
    QVERIFY(window && window->isVisible());
    if (beside) {
        // The chart and the message about its absence exclude each other.
        QVERIFY(window->m_chart && !window->m_chartMissing);
        QCOMPARE(window->m_chart->lineCount(), 1);
        return;
    }
    QVERIFY(!window->m_chart);
    QCOMPARE(window->m_chartMissing->text(),
             QStringLiteral("No chart: it cannot be loaded (ordano-chart.so is not installed)"));
    QVERIFY(window->m_chartMissing->isVisible());
    // The history is all there, and follows new answers.
    QCOMPARE(window->m_summary->item(2, 3)->text(), QStringLiteral("1 of 1 right (100%)"));
    QCOMPARE(window->m_items->rowCount(), 1);
    chords->m_testOption->click();
    chords->m_playButtons[0]->click();
    // Yesterday's answer and the one just clicked, both right.
    QTRY_COMPARE(window->m_summary->item(2, 3)->text(), QStringLiteral("2 of 2 right (100%)"));
    window->close();
}

void TestProgress::theExportOffersTheHomeFolderThenWhereTheLastWent()
{
    // Started from another folder, as from a terminal: the dialog does not open there.
    const QString started = QDir::currentPath();
    // The current folder belongs to the whole process. It must also be left before cleanup()
    // deletes the temporary folder that it points to.
    const auto back = qScopeGuard([started] { QDir::setCurrent(started); });
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // The suggestion starts from the home folder, not from the current one, which was changed just
    // above to tell the two apart.
    QCOMPARE(ProgressWindow::exportSuggestion(), QDir::home().filePath("ordano-progress.csv"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("exports")));
    const QString path = freshFile(QStringLiteral("exports/week.csv"));
    ProgressWindow window;
    window.askExportFile = [&path](QWidget*) { return path; };
    QSignalSpy done(&window, &ProgressWindow::exportFinished);
    window.m_exportButton->click();
    QVERIFY(done.wait(20000));
    // The folder of the last export is remembered but not its file name: after week.csv the
    // suggestion is ordano-progress.csv again, in the same folder.
    QCOMPARE(ProgressWindow::exportSuggestion(), freshFile("exports/ordano-progress.csv"));
    // That folder gone: home again.
    QVERIFY(QDir(freshFile(QStringLiteral("exports"))).removeRecursively());
    QCOMPARE(ProgressWindow::exportSuggestion(), QDir::home().filePath("ordano-progress.csv"));
}

// Supplies main() and runs the private slots. The moc file has to be included below because the
// class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
