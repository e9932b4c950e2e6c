// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/eventtime.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

namespace qortmidi {
class MidiInput;
}

namespace ordano {

/// MIDI in for the program: Ordano's input port, tied to the keyboard chosen in Settings.
/// Note-ons arrive on the GUI thread as noteOn(); everything else is dropped.
class MidiKeyboard : public QObject {
    Q_OBJECT
public:
    struct Source {
        QString id;
        QString label;
    };

    explicit MidiKeyboard(QObject* parent = nullptr);
    ~MidiKeyboard() override;

    /// False where no MIDI system is present: there is no input then.
    bool present() const;
    QVector<Source> sources() const;
    /// Ties the input to @p id (empty: none); false with the reason when it is not there.
    bool connectTo(const QString& id);
    QString connected() const;
    QString failureReason() const;
    /// "MIDI in: NAME" while a keyboard is tied, "No MIDI in: REASON" while the chosen one
    /// is away, else empty.
    QString statusText() const;
    /// Follows the MIDI systems: the port again once its JACK server is back, tied to the
    /// chosen keyboard. Emits connectionChanged() when something changed.
    void maintain();

signals:
    /// A note-on, and when it reached the program (on the MIDI system's thread, before
    /// the GUI thread had time for it).
    void noteOn(int note, SteadyTime at);
    /// After every connectTo(), whether it succeeded or not.
    void connectionChanged();

private:
    std::unique_ptr<qortmidi::MidiInput> m_input;
    QString m_chosen; // the id last asked for
};

} // namespace ordano
