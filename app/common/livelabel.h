// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/mirror.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>

namespace ordano {

/// A label whose changes a screen reader announces ("Right!", a revealed answer): every
/// new text sends the accessible name-changed event.
class LiveLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setText(const QString& text)
    {
        // "Right!", not "!Right", on a right-to-left desktop too.
        QLabel::setText(readingLeftToRight(text));
        announce();
    }
    void clear()
    {
        QLabel::clear();
        announce();
    }

private:
    void announce()
    {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
};

/// A status line part: a live label that never widens its window; a text longer than its
/// room ends in "...", and text() stays whole (its owner gives it as tooltip and
/// accessible name).
class StatusLabel : public LiveLabel {
public:
    using LiveLabel::LiveLabel;

    QSize minimumSizeHint() const override { return {0, LiveLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {0, LiveLabel::sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.setPen(palette().color(QPalette::WindowText));
        // Marked again once cut short: the final "..." reads after the words.
        painter.drawText(
            room, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
            readingLeftToRight(fontMetrics().elidedText(text(), Qt::ElideRight, room.width())));
    }
};

} // namespace ordano
