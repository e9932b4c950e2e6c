// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/listenerbackend.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace ordano {

/// Listening to the user: a PulseAudio record stream of its own from the source chosen
/// (none until one is), on a thread of its own where the pitch analysis runs too; the GUI
/// thread gets only the results, as signals. It follows the sound server: a source that
/// vanishes or a server that goes away is said in statusText(), and listening resumes when
/// it comes back. The stream and the analysis are a module's, loaded when the first Microphone
/// is made (see ListenerBackend).
class Microphone : public QObject {
    Q_OBJECT
public:
    using Source = ListenerBackend::Source;

    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    /// The server's sources as last listed; empty while no server answers.
    QList<Source> sources() const;
    /// Records from the source named @p name; empty records nothing.
    void listen(const QString& name);
    QString listening() const;
    /// "Microphone: NAME", or why it does not listen; empty when none was chosen.
    QString statusText() const;
    /// While the program itself sounds nothing heard counts: the analysis starts afresh.
    void setPaused(bool paused);
    bool isPaused() const;

signals:
    /// A note sung or played held steady long enough to count.
    void noteHeard(int note, double cents);
    /// A note held while the microphone was deaf to the program's own sound: not taken.
    void noteNotTaken(int note, double cents);
    /// What is heard now, for a live readout; @p note -1 in silence.
    void heardNow(int note, double cents);
    /// The loudest level of the last 50 ms, in dBFS (-120 for silence).
    void levelChanged(double db);
    void sourcesChanged();
    void statusChanged();

private:
    std::unique_ptr<ListenerBackend> m_backend; // null when the module could not be loaded
    QString m_missing;                          // then why
    bool m_paused = false;
    QString m_listening; // what listen() was given: read without the stream's lock
};

} // namespace ordano
