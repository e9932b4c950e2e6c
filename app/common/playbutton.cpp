// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/playbutton.h"

#include "common/colours.h"

#include <QIcon>
#include <QKeyEvent>

namespace ordano {

// Builds a small icon button sized from its font, and makes Return and Enter click it.
PlayButton::PlayButton(const QString& item, QWidget* parent) : QPushButton(parent)
{
    setIcon(pictureIcon(QStringLiteral(":/pictures/play.svg"), palette()));
    setIconSize(QSize(9, 9));
    setAccessibleName(tr("Play %1").arg(item));
    setToolTip(accessibleName());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PlayButton::sizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(line * 4 / 3, line);
}

void PlayButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        // Shows the button pressed, then released, as a mouse click would.
        animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace ordano
