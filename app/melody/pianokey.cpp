// SPDX-License-Identifier: GPL-3.0-or-later
#include "melody/pianokey.h"

#include "common/fonts.h"
#include "common/mirror.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace ordano {

// Paints one piano key by hand on top of QPushButton, which still supplies presses, focus and the
// enabled state. The setters and flash() change fields and ask for a repaint; paintEvent() then
// reads those fields and draws body, focus frame, key letter and note name from back to front. A
// key looks pressed while the button is down or m_lit is set, and m_flashes counts the timers
// still to run before m_lit may drop.
PianoKey::PianoKey(bool black, const QString& caption, QWidget* parent)
    : QPushButton(black ? caption : QString(), parent), m_black(black), m_noteName(caption)
{
    setFocusPolicy(Qt::TabFocus);
}

void PianoKey::setNoteName(const QString& name)
{
    m_noteName = name;
    if (m_black)
        setText(name);
    setAccessibleName(name);
    update();
}

void PianoKey::setKeyHint(const QString& letter)
{
    m_hint = letter;
    update();
}

void PianoKey::flash(int milliseconds)
{
    m_lit = true;
    // Flashes can overlap, so the last timer to run puts the light out. With 150 ms each, flashes
    // at 0 and 100 leave the count at 1 when the first timer fires at 150, and the key stays lit
    // until 250.
    ++m_flashes;
    update();
    QTimer::singleShot(milliseconds, this, [this] {
        if (--m_flashes == 0) {
            m_lit = false;
            update();
        }
    });
}

void PianoKey::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isDown()) {
        event->accept(); // its press came first and sounded
        return;
    }
    QPushButton::mouseDoubleClickEvent(event); // a press of its own
}

void PianoKey::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = m_black ? QColor(20, 20, 20) : QColor(252, 252, 248);
    if (isDown() || m_lit)
        fill = m_black ? QColor(85, 85, 85) : QColor(200, 200, 195);
    // Tested last, so a disabled key keeps its disabled colour even while lit.
    if (!isEnabled())
        fill = m_black ? QColor(90, 90, 90) : QColor(230, 230, 230);
    QPainterPath path;
    const qreal radius = m_black ? 2.0 : 3.0;
    // Square tops under the key bed, rounded fronts.
    path.addRoundedRect(r.adjusted(0, -radius, 0, 0), radius, radius);
    p.setClipRect(rect());
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
    QFont small = font();
    small.setPointSizeF(scaledPoints(6.5));
    QFont name = font();
    name.setBold(true);
    QRect textArea = rect().adjusted(0, 0, 0, -3);
    // The computer key's letter small at the bottom, in a fainter tone; the note above it.
    if (!m_hint.isEmpty()) {
        p.setFont(small);
        p.setPen(m_black ? QColor(200, 200, 200) : QColor(85, 85, 85));
        p.drawText(textArea, Qt::AlignHCenter | Qt::AlignBottom, m_hint);
        // Gives up the letter's height, so that the note name drawn next ends above it.
        textArea.adjust(0, 0, 0, -QFontMetrics(small).height());
    }
    // "Sol#" on a black key: smaller rather than cut.
    const QString shown = readingLeftToRight(m_noteName);
    p.setFont(fittedFont(name, shown, width() - 2, scaledPoints(5)));
    p.setPen(m_black ? Qt::white : QColor(20, 20, 20));
    p.drawText(textArea, Qt::AlignHCenter | Qt::AlignBottom, shown);
}

} // namespace ordano
