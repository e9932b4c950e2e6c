// SPDX-License-Identifier: GPL-3.0-or-later
#include "sing/singwindow.h"

#include "common/keptchoices.h"
#include "common/layouts.h"
#include "common/notenames.h"
#include "common/slider.h"
#include "common/version.h"
#include "sing/centsmeter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ordano {

namespace {

// Runs the exercise in which one note sounds and the student sings another at a drawn interval
// from it. playNewQuestion() draws the task into m_state, where the task text, the meter, the
// staff and the reveal find it. Heard notes arrive in showHeardNow(), which turns them into cents
// from the target and feeds the judge; its verdict goes to judgeSung(), which scores it for an
// open test question and otherwise just shows it. A given note of 0 means that there is no task.
constexpr int kLowestNote = 36;  // C2
constexpr int kHighestNote = 84; // C6
// This and kFromTo are positions in the range box, whose first three entries follow the order of
// voiceRanges().
constexpr int kMiddleVoice = 1;
constexpr int kFromTo = 3; // the range box's last item

ExerciseWindow::Traits singTraits()
{
    ExerciseWindow::Traits t;
    t.kind = ExerciseKind::Singing;
    t.caption = SingWindow::tr("Ordano %1 Sing it back").arg(shownVersion());
    t.sliderFrameCaption = SingWindow::tr("Note time [ms]");
    t.sliderMin = 300;
    t.sliderMax = 3000;
    // The start value and the label's text are set apart and have to agree.
    t.sliderStart = 1500;
    t.sliderLabelText = QStringLiteral("1500");
    return t;
}

} // namespace

SingWindow::SingWindow(Navigator& navigator, SingFields& fields)
    : ChoiceWindow(navigator, fields, singTraits()), m_state(fields)
{
    m_feedbackLabel->setFrameShape(QFrame::Box);
    m_answerLabel->setFrameShape(QFrame::Box);

    ChoiceLayout choice;
    choice.boxName = QStringLiteral("sing");
    choice.buttonName = QStringLiteral("playsing");
    // Captions take the untranslated name and shown the translated one, both in item order, so
    // that a position in either list is the interval in semitones.
    for (int i = 0; i < kSingItemCount; ++i) {
        choice.captions << QString::fromLatin1(singItemName(i));
        choice.shown << shownSingItem(i);
    }
    choice.columnStarts = {0, 7};
    buildChoices(tr("What to sing"), choice);
    m_allButton = selectionButton("All", tr("All"), 0, 0);
    m_noneButton = selectionButton("None", tr("None"), 0, 1);

    m_directionBox =
        captionedCombo(client(), m_directionCaption, tr("Direction"), "Label4", "directioncombo",
                       {tr("Above the note"), tr("Below the note"), tr("Above or below")});
    // The first three entries must keep the order of voiceRanges(), and the last must stay at
    // kFromTo, since range() goes by the index alone.
    m_rangeBox = captionedCombo(client(), m_rangeCaption, tr("Range"), "Label3", "rangecombo",
                                {tr("Low voice (F2-D4)"), tr("Middle voice (C3-A4)"),
                                 tr("High voice (G3-E5)"), tr("From - to")});
    m_fromBox = captionedCombo(client(), m_fromCaption, tr("From"), "Label11", "fromcombo");
    m_toBox = captionedCombo(client(), m_toCaption, tr("To"), "Label12", "tocombo");
    // Each entry carries its note number as data. range() and showNoteNames() read that and not
    // the text, which changes with the chosen note names.
    for (QComboBox* box : {m_fromBox, m_toBox})
        for (int n = kLowestNote; n <= kHighestNote; ++n)
            box->addItem(noteWithOctave(n), n);
    // The entries follow the order of kSingTolerances, which toleranceCents() indexes with the
    // chosen position.
    m_toleranceBox =
        captionedCombo(client(), m_toleranceCaption, tr("Tolerance"), "Label2", "Combo1",
                       {tr("50 cents either side"), tr("35 cents either side"),
                        tr("20 cents either side")});

    m_taskLabel = new QLabel(client());
    m_taskLabel->setObjectName(QStringLiteral("task"));
    m_taskLabel->setAlignment(Qt::AlignCenter);
    QFont big = m_taskLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    m_taskLabel->setFont(big);
    m_meter = new CentsMeter(client());

    auto* grid = new QGridLayout(client());
    auto* left = new QVBoxLayout;
    left->addWidget(m_choiceFrame, 1);
    left->addLayout(captionedRows({{m_directionCaption, m_directionBox},
                                   {m_rangeCaption, m_rangeBox},
                                   {m_fromCaption, m_fromBox},
                                   {m_toCaption, m_toBox},
                                   {m_toleranceCaption, m_toleranceBox}}));
    grid->addLayout(left, 0, 0);
    auto* right = new QVBoxLayout;
    grid->addLayout(right, 0, 1);
    right->addLayout(questionButtonsRow());
    right->addWidget(m_taskLabel);
    right->addWidget(m_meter);
    right->addWidget(m_answerLabel);
    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->addWidget(m_feedbackLabel, 1);
    feedbackRow->addWidget(m_stopButton, 1);
    right->addLayout(feedbackRow);
    right->addWidget(m_sliderFrame);
    right->addWidget(navigationRow());
    right->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_modeFrame);
    foot->addLayout(scoreAndStaffRow(), 1);
    grid->addLayout(foot, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(m_allButton, &QPushButton::clicked, this, &SingWindow::tickAll);
    connect(m_noneButton, &QPushButton::clicked, this, &SingWindow::untickAll);
    connect(m_rangeBox, &QComboBox::currentIndexChanged, this, &SingWindow::followRange);
}

void SingWindow::onLoad()
{
    openOutput();
    sendPatchThenPan();
    // The defaults are set before restoreChoices(), so that they cannot overwrite what it brings
    // back.
    m_rangeBox->setCurrentIndex(kMiddleVoice);
    // An index is the note less the lowest one: 48 - 36 = 12 is C3, and 69 - 36 = 33 is A4, the
    // bounds of the middle voice.
    m_fromBox->setCurrentIndex(48 - kLowestNote);
    m_toBox->setCurrentIndex(69 - kLowestNote);
    m_toleranceBox->setCurrentIndex(0);
    m_directionBox->setCurrentIndex(0);
    selectFreeMode();
    disableRevealAndRepeat();
    setSliderStart();
    // A first start sings the note itself, the third, the fifth and the octave.
    setTicks([](int i) { return i == 0 || i == 4 || i == 7 || i == 12; });
    followRange();
    restoreChoices();
    // The box signals only a change of index, so a direct call makes sure that the From and To
    // boxes fit the range that now stands.
    followRange();
}

void SingWindow::keepMoreChoices(KeptChoices& kept)
{
    kept.keepItem(QStringLiteral("direction"), m_directionBox);
    kept.keepItem(QStringLiteral("range"), m_rangeBox);
    kept.keepItem(QStringLiteral("from"), m_fromBox);
    kept.keepItem(QStringLiteral("to"), m_toBox);
    kept.keepItem(QStringLiteral("tolerance"), m_toleranceBox);
}

void SingWindow::showNoteNames()
{
    // Only the texts are rewritten; the selection and the note numbers in the data stay as they
    // are.
    for (QComboBox* box : {m_fromBox, m_toBox})
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, noteWithOctave(box->itemData(i).toInt()));
    // showTask() hands the target to the meter again, which renews the note name in its
    // description. Without a task it would show a request to sing that nobody asked.
    if (m_state.task.given != 0)
        showTask();
}

void SingWindow::followRange()
{
    // The From and To boxes are open only while the last entry is chosen, as range() does not read
    // them for a named voice.
    const bool own = m_rangeBox->currentIndex() == kFromTo;
    for (QWidget* w : std::initializer_list<QWidget*>{m_fromCaption, m_fromBox, m_toCaption, m_toBox})
        w->setEnabled(own);
}

VoiceRange SingWindow::range() const
{
    const int chosen = m_rangeBox->currentIndex();
    // The last entry, and also an empty selection with index -1, go on to the two boxes. From 69
    // and To 48 then give the range 48 to 69.
    if (chosen >= 0 && chosen < kFromTo)
        return voiceRanges()[static_cast<std::size_t>(chosen)];
    const int from = m_fromBox->currentData().toInt();
    const int to = m_toBox->currentData().toInt();
    // Either way round.
    return {std::min(from, to), std::max(from, to)};
}

double SingWindow::toleranceCents() const
{
    const int chosen = chosenItem(m_toleranceBox);
    // A negative position falls back to the first step, 50 cents.
    return kSingTolerances[static_cast<std::size_t>(chosen >= 0 ? chosen : 0)];
}

SingDirection SingWindow::drawDirection()
{
    if (m_directionBox->currentIndex() == 1)
        return SingDirection::Below;
    // Only the third entry leaves the direction to a draw, made anew for each question; an empty
    // selection counts as above.
    if (m_directionBox->currentIndex() == 2)
        return drawFrom({0, 1}) == 0 ? SingDirection::Above : SingDirection::Below;
    return SingDirection::Above;
}

void SingWindow::playNewQuestion()
{
    startNew();
    // A test asks only what can be answered; free play sounds the notes to sing along.
    if (inTestMode() && !microphoneInUse()) {
        explainNothingToPlay(tr("Choose a microphone first: Options, then Microphone."));
        return;
    }
    // The range is read once, so that the filter and the draw below work with the same bounds. An
    // interval as wide as the range still fits: 48 to 55 keeps items up to 7.
    const VoiceRange r = range();
    std::vector<int> ticked;
    for (int item : tickedList())
        if (item <= r.high - r.low)
            ticked.push_back(item);
    if (ticked.empty()) {
        // The list can be empty for two reasons, and the student is told which: nothing is ticked,
        // or all that is ticked is wider than the range.
        explainNothingToPlay(tickedList().empty()
                                 ? tr("Tick at least one interval to sing first.")
                                 : tr("The range is too narrow for the intervals ticked."));
        return;
    }
    const int item = drawQuestion(ticked);
    const SingDirection direction = drawDirection();
    // drawSingTask() gives none for an item wider than the range. The filter above has dropped
    // those, and the dereference relies on it.
    m_state.task = *drawSingTask(item, direction, r, currentRandom().next());
    // What was sung for the former question goes, and so do the judge's readings, which were
    // measured from another target.
    m_state.sungOff.reset();
    m_state.sungNote = 0;
    m_judge.clear();
    if (inTestMode()) {
        countQuestion(item);
        markQuestionAsked(true);
    }
    // This must follow the storing of the task, since the text and the meter's target are both
    // taken from it.
    showTask();
    sound({m_state.task.given});
}

void SingWindow::showTask()
{
    const SingTask& t = m_state.task;
    const QString what = shownSingItem(t.item);
    // The note itself has no direction to name, as both notes of the task are then the same.
    m_taskLabel->setText(t.item == 0 ? tr("Sing the note itself")
                         : t.direction == SingDirection::Above
                             ? tr("Sing: %1 above").arg(what)
                             : tr("Sing: %1 below").arg(what));
    m_taskLabel->setAccessibleName(m_taskLabel->text());
    // The meter takes its zone from the tolerance chosen at this moment, and setTarget() also
    // clears its needle.
    m_meter->setTarget(t.target, toleranceCents());
}

void SingWindow::repeatQuestion()
{
    if (m_state.task.given == 0)
        return;
    // Only the note played sounds again; the target would give the answer away.
    sound({m_state.task.given});
}

void SingWindow::prepareRetry()
{
    // A retry keeps the task and forgets only what was sung. Clearing the judge keeps readings of
    // the earlier try out of the new hold.
    m_state.sungOff.reset();
    m_state.sungNote = 0;
    m_judge.clear();
    m_meter->setHeard(std::nullopt);
}

void SingWindow::sound(const std::vector<int>& notes)
{
    // Each note for the slider's time, then let go, so that the microphone hears the
    // student once it has died away.
    std::vector<PlayStep> steps;
    for (int n : notes)
        steps.push_back({{n}, true, {}});
    // The empty last step is the letting go, so a single note makes two steps and a pair makes
    // three.
    steps.push_back({{}, false, {}});
    play(std::move(steps), true);
}

std::vector<int> SingWindow::questionNotes() const
{
    if (m_state.task.given == 0)
        return {};
    return {m_state.task.given, m_state.task.target};
}

std::vector<std::vector<int>> SingWindow::itemColumns(int item) const
{
    const SingTask& t = m_state.task;
    if (t.given == 0)
        return {};
    // Any item can be shown against the note played, not just the one asked: from 60, item 7 gives
    // 67 above and 53 below.
    const int other = t.direction == SingDirection::Above ? t.given + item : t.given - item;
    return {{t.given}, {other}};
}

void SingWindow::revealAnswer()
{
    const SingTask& t = m_state.task;
    if (t.given == 0)
        return;
    QString text = tr("%1 to %2").arg(noteWithOctave(t.given), noteWithOctave(t.target));
    // The distance is added only when judgeSung() has recorded an answer; the format keeps the
    // sign, so 12.4 reads "+12".
    if (m_state.sungOff)
        text += QLatin1String(", ") +
                tr("sung %1 cents off").arg(QString::asprintf("%+ld", std::lround(*m_state.sungOff)));
    showReveal(text);
    // The free mode's Reveal plays the note to sing.
    if (!inTestMode())
        sound({t.target});
}

void SingWindow::playOrAnswer(int index)
{
    const SingTask& t = m_state.task;
    // The answer is sung: while a test question waits for it, the play buttons keep quiet.
    if (inTestMode() && t.given != 0 && !m_fields.answered) {
        showHint({HintState::Asked, true});
        return;
    }
    const VoiceRange r = range();
    // Without a task the middle of the range stands in for the note played: 48 and 69 give 58, and
    // index 4 below then sounds 58 and 54.
    const int given = t.given != 0 ? t.given : (r.low + r.high) / 2;
    // A task's own direction comes first. Without one only the second entry goes down, so "Above
    // or below" sounds upwards here.
    const bool below =
        t.given != 0 ? t.direction == SingDirection::Below : m_directionBox->currentIndex() == 1;
    sound({given, below ? given - index : given + index});
}

void SingWindow::showHeardNow(int note, double cents)
{
    ChoiceWindow::showHeardNow(note, cents);
    const SingTask& t = m_state.task;
    if (t.given == 0 || note < 0) {
        // In silence the needle rests on the note judged, if there is one.
        m_meter->setHeard(m_state.sungOff);
        // The time given does not matter, as a silence only empties the judge's readings.
        m_judge.hear(0, std::nullopt);
        return;
    }
    // For a target of 64, note 63 heard 30 cents sharp is -100 + 30 = -70.
    const double off = centsFrom(t.target, note, cents);
    m_meter->setHeard(off);
    // The steady clock never goes back, so a change of the system's time cannot stretch or shorten
    // the hold.
    const double now =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    m_judge.hear(now, off);
    if (const std::optional<SungNoteJudge::Verdict> v = m_judge.verdict(toleranceCents())) {
        // Without this, each further reading of the same held note could bring the same verdict
        // again; now another 300 ms has to be sung first.
        m_judge.clear();
        judgeSung(v->right, v->meanOff, note);
    }
}

void SingWindow::judgeSung(bool right, double off, int note)
{
    const SingTask& t = m_state.task;
    // In a test only an open question takes the verdict. Once it is answered, further notes are
    // shown like free singing and leave the recorded answer alone.
    if (!inTestMode() || m_fields.answered) {
        // Free singing: how close it was, counted nowhere.
        showReveal(tr("%1, %2 cents off")
                       .arg(noteWithOctave(note))
                       .arg(QString::asprintf("%+ld", std::lround(off))));
        return;
    }
    // Both values are set before giveFeedback(), so that staffContent() and measuredAnswer()
    // already give this answer during that call. With a target of 64, -110 cents makes the note
    // sung 63.
    m_state.sungOff = off;
    // The note nearest what was held, for the staff.
    m_state.sungNote = t.target + static_cast<int>(std::lround(off / 100.0));
    // sungAnswer() returns untranslated names, so the answer passed on does not depend on the
    // language shown.
    giveFeedback(right, 1, storedItemName(t.item), storedRoot(),
                 sungAnswer(t, off, toleranceCents()));
}

StaffContent SingWindow::staffContent() const
{
    StaffContent content;
    const SingTask& t = m_state.task;
    if (t.given == 0)
        return content;
    content.chords = {{t.given}, {t.target}};
    // A note sung out of tune stands beside them in the colour of a wrong answer.
    if (m_state.sungOff && std::abs(*m_state.sungOff) > toleranceCents() && m_state.sungNote > 0)
        content.answered = {{m_state.sungNote}};
    return content;
}

QString SingWindow::soundedAs() const
{
    if (m_state.task.given == 0)
        return {};
    // These words are left untranslated, so they are the same in every language.
    return m_state.task.direction == SingDirection::Above ? QStringLiteral("above")
                                                          : QStringLiteral("below");
}

std::optional<double> SingWindow::measuredAnswer() const
{
    // Set by judgeSung() in a test, and emptied by a new question or a retry; free singing does
    // not touch it.
    return m_state.sungOff;
}

// Ties the Singing kind to this window and its fields; singTraits() names the same kind, and the
// two have to match.
template <>
ExerciseWindow* makeExerciseWindow<ExerciseKind::Singing>(Navigator& navigator,
                                                          std::unique_ptr<ExerciseFields>& fields)
{
    return makeWindowOn<SingWindow, SingFields>(navigator, fields);
}

} // namespace ordano
