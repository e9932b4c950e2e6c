// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exercisewindow.h"

#include "common/colours.h"
#include "common/feedbackplayer.h"
#include "common/focusdraw.h"
#include "common/fonts.h"
#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/librarytext.h"
#include "common/livelabel.h"
#include "common/logging.h"
#include "common/mirror.h"
#include "common/mnemonics.h"
#include "common/notenames.h"
#include "common/playbutton.h"
#include "common/progressstore.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/staffview.h"
#include "common/windowplace.h"
#include "exercise/player.h"
#include "exercise/randomsource.h"
#include "exercise/scoring.h"

#include <qortmidi/MidiControl.h>
#include <qortmidi/Outputs.h>

#include <algorithm>

#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace ordano {

namespace {

// How soon the output's status is looked at again while the synthesizer is being made.
constexpr int kSettlingLookMs = 50;

constexpr int kStopNoisePasses = 50;
constexpr int kHighestNote = 127;
// How far back the focused draw reads an exercise's history: recent enough to follow what
// the student misses now, long enough for every ticked item to have a few answers.
constexpr int kFocusHistory = 500;
// The hint line holds two lines of text at least: its English sentences are written for
// that; a longer language gets the lines it needs.
constexpr int kHintLines = 2;
constexpr int kMelodyMostNotes = 10;
// How long the program's own notes may come back through the microphone.
constexpr auto kOwnEchoWindow = std::chrono::seconds(4);
// How long "not taken" stays in the readout over the silence after it.
constexpr auto kNotTakenShown = std::chrono::milliseconds(2500);
const QColor kAnswerColour(0x00, 0x00, 0xA0);     // on the light yellow: 13:1
const QColor kAnswerBackground(0xFF, 0xFF, 0xC0); // light yellow

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

/// A status line part: read by screen readers as it changes, hidden while it has nothing
/// to say.
void showStatus(LiveLabel* part, const QString& text)
{
    part->setText(text);
    // Whole for screen readers and under the pointer, where the line has no room for it.
    part->setAccessibleName(text);
    part->setToolTip(text);
    part->setVisible(!text.isEmpty());
}

void setPointSize(QWidget* w, double points)
{
    QFont f = w->font();
    f.setPointSizeF(scaledPoints(points));
    w->setFont(f);
}

/// @p label's font at @p points, or smaller (down to 9 points) until @p text stands on one
/// line in it.
void fitOnOneLine(QLabel* label, const QString& text, double points)
{
    QFont f = label->font();
    f.setPointSizeF(scaledPoints(points));
    label->setFont(fittedFont(
        f, text.trimmed(), label->contentsRect().width() - 2 * label->margin(), scaledPoints(9)));
}

} // namespace

int chosenItem(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    if (index < 0 || (combo->isEditable() && combo->currentText() != combo->itemText(index)))
        return -1;
    return index;
}

ExerciseWindow::ExerciseWindow(Navigator& navigator, ExerciseFields& fields, Traits traits)
    : m_navigator(navigator), m_fields(fields), m_traits(std::move(traits)),
      m_model(m_traits.kind, fields)
{
    if (m_traits.freeCaption.isEmpty())
        m_traits.freeCaption = tr("No Test");
    if (m_traits.stopCaption.isEmpty())
        m_traits.stopCaption = tr("Stop noise!");
    setObjectName(objectNameFor(m_traits.kind));
    setWindowTitle(m_traits.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The client scrolls only where the screen is too small even for its lists at their
    // least: on every common screen the lists scroll, inside their frames, first.
    m_clientScroll = new ListScroll(m_client, this);
    m_clientScroll->setObjectName(QStringLiteral("clientscroll"));
    // Under the controls, in the same place in every window: what to do now.
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_clientScroll, 1);
    m_hintLine = new LiveLabel(body);
    m_hintLine->setObjectName(QStringLiteral("hint"));
    m_hintLine->setWordWrap(true);
    m_hintLine->setTextFormat(Qt::PlainText);
    m_hintLine->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    m_hintLine->setContentsMargins(side, 0, side, side / 2);
    m_hintLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    m_hintLine->installEventFilter(this); // its height follows its width: fitHintLine()
    // The microphone's readout stands at the hint's end while a microphone is chosen.
    m_heardLabel = new QLabel(body);
    m_heardLabel->setObjectName(QStringLiteral("heard"));
    m_heardLabel->setAlignment(Qt::AlignCenter);
    m_heardLabel->setMinimumWidth(
        std::max(m_heardLabel->fontMetrics().horizontalAdvance(tr("%1 %2 ct").arg("Sol#").arg("+50")),
                 m_heardLabel->fontMetrics().horizontalAdvance(tr("%1 not taken").arg("Sol#"))) +
        2 * side);
    m_heardLabel->setAccessibleName(tr("Heard"));
    m_heardLabel->hide();
    // Beside it, whether the microphone takes what it hears now, or waits for the program's
    // own sound to die away.
    m_listeningSign = new QLabel(body);
    m_listeningSign->setObjectName(QStringLiteral("listening"));
    m_listeningSign->setContentsMargins(side, 0, side, 0);
    m_listeningSign->hide();
    showListening(true);
    auto* hintRow = new QHBoxLayout;
    hintRow->setContentsMargins(0, 0, 0, 0);
    hintRow->setSpacing(0);
    hintRow->addWidget(m_hintLine, 1);
    hintRow->addWidget(m_heardLabel);
    hintRow->addWidget(m_listeningSign);
    column->addLayout(hintRow);
    setCentralWidget(body);

    m_optionsAction = menuBar()->addAction(tr("&Options"));
    m_optionsAction->setObjectName(m_traits.optionsMenuName);
    m_progressAction = menuBar()->addAction(tr("&Progress"));
    m_progressAction->setObjectName(QStringLiteral("progressmnu"));
    connect(m_progressAction, &QAction::triggered, this,
            [this] { m_navigator.showProgress(m_traits.kind); });
    m_aboutAction = menuBar()->addAction(tr("&About"));
    m_aboutAction->setObjectName(QStringLiteral("aboutmnu"));
    connect(m_optionsAction, &QAction::triggered, this,
            [this] { m_navigator.showOptions(this, m_traits.optionsModal); });
    connect(m_aboutAction, &QAction::triggered, this, [this] { m_navigator.showAbout(this); });
    // Help, where desktops have it: the handbook at this exercise's page, and About again.
    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("helpmnu"));
    m_helpMenuAction = help->menuAction();
    m_handbookAction = help->addAction(tr("Ordano &Handbook"));
    m_handbookAction->setObjectName(QStringLiteral("handbookmnu"));
    m_handbookAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_handbookAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_handbookAction); // F1 works with the menu closed
    connect(m_handbookAction, &QAction::triggered, this,
            [this] { m_navigator.showHandbook(m_traits.kind); });
    QAction* helpAbout = help->addAction(tr("&About"));
    helpAbout->setObjectName(QStringLiteral("helpaboutmnu"));
    connect(helpAbout, &QAction::triggered, this, [this] { m_navigator.showAbout(this); });

    m_midi = std::make_unique<qortmidi::MidiControl>();
    m_player = new FeedbackPlayer(this);
    m_player->setObjectName(m_traits.playerName);

    QWidget* c = m_client;
    m_newButton = makeButton(c, QStringLiteral("New"), tr("New"));
    m_repeatButton = makeButton(c, QStringLiteral("Repeat"), tr("Repeat"));
    m_revealButton = makeButton(c, QStringLiteral("Reveal"), tr("Reveal"));
    m_giveUpButton = makeButton(c, QStringLiteral("giveup"), tr("Give up"));
    m_giveUpButton->setEnabled(false);
    m_feedbackLabel = new LiveLabel(c);
    m_feedbackLabel->setObjectName(QStringLiteral("rightwronglabel"));
    m_feedbackLabel->setAlignment(Qt::AlignCenter);
    setPointSize(m_feedbackLabel, m_traits.feedbackPoints);
    // Room for the longer of its two words from the start, so that nothing moves when one
    // comes.
    const QFontMetrics feedbackMetrics(m_feedbackLabel->font());
    m_feedbackLabel->setMinimumSize(std::max(feedbackMetrics.horizontalAdvance(tr("Right!")),
                                             feedbackMetrics.horizontalAdvance(tr("Wrong!"))) +
                                        feedbackMetrics.averageCharWidth() * 2,
                                    feedbackMetrics.height() * 3 / 2);
    m_answerLabel = new LiveLabel(c);
    m_answerLabel->setObjectName(QStringLiteral("Label1"));
    m_answerLabel->setAlignment(Qt::AlignCenter);
    m_answerLabel->setWordWrap(true); // a revealed 10-note melody takes two lines
    m_answerLabel->setAutoFillBackground(true);
    QPalette answerPalette = m_answerLabel->palette();
    // The design's light yellow; on a dark scheme a dark yellow tint of the window's colour,
    // the text made readable on either.
    const QColor answerBehind =
        isDark(palette()) ? mixed(palette().color(QPalette::Window), QColor(0x8C, 0x80, 0x00), 0.3)
                          : kAnswerBackground;
    answerPalette.setColor(QPalette::Window, answerBehind);
    answerPalette.setColor(QPalette::WindowText, readableOn(kAnswerColour, answerBehind));
    m_answerLabel->setPalette(answerPalette);
    setPointSize(m_answerLabel, m_traits.answerPoints);
    // Room for a name of some ten letters, at its size, on one line; a longer reveal takes
    // a smaller size, down to the least, or a second line at that size.
    const QFontMetrics answerMetrics(m_answerLabel->font());
    QFont least = m_answerLabel->font();
    least.setPointSizeF(scaledPoints(9));
    const int twoLeastLines = 2 * QFontMetrics(least).lineSpacing();
    m_answerLabel->setMinimumSize(answerMetrics.averageCharWidth() * 10,
                                  std::max(answerMetrics.height(), twoLeastLines) +
                                      8); // and its frame
    m_answerLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_staff = new StaffView(c);
    m_stopButton = new QPushButton(m_traits.stopCaption, c);
    m_stopButton->setObjectName(m_traits.stopName);

    m_modeFrame = new QGroupBox(tr("Test options"), c);
    m_modeFrame->setObjectName(m_traits.modeFrameName);
    m_testOption = new QRadioButton(tr("Test mode"), m_modeFrame);
    m_testOption->setObjectName(QStringLiteral("Test"));
    m_freeOption = new QRadioButton(m_traits.freeCaption, m_modeFrame);
    m_freeOption->setObjectName(QStringLiteral("Notest"));
    // Two lines, so that it stands in the narrow frame beside the modes.
    m_focusBox = new QCheckBox(tr("Focus on my\nmistakes"), m_modeFrame);
    m_focusBox->setObjectName(QStringLiteral("focus"));
    m_focusBox->setAccessibleName(tr("Focus on my mistakes"));
    m_focusBox->setToolTip(tr("New questions come more often from what you recently got wrong."));

    m_scoreFrame = new QGroupBox(tr("Test"), c);
    m_scoreFrame->setObjectName(QStringLiteral("Frame5"));
    m_questionsCaption = makeLabel(m_scoreFrame, m_traits.questionsCaptionName, tr("Questions"));
    m_questionsCount = makeLabel(m_scoreFrame, m_traits.questionsCountName, QStringLiteral("0"));
    m_rightCaption = makeLabel(m_scoreFrame, m_traits.rightCaptionName, tr("Right"));
    m_rightCount = makeLabel(m_scoreFrame, QStringLiteral("Label5"), QStringLiteral("0"));
    m_percentLabel = makeLabel(m_scoreFrame, QStringLiteral("Label7"), QStringLiteral("0"));
    m_percentSign = makeLabel(m_scoreFrame, QStringLiteral("Label6"), QStringLiteral("%"));
    for (QLabel* big : {m_percentLabel, m_percentSign}) {
        QFont f(installedFamily(QStringLiteral("MS Sans Serif")));
        f.setPointSizeF(scaledPoints(24));
        big->setFont(f);
        big->setAlignment(Qt::AlignCenter);
    }
    m_resetButton = new QPushButton(tr("Reset"), m_scoreFrame);
    m_resetButton->setObjectName(QStringLiteral("Reset"));

    m_sliderFrame = new QGroupBox(m_traits.sliderFrameCaption, c);
    m_sliderFrame->setObjectName(m_traits.sliderFrameName);
    m_timingSlider = new Slider({m_traits.sliderMin, m_traits.sliderMax, 1, 5, m_traits.sliderTicks}, m_sliderFrame);
    m_timingSlider->setObjectName(QStringLiteral("Slider1"));
    m_timingSlider->setAccessibleName(m_traits.sliderFrameCaption.trimmed());
    if (!m_traits.sliderLabelText.isEmpty()) {
        m_sliderValueLabel =
            makeLabel(m_sliderFrame, QStringLiteral("Label4"), m_traits.sliderLabelText);
        m_sliderValueLabel->setAlignment(Qt::AlignCenter);
        connect(m_timingSlider, &Slider::changed, this, &ExerciseWindow::showSliderValue);
    }

    buildNavigationRow();
    layOutSharedFrames();

    // Escape silences, as "Stop noise!" does, wherever the focus is.
    onEscape(this, [this] { m_stopButton->click(); });
    // The desktop's quit key (Ctrl+Q) does what Exit does: it asks the exit question.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, [this] { m_navigator.requestExit(); });
    // Each count is read with its caption.
    m_questionsCaption->setBuddy(m_questionsCount);
    m_rightCaption->setBuddy(m_rightCount);
    m_percentSign->setBuddy(m_percentLabel);

    // What sounds, or why nothing can: updated at every open of the output.
    m_outputIcon = new QLabel(this);
    m_outputIcon->setObjectName(QStringLiteral("outputicon"));
    m_outputStatus = new StatusLabel(this);
    m_outputStatus->setObjectName(QStringLiteral("outputstatus"));
    m_outputStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_outputIcon);
    statusBar()->addWidget(m_outputStatus, 1);
    m_inputStatus = new LiveLabel(this);
    m_inputStatus->setObjectName(QStringLiteral("inputstatus"));
    statusBar()->addPermanentWidget(m_inputStatus);
    m_inputStatus->hide();
    m_microphoneStatus = new LiveLabel(this);
    m_microphoneStatus->setObjectName(QStringLiteral("microphonestatus"));
    statusBar()->addPermanentWidget(m_microphoneStatus);
    m_microphoneStatus->hide();
    m_progressStatus = new LiveLabel(this);
    m_progressStatus->setObjectName(QStringLiteral("progressstatus"));
    QPalette warn = m_progressStatus->palette();
    warn.setColor(QPalette::WindowText, warningColour(palette()));
    m_progressStatus->setPalette(warn);
    statusBar()->addPermanentWidget(m_progressStatus);
    showProgressStatus();
    connect(&ProgressStore::instance(), &ProgressStore::problemChanged, this,
            &ExerciseWindow::showProgressStatus);

    // Each handler first settles a playback still running, as if it had come after it.
    connect(m_newButton, &QPushButton::clicked, this, [this] {
        settlePlayback();
        // A new question: Try again and its uncounted answer belong to the one before.
        m_retrying = false;
        m_retried = false;
        m_lastAnswerWrong = false;
        m_staff->clear();
        playNewQuestion();
        updateForgivingButtons();
    });

    connect(m_repeatButton, &QPushButton::clicked, this, [this] {
        settlePlayback();
        repeatQuestion();
    });
    connect(m_revealButton, &QPushButton::clicked, this, [this] {
        settlePlayback();
        revealAnswer();
        m_staff->show(staffContent());
    });
    connect(m_giveUpButton, &QPushButton::clicked, this, [this] {
        settlePlayback();
        if (canTryAgain())
            tryAgain();
        else
            giveUp();
    });
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        settlePlayback();
        resetScore();
    });
    connect(m_stopButton, &QPushButton::clicked, this, &ExerciseWindow::stopAllNotes);
    connect(m_freeOption, &QRadioButton::toggled, this, [this](bool on) {
        settlePlayback();
        if (on)
            enterFreeMode();
    });
    connect(m_testOption, &QRadioButton::toggled, this, [this](bool on) {
        settlePlayback();
        if (on)
            enterTestMode();
    });
}

ExerciseWindow::~ExerciseWindow()
{
    // Not unloaded (the shell deletes it): its playback's remaining steps would reach the
    // window's parts that are gone already.
    if (m_midi)
        m_navigator.notePlayer().forget(this, false);
    if (m_kept)
        m_kept->saveNow(); // before the controls it reads are gone
}

QString ExerciseWindow::objectNameFor(ExerciseKind kind)
{
    return QString::fromLatin1(exerciseInfo(kind).windowObjectName);
}

QString ExerciseWindow::exerciseName(ExerciseKind kind)
{
    return QString::fromLatin1(exerciseInfo(kind).historyName);
}

namespace {

/// One icon per picture for the whole run: each window that opens shares its rendered
/// pixmaps instead of rendering the SVG again.
const QIcon& navigationIcon(const QString& picture, const QPalette& palette)
{
    static QHash<QString, QIcon> icons;
    const QString key = picture + (isDark(palette) ? QStringLiteral(":dark") : QString());
    auto it = icons.find(key);
    if (it == icons.end())
        it = icons.insert(key, pictureIcon(picture, palette));
    return *it;
}

} // namespace

QKeySequence navigationKey(int place)
{
    if (place < 0 || place > 8)
        return {};
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + place));
}

void ExerciseWindow::buildNavigationRow()
{
    // A button for each exercise of the table, in its order, then Exit.
    m_navigationRow = new QWidget(m_client);
    m_navigationRow->setObjectName(QStringLiteral("navigation"));
    auto* row = new FlowRow(m_navigationRow);
    row->setSpacing(0);
    auto addButton = [&](const QString& name, const QString& caption, const QString& picture) {
        auto* button = new QToolButton(m_navigationRow);
        button->setObjectName(name);
        button->setText(caption);
        button->setIcon(navigationIcon(picture, palette()));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(false);
        QFont small = button->font();
        small.setPointSizeF(scaledPoints(7));
        button->setFont(small);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(button);
        m_navigationButtons.push_back(button);
        return button;
    };
    int place = 0;
    for (const ExerciseInfo& e : exercises()) {
        const bool own = e.kind == m_traits.kind;
        QToolButton* button = addButton(own && !m_traits.ownButtonName.isEmpty()
                                            ? m_traits.ownButtonName
                                            : QString::fromLatin1(e.buttonObjectName),
                                        shownName(e), QString::fromLatin1(e.picture));
        if (const QKeySequence key = navigationKey(place++); !key.isEmpty()) {
            button->setShortcut(key);
            button->setToolTip(QStringLiteral("%1 (%2)").arg(
                shownName(e), key.toString(QKeySequence::NativeText)));
        }
        if (own) {
            button->setEnabled(false); // this very window
            continue;
        }
        const ExerciseKind target = e.kind;
        connect(button, &QToolButton::clicked, this,
                [this, target] { m_navigator.showExercise(target); });
    }
    QToolButton* exit =
        addButton(QStringLiteral("Exit"), tr("Exit"), QStringLiteral(":/pictures/nav-exit.svg"));
    connect(exit, &QToolButton::clicked, this, [this] { m_navigator.requestExit(); });
}

void ExerciseWindow::layOutSharedFrames()
{
    auto* modes = new QVBoxLayout(m_modeFrame);
    if (m_traits.testOptionFirst) {
        modes->addWidget(m_testOption);
        modes->addWidget(m_freeOption);
    } else {
        modes->addWidget(m_freeOption);
        modes->addWidget(m_testOption);
    }
    modes->addWidget(m_focusBox);
    modes->addStretch(1);

    // The counts with their captions, the percentage beside them in large figures, and
    // Reset at the end of the row (under the counts in the melody window).
    auto* score = new QGridLayout(m_scoreFrame);
    score->addWidget(m_questionsCaption, 0, 0);
    score->addWidget(m_questionsCount, 0, 1);
    score->addWidget(m_rightCaption, 1, 0);
    score->addWidget(m_rightCount, 1, 1);
    score->addWidget(m_percentLabel, 0, 2, 2, 1);
    score->addWidget(m_percentSign, 0, 3, 2, 1);
    if (m_traits.resetUnderCounts)
        score->addWidget(m_resetButton, 2, 0, 1, 4, Qt::AlignHCenter);
    else
        score->addWidget(m_resetButton, 0, 4, 2, 1, Qt::AlignVCenter);
    score->setColumnStretch(2, 1);
    // The counts have room for four figures before their column grows.
    const int figures = m_questionsCount->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    m_questionsCount->setMinimumWidth(figures);
    m_rightCount->setMinimumWidth(figures);
    m_percentLabel->setMinimumWidth(
        m_percentLabel->fontMetrics().horizontalAdvance(QStringLiteral("100")));

    auto* timing = new QVBoxLayout(m_sliderFrame);
    timing->addWidget(m_timingSlider);
    if (m_sliderValueLabel)
        timing->addWidget(m_sliderValueLabel);
    timing->addStretch(1);
}

QBoxLayout* ExerciseWindow::questionButtonsRow() const
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {m_newButton, m_repeatButton, m_revealButton, m_giveUpButton})
        row->addWidget(b, 1);
    return row;
}

QBoxLayout* ExerciseWindow::scoreAndStaffRow() const
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_scoreFrame, 1);
    row->addWidget(m_staff, 1);
    return row;
}

void ExerciseWindow::openOutput()
{
    m_midi->OpenHandle();
    showOutputStatus();
}

void ExerciseWindow::prepareForKeyboard()
{
    // The controls every window has keep one letter in all four, so that a hand that knows
    // one window knows them all; what is left goes to the window's own controls.
    std::vector<MnemonicTarget> targets{
        {m_newButton, QLatin1Char('N')},      {m_repeatButton, QLatin1Char('R')},
        {m_revealButton, QLatin1Char('V')},   {m_optionsAction, QLatin1Char('O')},
        {m_progressAction, QLatin1Char('P')}, {m_aboutAction, QLatin1Char('B')},
        {m_testOption, QLatin1Char('M')},     {m_freeOption, QLatin1Char('T')},
        {m_resetButton, QLatin1Char('S')},    {m_focusBox, QLatin1Char('F')},
    };
    targets.push_back({m_helpMenuAction, QLatin1Char('H')});
    // The exercises' buttons go by Ctrl and their place (buildNavigationRow), Exit by X.
    targets.push_back({m_navigationButtons.back(), QLatin1Char('X')});
    // "Stop noise!" has Escape for its key, in every window alike.
    m_stopButton->setText(
        shownText(m_stopButton->text()).replace(QLatin1Char('&'), QLatin1String("&&")));
    for (QAbstractButton* b : m_client->findChildren<QAbstractButton*>()) {
        const bool item = qobject_cast<QCheckBox*>(b) && !b->property(kOwnMnemonic).toBool();
        if (qobject_cast<PlayButton*>(b) || item || b->text().isEmpty())
            continue; // play buttons have no caption, check boxes are the items
        const bool exerciseButton =
            std::find(m_navigationButtons.begin(), m_navigationButtons.end() - 1, b) !=
            m_navigationButtons.end() - 1;
        if (b == m_stopButton || exerciseButton || b->inherits("ordano::PianoKey") ||
            std::any_of(targets.begin(), targets.end(),
                        [b](const MnemonicTarget& t) { return t.control == b; }))
            continue;
        targets.push_back({b});
    }
    assignMnemonics(targets);
    fitHintLine();
    mirrorForRightToLeft(m_client, m_client->width(), [](const QWidget* w) {
        return w->objectName() == QLatin1String("keyboard");
    });
    setLayoutTabOrder(m_client);
    m_newButton->setFocus(Qt::OtherFocusReason);
    // Its caption as shown, letter and marks included; Try again takes the same letter,
    // and the button the width of the longer of the two.
    m_giveUpCaption = m_giveUpButton->text();
    const int giveUpWidth = m_giveUpButton->sizeHint().width();
    m_giveUpButton->setText(tryAgainCaption());
    m_giveUpButton->setMinimumWidth(std::max(giveUpWidth, m_giveUpButton->sizeHint().width()));
    m_giveUpButton->setText(m_giveUpCaption);
    updateForgivingButtons();
}

void ExerciseWindow::fitLeastSizeToScreen()
{
    auto* scroll = static_cast<ListScroll*>(m_clientScroll);
    const QRect room = roomFor(this);
    const int controls = m_client->minimumSizeHint().height();
    if (room.isEmpty()) {
        scroll->setLeastHeight(controls);
        return;
    }
    // What the menu, the hint and the status line take, and the window manager's frame.
    scroll->setLeastHeight(0);
    const QMargins frame = frameAround(this);
    const int around = minimumSizeHint().height() - scroll->minimumSizeHint().height() +
                       frame.top() + frame.bottom();
    scroll->setLeastHeight(std::max(0, std::min(controls, room.height() - around)));
}

void ExerciseWindow::fitHintLine()
{
    // As high as the longest of the window's sentences needs, in the language shown.
    const QMargins margins = m_hintLine->contentsMargins();
    const int width = m_hintLine->width() - margins.left() - margins.right();
    const QString item = longestItemName();
    int highest = 0;
    for (HintState state : {HintState::Ready, HintState::Asked, HintState::Right, HintState::Wrong})
        for (bool test : {false, true}) {
            Hint hint(state, test, kMelodyMostNotes);
            hint.asked = item;
            hint.answered = item;
            highest =
                std::max(highest, m_hintLine->fontMetrics()
                                      .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                    hintText(m_traits.kind, hint))
                                      .height());
        }
    const QString lines = QStringList(kHintLines, QStringLiteral("X")).join(QLatin1Char('\n'));
    highest = std::max(
        highest,
        m_hintLine->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, lines).height());
    const int height = highest + margins.top() + margins.bottom() + 2;
    if (height != m_hintLine->minimumHeight())
        m_hintLine->setMinimumHeight(height);
}

void ExerciseWindow::showOutputStatus()
{
    const qortmidi::OutputStatus status = qortmidi::outputStatus();
    // The synthesizer still reading its soundfont or connecting: what it comes to is shown
    // as soon as it is known, not at the next second's look.
    using Code = qortmidi::Message::Code;
    const Code code = status.message.code;
    if (!m_settlingLookPending && status.open &&
        (code == Code::SynthLoading || code == Code::SynthConnecting)) {
        m_settlingLookPending = true; // one look at a time, whoever showed the status
        QTimer::singleShot(kSettlingLookMs, this, [this] {
            m_settlingLookPending = false;
            showOutputStatus();
        });
    }
    const QString text = status.open ? shownMessage(status.message)
                                     : tr("No sound: %1. Choose another output in Options.")
                                           .arg(shownMessage(status.message));
    if (readingLeftToRight(text) == m_outputStatus->text())
        return;
    qCInfo(lcSound).noquote() << objectName() << (status.open ? "sounds:" : "silent:")
                              << QString::fromStdString(status.text);
    showStatus(m_outputStatus, text);
    QPalette p = m_outputStatus->palette();
    p.setColor(QPalette::WindowText,
               status.open ? palette().color(QPalette::WindowText) : warningColour(palette()));
    m_outputStatus->setPalette(p);
    const int size = m_outputStatus->fontMetrics().height();
    m_outputIcon->setPixmap(
        status.open ? QPixmap()
                    : style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    m_outputIcon->setVisible(!status.open);
}

void ExerciseWindow::followOutput()
{
    if (!m_midi)
        return;
    const qortmidi::OutputStatus status = qortmidi::outputStatus();
    if (status.open && !status.openSucceeded && !m_navigator.playbackRunning()) {
        // Back (the sound server, the JACK server, the port): open as on activation, so
        // that the next note sounds with the instrument and pan chosen.
        onActivated();
        return;
    }
    showOutputStatus();
}

void ExerciseWindow::showInputStatus(const QString& text)
{
    showStatus(m_inputStatus, text);
}

void ExerciseWindow::showMicrophoneStatus(const QString& text, bool inUse)
{
    showStatus(m_microphoneStatus, text);
    m_microphoneInUse = inUse;
    if (inUse == m_heardLabel->isVisible())
        return;
    m_heardLabel->setVisible(inUse);
    m_listeningSign->setVisible(inUse);
}

void ExerciseWindow::showListening(bool listening)
{
    const QString text = listening ? tr("Listening") : tr("Waiting for quiet");
    QPalette p = m_listeningSign->palette();
    p.setColor(QPalette::WindowText,
               listening ? readableOn(kRightColour, p.color(QPalette::Window))
                         : mixed(palette().color(QPalette::WindowText),
                                 palette().color(QPalette::Window), 0.4));
    m_listeningSign->setPalette(p);
    m_listeningSign->setText(readingLeftToRight(QStringLiteral("\u25CF ") + text));
    m_listeningSign->setAccessibleName(text);
    m_listeningSign->setToolTip(
        listening ? tr("The microphone takes what it hears as your answer")
                  : tr("The microphone listens again once Ordano's own sound has died away"));
}

void ExerciseWindow::hearNote(int note, double cents)
{
    showHeardNow(note, cents);
}

void ExerciseWindow::showNoteNotTaken(int note)
{
    const auto now = std::chrono::steady_clock::now();
    const int pc = pitchClassOf(note);
    for (const auto& [sounded, at] : m_soundedLately)
        if (now - at <= kOwnEchoWindow && (pc == sounded || pc == (sounded + 7) % 12))
            return; // the program's own note, heard back
    m_heardLabel->setText(readingLeftToRight(tr("%1 not taken").arg(noteName(pc))));
    m_heardLabel->setToolTip(tr("Sung while Ordano's own sound was still heard: sing it again "
                                "once the sign says Listening"));
    m_notTakenShownAt = now;
}

void ExerciseWindow::showHeardNow(int note, double cents)
{
    // A note not taken stays in sight a moment, over the silence after it.
    if (std::chrono::steady_clock::now() - m_notTakenShownAt < kNotTakenShown && note < 0)
        return;
    m_heardLabel->setToolTip({});
    if (note < 0) {
        m_heardLabel->clear();
        return;
    }
    // "Sol +12 ct": the note's name, and how far off it was.
    m_heardLabel->setText(readingLeftToRight(
        tr("%1 %2 ct").arg(noteName(note)).arg(QString::asprintf("%+d", qRound(cents)))));
}

void ExerciseWindow::playTestChord()
{
    if (!m_midi)
        return;
    // A playback like a question's: let go after a second's ring, or as soon as a question
    // starts, whose notes it then no longer touches.
    play({{{60, 64, 67}, false, {}}}, false); // C E G
}

void ExerciseWindow::sendPatchThenPan()
{
    m_midi->ChangePatch(SharedSettings::channel, SharedSettings::instrument);
    m_midi->ChangePan(SharedSettings::channel, SharedSettings::pan);
}

void ExerciseWindow::sendPanThenPatch()
{
    m_midi->ChangePan(SharedSettings::channel, SharedSettings::pan);
    m_midi->ChangePatch(SharedSettings::channel, SharedSettings::instrument);
}

void ExerciseWindow::selectFreeMode()
{
    m_freeOption->setChecked(true);
}

void ExerciseWindow::disableRevealAndRepeat()
{
    m_revealButton->setEnabled(false);
    m_repeatButton->setEnabled(false);
}

void ExerciseWindow::setSliderStart()
{
    m_timingSlider->setValue(m_traits.sliderStart);
}

void ExerciseWindow::onActivated()
{
    if (!m_midi)
        return; // closed, waiting to be deleted
    openOutput();
    sendPatchThenPan();
}

void ExerciseWindow::setScoreEnabled(bool enabled)
{
    m_scoreFrame->setEnabled(enabled);
    for (QLabel* label : {m_questionsCaption, m_questionsCount, m_rightCaption, m_rightCount,
                          m_percentLabel, m_percentSign})
        label->setEnabled(enabled);
    m_resetButton->setEnabled(enabled);
}

void ExerciseWindow::enterFreeMode()
{
    setScoreEnabled(false);
    m_revealButton->setEnabled(true);
    m_feedbackLabel->clear();
    m_answerLabel->clear();
    m_retrying = false;
    showHint({HintState::Ready, false});
    updateForgivingButtons();
}

void ExerciseWindow::enterTestMode()
{
    setScoreEnabled(true);
    m_revealButton->setEnabled(false);
    showHint({HintState::Ready, true});
    updateForgivingButtons();
}

QString ExerciseWindow::tryAgainCaption() const
{
    // Under Give up's letter: the two never stand at once.
    return readingLeftToRight(
        withMnemonic(tr("Try again (uncounted)"), mnemonicLetter(m_giveUpCaption)));
}

bool ExerciseWindow::canGiveUp() const
{
    return inTestMode() && m_fields.open.open() && !m_fields.answered;
}

bool ExerciseWindow::canTryAgain() const
{
    return inTestMode() && m_fields.answered && m_lastAnswerWrong && !m_retried && !m_retrying;
}

void ExerciseWindow::updateForgivingButtons()
{
    if (m_giveUpCaption.isEmpty())
        return; // before the window's letters are given
    const bool tryAgainNow = canTryAgain();
    m_giveUpButton->setEnabled(tryAgainNow || canGiveUp());
    m_giveUpButton->setText(tryAgainNow ? tryAgainCaption() : m_giveUpCaption);
    m_giveUpButton->setToolTip(
        tryAgainNow
            ? tr("Plays the question once more to answer again; only the first answer counts.")
            : tr("Shows the answer; the question counts as answered wrong."));
}

void ExerciseWindow::giveUp()
{
    if (!inTestMode() || m_fields.answered || !m_fields.open.open())
        return;
    const Question open = m_fields.open;
    giveFeedback(false, open.counted, open.item, open.root, QStringLiteral("gave up"));
    Hint hint{HintState::GaveUp, true};
    hint.asked = m_hint.asked;
    showHint(hint);
}

void ExerciseWindow::tryAgain()
{
    if (!inTestMode() || !m_fields.answered || !m_lastAnswerWrong || m_retried)
        return;
    m_retried = true;
    m_retrying = true;
    m_fields.answered = false;
    prepareRetry();
    m_feedbackLabel->clear();
    m_answerLabel->clear();
    showHint({HintState::Retrying, true});
    updateForgivingButtons();
    repeatQuestion();
}

void ExerciseWindow::showHint(const Hint& hint)
{
    m_hint = hint;
    const QString text = hintText(m_traits.kind, hint);
    m_hintLine->setAccessibleName(text);
    m_hintLine->setText(text);
}

void ExerciseWindow::resetScore()
{
    m_model.resetScore();
    showCounts();
    m_percentLabel->setText(QStringLiteral("0"));
    updateForgivingButtons();
}

void ExerciseWindow::showCounts()
{
    m_questionsCount->setText(QString::number(m_model.score().asked));
    m_rightCount->setText(QString::number(m_model.score().right));
}

void ExerciseWindow::releaseNotes()
{
    if (!m_midi)
        return;
    for (int note = 0; note <= kHighestNote; ++note)
        m_midi->StopNote(note, SharedSettings::channel);
}

void ExerciseWindow::stopAllNotes()
{
    qCDebug(lcPlayer) << objectName() << "stops every note";
    m_navigator.notePlayer().cancel();
    for (int pass = 0; pass < kStopNoisePasses; ++pass)
        for (int note = 0; note <= kHighestNote; ++note)
            m_midi->StopNote(note, SharedSettings::channel);
}

void ExerciseWindow::showSliderValue()
{
    if (m_sliderValueLabel)
        m_sliderValueLabel->setText(QString::number(m_timingSlider->value()));
}

bool ExerciseWindow::inTestMode() const
{
    return !m_freeOption->isChecked();
}

void ExerciseWindow::addQuestions(int n)
{
    m_model.count(n);
    showCounts();
}

void ExerciseWindow::markQuestionAsked(bool updatePercentIfUnanswered)
{
    if (updatePercentIfUnanswered && !m_fields.answered)
        updatePercentage();
    m_fields.answered = false;
}

void ExerciseWindow::updatePercentage()
{
    if (const std::optional<int> percent = m_model.score().percent())
        m_percentLabel->setText(QString::number(*percent));
}

void ExerciseWindow::showProgressStatus()
{
    showStatus(m_progressStatus, ProgressStore::instance().statusText());
}

void ExerciseWindow::questionAsked(Question question)
{
    const std::optional<HistoryEntry> skipped = m_model.ask(std::move(question));
    keepInHistory(skipped);
    if (skipped) {
        // Counted as it always was; now the student is told so.
        Hint hint = m_hint;
        hint.skipped = true;
        showHint(hint);
    }
    updateForgivingButtons();
}

void ExerciseWindow::keepSkippedQuestion()
{
    keepInHistory(m_model.takeOpen());
}

void ExerciseWindow::keepInHistory(const std::optional<HistoryEntry>& entry)
{
    if (!entry)
        return;
    JudgedAnswer kept;
    kept.exercise = exerciseName(m_traits.kind);
    kept.asked = entry->asked;
    kept.root = entry->root;
    kept.answered = entry->answered;
    kept.right = entry->right;
    kept.counted = entry->counted;
    kept.how = soundedAs();
    if (!entry->answered.isEmpty())
        kept.measured = measuredAnswer();
    ProgressStore::instance().record(kept);
}

void ExerciseWindow::giveFeedback(bool right, int rightAdded, const QString& asked,
                                  const QString& root, const QString& answered)
{
    settlePlayback(); // the question is whole before it is judged
    // The first answer counts; one after Try again is judged for the student only.
    const bool counted = !m_retrying;
    m_retrying = false;
    if (counted) {
        // Kept before anything else happens; a failure only shows in the status line.
        keepInHistory(m_model.judge(right, rightAdded, asked, root, answered));
        m_lastAnswerWrong = !right;
    } else {
        m_fields.answered = true;
    }
    QPalette p = m_feedbackLabel->palette();
    const QColor behind = p.color(QPalette::Window);
    if (right) {
        showCounts();
        p.setColor(QPalette::WindowText, readableOn(kRightColour, behind));
        m_feedbackLabel->setPalette(p);
        fitOnOneLine(m_feedbackLabel, tr("Right!"), m_traits.feedbackPoints);
        m_feedbackLabel->setText(tr("Right!"));
        m_player->setFileName(QStringLiteral("right.wav"));
    } else {
        p.setColor(QPalette::WindowText, readableOn(kWrongColour, behind));
        m_feedbackLabel->setPalette(p);
        fitOnOneLine(m_feedbackLabel, tr("Wrong!"), m_traits.feedbackPoints);
        m_feedbackLabel->setText(tr("Wrong!"));
        m_player->setFileName(QStringLiteral("wrong.wav"));
    }
    m_player->setCommand(QStringLiteral("play"));
    emit feedbackSounded();
    updatePercentage();
    revealAnswer();
    m_staff->show(staffContent());
    Hint hint{right ? HintState::Right : HintState::Wrong, true};
    // In the words and note names the window shows; the history keeps the stored ones.
    m_hintAskedStored = asked;
    m_hintAnsweredStored = answered;
    hint.asked =
        asked.isEmpty() ? shownText(m_answerLabel->text()).trimmed() : namedInHint(asked, false);
    hint.answered = namedInHint(answered, true);
    showHint(hint);
    updateForgivingButtons();
}

QString ExerciseWindow::namedInHint(const QString& stored, bool) const
{
    return shownItem(exerciseName(m_traits.kind), stored);
}

void ExerciseWindow::followNoteNames()
{
    showNoteNames();
    m_staff->show(m_staff->content()); // its notes named anew
    const bool judged = m_hint.state == HintState::Right || m_hint.state == HintState::Wrong;
    if (!judged || m_hintAskedStored.isEmpty())
        return;
    Hint hint = m_hint;
    hint.asked = namedInHint(m_hintAskedStored, false);
    hint.answered = namedInHint(m_hintAnsweredStored, true);
    showHint(hint);
}

std::vector<int> ExerciseWindow::tickedIndexes(const std::vector<QCheckBox*>& boxes)
{
    std::vector<int> list;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            list.push_back(static_cast<int>(i));
    return list;
}

int ExerciseWindow::drawFrom(const std::vector<int>& candidates)
{
    return ExerciseModel::drawEvenly(candidates, currentRandom());
}

int ExerciseWindow::drawQuestionItem(const std::vector<int>& candidates)
{
    if (!m_focusBox->isChecked())
        return drawFrom(candidates);
    return m_model.drawFocused(
        candidates, currentRandom(),
        ProgressStore::instance().recentAnswers(exerciseName(m_traits.kind), kFocusHistory));
}

void ExerciseWindow::tieTicksTo(const std::vector<QCheckBox*>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int item = static_cast<int>(i);
        m_model.setTicked(item, boxes[i]->isChecked());
        connect(boxes[i], &QCheckBox::toggled, this,
                [this, item](bool on) { m_model.setTicked(item, on); });
    }
}

void ExerciseWindow::restoreChoices()
{
    if (!m_kept) {
        m_kept = new KeptChoices(exerciseName(m_traits.kind).toLower(), this);
        m_kept->keepOption(QStringLiteral("mode"), {m_freeOption, m_testOption});
        m_kept->keepTicked(QStringLiteral("focus"), m_focusBox);
        m_kept->keepValue(QStringLiteral("time"), m_timingSlider);
        keepOwnChoices(*m_kept);
    }
    m_kept->restore();
}

void ExerciseWindow::settlePlayback()
{
    m_navigator.notePlayer().settle();
}

void ExerciseWindow::playNote(int note)
{
    m_navigator.notePlayer().strike(this, note);
}

void ExerciseWindow::play(std::vector<PlayStep> steps, bool oneAtATime)
{
    qCDebug(lcPlayer) << objectName() << "plays" << steps.size() << "steps"
                      << (oneAtATime ? "one at a time" : "together") << "gap"
                      << m_timingSlider->value() << "ms";
    Playback playback;
    playback.sink = this;
    playback.steps = std::move(steps);
    playback.gap = [this] { return m_timingSlider->value(); };
    playback.oneAtATime = oneAtATime;
    m_navigator.notePlayer().play(std::move(playback));
}

int ExerciseWindow::noteOn(int note)
{
    const int channel = noteChannel();
    if (m_midi) {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(m_soundedLately,
                      [now](const auto& s) { return now - s.second > kOwnEchoWindow; });
        m_soundedLately.emplace_back(pitchClassOf(note), now);
        m_midi->PlayNote(note, noteVelocity(note), channel);
        emit soundMade();
    }
    return channel;
}

int ExerciseWindow::noteChannel() const
{
    return SharedSettings::channel;
}

int ExerciseWindow::noteVelocity(int) const
{
    return SharedSettings::velocity;
}

void ExerciseWindow::noteOff(int note, int channel)
{
    if (m_midi)
        m_midi->StopNote(note, channel);
}

void ExerciseWindow::showReveal(const QString& text)
{
    fitOnOneLine(m_answerLabel, text, m_traits.answerPoints);
    m_answerLabel->setText(text);
    // Where even the least size takes two lines, the box grows to hold them.
    const int needed = m_answerLabel->heightForWidth(m_answerLabel->width());
    if (needed > m_answerLabel->minimumHeight())
        m_answerLabel->setMinimumHeight(needed);
}

void ExerciseWindow::explainNothingToPlay(const QString& why)
{
    m_answerLabel->setText(why);
    Hint hint{HintState::NothingToPlay, inTestMode()};
    hint.why = why;
    showHint(hint);
}

void ExerciseWindow::closeIfAsked()
{
    if (!m_closePending)
        return;
    m_closePending = false;
    // The handler that played may still be on the stack: close once it has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void ExerciseWindow::closeEvent(QCloseEvent* event)
{
    // A close request that arrives after the window was unloaded (a second click on the
    // close box before the window is gone) has nothing left to do.
    if (!m_midi) {
        event->accept();
        return;
    }
    // Closing any window would close the output that the playing one sends to.
    if (m_navigator.playbackRunning()) {
        m_closePending = true;
        event->ignore();
        return;
    }
    if (!onUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
    afterUnload();
}

void ExerciseWindow::hideEvent(QHideEvent* event)
{
    // Where the student put it, for the next time it opens.
    if (!event->spontaneous())
        keepWindowPlace(this, objectName());
    QMainWindow::hideEvent(event);
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_hintLine && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->oldSize().width() != m_hintLine->width())
        fitHintLine();
    return QMainWindow::eventFilter(watched, event);
}

void ExerciseWindow::unload()
{
    m_navigator.notePlayer().forget(this, true);
    // Its counts go with the window: a question left open goes into the history as the
    // window counted it.
    keepSkippedQuestion();
    if (m_kept)
        m_kept->saveNow();
    m_midi.reset(); // Terminate: closes the library-wide output
    emit unloaded(m_traits.kind);
}

} // namespace ordano
