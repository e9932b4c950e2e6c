// SPDX-License-Identifier: GPL-3.0-or-later
#include "rhythm/rhythmwindow.h"

#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/staffview.h"
#include "common/version.h"
#include "rhythm/rhythmview.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ordano {

namespace {

// Plays a rhythm after a count-in, has the student tap it back and judges the taps.
// playNewQuestion() draws the rhythm into m_state, and sound() turns it into timed steps: one near
// the second count-in opens the taps with startTaking(), the last one calls judge(). Taps from the
// pad, from keys caught by eventFilter() and from takeTap() all meet in tap(), which keeps them as
// milliseconds from m_tapsFrom. judge() closes the taps and passes its result to the test feedback
// or to the picture. Whatever starts other playback calls stopTaking() first.
constexpr int kSlowestBpm = 60;
constexpr int kFastestBpm = 160;
constexpr int kFirstBpm = 100;
constexpr int kNormalTolerance = 1; // of kToleranceSteps

ExerciseWindow::Traits rhythmTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Rhythm;
    t.caption = RhythmWindow::tr("Ordano %1 Rhythm").arg(shownVersion());
    t.sliderFrameCaption = RhythmWindow::tr("Tempo [bpm]");
    t.sliderMin = kSlowestBpm;
    t.sliderMax = kFastestBpm;
    t.sliderTicks = 10;
    t.sliderStart = kFirstBpm;
    t.sliderLabelText = QString::number(kFirstBpm);
    return t;
}

SteadyTime steadyNow()
{
    return std::chrono::steady_clock::now();
}

// The result is signed and keeps fractions: a tap 40 ms ahead of the first beat gives -40, which
// tap() needs to tell early from late.
double msBetween(SteadyTime from, SteadyTime to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A held key counts once because its auto-repeats are refused. Ctrl, Alt and Meta combinations are
// refused too, so shortcuts still work during tapping; Shift with a letter is a tap.
bool isTapKey(const QKeyEvent& key)
{
    if (key.isAutoRepeat() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (key.key() == Qt::Key_Space || (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z))
        return true;
    // A letter of another alphabet.
    return !key.text().isEmpty() && key.text().front().isLetter();
}

} // namespace

TapPad::TapPad(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // For the mouse, clicked arrives on release, when mousePressEvent() has already reported the
    // tap; the flag keeps that tap from being reported twice.
    connect(this, &QPushButton::clicked, this, [this] {
        // A click the mouse began was tapped as it was pressed; a key's or a screen
        // reader's press taps now.
        if (!std::exchange(m_pressedByMouse, false))
            emit tapped(steadyNow());
    });
}

void TapPad::mousePressEvent(QMouseEvent* event)
{
    m_pressedByMouse = true;
    emit tapped(eventTime(event->timestamp(), steadyNow()));
    // The base class must still see the press, or the button would neither look pressed nor emit
    // clicked.
    QPushButton::mousePressEvent(event);
}

RhythmWindow::RhythmWindow(Navigator& navigator, RhythmFields& fields)
    : ChoiceWindow(navigator, fields, rhythmTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("value");
    choice.buttonName = QStringLiteral("playvalue");
    // The buttons follow the order of rhythmValues(), so a button's index is also the table index
    // that playOrAnswer() looks up.
    for (int i = 0; i < kRhythmValueCount; ++i) {
        choice.captions << QString::fromLatin1(rhythmValues()[static_cast<std::size_t>(i)].name);
        choice.shown << rhythmValueName(i);
    }
    buildChoices(tr("Note values"), choice);
    m_allButton = selectionButton("All", tr("All"), 0, 0);
    m_noneButton = selectionButton("None", tr("None"), 0, 1);

    // The order of the items in these three boxes matters: bars() and beatsPerBar() test for index
    // 1, and tolerance() uses the index to pick from kToleranceSteps.
    m_barsBox = captionedCombo(client(), m_barsCaption, tr("Bars"), "Label3", "barscombo",
                               {tr("One bar"), tr("Two bars")});
    m_meterBox = captionedCombo(client(), m_meterCaption, tr("Time signature"), "Label11",
                                "metercombo", {tr("4/4"), tr("3/4")});
    m_toleranceBox =
        captionedCombo(client(), m_toleranceCaption, tr("Tolerance"), "Label2", "Combo1",
                       {tr("Strict (8 % of a beat)"), tr("Normal (12 % of a beat)"),
                        tr("Lenient (18 % of a beat)")});

    m_picture = new RhythmView(client());
    m_pad = new TapPad(tr("Ta&p here"), client());
    m_pad->setObjectName(QStringLiteral("tappad"));
    m_pad->setToolTip(tr("Tap the rhythm back here, or on Space, a letter key or a MIDI key"));
    connect(m_pad, &TapPad::tapped, this, &RhythmWindow::tap);

    // The choices on the left, the question on the right, the modes and score across the
    // foot: the picture takes the room the answer needs.
    auto* grid = new QGridLayout(client());
    auto* left = new QVBoxLayout;
    left->addWidget(m_choiceFrame, 1);
    left->addLayout(captionedRows({{m_barsCaption, m_barsBox},
                                   {m_meterCaption, m_meterBox},
                                   {m_toleranceCaption, m_toleranceBox}}));
    left->addWidget(m_sliderFrame);
    grid->addLayout(left, 0, 0);
    auto* right = new QVBoxLayout;
    grid->addLayout(right, 0, 1);
    right->addLayout(questionButtonsRow());
    right->addWidget(m_answerLabel);
    right->addWidget(m_picture);
    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->addWidget(m_feedbackLabel, 1);
    feedbackRow->addWidget(m_pad, 1);
    feedbackRow->addWidget(m_stopButton, 1);
    right->addLayout(feedbackRow);
    right->addWidget(navigationRow());
    right->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_modeFrame);
    foot->addLayout(scoreAndStaffRow(), 1);
    // The picture stands for the staff here.
    m_staff->hide();
    grid->addLayout(foot, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(m_allButton, &QPushButton::clicked, this, &RhythmWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &RhythmWindow::untickAll);
}

// Takes the key filter off the application if the window goes while taps are still being taken.
RhythmWindow::~RhythmWindow()
{
    stopTaking();
}

// Sets the defaults first and restores the kept choices last; in the other order the defaults
// would overwrite them.
void RhythmWindow::onLoad()
{
    openOutput();
    sendPatchThenPan();
    m_barsBox->setCurrentIndex(0);
    m_meterBox->setCurrentIndex(0);
    m_toleranceBox->setCurrentIndex(kNormalTolerance);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    // A first start asks quarters and eighths.
    setTicks([](int i) { return i == Quarter || i == Eighths; });
    restoreChoices();
}

void RhythmWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepItem(QStringLiteral("bars"), m_barsBox);
    kept.keepItem(QStringLiteral("meter"), m_meterBox);
    kept.keepItem(QStringLiteral("tolerance"), m_toleranceBox);
}

int RhythmWindow::noteVelocity(int note) const
{
    // The beat is heard under the rhythm, not over it.
    const int chosen = SharedSettings::velocity;
    // A chosen velocity of 100 gives a click of 60. A chosen 1 would come to 0 in whole numbers,
    // which MIDI reads as a note off, hence the floor of 1.
    return note == kClickNote ? std::max(1, chosen * 3 / 5) : chosen;
}

// Uses the tempo stored with the question, not the slider, so moving the slider leaves the current
// question's timing alone. 100 bpm gives 600 ms; the clamp keeps the result between 375 and 1000
// ms and rules out a division by zero.
double RhythmWindow::beatMs() const
{
    return 60000.0 / std::clamp(m_state.bpm, kSlowestBpm, kFastestBpm);
}

// A negative index, for no item chosen, falls back to the normal tolerance instead of reading
// outside the table.
double RhythmWindow::tolerance() const
{
    const int chosen = chosenItem(m_toleranceBox);
    return kToleranceSteps[static_cast<std::size_t>(chosen >= 0 ? chosen : kNormalTolerance)];
}

// An index other than 1 counts as 4/4, including the -1 of a box with nothing selected.
int RhythmWindow::beatsPerBar() const
{
    return m_meterBox->currentIndex() == 1 ? 3 : 4;
}

int RhythmWindow::bars() const
{
    return m_barsBox->currentIndex() == 1 ? 2 : 1;
}

void RhythmWindow::playNewQuestion()
{
    startNew();
    stopTaking();
    m_picture->clear();
    const std::vector<int> ticked = tickedList();
    // Checked before a rhythm is drawn, because values longer than a beat cannot fill every bar by
    // themselves. On refusal this method has not yet replaced the rhythm, tempo or taps in
    // m_state.
    if (!canFillBars(ticked)) {
        explainNothingToPlay(
            tr("Tick at least one note value of one beat (all but the dotted quarter)."));
        return;
    }
    // The tempo is copied once here, so that playback, judging and the picture all work with the
    // same beat length.
    m_state.bpm = m_timingSlider->value();
    m_state.rhythm = drawRhythm(beatsPerBar(), bars(), ticked, [this](const std::vector<int>& fit) {
        return drawQuestion(fit);
    });
    // The old taps and judgement belong to the previous rhythm; left in place, they would make
    // repeatQuestion() treat the new one as already tapped.
    m_state.taps.clear();
    m_state.judged.reset();
    if (inTestMode()) {
        addQuestions(1);
        questionAsked({m_state.rhythm.stored(), QString(), {}, 1});
        markQuestionAsked(true);
    }
    sound(true);
}

void RhythmWindow::repeatQuestion()
{
    if (m_state.rhythm.empty())
        return;
    stopTaking();
    // Once tapped, the rhythm comes back with the taps; before, it is to be tapped again.
    const bool tapped = m_state.judged.has_value() && (!inTestMode() || m_fields.answered);
    // In a test a judgement is not enough: until the question is marked answered, Repeat asks for
    // the taps again.
    sound(!tapped);
}

// Drops the attempt but keeps the rhythm and its tempo, so with no judgement left the next
// repeatQuestion() lets the student tap the same question again.
void RhythmWindow::prepareRetry()
{
    m_state.taps.clear();
    m_state.judged.reset();
    m_picture->clear();
}

void RhythmWindow::sound(bool tapBack)
{
    // Needs a rhythm that is not empty, since the end time below is taken from the last scheduled
    // moment. With 600 ms beats and a last click at 9000 ms, a tap-back ends at 9900 ms: 600 to
    // finish the beat and 300 of grace.
    const double beat = beatMs();
    const std::vector<TimedNotes> moments = rhythmSchedule(
        m_state.rhythm, beat, tapBack, m_state.taps, {kClickNote, kRhythmNote, kTapNote});
    // The tapped bars are followed by half a beat for a late last tap.
    const double endMs = moments.back().atMs + (tapBack ? 1.5 : 1.0) * beat;
    // The loop below addresses steps by the index of their moment, so it depends on stepsFor()
    // giving one step per moment in the same order.
    std::vector<PlayStep> steps = stepsFor(moments, endMs);
    const double tapsFromMs = tappedBarsStartMs(m_state.rhythm, beat);
    // The second count-in starts one bar before the tapped bars: with those at 7200 ms and four
    // beats of 600 ms, at 4800 ms.
    const double countInMs = tapsFromMs - m_state.rhythm.beatsPerBar * beat;
    // Both the zero point of the taps and the time judge() is due are measured from this one
    // reading.
    const SteadyTime start = steadyNow();
    // The times are computed doubles, so the moment is matched within half a millisecond rather
    // than by equality.
    for (std::size_t i = 0; tapBack && i < moments.size(); ++i)
        if (std::abs(moments[i].atMs - countInMs) < 0.5)
            // The second count-in begins: taps count from here, the first of them a beat
            // early at most.
            steps[i].then = [this, start, tapsFromMs] {
                // Passes the planned time of the first tapped beat, a bar ahead, not the time this
                // step runs; a step that runs late therefore does not shift the measured taps.
                startTaking(start + std::chrono::milliseconds(std::lround(tapsFromMs)));
            };
    // Judging is a step of its own after the last moment. m_judgeDue lets judge() tell whether
    // that step was reached in time or run early because playback was cut short.
    if (tapBack) {
        PlayStep last;
        last.then = [this] { judge(); };
        steps.push_back(std::move(last));
        m_judgeDue = start + std::chrono::milliseconds(std::lround(endMs));
    }
    play(std::move(steps), false);
}

// The filter goes on the application because a key press is sent to whichever child has the focus.
// m_takingTaps mirrors whether it is installed, so install and remove stay paired.
void RhythmWindow::startTaking(SteadyTime from)
{
    m_tapsFrom = from;
    m_state.taps.clear();
    if (!m_takingTaps)
        qApp->installEventFilter(this);
    m_takingTaps = true;
}

void RhythmWindow::stopTaking()
{
    if (m_takingTaps)
        qApp->removeEventFilter(this);
    m_takingTaps = false;
}

// The result tells the caller whether the tap was used. On false nothing is sounded here, so the
// caller can treat the note as an ordinary one.
bool RhythmWindow::takeTap(SteadyTime at)
{
    if (!m_takingTaps)
        return false;
    tap(at);
    return true;
}

void RhythmWindow::tap(SteadyTime at)
{
    // Struck before any check, so the student hears each tap at once, even one that will not be
    // kept.
    m_navigator.notePlayer().strike(this, kTapNote);
    if (!m_takingTaps)
        return;
    // Negative before the first tapped beat. With 600 ms beats the limit is -300: a tap at -250 is
    // kept as an early first note, one at -400 is dropped.
    const double ms = msBetween(m_tapsFrom, at);
    // Tapping along with the count-in is no answer.
    if (ms < -0.5 * beatMs())
        return;
    m_state.taps.push_back(ms);
}

void RhythmWindow::judge()
{
    // Run early, the playback was stopped or ended by another (Stop noise, New, Repeat,
    // Give up): the taps so far are no answer.
    const bool whole = m_takingTaps && steadyNow() >= m_judgeDue - std::chrono::milliseconds(20);
    // Must follow the test above, which reads m_takingTaps before this clears it. It runs for a
    // cut-short playback as well, so the key filter does not stay behind.
    stopTaking();
    if (!whole)
        return;
    // The tolerance is read from its box now, so a change made while tapping still counts; the
    // tempo is the one stored with the question.
    m_state.judged = judgeTaps(m_state.rhythm, beatMs(), m_state.taps, tolerance());
    // Only a question not yet answered is counted; tapping it again after that just shows the
    // result.
    if (inTestMode() && !m_fields.answered) {
        giveFeedback(m_state.judged->right, 1, m_state.rhythm.stored(), QString(),
                     m_state.judged->stored);
        return;
    }
    // Free play: shown, not counted.
    revealAnswer();
}

void RhythmWindow::showTaps()
{
    m_picture->show(m_state.rhythm, beatMs(), m_state.judged);
}

void RhythmWindow::revealAnswer()
{
    if (m_state.rhythm.empty())
        return;
    showTaps();
    // With a judgement the text sums up the taps; without one it lists the names of the rhythm's
    // groups.
    if (m_state.judged) {
        showReveal(namedInHint(m_state.judged->stored, true));
        return;
    }
    QStringList groups;
    for (int g : m_state.rhythm.groups)
        groups << rhythmValueName(g);
    showReveal(groups.join(QLatin1String(", ")));
}

QString RhythmWindow::namedInHint(const QString& stored, bool isAnswer) const
{
    // The rhythm is in the picture: the hint says how many notes it had and how they were
    // tapped, where a list of its groups would fill lines.
    if (!isAnswer && !m_state.rhythm.empty() && stored == m_state.rhythm.stored())
    {
        const auto notes = static_cast<int>(m_state.rhythm.onsetTicks().size());
        return notes == 1 ? tr("one note") : tr("%1 notes").arg(notes);
    }
    // The counts below describe the current judgement only, so any other stored answer is left to
    // the base class.
    if (!isAnswer || !m_state.judged || stored != m_state.judged->stored)
        return ChoiceWindow::namedInHint(stored, isAnswer);
    int inTime = 0, early = 0, late = 0, extra = 0, missed = 0;
    for (const TapResult& t : m_state.judged->taps) {
        // A tap matched to no note has a negative onset and is extra, whatever its offset. Of the
        // rest, one outside the tolerance with offMs -90 is early, with 90 late.
        if (t.onset < 0)
            ++extra;
        else if (t.inTime)
            ++inTime;
        else
            ++(t.offMs < 0 ? early : late);
    }
    // Missed notes have no tap to be found by, so they are counted from the notes' side: a
    // negative entry means no tap was matched.
    for (int t : m_state.judged->tapOfOnset)
        missed += t < 0 ? 1 : 0;
    QStringList parts;
    parts << tr("%1 in time").arg(inTime);
    if (early > 0)
        parts << tr("%1 early").arg(early);
    if (late > 0)
        parts << tr("%1 late").arg(late);
    if (missed > 0)
        parts << tr("%1 missed").arg(missed);
    if (extra > 0)
        parts << tr("%1 taps too many", "the student tapped where no note was").arg(extra);
    return parts.join(QLatin1String(", "));
}

void RhythmWindow::playOrAnswer(int index)
{
    // A bar of the value, with its beat: the value's groups, quarters where it does not
    // fill the bar.
    Rhythm bar;
    bar.beatsPerBar = beatsPerBar();
    int left = bar.beatsPerBar;
    const int beats = rhythmValues()[static_cast<std::size_t>(index)].beats;
    // In 3/4 a value of two beats goes in once, leaving one beat, which a quarter fills. In 4/4 it
    // goes in twice.
    while (left > 0) {
        const int value = beats <= left ? index : Quarter;
        bar.groups.push_back(value);
        left -= rhythmValues()[static_cast<std::size_t>(value)].beats;
    }
    stopTaking();
    // Takes the tempo from the slider as it stands, not from beatMs(), because this bar is a
    // sample and no part of the question.
    const double beat = 60000.0 / m_timingSlider->value();
    std::vector<TimedNotes> moments =
        rhythmSchedule(bar, beat, false, {}, {kClickNote, kRhythmNote, kTapNote});
    // Without its count-in.
    const double from = bar.beatsPerBar * beat;
    // The half millisecond keeps the notes on the first beat from being lost to rounding.
    std::erase_if(moments, [from](const TimedNotes& m) { return m.atMs < from - 0.5; });
    play(stepsFor(moments, from + bar.beats() * beat), false);
}

QString RhythmWindow::soundedAs() const
{
    return m_state.rhythm.empty() ? QString() : storedMeter(m_state.rhythm.beatsPerBar, m_state.bpm);
}

std::optional<double> RhythmWindow::measuredAnswer() const
{
    // With no taps there is no mean to report, so the result is empty instead of a 0 that would
    // read as perfect timing.
    if (!m_state.judged || m_state.judged->taps.empty())
        return std::nullopt;
    return m_state.judged->meanOffMs;
}

bool RhythmWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_takingTaps && event->type() == QEvent::KeyPress && !QApplication::activeModalWidget()) {
        // Qt also delivers key events to objects that are not widgets, such as the native window;
        // those pass through, and the press is taken when it reaches a widget of this window.
        const auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this && isTapKey(*key)) {
            tap(eventTime(key->timestamp(), steadyNow()));
            // Swallowing the press keeps Space from also pressing the focused button and letters
            // from changing a combo box.
            return true;
        }
    }
    return ChoiceWindow::eventFilter(watched, event);
}

void RhythmWindow::afterUnload()
{
    stopTaking();
}

template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Rhythm>(Navigator& navigator,
                                                         std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<RhythmWindow, RhythmFields>(navigator, fields);
}

} // namespace ordano
