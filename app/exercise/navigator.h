// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/exercises.h"

class QWidget;

namespace ordano {

class Player;

/// What an exercise window asks of the shell: the windows never know one another.
class Navigator {
public:
    virtual ~Navigator() = default;
    /// Loads the window if it is not open, then brings it to the front and activates it.
    virtual void showExercise(ExerciseKind kind) = 0;
    /// The settings window, modal (the caller waits until it closes) or modeless.
    virtual void showOptions(QWidget* caller, bool modal) = 0;
    /// The progress window, modeless, showing the exercise it was called from.
    virtual void showProgress(ExerciseKind from) = 0;
    /// The about box, modal.
    virtual void showAbout(QWidget* caller) = 0;
    /// The handbook, modeless, at the page of the exercise @p from.
    virtual void showHandbook(ExerciseKind from) = 0;
    /// An Exit button: asks the melody window to close, which asks the exit question.
    virtual void requestExit() = 0;
    /// The exit question; on Yes the melody window's output and player are closed.
    virtual bool confirmExit() = 0;
    /// After the melody window closed on Yes: closes the other exercise windows still open.
    virtual void closeOtherExerciseWindows() = 0;
    /// True while any exercise window plays.
    virtual bool playbackRunning() const = 0;
    /// The program's one player of timed notes.
    virtual Player& notePlayer() = 0;
};

} // namespace ordano
