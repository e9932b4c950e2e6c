// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/midikeyboard.h"

#include "common/librarytext.h"

#include <qortmidi/MidiInput.h>

#include <QMetaObject>

namespace ordano {

// Turns messages from a MIDI input into Qt signals. The input's callback keeps only note-ons, on
// any channel, and queues them to this object's thread. The chosen id is stored apart from the one
// actually connected, and the status text is made by comparing the two.
MidiKeyboard::MidiKeyboard(QObject* parent) : QObject(parent)
{
    m_input = std::make_unique<qortmidi::MidiInput>([this](int status, int data1, int data2) {
        // The MIDI system's thread: the windows only ever hear of it on the GUI thread.
        if ((status & 0xF0) != 0x90 || data2 == 0)
            return;
        // Taken before queueing, so that a busy GUI thread does not make the answer look late.
        const SteadyTime at = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(
            this, [this, data1, at] { emit noteOn(data1, at); }, Qt::QueuedConnection);
    });
}

MidiKeyboard::~MidiKeyboard()
{
    // Done first, while the object the callback captured is still whole.
    m_input.reset(); // no more messages from here on
}

bool MidiKeyboard::present() const
{
    return m_input->present();
}

QVector<MidiKeyboard::Source> MidiKeyboard::sources() const
{
    QVector<Source> list;
    for (const qortmidi::OutputInfo& s : m_input->sources())
        list.push_back({QString::fromStdString(s.id), QString::fromStdString(s.label)});
    return list;
}

bool MidiKeyboard::connectTo(const QString& id)
{
    // Stored before the attempt, so that statusText() can explain a failed choice.
    m_chosen = id;
    const bool ok = m_input->connect(id.toStdString());
    emit connectionChanged();
    return ok;
}

QString MidiKeyboard::connected() const
{
    return QString::fromStdString(m_input->connected());
}

QString MidiKeyboard::failureReason() const
{
    return shownMessage(m_input->failureReason());
}

QString MidiKeyboard::statusText() const
{
    const QString id = connected();
    // Drops the text before the first colon and keeps later ones: "alsa:a:b" shows as "a:b".
    if (!id.isEmpty())
        return tr("MIDI in: %1").arg(id.section(QLatin1Char(':'), 1));
    if (m_chosen.isEmpty() || m_chosen == QLatin1String("none") || failureReason().isEmpty())
        return {};
    return tr("No MIDI in: %1").arg(failureReason());
}

void MidiKeyboard::maintain()
{
    if (m_input->maintain())
        emit connectionChanged();
}

} // namespace ordano
