#pragma once

#include <QPushButton>

namespace ordano {

/// One key of the on-screen keyboard, drawn as a piano key: white keys tall, black keys
/// shorter with their caption.
class PianoKey : public QPushButton {
    Q_OBJECT
public:
    PianoKey(bool black, const QString& caption, QWidget* parent);
    bool isBlack() const { return m_black; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_black;
};

} // namespace ordano
