// SPDX-License-Identifier: GPL-3.0-or-later
// Every window from the keyboard, legible, and clear to a screen reader: mnemonics, Tab
// order, accessible relations, contrast, texts that fit, play buttons.
#include "support/everyexercise.h"
#include "support/windowfixture.h"

#include "common/fonts.h"
#include "common/librarytext.h"
#include "common/mnemonics.h"
#include "common/notenames.h"
#include "common/playbutton.h"
#include "common/slider.h"
#include "exercise/choicewindow.h"
#include "melody/melodylogic.h"
#include "melody/melodywindow.h"
#include "melody/pianokey.h"
#include "shell/aboutbox.h"
#include "shell/app.h"
#include "shell/exitquestion.h"
#include "shell/progresswindow.h"
#include "shell/settingswindow.h"
#include "shell/splash.h"
#include "shell/translations.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

using namespace ordano;
using ordano::testing::whenModal;
using ordano::testing::WindowFixture;

// QFETCH and the data columns carry this type through QVariant, which needs the declaration. It
// has to stand outside any namespace.
Q_DECLARE_METATYPE(ordano::ExerciseKind)

namespace {

// Each channel is turned from its gamma-coded value to linear light before the weighted sum, since
// adding the coded values would misjudge brightness. Black gives 0 and white 1.
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the colours does not matter. Equal colours give 1, black on white 1.05 / 0.05 = 21;
// the added 0.05 also keeps black from dividing by zero.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// What is behind a widget's text: its own fill, or the first ancestor's that paints one.
QColor background(const QWidget* w)
{
    // The walk ends at the window at the latest, because a window paints its background whether or
    // not it is set to fill.
    for (const QWidget* at = w; at; at = at->parentWidget())
        if (at->autoFillBackground() || at->isWindow())
            return at->palette().color(QPalette::Window);
    return w->palette().color(QPalette::Window);
}

/// The controls whose captions the user reads, with the room each gives its text.
struct Caption {
    QWidget* widget;
    QString text;
    // In the widget's own coordinates, without what the style reserves for indicators and frames.
    QRect room;
};

QList<Caption> captionsOf(QWidget* window)
{
    QList<Caption> list;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->inherits("QLineEdit") || w->inherits("QMenuBar"))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                list.append({label, label->text(), label->contentsRect()});
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            list.append({box, shownText(box->text()),
                         box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box)});
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(option);
            list.append(
                {option, shownText(option->text()),
                 option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option)});
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            list.append({tool, shownText(tool->text()), tool->rect().adjusted(2, 0, -2, 0)});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            // The title's room as the style draws it, within the frame's own width.
            QStyleOptionGroupBox o;
            o.initFrom(group);
            o.text = group->title();
            o.textAlignment = group->alignment();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &o,
                                                               QStyle::SC_GroupBoxLabel, group);
            list.append({group, shownText(group->title()), label.intersected(group->rect())});
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty() || qobject_cast<PianoKey*>(button))
                continue;
            QStyleOptionButton o;
            o.initFrom(button);
            list.append(
                {button, shownText(button->text()),
                 button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button)});
        }
    }
    return list;
}

/// Why @p c does not fit, or empty.
QString cutOff(const Caption& c)
{
    const QFontMetrics fm(c.widget->font());
    auto* label = qobject_cast<QLabel*>(c.widget);
    const bool wraps = label && label->wordWrap();
    if (label && label->wordWrap()) {
        // The label's own line breaking: the height its text takes at its width.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("%1 \"%2\" needs %3 high, has %4")
                .arg(label->objectName(), c.text)
                .arg(needed)
                .arg(label->height());
        return {};
    }
    if (wraps) {
        const QRect needed = fm.boundingRect(c.room, Qt::TextWordWrap | Qt::AlignCenter, c.text);
        if (needed.height() > c.room.height() || needed.width() > c.room.width())
            return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                .arg(c.widget->objectName(), c.text)
                .arg(needed.width())
                .arg(needed.height())
                .arg(c.room.width())
                .arg(c.room.height());
        return {};
    }
    // A trailing blank shows nothing; a text of several lines needs its widest line across
    // and all of them down.
    const QStringList lines = c.text.trimmed().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const int height = fm.height() + fm.lineSpacing() * (static_cast<int>(lines.size()) - 1);
    if (width > c.room.width() || height > c.room.height() + 2)
        return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
            .arg(c.widget->objectName(), c.text)
            .arg(width)
            .arg(height)
            .arg(c.room.width())
            .arg(c.room.height());
    return {};
}

/// The captions of @p window whose text does not fit, or that reach past their parent's
/// edge, where they are clipped.
QStringList cutOffIn(QWidget* window)
{
    QStringList problems;
    for (const Caption& c : captionsOf(window)) {
        if (const QString p = cutOff(c); !p.isEmpty())
            problems << p;
        QWidget* parent = c.widget->parentWidget();
        // geometry() is in the parent's coordinates, like the parent's rect(), so the two compare
        // directly. One pixel beyond each edge is allowed for rounding.
        if (parent && !c.widget->isWindow() && !parent->layout() && // a layout keeps them in
            !parent->rect().adjusted(-1, -1, 1, 1).contains(c.widget->geometry()))
            problems << QStringLiteral("%1 reaches past %2")
                            .arg(c.widget->objectName(), parent->objectName());
    }
    return problems;
}

QStringList tooFaintIn(QWidget* window)
{
    QStringList problems;
    for (const Caption& c : captionsOf(window)) {
        if (!c.widget->isEnabled())
            continue; // greyed out on purpose
        // Push and tool buttons stand on their own button colour. Check boxes and radio buttons
        // derive from the same class but draw their text on what lies behind them.
        const bool button = qobject_cast<QAbstractButton*>(c.widget) &&
                            !qobject_cast<QCheckBox*>(c.widget) &&
                            !qobject_cast<QRadioButton*>(c.widget);
        // The foreground role is asked for because a widget may draw its text in another role than
        // the default for its class.
        const QColor text = c.widget->palette().color(c.widget->foregroundRole());
        const QColor behind =
            button ? c.widget->palette().color(QPalette::Button) : background(c.widget);
        const double ratio = contrast(text, behind);
        if (ratio < 4.5)
            problems << QStringLiteral("%1 \"%2\": %3:1 (%4 on %5)")
                            .arg(c.widget->objectName(), c.text)
                            .arg(ratio, 0, 'f', 2)
                            .arg(text.name(), behind.name());
    }
    return problems;
}

// Returns the upper-case letter after a single "&", or a null character if there is none. "Save &&
// E&xit" gives X and "A && B" gives nothing; an "&" at the very end has no letter and is ignored.
QChar mnemonicOf(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toUpper();
            // Steps over the second half of "&&", which would otherwise be taken as the start of a
            // marker.
            ++i;
        }
    }
    return {};
}

const QList<ExerciseKind> kKinds = ordano::testing::everyKind();

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void everyWindow_data();
    void mnemonicsOnEveryButtonAndMenuEntry_data();
    void mnemonicsOnEveryButtonAndMenuEntry();
    void keysReachTheButtons_data() { everyWindow_data(); }
    void keysReachTheButtons();
    void tabGoesInReadingOrderFromNew_data() { everyWindow_data(); }
    void tabGoesInReadingOrderFromNew();
    void countsAreLabelledByTheirCaptions_data() { everyWindow_data(); }
    void countsAreLabelledByTheirCaptions();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void translatedWindowsAreWhole_data();
    void translatedWindowsAreWhole();
    void theLibrarysStateIsShownFromItsCodes();
    void noteNamesFollowTheSettings();
    void frenchWritesItsNotesAndNamesOneButtonOnce();
    void theLongestRevealFits();
    void aRightToLeftDesktopMirrorsTheArrangement_data() { everyWindow_data(); }
    void aRightToLeftDesktopMirrorsTheArrangement();
    void aRightToLeftSettingsWindowKeepsLeftAndRight();
    void rightToLeftTitlesAndButtonsReadWhole();
    void settingsAboutAndSplash();
    void theOtherWindowsFitEveryFont_data();
    void theOtherWindowsFitEveryFont();
    void playButtonsShowASymbolAndTakeSpaceAndEnter_data();
    void playButtonsShowASymbolAndTakeSpaceAndEnter();

private:
    QStringList exerciseCutOff(ExerciseWindow* w, ExerciseKind kind);
    // The melody window is taken from the shell, the others are opened through the fixture. The
    // pointer must not be kept across a reset of f.
    ExerciseWindow* open(ExerciseKind kind)
    {
        return kind == ExerciseKind::Melody ? f->shell->window(kind)
                                            : f->open<ExerciseWindow>(kind);
    }

    /// The windows made again under @p family at @p points (empty: the designed font), as
    /// at a start on that desktop; the designed font comes back when the result goes.
    auto startUnderFont(const QString& family, double points, const QString& language = {})
    {
        f.reset();
        if (!language.isEmpty())
            installTranslations(QLocale(language), QStringLiteral(ORDANO_TRANSLATIONS_DIR));
        QFont font = designedBaseFont();
        if (!family.isEmpty()) {
            font = QFont(family);
            font.setPointSizeF(points);
        }
        QApplication::setFont(font);
        scaleToFont(font, designedBaseFont());
        f = std::make_unique<WindowFixture>();
        return qScopeGuard([] {
            removeTranslations();
            setNoteNaming(NoteNaming::Letters);
            QApplication::setFont(designedBaseFont());
            scaleToFont(designedBaseFont(), designedBaseFont());
        });
    }

    std::unique_ptr<WindowFixture> f;
};

void TestAccess::everyWindow_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    ordano::testing::addEveryExercise();
}

void TestAccess::mnemonicsOnEveryButtonAndMenuEntry_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "it", "es"})
        ordano::testing::addRowPerExercise(
            [language](QTestData& row, const ExerciseInfo&) {
                row << (qstrcmp(language, "en") == 0 ? QString() : QString::fromLatin1(language));
            },
            language);
}

void TestAccess::mnemonicsOnEveryButtonAndMenuEntry()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, language);
    const auto restore = startUnderFont(QString(), 0, language);
    ExerciseWindow* w = open(kind);
    QMap<QChar, QString> taken; // letter -> the control that has it
    QStringList problems;
    QMap<QString, int> captions;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        ++captions[shownText(b->text())];
    auto check = [&](const QString& name, const QString& caption, bool enabled) {
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull()) {
            // Only a caption that appears twice may go without (the second "ALL"); in
            // another language a window may have more captions than their letters give
            // (the assignment gives as many as a matching can), but never one letter twice.
            if (captions.value(shownText(caption)) < 2 && language.isEmpty())
                problems << name + " has no mnemonic";
            return;
        }
        if (!enabled)
            return; // a disabled button's letter does nothing
        if (taken.contains(letter))
            problems << QStringLiteral("Alt+%1 belongs to %2 and %3")
                            .arg(letter)
                            .arg(taken.value(letter), name);
        taken.insert(letter, name);
    };
    for (QAction* a : w->menuBar()->actions())
        check(a->objectName(), a->text(), a->isEnabled());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b == w->m_stopButton)
            continue; // Escape
        if ((qobject_cast<QCheckBox*>(b) && b != w->m_focusBox &&
             !b->property(kOwnMnemonic).toBool()) ||
            qobject_cast<PianoKey*>(b) || qobject_cast<PlayButton*>(b) ||
            b->objectName().startsWith(QLatin1String("qt_")) ||
            (b->parentWidget() && b->parentWidget()->objectName() == QLatin1String("navigation") &&
             b != w->m_navigationButtons.back()))
            continue; // the items, the keys, the play buttons, Qt's own parts, the
                      // exercises' buttons (Ctrl and their place)
        check(b->objectName(), b->text(), b->isEnabled());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    if (!language.isEmpty())
        return; // the letters below are the English captions'
    QCOMPARE(mnemonicOf(w->m_focusBox->text()), QChar('F'));
    // What every window has, under the same letter in all four.
    const QList<QPair<QObject*, char>> shared{{w->m_newButton, 'N'},
                                              {w->m_repeatButton, 'R'},
                                              {w->m_revealButton, 'V'},
                                              {w->m_optionsAction, 'O'},
                                              {w->m_progressAction, 'P'},
                                              {w->m_aboutAction, 'B'},
                                              {w->m_testOption, 'M'},
                                              {w->m_freeOption, 'T'},
                                              {w->m_resetButton, 'S'},
                                              {w->m_helpMenuAction, 'H'},
                                              {w->m_navigationButtons.back(), 'X'}};
    for (const auto& [control, letter] : shared)
        QCOMPARE(mnemonicOf(control->property("text").toString()), QChar(letter));
    // The exercises' buttons go by Ctrl and their place, however many there are; the
    // tooltip says so.
    for (std::size_t i = 0; i + 1 < w->m_navigationButtons.size(); ++i) {
        const QToolButton* b = w->m_navigationButtons[i];
        const QKeySequence key(QStringLiteral("Ctrl+%1").arg(i + 1));
        QCOMPARE(b->shortcut(), key);
        QVERIFY2(mnemonicOf(b->text()).isNull(), qPrintable(b->text()));
        QVERIFY2(b->toolTip().contains(key.toString(QKeySequence::NativeText)),
                 qPrintable(b->toolTip()));
    }
    QCOMPARE(mnemonicOf(w->m_newButton->text()), QChar('N'));
    QCOMPARE(mnemonicOf(w->m_repeatButton->text()), QChar('R'));
    QCOMPARE(mnemonicOf(w->m_optionsAction->text()), QChar('O'));
    // What the user sees and what a screen reader says stay as they were.
    QCOMPARE(shownText(w->m_newButton->text()), QStringLiteral("New"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w->m_newButton);
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("New"));
}

void TestAccess::keysReachTheButtons()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(f->recorder->sent().size(), 6400); // "Stop noise!"
    QCOMPARE(f->recorder->sent().first(), QStringLiteral("80 00 00"));
    f->recorder->clear();
    QVERIFY(!w->m_repeatButton->isEnabled());
    QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
    // At once, as a click with the mouse: no animated press held first.
    QVERIFY2(!f->recorder->sent().isEmpty(), "Alt+N played nothing yet");
    QVERIFY(w->m_repeatButton->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->m_newButton);
    QVERIFY(w->m_newButton->isDown()); // seen pressed for a moment
    QTRY_VERIFY(!w->m_newButton->isDown());
    // Ctrl and a place in the navigation row open that exercise; the window's own does
    // nothing.
    const int own =
        static_cast<int>(std::find_if(exercises().begin(), exercises().end(),
                                      [kind](const ExerciseInfo& e) { return e.kind == kind; }) -
                         exercises().begin());
    const int other = (own + 1) % static_cast<int>(exercises().size());
    QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_1 + own), Qt::ControlModifier);
    QCOMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_1 + other), Qt::ControlModifier);
    ExerciseWindow* next = f->shell->window(exercises()[other].kind);
    QVERIFY(next && next->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), next);
    next->close();
}

void TestAccess::tabGoesInReadingOrderFromNew()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    // New has the focus when the window opens, so the walk with Tab starts there.
    QCOMPARE(w->focusWidget(), w->m_newButton);
    // New, Repeat and Reveal stand in one row, read left to right.
    QCOMPARE(w->m_newButton->nextInFocusChain(), w->m_repeatButton);
    QCOMPARE(w->m_repeatButton->nextInFocusChain(), w->m_revealButton);
    // Within every frame the controls follow one another top to bottom, left to right.
    for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        QList<QWidget*> inFrame;
        QWidget* at = w->m_newButton;
        // The focus chain is a ring that also holds widgets Tab does not stop at. The walk is
        // bounded by 400 steps, keeps only direct children of the frame that take Tab, and ignores
        // those met again on a further round.
        for (int i = 0; i < 400; ++i, at = at->nextInFocusChain())
            if (at->parentWidget() == frame && (at->focusPolicy() & Qt::TabFocus) &&
                !inFrame.contains(at))
                inFrame << at;
        for (int i = 1; i < inFrame.size(); ++i) {
            const QWidget* a = inFrame[i - 1];
            const QWidget* b = inFrame[i];
            // Two controls share a row if their tops differ by at most half the smaller height:
            // for heights of 20 and 30 that is 10 pixels.
            const bool sameRow =
                std::abs(a->y() - b->y()) <= std::min(a->height(), b->height()) / 2;
            // Within a row the next control must lie further right. Otherwise it must lie lower or
            // in another column, so going from the foot of one column to the head of the next is
            // accepted and going straight up is not.
            QVERIFY2(sameRow ? a->x() < b->x() : a->y() < b->y() || a->x() != b->x(),
                     qPrintable(QStringLiteral("%1 before %2 in %3")
                                    .arg(a->objectName(), b->objectName(), frame->objectName())));
        }
    }
}

void TestAccess::countsAreLabelledByTheirCaptions()
{
    QFETCH(ExerciseKind, kind);
    ExerciseWindow* w = open(kind);
    const QList<QPair<QLabel*, QLabel*>> pairs{{w->m_questionsCaption, w->m_questionsCount},
                                               {w->m_rightCaption, w->m_rightCount},
                                               {w->m_percentSign, w->m_percentLabel}};
    for (const auto& [caption, value] : pairs) {
        QAccessibleInterface* valueFace = QAccessible::queryAccessibleInterface(value);
        QVERIFY(valueFace);
        bool labelled = false;
        // A value may have several labels; it is enough that one of them is the caption.
        for (const auto& [other, relation] : valueFace->relations(QAccessible::Label))
            labelled = labelled || other->object() == caption;
        QVERIFY2(labelled,
                 qPrintable(value->objectName() + " is not labelled by " + caption->text()));
    }
}

namespace {

/// A dark colour scheme as desktops give it (qt6ct's "darker").
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xDC, 0xDC, 0xDC));
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, QColor(0xDC, 0xDC, 0xDC));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xDC, 0xDC, 0xDC));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // The calls above set a colour for all states, so the greys of the disabled state have to come
    // after them or be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

/// How well the picture of @p icon shows on @p behind: the strongest contrast of its
/// strokes against what they are drawn on, the button where the picture is open, its own
/// fill where it covers most of its square (a fill of one colour shows no picture).
double strokeContrast(const QIcon& icon, const QColor& behind)
{
    // Drawn at 32 pixels, larger than on the buttons, so that the strokes have pixels of their
    // full colour.
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    QList<QColor> opaque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > 200)
                opaque << c;
    // At 32 by 32 an icon counts as filled from 513 opaque pixels of 1024 on.
    const bool filled = opaque.size() > image.width() * image.height() / 2;
    QColor ground = behind;
    if (filled) {
        QMap<QRgb, int> counts; // the fill: the commonest colour
        for (const QColor& c : opaque)
            ++counts[c.rgb()];
        // Comparing a QMap's iterators compares its values, here the counts, so the largest one's
        // key is the commonest colour.
        ground = QColor(std::max_element(counts.begin(), counts.end()).key());
    }
    // 1 is the lowest contrast there is. An icon without opaque pixels keeps it and so fails the
    // caller's limit of 3.
    double best = 1;
    for (const QColor& c : opaque)
        best = std::max(best, contrast(c, ground));
    return best;
}

} // namespace

void TestAccess::everyTextIsReadable_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
        ordano::testing::addRowPerExercise(
            [dark](QTestData& row, const ExerciseInfo&) { row << dark; }, dark ? "dark" : "light");
    }
}

// Texts 4.5:1 and the pictures' strokes (play triangles, navigation) 3:1 against what they
// stand on, on a light and a dark scheme; the answer box follows the scheme.
void TestAccess::everyTextIsReadable()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(bool, dark);
    // Copied before anything changes, since the guard has to put back exactly this palette.
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([light] { QApplication::setPalette(light); });
    if (dark) {
        // The windows are built anew under the dark palette, as they would be if the program had
        // started on such a desktop.
        f.reset();
        QApplication::setPalette(darkPalette());
        f = std::make_unique<WindowFixture>();
    }
    ExerciseWindow* w = open(kind);
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->icon().isNull() || !b->isEnabled() ||
            b->objectName().startsWith(QLatin1String("qt_")))
            continue; // greyed out on purpose, or Qt's own parts
        const double ratio = strokeContrast(b->icon(), b->palette().color(QPalette::Button));
        QVERIFY2(ratio >= 3,
                 qPrintable(QStringLiteral("%1: %2:1").arg(b->objectName()).arg(ratio)));
    }
    if (dark)
        QVERIFY(w->m_answerLabel->palette().color(QPalette::Window).lightnessF() < 0.5);
    w->m_testOption->click();
    // The answer box needs a text, because captionsOf() passes over empty labels and its colours
    // would go unchecked.
    w->m_answerLabel->setText(QStringLiteral("C major"));
    QStringList problems = tooFaintIn(w);
    // Feedback can change texts and colours, so the contrast is measured in three states: asked,
    // answered right and answered wrong.
    w->giveFeedback(true);
    problems << tooFaintIn(w);
    w->giveFeedback(false);
    problems << tooFaintIn(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

/// The desktop fonts users set, the designed one where no desktop gives one; English at
/// all of them, German (the longest texts) too, the other languages at two.
void addFontsAndLanguages()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("language");
    // An empty family with 0 points stands for the designed font, as startUnderFont() takes it.
    const QList<QPair<QString, double>> fonts{{QString(), 0},
                                              {QStringLiteral("DejaVu Sans"), 9},
                                              {QStringLiteral("DejaVu Sans"), 10},
                                              {QStringLiteral("DejaVu Sans"), 12},
                                              {QStringLiteral("Noto Sans"), 10},
                                              {QStringLiteral("Liberation Sans"), 10}};
    // English and German get six fonts each, French, Italian and Spanish two each: 12 + 6 = 18
    // rows.
    for (const char* code : {"en", "de", "fr", "it", "es"})
        for (const auto& [family, points] : fonts) {
            const QString language = QString::fromLatin1(code);
            const bool everyFont =
                language == QLatin1String("en") || language == QLatin1String("de");
            // For the other languages only the designed font and DejaVu Sans at 10 points are
            // kept.
            if (!everyFont && !(family.isEmpty() || (family.startsWith("DejaVu") && points == 10)))
                continue;
            QTest::addRow("%s, %s %g", qPrintable(language),
                          family.isEmpty() ? "designed font" : qPrintable(family), points)
                << family << points << (language == QLatin1String("en") ? QString() : language);
        }
}

void TestAccess::nothingIsCutOff_data()
{
    addFontsAndLanguages();
}

void TestAccess::nothingIsCutOff()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, language);
    const auto restore = startUnderFont(family, points, language);
    QStringList problems;
    // The four windows are opened side by side in one fixture. Their problems are collected before
    // the check, so one run reports all of them.
    for (ExerciseKind kind : kKinds)
        problems << exerciseCutOff(open(kind), kind);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QStringList TestAccess::exerciseCutOff(ExerciseWindow* w, ExerciseKind kind)
{
    w->m_testOption->click();
    QStringList problems;
    // Every sentence of the hint line fits it, with the window's longest item names.
    QString longest;
    QString second;
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        if (box->objectName().contains('(') && box->text().size() >= longest.size()) {
            second = longest;
            longest = box->text();
        }
    for (HintState state : {HintState::Ready, HintState::Asked, HintState::Right, HintState::Wrong,
                            HintState::NothingToPlay})
        for (bool test : {false, true}) {
            Hint hint(state, test, 10);
            hint.asked = longest;
            hint.answered = second;
            hint.why = QCoreApplication::translate(
                "ordano::MelodyWindow", "Choose the number of notes from the list first.");
            w->showHint(hint);
            if (const QString p =
                    cutOff({w->m_hintLine, w->m_hintLine->text(), w->m_hintLine->contentsRect()});
                !p.isEmpty())
                problems << p;
        }
    w->giveFeedback(false);
    problems << cutOffIn(w);
    Q_UNUSED(kind);
    // Siblings never lie on one another ("%" on Reset).
    for (QWidget* parent : w->findChildren<QGroupBox*>()) {
        const QList<QWidget*> kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids[i]->isVisibleTo(w) && kids[j]->isVisibleTo(w) &&
                    kids[i]->geometry().intersects(kids[j]->geometry()))
                    problems << kids[i]->objectName() + " overlaps " + kids[j]->objectName();
    }
    for (QString& p : problems)
        p.prepend(w->objectName() + ": ");
    return problems;
}

// Under -reverse (an Arabic or Hebrew desktop) every control changes sides in what it is
// laid out in; the piano keyboard keeps its low notes on the left.
void TestAccess::aRightToLeftDesktopMirrorsTheArrangement()
{
    QFETCH(ExerciseKind, kind);
    // Every control's place in what it is laid out in: the client area, or the part of a
    // list that scrolls (whose bar changes sides too); the keys' in the keyboard.
    auto placesIn = [](ExerciseWindow* w) {
        QWidget* client = w->findChild<QWidget*>(QStringLiteral("client"));
        QMap<QString, QRect> places;
        for (QWidget* c : client->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) ||
                !c->isVisibleTo(w))
                continue;
            QWidget* room = c->parentWidget();
            while (room != client &&
                   room->objectName() != QLatin1String("qt_scrollarea_viewport") &&
                   room->objectName() != QLatin1String("keyboard"))
                room = room->parentWidget();
            places.insert(c->objectName(), QRect(c->mapTo(room, QPoint(0, 0)), c->size()));
            places.insert(c->objectName() + QStringLiteral("/room"), room->rect());
        }
        return places;
    };
    const QMap<QString, QRect> leftToRight = placesIn(open(kind));
    f.reset();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    f = std::make_unique<WindowFixture>();
    ExerciseWindow* w = open(kind);
    const QMap<QString, QRect> rightToLeft = placesIn(w);
    QStringList problems;
    for (auto it = leftToRight.cbegin(); it != leftToRight.cend(); ++it) {
        QWidget* c = w->findChild<QWidget*>(it.key());
        if (!c || !rightToLeft.contains(it.key()))
            continue;
        const bool key = c->parentWidget()->objectName() == QLatin1String("keyboard");
        const int room = rightToLeft.value(it.key() + QStringLiteral("/room")).width();
        const int expected = key ? it->left() : room - it->left() - it->width();
        // Within a pixel: a layout shares an odd pixel out from the other side.
        if (std::abs(rightToLeft[it.key()].left() - expected) > 1 ||
            std::abs(rightToLeft[it.key()].width() - it->width()) > 1)
            problems << QStringLiteral("%1 at %2, not %3")
                            .arg(it.key())
                            .arg(rightToLeft[it.key()].left())
                            .arg(expected);
    }
    // The navigation row, laid out by its layout, runs from the right: Melody first, Exit
    // last; where it takes more lines, each runs from the right under the one before.
    w->m_navigationButtons.front()->parentWidget()->layout()->activate();
    for (std::size_t i = 1; i < w->m_navigationButtons.size(); ++i) {
        const QToolButton* before = w->m_navigationButtons[i - 1];
        const QToolButton* b = w->m_navigationButtons[i];
        const bool nextLine = b->y() > before->y() && b->x() >= before->x();
        if (!nextLine && (b->y() != before->y() || b->x() >= before->x()))
            problems << b->objectName() + " is not left of " + before->objectName();
    }
    // The texts still read left to right: "C#", not "#C" (Qt lays texts out in the
    // application's direction; a left-to-right mark at their end keeps them in order).
    for (QWidget* c : w->centralWidget()->findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        const bool neutral = std::any_of(text.begin(), text.end(), [](QChar ch) {
            return !ch.isLetterOrNumber() && ch != QLatin1Char(' ');
        });
        if (neutral && !text.endsWith(QChar(0x200E)) /* a left-to-right mark */)
            problems << c->objectName() + " \"" + text + "\" reads right to left";
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY(leftToRight.size() > 40);
}

// Mirrored, the settings window's captions stand against their controls, its lists read
// left to right, and the pan slider's L stays over its left end.
// Mirrored, a frame's title is not pushed out of its room by a trailing blank ("Delay "),
// the intervals' header has "Play" over the play buttons, now on the left, and Progress's
// buttons still read "Clear...".
void TestAccess::rightToLeftTitlesAndButtonsReadWhole()
{
    f.reset();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    f = std::make_unique<WindowFixture>();
    const QChar mark(0x200E);
    auto* melody = f->shell->window(ExerciseKind::Melody);
    QCOMPARE(melody->m_sliderFrame->title().remove(mark), QStringLiteral("Delay"));
    auto* intervals = f->open<ChoiceWindow>(ExerciseKind::Intervals);
    const QString header = intervals->m_choiceFrame->title().remove(mark);
    QVERIFY2(header.startsWith(QLatin1String("Play")) && header.endsWith(QLatin1String("Choose")),
             qPrintable(header));
    intervals->m_playButtons[0]->parentWidget()->layout()->activate();
    QVERIFY(intervals->m_playButtons[0]->x() < intervals->m_choiceBoxes[0]->x());
    ProgressWindow progress;
    for (QPushButton* b : {progress.m_exportButton, progress.m_clearButton})
        QVERIFY2(b->text().endsWith(mark), qPrintable(b->text()));
}

// Mirrored, the settings window's captions stand against their controls, its lists read
// left to right, and the pan slider's L stays over its left end.
void TestAccess::aRightToLeftSettingsWindowKeepsLeftAndRight()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    SettingsWindow settings(nullptr);
    settings.onLoad();
    settings.show();
    // Chosen by position and not by member, because the mirroring may put either label on the
    // left; what counts is that the one standing there reads L.
    QLabel* leftmost = settings.m_leftLabel->x() < settings.m_rightLabel->x()
                           ? settings.m_leftLabel
                           : settings.m_rightLabel;
    QCOMPARE(leftmost->text().remove(QChar(0x200E)), QStringLiteral("L"));
    QVERIFY(settings.m_outputCaption->alignment() & Qt::AlignRight);
    // In a mirrored window a caption stands to the right of its control.
    QVERIFY(settings.m_outputCaption->x() > settings.m_outputBox->x());
    // The first entry of each list stands for the rest: its closing left-to-right mark keeps it in
    // reading order.
    for (QComboBox* box : {settings.m_instrumentBox, settings.m_outputBox, settings.m_inputBox})
        QVERIFY2(box->itemText(0).endsWith(QChar(0x200E)), qPrintable(box->objectName()));
    QVERIFY(cutOffIn(&settings).isEmpty());
}

namespace {

/// The texts of @p language's translation that differ from their English: seen on a
/// screen in that language, they are English left over.
QSet<QString> translatedAway(const QString& language)
{
    QFile file(QStringLiteral(ORDANO_SOURCE_DIR "/translations/ordano_%1.ts").arg(language));
    // A file that cannot be opened gives an empty set, which would find no English at all; the
    // caller checks the size for that reason.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> english;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // In each message the source comes before its translation, so the last source read belongs
        // to the translation that follows.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            // Words that are the same in both languages are left out, as seeing them proves
            // nothing. An empty translation does differ, so a text left untranslated is still
            // caught.
            if (shownText(translation).simplified() != shownText(source).simplified())
                english.insert(shownText(source).simplified());
        }
    }
    return english;
}

/// Every text @p window shows: captions, titles, list items, menu entries.
QStringList textsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Check boxes are read even while hidden, other widgets only if they would show with the
        // window.
        if (!w->isVisibleTo(window) && !qobject_cast<QCheckBox*>(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text() << b->toolTip();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->horizontalHeaderItem(c))
                    texts << t->horizontalHeaderItem(c)->text();
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->verticalHeaderItem(r))
                    texts << t->verticalHeaderItem(r)->text();
        }
    }
    for (QAction* a : window->findChildren<QAction*>())
        texts << a->text();
    QStringList shown;
    // Brought to the same form as the set from translatedAway(), without marker and with single
    // blanks, or the lookup would miss texts that differ only in these. The direction mark goes
    // too.
    for (const QString& t : texts)
        shown << shownText(t).remove(QChar(0x200E)).simplified();
    return shown;
}

} // namespace

void TestAccess::translatedWindowsAreWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newCaption");
    QTest::addColumn<QString>("bName"); // the note a B is called
    QTest::newRow("German") << "de"
                            << "Neu"
                            << "H";
    QTest::newRow("French") << "fr"
                            << "Nouveau"
                            << "Si";
    QTest::newRow("Italian") << "it"
                             << "Nuovo"
                             << "Si";
    QTest::newRow("Spanish") << "es"
                             << "Nueva"
                             << "Si";
}

// Started in a language Ordano has, every window speaks it whole, and names the notes as
// that language's students learn them.
void TestAccess::translatedWindowsAreWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, newCaption);
    QFETCH(QString, bName);
    const QSet<QString> english = translatedAway(language);
    // Shows that the translation file was found and read; with an empty set the checks below could
    // not fail.
    QVERIFY(english.size() > 300);
    const auto restore = startUnderFont(QString(), 0, language);
    QStringList problems;
    // A text counts as English left over only if the whole of it matches a source text, so one put
    // together from several parts is not recognised.
    auto check = [&](QWidget* window) {
        for (const QString& text : textsOf(window))
            if (english.contains(text))
                problems << window->objectName() + ": \"" + text + "\" is English";
    };
    for (ExerciseKind kind : kKinds) {
        ExerciseWindow* w = open(kind);
        check(w);
        QCOMPARE(shownText(w->m_newButton->text()), newCaption);
        w->m_testOption->click();
        check(w); // the hint and captions of the test mode
    }
    auto* melody = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    // Keys and note boxes count from C as 0, so 11 is B.
    QCOMPARE(melody->m_keys[11]->noteName(), bName);
    QCOMPARE(melody->m_noteBoxes[11]->text(), bName);
    // This window and those below are declared after the guard, so they are gone before the
    // translations are removed.
    SettingsWindow settings(nullptr);
    settings.onLoad();
    check(&settings);
    ProgressWindow progress;
    progress.refresh();
    check(&progress);
    AboutBox about(nullptr);
    check(&about);
    Splash splash;
    check(&splash);
    auto question = makeExitQuestion(nullptr);
    check(question.get());
    // Qt's own buttons come in the language too.
    QVERIFY(question->button(QMessageBox::Yes)->text() != QStringLiteral("&Yes"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The program shows what the library says from its codes: a sentence of its own for every
// code, the library's English word for word (so that neither is reworded alone), and the
// arguments in their places in another language too.
void TestAccess::theLibrarysStateIsShownFromItsCodes()
{
    using qortmidi::Message;
    using Code = Message::Code;
    QSet<int> covered;
    for (const LibrarySentence& s : librarySentences()) {
        QCOMPARE(QString::fromLatin1(s.english),
                 QString::fromLatin1(Message::englishPattern(s.code)));
        covered << static_cast<int>(s.code);
    }
    for (int c = static_cast<int>(Code::Plain) + 1; c <= static_cast<int>(Message::kLastCode); ++c)
        QVERIFY2(covered.contains(c), qPrintable(QStringLiteral("code %1 has no sentence").arg(c)));
    const Message through(Code::SynthThrough, {"FluidR3_GM", "PipeWire"});
    QCOMPARE(shownMessage(through), QString::fromStdString(through.text()));
    QCOMPARE(shownMessage(Message::plain("kbd:out (JACK)")), QStringLiteral("kbd:out (JACK)"));
    const auto restore = startUnderFont(QString(), 0, QStringLiteral("de"));
    const QString german = shownMessage(Message(Code::PortGone, {"kbd:out"}));
    QVERIFY2(german.contains(QLatin1String("kbd:out")) &&
                 german != QLatin1String("the MIDI port kbd:out is gone"),
             qPrintable(german));
    const QString shownThrough = shownMessage(through);
    QVERIFY2(shownThrough.contains(QLatin1String("FluidR3_GM")) &&
                 shownThrough.indexOf(QLatin1String("FluidR3_GM")) <
                     shownThrough.indexOf(QLatin1String("PipeWire")),
             qPrintable(shownThrough));
}

// Note names chosen in Settings rename the keys, the note boxes and the roots at once;
// the history keeps English letters.
void TestAccess::noteNamesFollowTheSettings()
{
    auto* melody = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    auto* chords = f->open<ChoiceWindow>(ExerciseKind::Chords);
    const auto restore = qScopeGuard([] { setNoteNaming(NoteNaming::Letters); });
    QCOMPARE(melody->m_keys[0]->noteName(), QStringLiteral("C"));
    // A melody answered wrong: its hint names the notes as the keys do, before and after.
    melody->m_testOption->click();
    melody->m_noteCount->setCurrentIndex(0);
    melody->m_allNotesButton->click();
    f->drawNotes({{0, 0}}, 4, 12); // C
    melody->m_newButton->click();
    melody->m_keys[2]->click(); // D
    QVERIFY2(melody->m_hintLine->text().contains(QLatin1String("D")),
             qPrintable(melody->m_hintLine->text()));
    QStringList keys;
    whenModal([&](QWidget* modal) {
        auto* settings = qobject_cast<SettingsWindow*>(modal);
        settings->m_noteNamesBox->setCurrentIndex(1);
        emit settings->m_noteNamesBox->activated(1);
        modal->close();
    });
    chords->m_optionsAction->trigger();
    QCOMPARE(noteNaming(), NoteNaming::FixedDo);
    for (PianoKey* key : melody->m_keys)
        keys << key->noteName();
    QCOMPARE(keys.join(' '), QStringLiteral("Do Do# Re Re# Mi Fa Fa# Sol Sol# La La# Si"));
    QCOMPARE(melody->m_noteBoxes[7]->text(), QStringLiteral("Sol"));
    QVERIFY2(melody->m_hintLine->text().contains(QLatin1String("Do")) &&
                 melody->m_hintLine->text().contains(QLatin1String("Re")),
             qPrintable(melody->m_hintLine->text()));
    QCOMPARE(chords->m_rootBox->itemText(1), QStringLiteral("Fixed Do"));
    QCOMPARE(chords->m_rootBox->currentText(), QStringLiteral("Fixed Do"));
    chords->revealAnswer();
    QCOMPARE(chords->m_answerLabel->text(), QStringLiteral("Do maj"));
    // Kept for the next start; the history keeps "C".
    QCOMPARE(QSettings().value("display/notenames").toString(), QStringLiteral("fixed-do"));
    chords->m_testOption->click();
    chords->m_newButton->click();
    QVERIFY(melody->m_keys[11]->isVisible());
}

// French students write "Ré"; "Stop noise!" is one word in every window.
void TestAccess::frenchWritesItsNotesAndNamesOneButtonOnce()
{
    const auto restore = startUnderFont(QString(), 0, QStringLiteral("fr"));
    setNoteNaming(NoteNaming::FixedDo);
    QCOMPARE(noteName(2), QStringLiteral("Ré"));
    QCOMPARE(noteName(3), QStringLiteral("Ré#"));
    QCOMPARE(noteName(7), QStringLiteral("Sol"));
    QStringList words;
    for (ExerciseKind kind : kKinds)
        words << shownText(open(kind)->m_stopButton->text());
    words.removeDuplicates();
    QCOMPARE(words.size(), 1);
}

void TestAccess::theLongestRevealFits()
{
    // The window's own reveal of the longest melodies: ten sharps, and five at 18 points.
    auto* m = static_cast<MelodyWindow*>(f->shell->window(ExerciseKind::Melody));
    for (int count : {10, 5}) {
        // The list starts at one note, so ten notes are entry 9.
        m->m_noteCount->setCurrentIndex(count - 1);
        m->m_allNotesButton->click();
        for (int i = 0; i < count; ++i) {
            // Each note takes two draws, first the octave and then the tone. They are queued
            // before New is clicked, in the order in which they are used up.
            f->recorder->draws.push_back(0.0);                        // the lowest octave ticked
            // 1.5 / 12 lies in the middle of the second twelfth, tone 1, and 3.5 / 12 in that of
            // the fourth, tone 3. The middle keeps rounding from tipping the draw into a
            // neighbouring tone.
            f->recorder->draws.push_back((i % 2 ? 3.5 : 1.5) / 12.0); // C# or D#
        }
        m->m_newButton->click();
        m->m_revealButton->click();
        // Makes sure the reveal really holds as many sharps as notes; with naturals in it a text
        // that fits would prove less.
        QCOMPARE(m->m_answerLabel->text().count(QLatin1Char('#')), count);
        const QString problem =
            cutOff({m->m_answerLabel, m->m_answerLabel->text(), m->m_answerLabel->contentsRect()});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void TestAccess::theOtherWindowsFitEveryFont_data()
{
    addFontsAndLanguages();
}

// The settings window, About, the splash, Progress and the exit question at the desktop
// fonts of the exercise windows' test.
void TestAccess::theOtherWindowsFitEveryFont()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, language);
    const auto restore = startUnderFont(family, points, language);
    QStringList problems;
    SettingsWindow settings(nullptr);
    settings.onLoad();
    settings.show();
    problems << cutOffIn(&settings);
    AboutBox about(nullptr);
    about.show();
    problems << cutOffIn(&about);
    Splash splash;
    splash.show();
    problems << cutOffIn(&splash);
    ProgressWindow progress;
    progress.show();
    auto question = makeExitQuestion(nullptr);
    question->show();
    QCoreApplication::processEvents(); // their layouts settle
    // Measured only now, because these two get their sizes from layouts that had not been worked
    // out when they were shown.
    problems << cutOffIn(&progress) << cutOffIn(question.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestAccess::settingsAboutAndSplash()
{
    SettingsWindow settings(nullptr);
    settings.onLoad();
    settings.show();
    QStringList problems = cutOffIn(&settings) + tooFaintIn(&settings);
    const QList<QPair<QLabel*, QWidget*>> pairs{
        {settings.m_channelCaption, static_cast<QWidget*>(settings.m_channelBox)},
        {settings.m_velocityCaption, settings.m_velocitySlider},
        {settings.m_panCaption, settings.m_panSlider},
        {settings.m_instrumentCaption, settings.m_instrumentBox},
        {settings.m_outputCaption, settings.m_outputBox},
        {settings.m_soundfontCaption, settings.m_soundfontBox},
        {settings.m_inputCaption, settings.m_inputBox}};
    // The controls are asked for their labels as a screen reader would do it, so a caption that
    // merely stands beside its control is reported.
    for (const auto& [caption, control] : pairs) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        bool labelled = false;
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labelled = labelled || other->object() == caption;
        if (!labelled)
            problems << control->objectName() + " is not labelled by " + caption->text();
    }
    // No exceptions here, unlike in the exercise windows: each push button needs a letter, though
    // two with the same one are not looked for.
    for (QPushButton* b : settings.findChildren<QPushButton*>())
        if (mnemonicOf(b->text()).isNull())
            problems << b->objectName() + " has no mnemonic";
    AboutBox about(nullptr);
    about.show();
    problems << cutOffIn(&about) << tooFaintIn(&about);
    Splash splash;
    splash.show();
    problems << cutOffIn(&splash) << tooFaintIn(&splash);
    // The splash is drawn as one picture of the program to a screen reader, so its name has to
    // carry the title and version.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&splash);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Ordano 1.0"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestAccess::playButtonsShowASymbolAndTakeSpaceAndEnter_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<QString>("firstName");
    QTest::newRow("scales") << ExerciseKind::Scales << "Play Major";
    QTest::newRow("chords") << ExerciseKind::Chords << "Play maj";
    QTest::newRow("intervals") << ExerciseKind::Intervals << "Play Unison";
    QTest::newRow("inversions") << ExerciseKind::Inversions << "Play Root position";
    QTest::newRow("cadences") << ExerciseKind::Cadences << "Play Perfect (V-I)";
    QTest::newRow("rhythm") << ExerciseKind::Rhythm << "Play Quarter";
    QTest::newRow("singing") << ExerciseKind::Singing << "Play The note itself";
}

void TestAccess::playButtonsShowASymbolAndTakeSpaceAndEnter()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(QString, firstName);
    auto* w = f->open<ChoiceWindow>(kind);
    QPushButton* play = w->m_playButtons.front();
    QCOMPARE(play->accessibleName(), firstName);
    QVERIFY(!play->icon().isNull());
    // A pixmap is asked for at 9 by 9 pixels too, as an icon can exist without having anything to
    // give at a small size.
    QVERIFY(!play->icon().pixmap(9, 9).isNull());
    // A Qt button answers to Space by itself, but outside a dialog not to Return or to Enter on
    // the keypad, so all three are tried.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Emptied before each key, so that the notes of the one before cannot pass for this one's.
        f->recorder->clear();
        QTest::keyClick(play, key);
        QTRY_VERIFY2(!f->recorder->sent().isEmpty(), qPrintable(QKeySequence(key).toString()));
    }
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
