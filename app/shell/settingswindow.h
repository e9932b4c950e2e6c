#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace ordano {

class Slider;

/// The settings window: shows the four shared settings when it loads and writes them
/// back when it closes, however it is closed. It sends nothing itself.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent);

    void onLoad();
    void centrePan();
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

signals:
    void unloaded();

private:
    void applySettings();
    bool m_unloaded = false;
};

} // namespace ordano
