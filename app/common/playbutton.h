// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace ordano {

/// The small play button beside an item: a play symbol, named "Play " and the item for
/// screen readers, pressed with Space, Enter or Return.
class PlayButton : public QPushButton {
    Q_OBJECT
public:
    PlayButton(const QString& item, QWidget* parent);
    /// A small button, as high as a line of text and a little wider.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ordano
