#include "exercise/exercisewindow.h"

#include "exercise/randomsource.h"
#include "exercise/scoring.h"
#include "exercise/waiter.h"
#include "shell/feedbackplayer.h"
#include "shell/slider.h"
#include "shell/twips.h"
#include "shell/variabiliglobali.h"
#include "shell/wrapbutton.h"

#include <qortmidi/MidiControl.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace ordano {

namespace {

constexpr int kStopNoisePasses = 50;
constexpr int kHighestNote = 127;
const QColor kRightColour(0, 255, 0);
const QColor kWrongColour(255, 0, 0);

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

void setPointSize(QWidget* w, double points)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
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
    : m_navigator(navigator), m_fields(fields), m_traits(std::move(traits))
{
    setObjectName(objectNameFor(m_traits.kind));
    setWindowTitle(m_traits.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setMinimumSize(
        twipsSize(m_traits.clientTwips.width(), m_traits.clientTwips.height()));
    setCentralWidget(m_client);

    optionsAction = menuBar()->addAction(tr("Options"));
    optionsAction->setObjectName(m_traits.optionsMenuName);
    aboutAction = menuBar()->addAction(tr("About"));
    aboutAction->setObjectName(QStringLiteral("aboutmnu"));
    connect(optionsAction, &QAction::triggered, this,
            [this] { m_navigator.showOptions(this, m_traits.optionsModal); });
    connect(aboutAction, &QAction::triggered, this, [this] { m_navigator.showAbout(this); });

    m_midi = std::make_unique<qortmidi::MidiControl>();
    m_player = new FeedbackPlayer(this);
    m_player->setObjectName(m_traits.playerName);

    QWidget* c = m_client;
    New = makeButton(c, QStringLiteral("New"), tr("New"));
    Repeat = makeButton(c, QStringLiteral("Repeat"), tr("Repeat"));
    Reveal = makeButton(c, QStringLiteral("Reveal"), tr("Reveal"));
    rightwronglabel = makeLabel(c, QStringLiteral("rightwronglabel"), QString());
    rightwronglabel->setAlignment(Qt::AlignCenter);
    setPointSize(rightwronglabel, m_traits.feedbackPoints);
    Label1 = makeLabel(c, QStringLiteral("Label1"), QString());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette answerPalette = Label1->palette();
    answerPalette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0)); // light yellow
    answerPalette.setColor(QPalette::WindowText, answerPalette.color(QPalette::Highlight));
    Label1->setPalette(answerPalette);
    setPointSize(Label1, m_traits.answerPoints);
    stopButton = new WrapButton(m_traits.stopCaption, c);
    stopButton->setObjectName(m_traits.stopName);

    modeFrame = new QGroupBox(tr("Test options"), c);
    modeFrame->setObjectName(m_traits.modeFrameName);
    Test = new QRadioButton(tr("Test mode"), modeFrame);
    Test->setObjectName(QStringLiteral("Test"));
    Notest = new QRadioButton(m_traits.freeCaption, modeFrame);
    Notest->setObjectName(QStringLiteral("Notest"));

    Frame5 = new QGroupBox(tr("Test"), c);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    questionsCaption = makeLabel(Frame5, m_traits.questionsCaptionName, tr("Questions"));
    questionsCount = makeLabel(Frame5, m_traits.questionsCountName, QStringLiteral("0"));
    rightCaption = makeLabel(Frame5, m_traits.rightCaptionName, tr("Right"));
    rightCount = makeLabel(Frame5, QStringLiteral("Label5"), QStringLiteral("0"));
    Label7 = makeLabel(Frame5, QStringLiteral("Label7"), QStringLiteral("0"));
    Label6 = makeLabel(Frame5, QStringLiteral("Label6"), QStringLiteral("%"));
    for (QLabel* big : {Label7, Label6}) {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(24);
        big->setFont(f);
        big->setAlignment(Qt::AlignCenter);
    }
    ResetButton = makeButton(Frame5, QStringLiteral("Reset"), tr("Reset"));

    sliderFrame = new QGroupBox(m_traits.sliderFrameCaption, c);
    sliderFrame->setObjectName(m_traits.sliderFrameName);
    Slider1 = new Slider({0, m_traits.sliderMax, 1, 5, m_traits.sliderTicks}, sliderFrame);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setAccessibleName(m_traits.sliderFrameCaption.trimmed());
    if (!m_traits.sliderLabelText.isEmpty()) {
        sliderLabel = makeLabel(sliderFrame, QStringLiteral("Label4"), m_traits.sliderLabelText);
        sliderLabel->setAlignment(Qt::AlignCenter);
        connect(Slider1, &Slider::Change, this, &ExerciseWindow::Slider1_Change);
    }

    buildNavigationRow();

    connect(New, &QPushButton::clicked, this, [this] { New_Click(); });
    connect(Repeat, &QPushButton::clicked, this, [this] { Repeat_Click(); });
    connect(Reveal, &QPushButton::clicked, this, [this] { Reveal_Click(); });
    connect(ResetButton, &QPushButton::clicked, this, &ExerciseWindow::Reset_Click);
    connect(stopButton, &QPushButton::clicked, this, &ExerciseWindow::stopnoise_Click);
    connect(Notest, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Notest_Click();
    });
    connect(Test, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Test_Click();
    });
}

ExerciseWindow::~ExerciseWindow() = default;

QString ExerciseWindow::objectNameFor(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Melody:
        return QStringLiteral("formmelody");
    case ExerciseKind::Intervals:
        return QStringLiteral("Formintervalli");
    case ExerciseKind::Chords:
        return QStringLiteral("Formchords");
    case ExerciseKind::Scales:
        return QStringLiteral("Formscales");
    }
    return {};
}

void ExerciseWindow::buildNavigationRow()
{
    struct Entry {
        QString name;
        QString caption;
        QString picture;
        ExerciseKind target;
        bool exit;
    };
    const std::array<Entry, 5> entries{{
        {QStringLiteral("melody"), tr("Melody"), QStringLiteral(":/pictures/nav-melody.svg"),
         ExerciseKind::Melody, false},
        {QStringLiteral("intervals"), tr("Intervals"),
         QStringLiteral(":/pictures/nav-intervals.svg"), ExerciseKind::Intervals, false},
        {QStringLiteral("chords"), tr("Chords"), QStringLiteral(":/pictures/nav-chords.svg"),
         ExerciseKind::Chords, false},
        {m_traits.scalesButtonName, tr("Scales"), QStringLiteral(":/pictures/nav-scales.svg"),
         ExerciseKind::Scales, false},
        {QStringLiteral("Exit"), tr("Exit"), QStringLiteral(":/pictures/nav-exit.svg"),
         ExerciseKind::Melody, true},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        auto* button = new QToolButton(m_client);
        button->setObjectName(e.name);
        button->setText(e.caption);
        button->setIcon(QIcon(e.picture));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(false);
        QFont small = button->font();
        small.setPointSizeF(7);
        button->setFont(small);
        if (e.exit) {
            connect(button, &QToolButton::clicked, this, [this] { m_navigator.requestExit(); });
        } else if (e.target == m_traits.kind) {
            button->setEnabled(false); // this very window
        } else {
            const ExerciseKind target = e.target;
            connect(button, &QToolButton::clicked, this,
                    [this, target] { m_navigator.showExercise(target); });
        }
        navigation[i] = button;
    }
}

void ExerciseWindow::placeSharedControls(const Layout& l)
{
    auto place = [](QWidget* w, const QRect& r) { w->setGeometry(twipsRect(r)); };
    place(New, l.newButton);
    place(Repeat, l.repeatButton);
    place(Reveal, l.revealButton);
    place(rightwronglabel, l.feedback);
    place(Label1, l.answer);
    place(stopButton, l.stop);
    place(modeFrame, l.modeFrame);
    place(Test, l.testOption);
    place(Notest, l.freeOption);
    place(Frame5, l.scoreFrame);
    place(questionsCaption, l.questionsCaption);
    place(questionsCount, l.questionsCount);
    place(rightCaption, l.rightCaption);
    place(rightCount, l.rightCount);
    place(Label7, l.percent);
    place(Label6, l.percentSign);
    place(ResetButton, l.reset);
    place(sliderFrame, l.sliderFrame);
    place(Slider1, l.slider);
    if (sliderLabel)
        place(sliderLabel, l.sliderLabel);
    for (std::size_t i = 0; i < navigation.size(); ++i)
        place(navigation[i], QRect(l.navigationLefts[i], l.navigationTop, 735, 735));
}

void ExerciseWindow::openOutput()
{
    m_midi->OpenHandle();
}

void ExerciseWindow::sendPatchThenPan()
{
    m_midi->ChangePatch(variabiliglobali::midichannel, variabiliglobali::midiinstr);
    m_midi->ChangePan(variabiliglobali::midichannel, variabiliglobali::midipan);
}

void ExerciseWindow::sendPanThenPatch()
{
    m_midi->ChangePan(variabiliglobali::midichannel, variabiliglobali::midipan);
    m_midi->ChangePatch(variabiliglobali::midichannel, variabiliglobali::midiinstr);
}

void ExerciseWindow::selectFreeMode()
{
    Notest->setChecked(true);
}

void ExerciseWindow::disableRevealAndRepeat()
{
    Reveal->setEnabled(false);
    Repeat->setEnabled(false);
}

void ExerciseWindow::setSliderStart()
{
    Slider1->setValue(m_traits.sliderStart);
}

void ExerciseWindow::Form_Activate()
{
    if (!m_midi)
        return; // closed, waiting to be deleted
    m_midi->OpenHandle();
    sendPatchThenPan();
}

void ExerciseWindow::setScoreEnabled(bool enabled)
{
    Frame5->setEnabled(enabled);
    for (QLabel* label :
         {questionsCaption, questionsCount, rightCaption, rightCount, Label7, Label6})
        label->setEnabled(enabled);
    ResetButton->setEnabled(enabled);
}

void ExerciseWindow::Notest_Click()
{
    setScoreEnabled(false);
    Reveal->setEnabled(true);
    rightwronglabel->clear();
    Label1->clear();
}

void ExerciseWindow::Test_Click()
{
    setScoreEnabled(true);
    Reveal->setEnabled(false);
}

void ExerciseWindow::Reset_Click()
{
    questionsCount->setText(QStringLiteral("0"));
    rightCount->setText(QStringLiteral("0"));
    Label7->setText(QStringLiteral("0"));
}

void ExerciseWindow::stopnoise_Click()
{
    for (int pass = 0; pass < kStopNoisePasses; ++pass)
        for (int note = 0; note <= kHighestNote; ++note)
            m_midi->StopNote(note, variabiliglobali::midichannel);
}

void ExerciseWindow::Slider1_Change()
{
    if (sliderLabel)
        sliderLabel->setText(QString::number(Slider1->Value()));
}

bool ExerciseWindow::inTestMode() const
{
    return !Notest->isChecked();
}

int ExerciseWindow::questions() const
{
    return questionsCount->text().toInt();
}

int ExerciseWindow::rights() const
{
    return rightCount->text().toInt();
}

void ExerciseWindow::addQuestions(int n)
{
    questionsCount->setText(QString::number(questions() + n));
}

void ExerciseWindow::markQuestionAsked(bool updatePercentIfUnanswered)
{
    if (updatePercentIfUnanswered && !m_fields.answered)
        updatepercent();
    m_fields.answered = false;
}

void ExerciseWindow::updatepercent()
{
    if (const std::optional<int> percent = scorePercentage(questions(), rights()))
        Label7->setText(QString::number(*percent));
}

void ExerciseWindow::givefeedback(bool right, int rightAdded)
{
    QPalette p = rightwronglabel->palette();
    if (right) {
        rightCount->setText(QString::number(rights() + rightAdded));
        p.setColor(QPalette::WindowText, kRightColour);
        rightwronglabel->setPalette(p);
        rightwronglabel->setText(tr("Right!"));
        m_player->setFileName(QStringLiteral("right.wav"));
    } else {
        p.setColor(QPalette::WindowText, kWrongColour);
        rightwronglabel->setPalette(p);
        rightwronglabel->setText(tr("Wrong!"));
        m_player->setFileName(QStringLiteral("wrong.wav"));
    }
    m_player->setCommand(QStringLiteral("play"));
    updatepercent();
    Reveal_Click();
    m_fields.answered = true;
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
    RandomSource& random = currentRandom();
    random.reseed();
    return candidates[static_cast<std::size_t>(
        pickIndex(random.next(), static_cast<int>(candidates.size())))];
}

void ExerciseWindow::playNote(int note)
{
    m_midi->PlayNote(note, variabiliglobali::midivolume, variabiliglobali::midichannel);
}

void ExerciseWindow::busywait(int milliseconds)
{
    if (milliseconds > 0)
        currentWaiter().wait(milliseconds);
}

ExerciseWindow::Playback::Playback(ExerciseWindow& w) : m_window(w)
{
    ++m_window.m_playDepth;
}

ExerciseWindow::Playback::~Playback()
{
    if (--m_window.m_playDepth == 0)
        emit m_window.playbackFinished();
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
    // Closing any window would close the output that the playing one sends to.
    if (m_navigator.playbackRunning()) {
        m_closePending = true;
        event->ignore();
        return;
    }
    if (!Form_Unload()) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
    afterUnload();
}

void ExerciseWindow::unload()
{
    m_midi.reset(); // Terminate: closes the library-wide output
    emit unloaded(m_traits.kind);
}

} // namespace ordano
