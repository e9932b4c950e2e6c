// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/notenames.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QSettings;
class QComboBox;
class QSlider;

namespace ordano {

/// What a window was set to, kept with QSettings under the window's group and given back
/// in a later run (or when the window opens again): ticked boxes, chosen options, list
/// items and slider values. Nothing is kept before restore(): what a window sets while it
/// loads its first-start state is not a choice of the user's.
class KeptChoices : public QObject {
    Q_OBJECT
public:
    KeptChoices(const QString& group, QObject* parent);
    ~KeptChoices() override;

    /// Which of @p boxes are ticked, as a list of their places.
    void keepTicks(const QString& key, std::vector<QCheckBox*> boxes);
    /// Which of @p options is chosen (radio buttons, or a check box alone).
    void keepOption(const QString& key, std::vector<QAbstractButton*> options);
    void keepTicked(const QString& key, QAbstractButton* box);
    /// The item chosen from @p combo's list; a typed text is no item and is not kept.
    void keepItem(const QString& key, QComboBox* combo);
    void keepValue(const QString& key, QSlider* slider);

    /// Gives every control what was kept for it (where it is still valid for the control),
    /// then keeps every later change.
    void restore();
    /// Writes what is waiting now rather than on the next turn of the event loop (while the
    /// controls still exist: their window calls it as it goes).
    void saveNow();

private:
    struct Entry {
        QString key;
        std::function<QVariant()> read;
        std::function<void(const QVariant&)> apply;
        std::function<void()> connectChanged; // keeps every later change of the control
    };
    void saveSoon();
    void save();

    QString m_group;
    std::vector<Entry> m_entries;
    bool m_restored = false;
    bool m_saveQueued = false;
};

/// Writes what @p settings holds to its file now; empty when it was written, else why not
/// ("the settings file FILE cannot be written"), for the settings window to say.
QString writtenOrWhyNot(QSettings& settings);

/// The settings window's channel, instrument, volume and pan: kept when it applies them,
/// given back to the run's settings where a value was kept (and is in its range).
void keepSoundSettings();
void restoreKeptSoundSettings();
/// The volume alone, where one was kept: a window that sets the designed volume when it
/// loads leaves the student's own.
void restoreKeptVolume();
/// The note names chosen in the settings window: kept (empty, or why not), and at start
/// given back, else those of @p locale's language.
QString keepNoteNaming(NoteNaming naming);
void restoreNoteNaming(const QLocale& locale);

} // namespace ordano
