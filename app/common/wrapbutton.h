#pragma once

#include <QPushButton>

namespace ordano {

/// A push button whose caption wraps onto a second line when the button is too narrow
/// for it ("Stop noise!" on a small button), as classic buttons did.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ordano
