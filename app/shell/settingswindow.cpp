// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settingswindow.h"

#include "common/keptchoices.h"
#include "common/librarytext.h"

#include "common/colours.h"
#include "common/mirror.h"

#include "common/layouts.h"
#include "common/mnemonics.h"
#include "common/notenames.h"
#include "common/sharedsettings.h"
#include "common/slider.h"
#include "common/windowplace.h"
#include "shell/instruments.h"
#include "shell/microphone.h"
#include "shell/midikeyboard.h"
#include "shell/outputchoice.h"

#include <qortmidi/Outputs.h>

#include <QApplication>
#include <QComboBox>

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace ordano {

namespace {

// The middle of the pan slider's 0 to 127: with 128 steps there is no exact centre, and 64 is the
// first step of the upper half. The constructor starts the slider here and centrePan() returns it
// here.
constexpr int kCentre = 64;

// Gives back the pointer it was handed with its own type kept, so a widget can be created, named
// and stored in its member in one expression.
template <typename W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Builds every control, connects it and lays it out, but leaves the outputs, sound fonts, inputs
// and musical values to onLoad(), and the microphones to setMicrophone(). The device and note name
// lists act as soon as an entry is chosen; channel, volume, pan and instrument are only copied to
// SharedSettings when the window closes.
SettingsWindow::SettingsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // done() hands this name to keepWindowPlace() along with the window, so the name must not
    // change between runs if the place is to be found again.
    setObjectName(QStringLiteral("optionsform"));
    setWindowTitle(tr("Settings"));
    // The window deletes itself once closed, so it has to be created with new, and nobody may use
    // a plain pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    m_channelCaption = named(new QLabel(tr("MIDI Channel"), this), "Label1");
    m_channelBox = named(new QComboBox(this), "Combochannel");
    // Filled in order from 1, so an entry's index is the channel less one; onLoad() and
    // applySettings() convert on that basis.
    for (int channel = 1; channel <= 16; ++channel)
        m_channelBox->addItem(QString::number(channel));
    m_channelBox->setAccessibleName(m_channelCaption->text());
    m_channelCaption->setBuddy(m_channelBox);

    m_velocityCaption = named(new QLabel(tr("Volume (0-127)"), this), "Label2");
    m_velocitySlider = named(new Slider({0, 127, 1, 5, 5}, this), "volumeslider");
    m_velocitySlider->setAccessibleName(m_velocityCaption->text());
    m_velocityCaption->setBuddy(m_velocitySlider);

    m_panCaption = named(new QLabel(tr("Panning"), this), "Label4");
    m_leftLabel = named(new QLabel(tr("L", "the pan slider's left end"), this), "Label5");
    m_rightLabel = named(new QLabel(tr("R", "the pan slider's right end"), this), "Label6");
    m_panSlider = named(new Slider({0, 127, 1, 5, 5}, this), "panslider");
    m_panSlider->setValue(kCentre);
    m_panSlider->setAccessibleName(m_panCaption->text());
    m_panCaption->setBuddy(m_panSlider);
    m_centreButton = named(new QPushButton(tr("Center"), this), "Command1");

    m_instrumentCaption = named(new QLabel(tr("Instrument"), this), "Label3");
    m_instrumentBox = named(new QComboBox(this), "comboinstr");
    // The index in this list is the value kept in SharedSettings::instrument, so entries must stay
    // in the order shownInstrumentEntries() gives them.
    m_instrumentBox->addItems(shownInstrumentEntries());
    m_instrumentBox->setAccessibleName(m_instrumentCaption->text());
    m_instrumentCaption->setBuddy(m_instrumentBox);

    // Where the sound goes: below the musical settings, which keep their places.
    m_outputCaption = named(new QLabel(tr("Output"), this), "outputlabel");
    m_outputBox = named(new QComboBox(this), "outputcombo");
    m_outputBox->setAccessibleName(m_outputCaption->text());
    m_outputCaption->setBuddy(m_outputBox);
    m_soundfontCaption = named(new QLabel(tr("Sound font"), this), "soundfontlabel");
    m_soundfontBox = named(new QComboBox(this), "soundfontcombo");
    m_soundfontBox->setAccessibleName(m_soundfontCaption->text());
    m_soundfontCaption->setBuddy(m_soundfontBox);
    m_inputCaption = named(new QLabel(tr("MIDI input"), this), "midiinputlabel");
    m_inputBox = named(new QComboBox(this), "midiinputcombo");
    m_inputBox->setAccessibleName(m_inputCaption->text());
    m_inputCaption->setBuddy(m_inputBox);
    m_noteNamesCaption = named(new QLabel(tr("Note names"), this), "notenameslabel");
    m_noteNamesBox = named(new QComboBox(this), "notenamescombo");
    // The names themselves, the same in every language.
    m_noteNamesBox->addItem(QStringLiteral("C D E"), static_cast<int>(NoteNaming::Letters));
    m_noteNamesBox->addItem(QStringLiteral("Do Re Mi"), static_cast<int>(NoteNaming::FixedDo));
    m_noteNamesBox->addItem(QStringLiteral("C D E ... H"), static_cast<int>(NoteNaming::German));
    // Looked up by the stored enum value, not by position, so the entries can be reordered freely.
    // This box gets its value here, as onLoad() does not touch it.
    m_noteNamesBox->setCurrentIndex(m_noteNamesBox->findData(static_cast<int>(noteNaming())));
    m_noteNamesBox->setAccessibleName(m_noteNamesCaption->text());
    m_noteNamesCaption->setBuddy(m_noteNamesBox);
    m_microphoneCaption = named(new QLabel(tr("Microphone"), this), "microphonelabel");
    m_microphoneBox = named(new QComboBox(this), "microphonecombo");
    m_microphoneBox->setAccessibleName(m_microphoneCaption->text());
    m_microphoneCaption->setBuddy(m_microphoneBox);
    m_levelMeter = named(new QProgressBar(this), "microphonelevel");
    m_levelMeter->setRange(-60, 0); // dBFS: the quietest a voice in a room gives to full
    m_levelMeter->setValue(-60);
    m_levelMeter->setTextVisible(false);
    m_levelMeter->setAccessibleName(tr("Microphone level"));
    listMicrophones(); // "None" until a microphone is there to choose from
    m_choiceProblem = named(new QLabel(this), "choiceproblem");
    m_choiceProblem->setWordWrap(true);
    // Works on a copy of the label's palette and changes only the text colour, so the rest still
    // follows the desktop's colours.
    QPalette warning = m_choiceProblem->palette();
    warning.setColor(QPalette::WindowText, warningColour(palette()));
    m_choiceProblem->setPalette(warning);
    m_testSoundButton = named(new QPushButton(tr("Test sound"), this), "testsound");

    // Held in a member so that the dialog can be replaced. An empty result means cancelled, and
    // chooseSoundfont() relies on that.
    askSoundfontFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Sound font"),
                                            QStringLiteral("/usr/share/sounds"),
                                            tr("Sound fonts (*.sf2 *.sf3)"));
    };
    // The lists are connected by activated, which is emitted only when the user picks an entry. A
    // signal that also follows changes made by code would call the choose methods each time a list
    // is cleared and refilled, and chooseSoundfont() refills its own list.
    connect(m_outputBox, &QComboBox::activated, this, &SettingsWindow::chooseOutput);
    connect(m_soundfontBox, &QComboBox::activated, this, &SettingsWindow::chooseSoundfont);
    // Passed straight on as this window's own signal; whoever is connected to it has to make the
    // sound.
    connect(m_testSoundButton, &QPushButton::clicked, this, &SettingsWindow::testSoundRequested);
    connect(m_inputBox, &QComboBox::activated, this, &SettingsWindow::chooseInput);
    connect(m_noteNamesBox, &QComboBox::activated, this, &SettingsWindow::chooseNoteNames);
    connect(m_microphoneBox, &QComboBox::activated, this, &SettingsWindow::chooseMicrophone);
    assignMnemonics({{m_centreButton}, {m_testSoundButton}});
    layOut();
    mirrorForRightToLeft(this, width());
    // The pan slider runs from left to right on every desktop: once the two letters above
    // its ends have changed sides, they change names, so L stays over the left end.
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        const QString left = m_leftLabel->text();
        m_leftLabel->setText(m_rightLabel->text());
        m_rightLabel->setText(left);
    }
    setLayoutTabOrder(this);

    connect(m_centreButton, &QPushButton::clicked, this, &SettingsWindow::centrePan);
}

// Three columns: captions, controls, and a last one that only the Center button has to itself.
// Wide controls span the last two or all three.
void SettingsWindow::layOut()
{
    // The musical settings first, each caption beside its control (the instrument's list
    // under its caption, across the window); then where the sound goes and what comes in;
    // a problem with a choice, and Test sound at the foot.
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_channelCaption, 0, 0);
    grid->addWidget(m_channelBox, 0, 1, Qt::AlignLeading);
    grid->addWidget(m_velocityCaption, 1, 0);
    grid->addWidget(m_velocitySlider, 1, 1);
    auto* pan = new QGridLayout;
    // Without spacing the two letters sit directly on the slider whose ends they mark.
    pan->setVerticalSpacing(0);
    pan->addWidget(m_leftLabel, 0, 0, Qt::AlignLeading);
    pan->addWidget(m_rightLabel, 0, 1, Qt::AlignTrailing);
    pan->addWidget(m_panSlider, 1, 0, 1, 2);
    grid->addWidget(m_panCaption, 2, 0);
    grid->addLayout(pan, 2, 1);
    // Aligned to the bottom so that the button stands level with the slider, not with the letters
    // above it.
    grid->addWidget(m_centreButton, 2, 2, Qt::AlignBottom);
    grid->addWidget(m_instrumentCaption, 3, 0, 1, 3);
    grid->addWidget(m_instrumentBox, 4, 0, 1, 3);
    int row = 5;
    for (const auto& [caption, field] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {m_outputCaption, m_outputBox},
             {m_soundfontCaption, m_soundfontBox},
             {m_inputCaption, m_inputBox},
             {m_noteNamesCaption, m_noteNamesBox}}) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
    }
    auto* microphone = new QHBoxLayout;
    microphone->addWidget(m_microphoneBox, 1);
    microphone->addWidget(m_levelMeter);
    m_levelMeter->setFixedWidth(fontMetrics().averageCharWidth() * 6);
    grid->addWidget(m_microphoneCaption, row, 0);
    grid->addLayout(microphone, row, 1, 1, 2);
    ++row;
    // Two lines of room, so that a problem shown does not make the window jump.
    m_choiceProblem->setMinimumHeight(fontMetrics().lineSpacing() * 2 + 2);
    grid->addWidget(m_choiceProblem, row++, 0, 1, 3);
    grid->addWidget(m_testSoundButton, row, 0, 1, 3, Qt::AlignTrailing);
    grid->setColumnStretch(1, 1);
    // Spare height goes to the problem's row, which keeps Test sound at the foot. The four pairs
    // fill rows 5 to 8, the microphone row 9 and the problem row 10; row is then 11, so row - 1 is
    // the problem's.
    grid->setRowStretch(row - 1, 1);
    // The lists are as wide as their longest entries need, up to a third of a common screen.
    for (QComboBox* box :
         {m_instrumentBox, m_outputBox, m_soundfontBox, m_inputBox, m_microphoneBox})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Under this size policy the width asked for comes from these character counts and not from
    // the entries, so a device with a long name does not widen the window.
    m_instrumentBox->setMinimumContentsLength(24);
    for (QComboBox* box : {m_outputBox, m_soundfontBox, m_inputBox, m_microphoneBox})
        box->setMinimumContentsLength(20);
}

// Fills the device lists and shows the shared musical values. It has to run before the window
// closes, because applySettings() writes back whatever the controls hold. The keyboard should be
// set by then too, or the input list stays disabled at "None".
void SettingsWindow::onLoad()
{
    listOutputs();
    listSoundfonts();
    listInputs();
    // Channels count from 1 and entries from 0: channel 10 is entry 9.
    m_channelBox->setCurrentIndex(SharedSettings::channel - 1);
    m_velocitySlider->setValue(SharedSettings::velocity);
    m_instrumentBox->setCurrentIndex(SharedSettings::instrument);
    m_panSlider->setValue(SharedSettings::pan);
}

void SettingsWindow::listOutputs()
{
    // Asks for the output in effect, which is not necessarily the saved one, since the environment
    // can decide it.
    const QString current = QString::fromStdString(qortmidi::outputInEffect());
    m_outputBox->clear();
    for (const qortmidi::OutputInfo& output : qortmidi::listOutputs())
        m_outputBox->addItem(shownMessage(output.labelMessage), QString::fromStdString(output.id));
    // Searched by id, as the labels are translated text; -1 means that the current output is not
    // among those listed.
    int index = m_outputBox->findData(current);
    if (index < 0) {
        // Chosen earlier and gone now (a synthesizer that is not running): still shown.
        m_outputBox->addItem(tr("%1 (not available)").arg(current), current);
        index = m_outputBox->count() - 1;
    }
    m_outputBox->setCurrentIndex(index);
    readItemsLeftToRight(m_outputBox);
    // ORDANO_MIDI_OUT decides while it is set.
    m_outputBox->setEnabled(!qortmidi::outputSetByEnvironment());
}

// Rebuilds the list from the saved choice: Default first, then the installed fonts, a saved font
// found elsewhere, and Other... at the end.
void SettingsWindow::listSoundfonts()
{
    const QString saved = loadOutputChoice().soundfont;
    m_soundfontBox->clear();
    m_soundfontBox->addItem(tr("Default"), QString());
    for (const std::string& file : qortmidi::installedSoundfonts()) {
        const QString path = QString::fromStdString(file);
        m_soundfontBox->addItem(QFileInfo(path).completeBaseName(), path);
    }
    int index = m_soundfontBox->findData(saved);
    // A font picked by hand is not among the installed ones and gets an entry of its own. It shows
    // its whole file name: Grand.sf2 is listed as "Grand" when installed, but as "Grand.sf2" here.
    if (index < 0) {
        m_soundfontBox->addItem(QFileInfo(saved).fileName(), saved);
        index = m_soundfontBox->count() - 1;
    }
    // The data is a marker and not a path; chooseSoundfont() compares with this exact text, so
    // both must change together.
    m_soundfontBox->addItem(tr("Other..."), QStringLiteral("<other>"));
    m_soundfontBox->setCurrentIndex(index);
    // Remembered so that chooseSoundfont() can go back to this entry when the dialog is cancelled
    // or the file is refused.
    m_soundfontIndex = index;
    readItemsLeftToRight(m_soundfontBox);
}

void SettingsWindow::chooseOutput()
{
    const QString id = m_outputBox->currentData().toString();
    // The saved choice also holds the sound font and the MIDI input. Loading it first and changing
    // one field keeps the others as they were.
    SavedOutputChoice choice = loadOutputChoice();
    choice.output = id;
    const QString notSaved = saveOutputChoice(choice);
    // Done whether or not saving worked: a failed save only costs the next start, and
    // showNotSaved() says so.
    qortmidi::chooseOutput(id.toStdString());
    showNotSaved(notSaved);
    emit outputChosen();
}

// Turns the entry into a path, checks it, and only then saves it and puts it to use. Each early
// return leaves both the saved font and the one in use untouched.
void SettingsWindow::chooseSoundfont()
{
    QString path = m_soundfontBox->currentData().toString();
    if (path == QLatin1String("<other>")) {
        path = askSoundfontFile(this);
        if (path.isEmpty()) {
            // The box already shows Other... by the time this runs, so it has to be set back by
            // hand.
            m_soundfontBox->setCurrentIndex(m_soundfontIndex);
            return;
        }
    }
    // A file that is no soundfont never replaces the one that sounds.
    if (!path.isEmpty()) {
        // An empty message means that the file can be used. Default has no path and skips this
        // check.
        const qortmidi::Message problem = qortmidi::soundfontTrouble(path.toStdString());
        if (!problem.empty()) {
            m_choiceProblem->setText(shownMessage(problem));
            m_soundfontBox->setCurrentIndex(m_soundfontIndex);
            return;
        }
    }
    SavedOutputChoice choice = loadOutputChoice();
    choice.soundfont = path;
    const QString notSaved = saveOutputChoice(choice);
    qortmidi::chooseSoundfont(path.toStdString());
    showNotSaved(notSaved);
    // Comes after saving, because the list is built from the saved choice; this gives a file
    // picked through Other... its entry and renews m_soundfontIndex.
    listSoundfonts();
    emit outputChosen();
}

void SettingsWindow::listInputs()
{
    m_inputBox->clear();
    m_inputBox->addItem(readingLeftToRight(tr("None")), QString());
    if (!m_keyboard || !m_keyboard->present()) {
        m_inputBox->setEnabled(false); // no MIDI system: no input
        return;
    }
    m_inputBox->setEnabled(true);
    for (const MidiKeyboard::Source& source : m_keyboard->sources())
        m_inputBox->addItem(source.label, source.id);
    const QString current = m_keyboard->connected();
    int index = m_inputBox->findData(current);
    // With nothing connected there is no missing device to name, so only a non-empty id gets the
    // "not available" entry.
    if (index < 0 && !current.isEmpty()) {
        m_inputBox->addItem(tr("%1 (not available)").arg(current), current);
        index = m_inputBox->count() - 1;
    }
    // A search that found nothing gives -1, which would leave the box blank; it becomes 0, the
    // "None" entry.
    m_inputBox->setCurrentIndex(std::max(index, 0));
    readItemsLeftToRight(m_inputBox);
}

void SettingsWindow::chooseInput()
{
    if (!m_keyboard)
        return;
    const QString id = m_inputBox->currentData().toString();
    if (m_keyboard->connectTo(id))
        m_choiceProblem->clear();
    else
        m_choiceProblem->setText(m_keyboard->failureReason());
    // The input is saved even if connecting failed, so the user's choice is kept while the reason
    // stays on show.
    SavedOutputChoice choice = loadOutputChoice();
    choice.midiInput = id;
    // Called only when saving failed. With an empty reason showNotSaved() clears the label, which
    // would wipe out a connection failure shown just above.
    if (const QString notSaved = saveOutputChoice(choice); !notSaved.isEmpty())
        showNotSaved(notSaved);
}

// Null is accepted and leaves the list disabled at "None". Otherwise the list follows the
// microphone's sources as they come and go, and the meter follows its level.
void SettingsWindow::setMicrophone(Microphone* microphone)
{
    m_microphone = microphone;
    listMicrophones();
    if (!m_microphone)
        return;
    connect(m_microphone, &Microphone::sourcesChanged, this, &SettingsWindow::listMicrophones);
    // A progress bar ignores values outside its range, so without the clamp a level of -75 would
    // leave the bar at its previous reading instead of at -60. Naming this window as the context
    // ends the connection when the window deletes itself.
    connect(m_microphone, &Microphone::levelChanged, this,
            [this](double db) { m_levelMeter->setValue(std::clamp(qRound(db), -60, 0)); });
}

// Takes the list by value because it sorts it. The first pass makes the texts and counts them, the
// second tells equal ones apart; a single pass would not yet know, at the first of two, that
// another follows.
QList<QPair<ListenerBackend::Source, QString>>
SettingsWindow::shownMicrophones(QList<ListenerBackend::Source> sources)
{
    // Microphones first, then what the sinks play (their monitors), each marked as such;
    // two of one name are told apart by the server's name for them.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const ListenerBackend::Source& a, const ListenerBackend::Source& b) {
                         // True only for a microphone against a monitor. Two of a kind compare as
                         // equal, and the stable sort leaves them in the order they were given.
                         return !a.monitor && b.monitor;
                     });
    QList<QPair<ListenerBackend::Source, QString>> shown;
    QHash<QString, int> times;
    for (const ListenerBackend::Source& source : sources) {
        QString text = source.description;
        if (source.monitor) {
            // PulseAudio names them "Monitor of SINK" in English.
            text.remove(QRegularExpression(QStringLiteral("^Monitor of ")));
            // The English prefix gives way to a translatable one: "Monitor of Speakers" becomes
            // "Monitor: Speakers".
            text =
                tr("Monitor: %1", "what a sound output plays, offered as a microphone").arg(text);
        }
        shown.append({source, text});
        // Counted after the monitor wording is added, so a microphone and a monitor with the same
        // description do not count as two of one name.
        ++times[text];
    }
    // The counts stay fixed during this pass, so every one of the equals is marked: two called
    // "USB Audio" with the names a and b become "USB Audio (a)" and "USB Audio (b)".
    for (auto& [source, text] : shown)
        if (times.value(text) > 1)
            text = QStringLiteral("%1 (%2)").arg(text, source.name);
    return shown;
}

// Runs again on each sourcesChanged, so it starts from an empty box and takes the selection from
// the microphone itself, not from what the box showed before.
void SettingsWindow::listMicrophones()
{
    m_microphoneBox->clear();
    m_microphoneBox->addItem(tr("None"), QString());
    m_microphoneBox->setEnabled(m_microphone != nullptr);
    if (!m_microphone)
        return;
    const QString current = m_microphone->listening();
    // Listening to nothing counts as listed, as "None" stands for it; otherwise an entry without a
    // name would be added as not available.
    bool listed = current.isEmpty();
    for (const auto& [source, shown] : shownMicrophones(m_microphone->sources())) {
        m_microphoneBox->addItem(readingLeftToRight(shown), source.name);
        listed = listed || source.name == current;
    }
    // A chosen source that is not there now stays chosen, and says so.
    if (!listed)
        m_microphoneBox->addItem(tr("%1 (not available)").arg(current), current);
    m_microphoneBox->setCurrentIndex(m_microphoneBox->findData(current));
}

void SettingsWindow::chooseMicrophone()
{
    if (!m_microphone)
        return;
    const QString source = m_microphoneBox->currentData().toString();
    m_microphone->listen(source);
    showNotSaved(saveMicrophoneChoice(source));
}

void SettingsWindow::chooseNoteNames()
{
    const auto naming = static_cast<NoteNaming>(m_noteNamesBox->currentData().toInt());
    // Picking the entry that is already current emits activated too; nothing has changed then, so
    // nothing is saved or announced.
    if (naming == noteNaming())
        return;
    // Set before the signal goes out, so that whoever redraws on noteNamesChosen() already reads
    // the new naming.
    setNoteNaming(naming);
    showNotSaved(keepNoteNaming(naming));
    emit noteNamesChosen();
}

// Takes the result of a save, where empty means that it worked. Success also clears an earlier
// problem, so a caller with another message on show must not pass an empty reason.
void SettingsWindow::showNotSaved(const QString& why)
{
    // The choice works now; only the next start would not know it.
    if (why.isEmpty())
        m_choiceProblem->clear();
    else
        m_choiceProblem->setText(tr("In use now, but not kept for the next start: %1").arg(why));
}

void SettingsWindow::centrePan()
{
    m_panSlider->setValue(kCentre);
}

// QDialog's accept() and reject() both end here, and its close event goes through reject(), so
// overriding this one method covers them all.
void SettingsWindow::done(int result)
{
    // Every way of closing (the close box, Escape) applies the settings, once, and keeps
    // where the window stood.
    applySettings();
    // The place is taken while the window is still shown; QDialog::done() hides it and sets off
    // its deletion.
    keepWindowPlace(this, objectName());
    QDialog::done(result);
}

void SettingsWindow::applySettings()
{
    if (m_unloaded)
        return;
    // Set before anything is emitted, so a slot that closes the window again finds the work done
    // and does not repeat it.
    m_unloaded = true;
    SharedSettings::channel = m_channelBox->currentIndex() + 1;
    SharedSettings::velocity = m_velocitySlider->value();
    SharedSettings::instrument = m_instrumentBox->currentIndex();
    SharedSettings::pan = m_panSlider->value();
    // Takes no arguments, so the four shared values have to be set before it is called.
    keepSoundSettings(); // for the next run too
    // Comes last, so that receivers find the new values already in SharedSettings.
    emit unloaded();
}

} // namespace ordano
