// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/microphone.h"

#include "common/modules.h"

#include <QMetaObject>
#include <QPointer>

namespace ordano {

namespace {

// From the listener's thread to the GUI thread, and only while the microphone lives.
template <typename F> void post(const QPointer<Microphone>& to, F f)
{
    // Queued, so the callback returns at once and f runs later from the event loop of the thread
    // the Microphone lives in. f is copied into the call, so what it needs must be captured by
    // value, as the callbacks below do.
    QMetaObject::invokeMethod(
        to.data(),
        [to, f] {
            if (to)
                f(to.data());
        },
        Qt::QueuedConnection);
}

} // namespace

Microphone::Microphone(QObject* parent) : QObject(parent)
{
    const auto make = reinterpret_cast<MakeListenerBackend>(
        moduleEntry(kMicrophoneModule, kMakeListenerBackend, &m_missing));
    // Without the module the object stays usable: m_backend is null, which the methods below check
    // before each call, and m_missing keeps the reason for statusText().
    if (!make)
        return;
    // The callbacks hold this guarded pointer rather than a bare this, because a call still queued
    // may come due when the window side has already let go of the object.
    const QPointer<Microphone> self(this);
    ListenerBackend::Events events;
    events.sourcesChanged = [self] { post(self, [](Microphone* m) { emit m->sourcesChanged(); }); };
    events.statusChanged = [self] { post(self, [](Microphone* m) { emit m->statusChanged(); }); };
    events.noteHeard = [self](int note, double cents) {
        post(self, [note, cents](Microphone* m) { emit m->noteHeard(note, cents); });
    };
    events.noteNotTaken = [self](int note, double cents) {
        post(self, [note, cents](Microphone* m) { emit m->noteNotTaken(note, cents); });
    };
    // One report becomes two signals in a single queued call, so the level and the note of the
    // same moment arrive together: (-20.0, 69, 3.5) emits levelChanged(-20.0), then heardNow(69,
    // 3.5).
    events.levelAndNow = [self](double db, int note, double cents) {
        post(self, [db, note, cents](Microphone* m) {
            emit m->levelChanged(db);
            emit m->heardNow(note, cents);
        });
    };
    m_backend.reset(make(std::move(events)));
}

Microphone::~Microphone() = default;

QList<Microphone::Source> Microphone::sources() const
{
    return m_backend ? m_backend->sources() : QList<Source>{};
}

void Microphone::listen(const QString& name)
{
    // Compared before m_listening is overwritten. Without a backend no statusChanged event would
    // ever come, yet the text depends on whether a name is set, so the signal is emitted here, and
    // only for a different name. A backend gets the name even when it is the same.
    const bool changed = m_listening != name;
    m_listening = name;
    if (m_backend)
        m_backend->listen(name);
    else if (changed)
        emit statusChanged();
}

QString Microphone::listening() const
{
    return m_listening;
}

QString Microphone::statusText() const
{
    if (!m_backend) {
        if (m_listening.isEmpty())
            return {};
        // The package only recommends the pitch detection the module needs: say what to
        // install rather than what the loader found missing.
        if (m_missing.contains(QLatin1String("libaubio")))
            return tr("No microphone: install libaubio5 to answer with a microphone");
        return tr("No microphone: it cannot be loaded (%1)").arg(m_missing);
    }
    const QString name = m_backend->description();
    switch (m_backend->state()) {
    case ListenerBackend::State::Off:
        return {};
    case ListenerBackend::State::Waiting:
    case ListenerBackend::State::Listening:
        return tr("Microphone: %1").arg(name);
    case ListenerBackend::State::SourceGone:
        return tr("No microphone: %1 is gone").arg(name);
    case ListenerBackend::State::ServerGone:
        return tr("No microphone: the sound server went away");
    case ListenerBackend::State::NoServer:
        return tr("No microphone: no sound server answered");
    }
    // The switch has no default, so a compiler can warn about a state added later without a text;
    // this line covers a value outside the enum.
    return {};
}

void Microphone::setPaused(bool paused)
{
    // Remembered apart from the backend, so that isPaused() answers without one too.
    m_paused = paused;
    if (m_backend)
        m_backend->setPaused(paused);
}

bool Microphone::isPaused() const
{
    return m_paused;
}

} // namespace ordano
