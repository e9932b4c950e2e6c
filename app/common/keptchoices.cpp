// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/keptchoices.h"

#include "common/sharedsettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QSettings>
#include <QSlider>
#include <QStringList>
#include <QTemporaryFile>

#include <array>
#include <optional>

namespace ordano {

namespace {

// A kept value longer than this is no choice of ours: a damaged or foreign file.
constexpr int kLongestKept = 256;

// Reads a kept value as a whole number by way of its text, since a settings file may hand numbers
// back as strings: "12" gives 12, while "12a", a missing value or an overlong text gives false. On
// false *out is left as it was, so callers start from -1 and test the result first. Ranges are
// left to the caller.
bool isInt(const QVariant& v, int* out)
{
    if (!v.isValid() || v.toString().size() > kLongestKept)
        return false;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    if (ok)
        *out = n;
    return ok;
}

} // namespace

KeptChoices::KeptChoices(const QString& group, QObject* parent) : QObject(parent), m_group(group) {}

// Writes nothing itself. A save still queued is dropped by Qt along with the object, which is why
// saveNow() has to come first.
KeptChoices::~KeptChoices() = default;

void KeptChoices::saveNow()
{
    // With no change waiting the file is left alone. The queued call is not withdrawn: if the
    // object lives on, save() runs once more and writes the same state.
    if (m_saveQueued)
        save();
}

// Kept as the places of the ticked boxes joined by commas: the first and third of four give "0,2".
// The places are positions in the vector, so reordering the boxes changes what an older list
// means. The lambdas hold plain pointers, so the boxes must outlive each read and apply.
void KeptChoices::keepTicks(const QString& key, std::vector<QCheckBox*> boxes)
{
    Entry e;
    e.key = key;
    e.read = [boxes] {
        QStringList ticked;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->isChecked())
                ticked << QString::number(i);
        return QVariant(ticked.join(QLatin1Char(',')));
    };
    e.apply = [boxes](const QVariant& v) {
        const QString text = v.toString();
        if (text.size() > kLongestKept)
            return;
        // The list is checked in full before a box is touched. With four boxes "0,9" changes
        // nothing, rather than ticking the first and then stopping.
        std::vector<bool> ticked(boxes.size(), false);
        for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int i = part.toInt(&ok);
            if (!ok || i < 0 || i >= static_cast<int>(boxes.size()))
                return; // not a list this window wrote: its first-start ticks stay
            ticked[static_cast<std::size_t>(i)] = true;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(ticked[i]);
    };
    e.connectChanged = [this, boxes] {
        for (QCheckBox* b : boxes)
            connect(b, &QCheckBox::toggled, this, &KeptChoices::saveSoon);
    };
    m_entries.push_back(std::move(e));
}

void KeptChoices::keepOption(const QString& key, std::vector<QAbstractButton*> options)
{
    Entry e;
    e.key = key;
    e.read = [options] {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i]->isChecked())
                return QVariant(static_cast<int>(i));
        // With no option chosen the value is invalid, and save() then leaves the earlier kept
        // place alone.
        return QVariant();
    };
    e.apply = [options](const QVariant& v) {
        int i = -1;
        if (isInt(v, &i) && i >= 0 && i < static_cast<int>(options.size()))
            options[static_cast<std::size_t>(i)]->setChecked(true);
    };
    e.connectChanged = [this, options] {
        for (QAbstractButton* b : options)
            connect(b, &QAbstractButton::toggled, this, &KeptChoices::saveSoon);
    };
    m_entries.push_back(std::move(e));
}

void KeptChoices::keepTicked(const QString& key, QAbstractButton* box)
{
    Entry e;
    e.key = key;
    e.read = [box] { return QVariant(box->isChecked() ? 1 : 0); };
    e.apply = [box](const QVariant& v) {
        int i = -1;
        // Only 0 and 1 are taken; another number leaves the box as the window set it.
        if (isInt(v, &i) && (i == 0 || i == 1))
            box->setChecked(i == 1);
    };
    e.connectChanged = [this, box] {
        connect(box, &QAbstractButton::toggled, this, &KeptChoices::saveSoon);
    };
    m_entries.push_back(std::move(e));
}

void KeptChoices::keepItem(const QString& key, QComboBox* combo)
{
    Entry e;
    e.key = key;
    e.read = [combo] {
        const int index = combo->currentIndex();
        // A typed text chooses no item: what was chosen before stays kept.
        if (index < 0 || (combo->isEditable() && combo->currentText() != combo->itemText(index)))
            return QVariant();
        return QVariant(index);
    };
    e.apply = [combo](const QVariant& v) {
        int i = -1;
        // Checked against the items there are at restore(), so the combo box must be filled before
        // that call.
        if (isInt(v, &i) && i >= 0 && i < combo->count())
            combo->setCurrentIndex(i);
    };
    e.connectChanged = [this, combo] {
        connect(combo, &QComboBox::currentIndexChanged, this, &KeptChoices::saveSoon);
    };
    m_entries.push_back(std::move(e));
}

void KeptChoices::keepValue(const QString& key, QSlider* slider)
{
    Entry e;
    e.key = key;
    e.read = [slider] { return QVariant(slider->value()); };
    e.apply = [slider](const QVariant& v) {
        int i = -1;
        // A value outside the slider's present range is ignored, not moved to the nearest end:
        // with a range of 0 to 127, a kept 200 leaves the slider where it stands.
        if (isInt(v, &i) && i >= slider->minimum() && i <= slider->maximum())
            slider->setValue(i);
    };
    e.connectChanged = [this, slider] {
        connect(slider, &QSlider::valueChanged, this, &KeptChoices::saveSoon);
    };
    m_entries.push_back(std::move(e));
}

// To be called once, after the last keep...() call: an entry added later is neither given its
// value nor connected, and a second call returns at once.
void KeptChoices::restore()
{
    if (m_restored)
        return;
    {
        const QSettings settings;
        for (const Entry& e : m_entries) {
            const QVariant v = settings.value(m_group + QLatin1Char('/') + e.key);
            if (v.isValid())
                e.apply(v);
        }
    }
    m_restored = true;
    // Connected only after every value has been applied; otherwise restoring would itself count as
    // a change and queue a save. Signals to the window's own slots are not blocked while values
    // are applied.
    for (const Entry& e : m_entries)
        e.connectChanged();
}

void KeptChoices::saveSoon()
{
    // A preset button ticks a dozen boxes at once: one write for them all.
    if (m_saveQueued)
        return;
    m_saveQueued = true;
    // Queued, so the controls are read once the event loop turns and the whole burst of changes is
    // over.
    QMetaObject::invokeMethod(this, &KeptChoices::save, Qt::QueuedConnection);
}

void KeptChoices::save()
{
    if (!m_restored)
        return;
    // Cleared before the controls are read, so a change from here on can queue a save of its own.
    m_saveQueued = false;
    QSettings settings;
    for (const Entry& e : m_entries) {
        const QVariant v = e.read();
        // An invalid value means there is no choice to keep: the key stays untouched instead of
        // being overwritten or removed.
        if (v.isValid())
            settings.setValue(m_group + QLatin1Char('/') + e.key, v);
    }
}

namespace {

struct SoundSetting {
    const char* key;
    // Points at the run's setting itself: reading and writing through it need no further copying,
    // and its address tells the entries apart.
    std::int32_t* value;
    int lowest;
    int highest;
};

std::array<SoundSetting, 4> soundSettings()
{
    return {{{"sound/channel", &SharedSettings::channel, 1, 16},
             {"sound/instrument", &SharedSettings::instrument, 0, 127},
             {"sound/velocity", &SharedSettings::velocity, 0, 127},
             {"sound/pan", &SharedSettings::pan, 0, 127}}};
}

// Gives nothing both for a missing value and for one outside lowest to highest, so callers simply
// keep the current setting. A kept channel of 0 or 17 is refused, 1 and 16 are accepted.
std::optional<int> keptSetting(const QSettings& settings, const SoundSetting& s)
{
    int v = -1;
    if (isInt(settings.value(QLatin1String(s.key)), &v) && v >= s.lowest && v <= s.highest)
        return v;
    return std::nullopt;
}

} // namespace

QString writtenOrWhyNot(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    if (settings.status() == QSettings::FormatError) {
        // The file was no settings file when it was read; the sync has written it anew
        // (what could not be read is lost either way). Kept if what is on disk now reads
        // back whole: read from a copy, since Qt answers for the file itself from memory.
        QTemporaryFile copy;
        QFile written(settings.fileName());
        // The copy is flushed because it is opened again by name below, and bytes still in the
        // buffer would be missing there.
        if (copy.open() && written.open(QIODevice::ReadOnly) && copy.write(written.readAll()) >= 0 &&
            copy.flush()) {
            const QSettings again(copy.fileName(), QSettings::IniFormat);
            // An empty file also reads without error, so at least one key is asked for before the
            // write counts as done.
            if (again.status() == QSettings::NoError && !again.allKeys().isEmpty())
                return {};
        }
    }
    return QCoreApplication::translate("ordano::SettingsWindow",
                                       "the settings file %1 cannot be written")
        .arg(settings.fileName());
}

void keepSoundSettings()
{
    QSettings settings;
    for (const SoundSetting& s : soundSettings())
        settings.setValue(QLatin1String(s.key), *s.value);
}

void restoreKeptSoundSettings()
{
    const QSettings settings;
    for (const SoundSetting& s : soundSettings())
        if (const std::optional<int> v = keptSetting(settings, s))
            *s.value = *v;
}

void restoreKeptVolume()
{
    const QSettings settings;
    // The entry is picked by address, so the volume is held to the same key and range as in the
    // table, and the other three settings stay as they are.
    for (const SoundSetting& s : soundSettings())
        if (s.value == &SharedSettings::velocity)
            if (const std::optional<int> v = keptSetting(settings, s))
                *s.value = *v;
}

namespace {

constexpr const char* kNoteNamingKey = "display/notenames";
// As the settings file writes them: words rather than numbers that a reordering would change.
constexpr std::array<std::pair<NoteNaming, const char*>, 3> kNamings{
    {{NoteNaming::Letters, "letters"},
     {NoteNaming::FixedDo, "fixed-do"},
     {NoteNaming::German, "german"}}};

} // namespace

QString keepNoteNaming(NoteNaming naming)
{
    QSettings settings;
    for (const auto& [n, word] : kNamings)
        if (n == naming)
            settings.setValue(QLatin1String(kNoteNamingKey), QLatin1String(word));
    return writtenOrWhyNot(settings);
}

void restoreNoteNaming(const QLocale& locale)
{
    // A missing key or an unknown word matches none of the three namings and falls through to the
    // locale's. The comparison is exact, including case.
    const QString kept = QSettings().value(QLatin1String(kNoteNamingKey)).toString();
    for (const auto& [n, word] : kNamings)
        if (kept == QLatin1String(word)) {
            setNoteNaming(n);
            return;
        }
    setNoteNaming(noteNamingFor(locale));
}

} // namespace ordano
