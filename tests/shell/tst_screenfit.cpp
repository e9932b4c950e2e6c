// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on the screen it opens on: a laptop's 1366x768 and a 1920x1200 screen at
// twice the density (960x600 for the windows), at the desktop fonts that take most room.
#include "support/windowfixture.h"

#include "common/exercises.h"
#include "common/fonts.h"
#include "common/layouts.h"
#include "shell/app.h"
#include "shell/progresswindow.h"
#include "shell/settingswindow.h"
#include "shell/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace ordano;
using namespace ordano::testing;

namespace {

// A common laptop's screen height; shorter ones are rare.
constexpr int kLaptopHeight = 768;

QString outside(const QString& what, const QRect& rect, const QRect& screen)
{
    if (screen.contains(rect))
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 is not on the screen %6x%7")
        .arg(what)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(screen.width())
        .arg(screen.height());
}

QRect onScreen(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

/// What of @p window is off @p screen, or cannot be reached: the window, its menu, its
/// status line, and each list's last entry once scrolled to.
QStringList problemsOf(QWidget* window, const QRect& screen)
{
    QStringList problems;
    const QString name = window->objectName();
    problems << outside(name, window->frameGeometry(), screen);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        problems << outside(name + " menu", onScreen(main->menuBar()), screen);
        problems << outside(name + " status line", onScreen(main->statusBar()), screen);
        if (main->statusBar()->isHidden())
            problems << name + ": no status line";
    }
    if (window->size().width() < window->minimumSizeHint().width())
        problems << name + " narrower than its controls need";
    // The lists scroll first: on a laptop's screen the window's own controls all stand on
    // it at once. A screen shorter still (600 points at twice the scale) scrolls the whole
    // client area as well, under the menu and over the hint and status line, which stay.
    auto* all = window->findChild<QScrollArea*>(QStringLiteral("clientscroll"));
    if (all && screen.height() >= kLaptopHeight && all->verticalScrollBar()->maximum() > 0)
        problems << QStringLiteral("%1: the whole window scrolls (its controls need %2 of %3)")
                        .arg(name)
                        .arg(all->widget()->minimumSizeHint().height())
                        .arg(all->viewport()->height());
    if (all && all->verticalScrollBar()->maximum() > 0) {
        // Every control can still be scrolled to.
        all->ensureWidgetVisible(window->findChild<QWidget*>(QStringLiteral("Frame5")));
        QWidget* score = window->findChild<QWidget*>(QStringLiteral("Frame5"));
        const QRect seen(all->viewport()->mapToGlobal(QPoint(0, 0)), all->viewport()->size());
        if (score && !seen.intersects(onScreen(score)))
            problems << name + ": the score cannot be scrolled to";
    }
    for (ListScroll* list : window->findChildren<ListScroll*>()) {
        const QList<QCheckBox*> boxes = list->widget()->findChildren<QCheckBox*>();
        if (boxes.isEmpty())
            continue;
        QCheckBox* last = boxes.last();
        list->ensureWidgetVisible(last);
        const QRect seen(list->viewport()->mapToGlobal(QPoint(0, 0)), list->viewport()->size());
        if (!seen.contains(onScreen(last)))
            problems << name + ": " + last->objectName() + " cannot be scrolled to";
        problems << outside(name + " " + last->objectName(), onScreen(last), screen);
    }
    problems.removeAll(QString());
    return problems;
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        // The screen the test was started for, not the platform's default one.
        const QSize expected = QSize(qEnvironmentVariableIntValue("ORDANO_SCREEN_WIDTH"),
                                     qEnvironmentVariableIntValue("ORDANO_SCREEN_HEIGHT"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), expected);
    }
    void init() { QSettings().remove(QStringLiteral("windows")); }

    void everyWindowIsWhollyOnTheScreen_data();
    void everyWindowIsWhollyOnTheScreen();
    void theNavigationRowStandsInOneLine();
    void aWindowKeepsTheSizeAndPlaceTheStudentGaveIt();
    void aKeptPlaceOffTheScreenComesBackOnIt();

private:
    /// The windows made under @p family at @p points, in @p language, as at a start on that
    /// desktop; the designed font comes back when the result goes.
    auto startUnder(const QString& family, double points, const QString& language)
    {
        if (!language.isEmpty())
            installTranslations(QLocale(language), QStringLiteral(ORDANO_TRANSLATIONS_DIR));
        QFont font(family);
        font.setPointSizeF(points);
        QApplication::setFont(font);
        scaleToFont(font, designedBaseFont());
        return qScopeGuard([] {
            removeTranslations();
            QApplication::setFont(designedBaseFont());
            scaleToFont(designedBaseFont(), designedBaseFont());
        });
    }
};

void TestScreenFit::everyWindowIsWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("language");
    QTest::newRow("Noto Sans 10") << "Noto Sans" << 10.0 << QString();
    QTest::newRow("Noto Sans 10, German") << "Noto Sans" << 10.0 << "de";
    QTest::newRow("Noto Sans 11") << "Noto Sans" << 11.0 << QString();
    QTest::newRow("DejaVu Sans 12") << "DejaVu Sans" << 12.0 << QString();
}

void TestScreenFit::everyWindowIsWhollyOnTheScreen()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, language);
    const auto restore = startUnder(family, points, language);
    WindowFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList problems;
    for (const ExerciseInfo& e : exercises()) {
        f.shell->showExercise(e.kind);
        f.settle();
        problems << problemsOf(f.shell->window(e.kind), screen);
    }
    f.shell->showOptions(f.shell->window(ExerciseKind::Melody), false);
    f.settle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<SettingsWindow*>(w) && w->isVisible())
            problems << problemsOf(w, screen);
    f.shell->showProgress(ExerciseKind::Melody);
    f.settle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ProgressWindow*>(w) && w->isVisible()) {
            problems << problemsOf(w, screen);
            // On a laptop's screen the chart has room for a plot of some height at once.
            const QWidget* chart = w->findChild<QWidget*>(QStringLiteral("chart"));
            const int lines = chart ? chart->height() / chart->fontMetrics().lineSpacing() : 0;
            if (screen.height() >= kLaptopHeight && lines < 18)
                problems << QStringLiteral("the chart has room for %1 lines").arg(lines);
        }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The navigation row lies in one line where the window has the room it asks for, under
// the root and over nothing else.
void TestScreenFit::theNavigationRowStandsInOneLine()
{
    WindowFixture f;
    for (const ExerciseInfo& e : exercises()) {
        f.shell->showExercise(e.kind);
        f.settle();
        ExerciseWindow* w = f.shell->window(e.kind);
        QSet<int> tops;
        for (QToolButton* b : w->m_navigationButtons)
            tops.insert(b->y());
        QVERIFY2(tops.size() == 1, qPrintable(w->objectName()));
        QWidget* row = w->m_navigationButtons.front()->parentWidget();
        for (QToolButton* b : w->m_navigationButtons)
            QVERIFY2(row->rect().contains(b->geometry()), qPrintable(b->objectName()));
        const QRect placed(row->mapTo(w, QPoint(0, 0)), row->size());
        for (QWidget* c :
             {static_cast<QWidget*>(w->m_scoreFrame), static_cast<QWidget*>(w->m_modeFrame),
              static_cast<QWidget*>(w->m_newButton)})
            QVERIFY2(!QRect(c->mapTo(w, QPoint(0, 0)), c->size()).intersects(placed),
                     qPrintable(c->objectName()));
    }
}

// A window closed and made again (in this run or the next) opens where it was left; the
// fixture's settings are those of a run, kept as a next run reads them.
void TestScreenFit::aWindowKeepsTheSizeAndPlaceTheStudentGaveIt()
{
    WindowFixture f;
    ExerciseWindow* w = f.open<ExerciseWindow>(ExerciseKind::Chords);
    const QRect opened = w->geometry();
    // Larger, and moved: the student's own choice.
    w->setGeometry(opened.adjusted(0, 0, 40, 0).translated(23, 17));
    f.settle();
    const QRect given = w->geometry();
    QVERIFY(given != opened);
    w->close();
    f.settle();
    QVERIFY(!f.shell->window(ExerciseKind::Chords));
    w = f.open<ExerciseWindow>(ExerciseKind::Chords);
    // At twice the scale Qt keeps the place in device pixels: it may come back a pixel or
    // two off.
    const QRect back = w->geometry();
    QCOMPARE(back.size(), given.size());
    QVERIFY2((back.topLeft() - given.topLeft()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at %1,%2, not %3,%4")
                            .arg(back.x())
                            .arg(back.y())
                            .arg(given.x())
                            .arg(given.y())));
}

void TestScreenFit::aKeptPlaceOffTheScreenComesBackOnIt()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WindowFixture f;
    ExerciseWindow* w = f.open<ExerciseWindow>(ExerciseKind::Scales);
    // Kept on a second screen, or a larger one, that this run does not have.
    w->move(screen.right() + 200, screen.bottom() - 20);
    w->resize(w->width(), screen.height() + 300);
    w->close();
    f.settle();
    w = f.open<ExerciseWindow>(ExerciseKind::Scales);
    const QString problem = outside(w->objectName(), w->frameGeometry(), screen);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(w->height() >= w->minimumSizeHint().height());
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
