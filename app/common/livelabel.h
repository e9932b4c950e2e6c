#pragma once

#include <QAccessible>
#include <QGuiApplication>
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
        // On a right-to-left desktop a left-to-right mark at the end keeps "Right!" from
        // reading "!Right" (the texts are of left-to-right languages).
        const QString shown =
            QGuiApplication::layoutDirection() == Qt::RightToLeft && !text.isEmpty()
                ? text + QChar(0x200E)
                : text;
        QLabel::setText(shown);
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
        // A left-to-right mark at the end: on a right-to-left desktop Qt would put the
        // final "." before the sentence.
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()) +
                             QChar(0x200E));
    }
};

} // namespace ordano
