// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/apprecorder.h"

#include "exercise/exercisewindow.h"
#include "shell/shell.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <QCoreApplication>
#include <functional>

#include <initializer_list>
#include <memory>
#include <utility>

namespace ordano::testing {

/// A running shell with the melody window loaded (which gives the settings their
/// defaults) and the platform edge recorded; the journal starts empty.
struct WindowFixture {
    WindowFixture() : recorder(std::make_unique<AppRecorder>()), shell(std::make_unique<Shell>())
    {
        shell->askExitQuestion = [](QWidget*) { return false; };
        shell->showExercise(ExerciseKind::Melody);
        settle();
        recorder->clear();
    }
    ~WindowFixture()
    {
        shell.reset();
        settle();
    }

    template <typename W> W* open(ExerciseKind kind)
    {
        shell->showExercise(kind);
        settle();
        recorder->clear();
        auto* w = static_cast<W*>(shell->window(kind));
        // Sing it back asks in a test only with a microphone: the window is told one
        // listens, as the shell tells it once one is chosen (tst_sing has it without one,
        // and with the real microphone).
        if (kind == ExerciseKind::Singing)
            w->showMicrophoneStatus(QStringLiteral("Microphone: test"), true);
        return w;
    }

    /// Draws that make the melody window pick, for each note, the octave and the pitch class
    /// at the given places of the ticked lists (of @p octaves and @p classes entries).
    void drawNotes(std::initializer_list<std::pair<int, int>> picks, int octaves, int classes)
    {
        for (const auto& [octaveAt, classAt] : picks) {
            recorder->draws.push_back((octaveAt + 0.5) / octaves);
            recorder->draws.push_back((classAt + 0.5) / classes);
        }
    }

    /// With the real clock: waits until the player has played everything out.
    bool playedOut(int timeoutMs = 10000)
    {
        return QTest::qWaitFor([this] { return !shell->notePlayer().isPlaying(); }, timeoutMs);
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<AppRecorder> recorder;
    std::unique_ptr<Shell> shell;
};

/// Runs @p act on the next modal dialog or message box once it is showing.
inline void whenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(5);
}

/// Chooses the item @p text of a combo box, as picking it from the list does.
inline void choose(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text));
}

/// "90 3C 64" for a note-on of @p note at velocity 100 on channel 1.
inline QString noteOn(int note)
{
    return QStringLiteral("90 %1 64").arg(note, 2, 16, QLatin1Char('0')).toUpper();
}

/// The note-ons of @p notes, each followed by "wait @p ms" when @p ms is not negative.
inline QStringList notesWithWaits(std::initializer_list<int> notes, int ms)
{
    QStringList out;
    for (int n : notes) {
        out << noteOn(n);
        if (ms >= 0)
            out << QStringLiteral("wait %1").arg(ms);
    }
    return out;
}

/// "80 3C 00": the note-off of @p note on channel 1, as the player lets a note go.
inline QString noteOff(int note)
{
    return QStringLiteral("80 %1 00").arg(note, 2, 16, QLatin1Char('0')).toUpper();
}

/// The note-offs of @p notes, in order: what rang of the playback before is let go as the
/// next one starts.
inline QStringList notesOff(std::initializer_list<int> notes)
{
    QStringList out;
    for (int n : notes)
        out << noteOff(n);
    return out;
}

} // namespace ordano::testing
