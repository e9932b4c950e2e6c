// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <string>

namespace ordano {

/// What the microphone's module (ordano-microphone.so) gives the program: a record stream
/// and its pitch analysis on a thread of their own. It is a module so that PulseAudio's
/// record side and aubio, with the codec libraries aubio brings, are loaded only when the
/// user asks for a microphone, not at every start.
class ListenerBackend {
public:
    enum class State { Off, NoServer, ServerGone, Waiting, Listening, SourceGone };
    struct Source {
        QString name;        // the server's name for it
        QString description; // what the user reads: "Built-in Audio Analog Stereo"
        bool monitor = false; // what a sink plays, not a microphone
    };
    /// Called on the listener's own thread.
    struct Events {
        std::function<void()> sourcesChanged;
        std::function<void()> statusChanged;
        std::function<void(int note, double cents)> noteHeard;
        /// A note held while the program's own sound made the microphone deaf.
        std::function<void(int note, double cents)> noteNotTaken;
        /// The meter and the readout, 20 times a second; @p note -1 in silence.
        std::function<void(double db, int note, double cents)> levelAndNow;
    };

    virtual ~ListenerBackend() = default;
    virtual QList<Source> sources() const = 0;
    /// Records from the source named @p name; empty records nothing.
    virtual void listen(const QString& name) = 0;
    virtual State state() const = 0;
    /// The chosen source's description, or its name while it is not listed.
    virtual QString description() const = 0;
    /// While the program itself sounds nothing heard counts: the analysis starts afresh.
    virtual void setPaused(bool paused) = 0;
};

/// The module's one entry point, looked up by this name.
using MakeListenerBackend = ListenerBackend* (*)(ListenerBackend::Events events);
inline constexpr const char* kMicrophoneModule = "ordano-microphone";
inline constexpr const char* kMakeListenerBackend = "ordano_make_listener_backend";

} // namespace ordano
