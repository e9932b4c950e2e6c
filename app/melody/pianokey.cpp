#include "melody/pianokey.h"

#include <QPainter>
#include <QPainterPath>

namespace ordano {

PianoKey::PianoKey(bool black, const QString& caption, QWidget* parent)
    : QPushButton(black ? caption : QString(), parent), m_black(black)
{
    setFocusPolicy(Qt::TabFocus);
}

void PianoKey::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = m_black ? QColor(20, 20, 20) : QColor(252, 252, 248);
    if (isDown())
        fill = m_black ? QColor(70, 70, 70) : QColor(210, 210, 205);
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
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
    if (m_black) {
        p.setPen(Qt::white);
        QFont f = font();
        f.setPointSizeF(7);
        p.setFont(f);
        p.drawText(rect().adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, text());
    }
}

} // namespace ordano
