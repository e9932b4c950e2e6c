#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace ordano {

class Slider;

/// The settings window: shows the four shared settings when it loads and writes them
/// back when it closes, however it is closed. It sends nothing itself.
class optionsform : public QDialog {
    Q_OBJECT
public:
    explicit optionsform(QWidget* parent);

    void Form_Load();
    void Command1_Click();
    void done(int result) override;

    QLabel* Label1;
    QComboBox* Combochannel;
    QLabel* Label2;
    Slider* volumeslider;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    Slider* panslider;
    QPushButton* Command1;
    QLabel* Label3;
    QComboBox* comboinstr;

signals:
    void unloaded();

private:
    void Form_Unload();
    bool m_unloaded = false;
};

} // namespace ordano
