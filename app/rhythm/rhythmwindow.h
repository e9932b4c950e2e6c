// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/eventtime.h"
#include "exercise/choicewindow.h"
#include "rhythm/rhythmtable.h"

#include <QPushButton>

#include <optional>
#include <vector>

class QComboBox;

namespace ordano {

class RhythmView;

struct RhythmFields : ExerciseFields {
    Rhythm rhythm;  // the question; empty while there is none
    int bpm = 100;  // its tempo
    std::vector<double> taps; // the last taps, in milliseconds from the first tapped beat
    std::optional<RhythmJudgement> judged; // how they answered it
};

/// The pad the mouse taps on (or a screen reader presses): tapped() says when, from the
/// press's own time, not the release's.
class TapPad final : public QPushButton {
    Q_OBJECT
public:
    explicit TapPad(const QString& caption, QWidget* parent = nullptr);

signals:
    void tapped(SteadyTime at);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_pressedByMouse = false;
};

/// The rhythm exercise: after a bar of count-in a rhythm of one or two bars is played on a
/// percussion sound with a click on each beat; after a second count-in the student taps it
/// back on Space, a letter key, the pad or a MIDI key, and sees where each tap fell.
class RhythmWindow : public ChoiceWindow {
    Q_OBJECT
public:
    // General MIDI percussion, on channel 10.
    static constexpr int kDrumChannel = 10;
    static constexpr int kClickNote = 42;  // closed hi-hat: the beat
    static constexpr int kRhythmNote = 76; // high wood block: the rhythm
    static constexpr int kTapNote = 39;    // hand clap: the student's taps

    RhythmWindow(Navigator& navigator, RhythmFields& fields);
    ~RhythmWindow() override;

    void onLoad() override;
    void playNewQuestion() override;
    void repeatQuestion() override;
    void revealAnswer() override;
    void playOrAnswer(int index) override;
    QString soundedAs() const override;
    std::optional<double> measuredAnswer() const override;
    QString namedInHint(const QString& stored, bool isAnswer) const override;
    bool takeTap(SteadyTime at) override;
    int questionRootNote() const override { return 0; }
    std::vector<int> questionNotes() const override { return {}; }
    int questionItem() const override { return 0; }
    std::vector<std::vector<int>> itemColumns(int) const override { return {}; }
    StaffContent staffContent() const override { return {}; }

    /// A tap at @p at: kept where the rhythm is being tapped back, sounded in any case.
    void tap(SteadyTime at);
    /// Whether taps are taken now, and from when they count (the first tapped beat).
    bool isTakingTaps() const { return m_takingTaps; }
    SteadyTime tappedBarsStart() const { return m_tapsFrom; }
    /// A beat's length at the question's tempo.
    double beatMs() const;
    /// The tolerance chosen, as a share of a beat.
    double tolerance() const;
    int beatsPerBar() const;
    int bars() const;

    QPushButton* m_allButton;
    QPushButton* m_noneButton;
    QLabel* m_barsCaption;
    QComboBox* m_barsBox; // one bar or two
    QLabel* m_meterCaption;
    QComboBox* m_meterBox; // 4/4 or 3/4
    QLabel* m_toleranceCaption;
    QComboBox* m_toleranceBox;
    RhythmView* m_picture;
    TapPad* m_pad;

protected:
    int noteChannel() const override { return kDrumChannel; }
    int noteVelocity(int note) const override;
    void keepMoreChoices(KeptChoices& kept) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void prepareRetry() override;
    void afterUnload() override;

private:
    /// Plays the question: the count-in and the rhythm; then, where @p tapBack, a second
    /// count-in and the bars to tap it back in; else the student's last taps with it.
    void sound(bool tapBack);
    void startTaking(SteadyTime from);
    void stopTaking();
    /// The tapped bars are over: the taps are judged (counted in a test).
    void judge();
    void showTaps();

    RhythmFields& m_state;
    bool m_takingTaps = false;
    SteadyTime m_tapsFrom;
    SteadyTime m_judgeDue;
};

} // namespace ordano
