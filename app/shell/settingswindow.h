// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/listenerbackend.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ordano {

class Microphone;
class MidiKeyboard;
class Slider;

/// The settings window: shows the four shared settings when it loads and writes them
/// back when it closes, however it is closed. Below them it chooses the output and the
/// soundfont: such a choice takes effect at once and is kept for the next start. It sends
/// nothing itself; "Test sound" asks the shell to play on the output.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent);

    void onLoad();
    void centrePan();
    /// The microphone list's entries for @p sources: microphones first, then the sinks'
    /// monitors, marked; two of one name told apart by the server's name for them.
    static QList<QPair<ListenerBackend::Source, QString>>
    shownMicrophones(QList<ListenerBackend::Source> sources);
    void done(int result) override;

    QLabel* m_channelCaption;
    QComboBox* m_channelBox;
    QLabel* m_velocityCaption;
    Slider* m_velocitySlider;
    QLabel* m_panCaption;
    QLabel* m_leftLabel;
    QLabel* m_rightLabel;
    Slider* m_panSlider;
    QPushButton* m_centreButton;
    QLabel* m_instrumentCaption;
    QComboBox* m_instrumentBox;
    QLabel* m_outputCaption;
    QComboBox* m_outputBox;
    QLabel* m_soundfontCaption;
    QComboBox* m_soundfontBox;
    QLabel* m_inputCaption;
    QComboBox* m_inputBox;
    QLabel* m_noteNamesCaption;
    QComboBox* m_noteNamesBox; // "C D E", "Do Re Mi", "C D E ... H"
    QLabel* m_microphoneCaption;
    QComboBox* m_microphoneBox; // "None", then the sound server's sources
    QProgressBar* m_levelMeter; // what the chosen microphone hears
    QLabel* m_choiceProblem;
    QPushButton* m_testSoundButton;

    /// Asks for a soundfont file ("Other..."); empty when none was chosen. Replaced in tests.
    std::function<QString(QWidget* parent)> askSoundfontFile;

signals:
    void unloaded();
    /// The output or the soundfont changed: the shell reopens the output.
    void outputChosen();
    void testSoundRequested();
    /// Another way of naming the notes was chosen: the windows name them so at once.
    void noteNamesChosen();

public:
    /// The MIDI input whose keyboard the window chooses; without one the choice is off.
    void setMidiKeyboard(MidiKeyboard* keyboard) { m_keyboard = keyboard; }
    /// The microphone whose source the window chooses; without one the choice is off.
    void setMicrophone(Microphone* microphone);

private:
    void layOut();
    /// Says in the window that a choice could not be saved (@p why), or clears the line.
    void showNotSaved(const QString& why);
    void applySettings();
    void listOutputs();
    void listSoundfonts();
    void chooseOutput();
    void chooseSoundfont();
    void listInputs();
    void chooseInput();
    void chooseNoteNames();
    void listMicrophones();
    void chooseMicrophone();
    Microphone* m_microphone = nullptr;
    MidiKeyboard* m_keyboard = nullptr;
    bool m_unloaded = false;
    int m_soundfontIndex = 0; // the entry chosen before "Other..."
};

} // namespace ordano
